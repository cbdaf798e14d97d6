/*
 * Tries the language file folder by folder and lets one marker string, RU unless a loaded file
 * replaces it, decide whether the interface counts as English.
 */
#include "workbench/Localize.h"

#include <QDir>
#include <QFile>

#include "platform/LangFile.h"
#include "workbench/ResourcePaths.h"

namespace {

const TStringTableSegment kLocalizeStrings{
    {ltLanguageMarker, "RU"},
};

}  // namespace

QStringList LanguageFileFolders() {
  return {ProgramFolder(), UserConfigFolder()};
}

QString LoadLanguageFile(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(kLangFileName);
    if (LoadLangFile(QFile::encodeName(path).toStdString()) == TLangFileStatus::lfLoaded)
      return path;
  }
  // No folder gave a usable file.
  return {};
}

bool EnglishInterface() {
  return LoadResString(ltLanguageMarker) == "EN";
}

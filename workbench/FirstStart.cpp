#include "workbench/FirstStart.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "workbench/ResourcePaths.h"
#include "workbench/Settings.h"

namespace {

// The path of a file in the first folder that has it; empty when none has.
QString FindIn(const QStringList& folders, const QString& name) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder).filePath(name));
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

// Opens the file of a marker that is not set yet, and sets the marker when
// the file was opened.
void OpenOnce(const QStringList& folders, const QString& marker, const QString& name,
              const TDocumentOpener& open) {
  if (HasStartMarker(marker)) return;
  const QString path = FindIn(folders, name);
  if (!path.isEmpty() && open(path)) SetStartMarker(marker);
}

bool OpenWithDesktop(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace

QStringList FirstStartFolders() {
  return {ProgramFolder(), ResourcesFolder()};
}

void OpenFirstStartFiles(const QStringList& folders, const TDocumentOpener& open) {
  // Once the readme has been shown, the first start is over.
  if (HasStartMarker(QStringLiteral("Readme"))) return;
  const TDocumentOpener opener = open ? open : OpenWithDesktop;
  OpenOnce(folders, QStringLiteral("Readme"), QStringLiteral("readme.txt"), opener);
  OpenOnce(folders, QStringLiteral("License"), QStringLiteral("license.txt"), opener);
}

/*
 * Translates help context numbers into page URLs within one folder. SetFolder replaces the folder
 * and its map together, and TopicUrl then answers from the map without reading the file again.
 */
#include "workbench/HelpRouter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "workbench/ResourcePaths.h"

THelpRouter::THelpRouter() {
  SetFolder(ResourcesFolder() + "/help");
}

void THelpRouter::SetFolder(const QString& folder) {
  FFolder = folder;
  ReadContexts();
}

QString THelpRouter::ContentsPath() const {
  return QDir(FFolder).filePath("index.html");
}

bool THelpRouter::Available() const {
  return QFileInfo(FFolder).isDir() && QFileInfo(ContentsPath()).isFile();
}

QUrl THelpRouter::ContentsUrl() const {
  return QUrl::fromLocalFile(ContentsPath());
}

QUrl THelpRouter::TopicUrl(int context) const {
  const auto found = FTopics.find(context);
  if (found == FTopics.end()) return {};
  // The closing slash makes the folder the base: without it, resolving "page.html" against
  // ".../help" would replace "help" itself.
  return QUrl::fromLocalFile(QDir(FFolder).absolutePath() + "/").resolved(QUrl(found->second));
}

void THelpRouter::ReadContexts() {
  FTopics.clear();
  QFile file(QDir(FFolder).filePath("contexts.txt"));
  // Without the file the map stays empty, and TopicUrl returns an empty URL for any number.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) continue;
    bool number = false;
    const int context = line.left(tab).trimmed().toInt(&number);
    const QString page = line.mid(tab + 1).trimmed();
    // When a number occurs twice, the later line wins.
    if (number && context != 0 && !page.isEmpty()) FTopics[context] = page;
  }
}

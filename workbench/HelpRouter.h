// THelpRouter: finds the help page of a help context number.
//
// The help is a folder of HTML pages (the shipped resources' help/ folder
// unless another is given); its index.html is the contents page, and its
// contexts.txt maps each help context number to a page and an anchor, one
// "NUMBER<TAB>page.html#anchor" per line (lines starting with "#" and empty
// lines are skipped). The map is read again whenever the folder is set.
#pragma once

#include <QString>
#include <QUrl>
#include <map>

class THelpRouter {
 public:
  // The help of the shipped resources.
  THelpRouter();

  // Uses the help pages of another folder (tests, a local copy).
  void SetFolder(const QString& folder);
  const QString& Folder() const { return FFolder; }

  // The contents page, "<folder>/index.html".
  QString ContentsPath() const;
  // Whether the folder and its contents page exist.
  bool Available() const;

  QUrl ContentsUrl() const;
  // The page (with its anchor) of a help context, or an empty address when
  // the number is not mapped.
  QUrl TopicUrl(int context) const;
  // Every mapped number and its page, relative to the folder.
  const std::map<int, QString>& Topics() const { return FTopics; }

 private:
  void ReadContexts();

  QString FFolder;
  std::map<int, QString> FTopics;
};

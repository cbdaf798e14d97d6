// THelpWindow: the workbench's help window.
//
// One non-modal window beside the main window: the contents on the left, a
// tree made from the links of the contents page (index.html), and the page
// on the right. Links between help pages are followed inside the window, with
// the back and forward buttons walking the pages seen; links to anything
// else (web sites, e-mail) go to the desktop. The window remembers nothing
// across runs.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class THelpWindow : public QWidget {
 public:
  using TOpener = std::function<void(const QUrl& address)>;

  explicit THelpWindow(QWidget* parent = nullptr);

  QTreeWidget* Contents = nullptr;
  QTextBrowser* Browser = nullptr;
  QToolButton* BackBtn = nullptr;
  QToolButton* ForwardBtn = nullptr;
  QToolButton* ContentsBtn = nullptr;

  // Builds the contents tree from the contents page, unless it is the page
  // the tree was built from.
  void SetContentsPage(const QUrl& index);
  const QUrl& ContentsPage() const { return FIndex; }
  // Shows the page (an anchor in it scrolled to the top) and brings the
  // window to the front.
  void ShowPage(const QUrl& page);
  // Replaces the desktop as the opener of external links (tests).
  void SetExternalOpener(TOpener opener) { FOpener = std::move(opener); }

 private:
  // A link clicked in the page: help pages inside, the rest outside.
  void BrowserAnchorClicked(const QUrl& link);
  // The page changed: the title and the contents entry follow it.
  void BrowserSourceChanged(const QUrl& page);
  void ContentsItemActivated(QTreeWidgetItem* item);
  QTreeWidgetItem* ItemOf(const QUrl& page) const;

  QUrl FIndex;
  TOpener FOpener;
};

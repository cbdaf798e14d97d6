/*
 * Shows help pages in a browser beside a contents tree built from the links of the contents page.
 * SetContentsPage should come before ShowPage, since it fills the tree and sets the address that
 * the contents button opens. Tree entries, links, buttons and ShowPage all work by changing the
 * browser's source; its sourceChanged signal then brings the window title and the tree's selection
 * into line. Links that are not help pages go to FOpener and leave the browser where it is.
 */
#include "workbench/HelpWindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "workbench/Glyphs.h"
#include "workbench/HelpStrings.h"

namespace {

constexpr int kWidth = 860;
constexpr int kHeight = 680;
constexpr int kContentsWidth = 260;
// Holds an entry's resolved URL; group headings in the tree carry none.
constexpr int kUrlRole = Qt::UserRole;

// Whether a link leads to a page the window shows itself.
bool IsHelpPage(const QUrl& url) {
  // An empty scheme means a relative link, which counts as a help page; "https" or "mailto" does
  // not.
  return url.isLocalFile() || url.scheme().isEmpty();
}

QUrl WithoutAnchor(const QUrl& url) {
  return url.adjusted(QUrl::RemoveFragment);
}

QToolButton* NavigationButton(THelpText caption, THelpText hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(HQText(caption));
  button->setToolTip(HQText(hint));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return button;
}

}  // namespace

// Qt::Window makes this a separate top-level window although it has a parent, which still owns and
// destroys it.
THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      FOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  setObjectName("HelpWindow");
  setWindowTitle(HQText(htHelpTitle));
  setWindowIcon(GlyphIcon(glHelp));
  resize(kWidth, kHeight);

  BackBtn = NavigationButton(htBackBtn, htBackHint, this);
  BackBtn->setArrowType(Qt::LeftArrow);
  ForwardBtn = NavigationButton(htForwardBtn, htForwardHint, this);
  ForwardBtn->setArrowType(Qt::RightArrow);
  ContentsBtn = NavigationButton(htContentsBtn, htContentsHint, this);
  ContentsBtn->setIcon(GlyphIcon(glHelp));
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(4, 4, 4, 0);
  buttons->addWidget(BackBtn);
  buttons->addWidget(ForwardBtn);
  buttons->addWidget(ContentsBtn);
  buttons->addStretch(1);

  Contents = new QTreeWidget;
  Contents->setObjectName("HelpContents");
  Contents->setHeaderLabel(HQText(htContentsPane));
  Contents->setRootIsDecorated(true);
  Browser = new QTextBrowser;
  Browser->setObjectName("HelpBrowser");
  // Keeps the browser from following links by itself; it only emits anchorClicked, and
  // BrowserAnchorClicked chooses where the link goes.
  Browser->setOpenLinks(false);
  Browser->setOpenExternalLinks(false);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(Contents);
  splitter->addWidget(Browser);
  // Extra width goes to the page, while the contents pane keeps its own.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kContentsWidth, kWidth - kContentsWidth});
  splitter->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);

  // A new browser has no history; from here on the availability signals switch the buttons.
  BackBtn->setEnabled(false);
  ForwardBtn->setEnabled(false);
  connect(BackBtn, &QToolButton::clicked, Browser, &QTextBrowser::backward);
  connect(ForwardBtn, &QToolButton::clicked, Browser, &QTextBrowser::forward);
  // FIndex is read at the click, so the button follows a later SetContentsPage.
  connect(ContentsBtn, &QToolButton::clicked, this, [this] { Browser->setSource(FIndex); });
  connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { BrowserAnchorClicked(link); });
  connect(Browser, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& page) { BrowserSourceChanged(page); });
  connect(Contents, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ContentsItemActivated(item); });
  // Activation covers the keyboard and clicks cover the mouse. Where one click raises both
  // signals, the second finds the page already shown and does nothing.
  connect(Contents, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ContentsItemActivated(item); });
  // Alt+Left and Alt+Right walk the pages as in a browser; Esc closes.
  connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, Browser,
          &QTextBrowser::backward);
  connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, Browser,
          &QTextBrowser::forward);
  // Closing only hides the window, as WA_DeleteOnClose is not set, so the owner's pointer stays
  // valid and the history is kept.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void THelpWindow::SetContentsPage(const QUrl& index) {
  if (index == FIndex) return;
  // Stored before the file is read, so the contents button has its address even if the tree stays
  // empty.
  FIndex = index;
  Contents->clear();
  QFile file(index.toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return;
  // The document serves only as an HTML parser here: its blocks give the headings, list levels and
  // links.
  QTextDocument page;
  page.setHtml(QString::fromUtf8(file.readAll()));

  // Headings without links make groups; each link makes an entry, nested by
  // the depth of its list under the group.
  QTreeWidgetItem* group = nullptr;
  std::vector<QTreeWidgetItem*> parents;  // the last entry at each depth
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    QString href;
    QString caption;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      // The first link of a block names the entry. Formatting can split one link into several
      // fragments, so those with the same address are joined: "Run " and a bold "now" give "Run
      // now".
      if (href.isEmpty()) href = format.anchorHref();
      if (format.anchorHref() == href) caption += fragment.fragment().text();
    }
    const int heading = block.blockFormat().headingLevel();
    if (href.isEmpty()) {
      // A level 1 heading, the page's title, makes no group. Clearing the parents keeps the next
      // entries from nesting under the previous group.
      if (heading >= 2 && !block.text().trimmed().isEmpty()) {
        group = new QTreeWidgetItem(Contents, {block.text().trimmed()});
        parents.clear();
      }
      continue;
    }
    // Lists count their indent from 1, so a top-level list gives depth 0, as does a link outside a
    // list.
    const size_t depth =
        block.textList() ? std::max(0, block.textList()->format().indent() - 1) : 0;
    // Keeps only the entries above this depth. After entries at depths 0, 1 and 2, one at depth 1
    // cuts the vector to one item and goes under the entry at depth 0. The min stops a skipped
    // level from adding null parents.
    parents.resize(std::min(parents.size(), depth));
    QTreeWidgetItem* item = nullptr;
    const QStringList columns{caption.trimmed()};
    if (!parents.empty())
      item = new QTreeWidgetItem(parents.back(), columns);
    else if (group)
      item = new QTreeWidgetItem(group, columns);
    else
      item = new QTreeWidgetItem(Contents, columns);
    // Made absolute so that it can be compared with the browser's source in ItemOf.
    item->setData(0, kUrlRole, index.resolved(QUrl(href)));
    parents.push_back(item);
  }
  Contents->expandAll();
}

void THelpWindow::ShowPage(const QUrl& page) {
  Browser->setSource(page);
  // An anchor in the page already shown is scrolled to as well.
  if (!page.fragment().isEmpty()) Browser->scrollToAnchor(page.fragment());
  show();
  // show() alone leaves a minimized window minimized.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void THelpWindow::BrowserAnchorClicked(const QUrl& link) {
  // Relative links are resolved against the page being read; an absolute link stays as it is.
  const QUrl target = Browser->source().resolved(link);
  if (IsHelpPage(target))
    Browser->setSource(target);
  else
    FOpener(target);
}

void THelpWindow::BrowserSourceChanged(const QUrl& page) {
  const QString title = Browser->documentTitle();
  setWindowTitle(title.isEmpty() ? HQText(htHelpTitle) : title + " - " + HQText(htHelpTitle));
  QTreeWidgetItem* item = ItemOf(page);
  // The selection changes here because the page did, so the tree's signals are held back and do
  // not pass for a user's choice.
  const QSignalBlocker quiet(Contents);
  // A page without an entry gives null, which clears the current item.
  Contents->setCurrentItem(item);
  if (item) Contents->scrollToItem(item);
}

void THelpWindow::ContentsItemActivated(QTreeWidgetItem* item) {
  const QUrl page = item->data(0, kUrlRole).toUrl();
  // A group heading yields an invalid URL, so choosing it opens nothing.
  if (page.isValid() && page != Browser->source()) Browser->setSource(page);
}

QTreeWidgetItem* THelpWindow::ItemOf(const QUrl& page) const {
  // The entry of the page with its anchor, else the first of the page.
  QTreeWidgetItem* samePage = nullptr;
  for (QTreeWidgetItemIterator it(Contents); *it; ++it) {
    const QUrl url = (*it)->data(0, kUrlRole).toUrl();
    if (url == page) return *it;
    // Only remembered, since an exact match may still follow: for "run.html#stop" an earlier
    // "run.html" entry is used only if no entry has that anchor.
    if (!samePage && WithoutAnchor(url) == WithoutAnchor(page)) samePage = *it;
  }
  return samePage;
}

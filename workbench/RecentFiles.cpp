/*
 * Keeps the list of recent files and mirrors it in a menu. Every change to the list ends in
 * Changed, which calls OnChange; the menu object puts its own Update there, so the actions follow
 * the list without being told. There is one OnChange slot, so a second menu on the same list would
 * take over from the first.
 */
#include "workbench/RecentFiles.h"

#include <QAction>
#include <QMenu>

#include "platform/Format.h"
#include "platform/gui/QtText.h"
#include "workbench/WorkbenchStrings.h"

QString TRecentFiles::Renumbered(QString caption, int index) {
  // Index 2 turns "&1 a.prg" into "&3 a.prg"; captions too short to hold a digit stay as they are.
  if (caption.size() >= 2) caption[1] = QChar('1' + index);
  return caption;
}

void TRecentFiles::Changed() {
  if (OnChange) OnChange();
}

void TRecentFiles::SetItem(int index, const QString& caption, bool visible) {
  FItems.at(static_cast<size_t>(index)) = {caption, visible};
  Changed();
}

void TRecentFiles::SetSeparatorVisible(bool visible) {
  FSeparatorVisible = visible;
  Changed();
}

void TRecentFiles::MoveToTop(const QString& path) {
  int found = -1;
  for (int i = 0; i < kCount && found < 0; ++i)
    if (FItems[static_cast<size_t>(i)].Visible && Path(i) == path) found = i;
  if (found >= 0) {
    // With the file found at index 2, caption 1 moves to 2 and caption 0 to 1; going downwards,
    // each is copied before it is overwritten.
    for (int i = found; i > 0; --i)
      FItems[static_cast<size_t>(i)].Caption =
          Renumbered(FItems[static_cast<size_t>(i - 1)].Caption, i);
  } else {
    FSeparatorVisible = true;
    for (int i = kCount - 1; i > 0; --i) {
      FItems[static_cast<size_t>(i)] = FItems[static_cast<size_t>(i - 1)];
      FItems[static_cast<size_t>(i)].Caption =
          Renumbered(FItems[static_cast<size_t>(i)].Caption, i);
    }
    FItems[0].Visible = true;
  }
  FItems[0].Caption = "&1 " + path;
  Changed();
}

std::string FileNotFoundMessage(const QString& path) {
  return Format(WText(wtFileNotFound), FromQString(path));
}

TRecentFilesMenu::TRecentFilesMenu(TRecentFiles& files, QMenu* menu,
                                   std::function<void(const QString&)> chosen, QAction* before)
    : QObject(menu), FFiles(files) {
  FSeparator = menu->insertSeparator(before);
  for (int i = 0; i < TRecentFiles::kCount; ++i) {
    QAction* action = new QAction(menu);
    menu->insertAction(before, action);
    // The path is looked up when the action is chosen, so it matches the caption shown then.
    connect(action, &QAction::triggered, this, [this, i, chosen] { chosen(FFiles.Path(i)); });
    FActions[static_cast<size_t>(i)] = action;
  }
  FFiles.OnChange = [this] { Update(); };
  Update();
}

TRecentFilesMenu::~TRecentFilesMenu() {
  // The callback holds this object, and the list may change after the menu is gone.
  FFiles.OnChange = nullptr;
}

void TRecentFilesMenu::Update() {
  FSeparator->setVisible(FFiles.SeparatorVisible());
  for (int i = 0; i < TRecentFiles::kCount; ++i) {
    FActions[static_cast<size_t>(i)]->setText(FFiles.Caption(i));
    FActions[static_cast<size_t>(i)]->setVisible(FFiles.Visible(i));
  }
}

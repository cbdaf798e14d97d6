// The recent-file list: moving names to the top from a table of starting
// lists (renumbering, the dropped sixth file, the separator), captions
// restored from the settings, and the menu that shows the list and gives
// the chosen path.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "platform/gui/QtText.h"
#include "workbench/RecentFiles.h"

namespace {

// The list as text: each shown caption, "-" for a hidden item, "|" after
// the separator when it is shown.
QString Shown(const TRecentFiles& files) {
  QStringList items;
  for (int i = 0; i < TRecentFiles::kCount; ++i)
    items << (files.Visible(i) ? files.Caption(i) : QStringLiteral("-"));
  return (files.SeparatorVisible() ? "|" : "") + items.join(", ");
}

TEST(RecentFiles, MoveToTop) {
  const struct {
    const char* Name;
    QStringList Opened;  // names moved to the top one after another
    QString Expected;
  } cases[] = {
      {"nothing yet", {}, "-, -, -, -, -"},
      {"the first file shows the separator", {"/a"}, "|&1 /a, -, -, -, -"},
      {"files move down and are renumbered", {"/a", "/b", "/c"}, "|&1 /c, &2 /b, &3 /a, -, -"},
      {"the most recent one keeps the order", {"/a", "/b", "/b"}, "|&1 /b, &2 /a, -, -, -"},
      {"a listed file moves up", {"/a", "/b", "/c", "/a"}, "|&1 /a, &2 /c, &3 /b, -, -"},
      {"the sixth drops the oldest",
       {"/1", "/2", "/3", "/4", "/5", "/6"},
       "|&1 /6, &2 /5, &3 /4, &4 /3, &5 /2"},
      {"names differ in letter case", {"/a", "/A"}, "|&1 /A, &2 /a, -, -, -"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRecentFiles files;
    for (const QString& name : c.Opened) files.MoveToTop(name);
    EXPECT_EQ(Shown(files), c.Expected);
  }
}

// Stored captions are kept as they are; only a caption that moves gets the
// digit of its new place, and a hidden caption is not looked at.
TEST(RecentFiles, StoredCaptionsChangeOnlyWhenTheyMove) {
  TRecentFiles files;
  files.SetSeparatorVisible(true);
  files.SetItem(0, "&7 /a", true);
  files.SetItem(1, "&8 /b", true);
  files.SetItem(2, "&9 /c", true);
  files.SetItem(3, "&4 /d", false);
  EXPECT_EQ(files.Path(1), "/b");
  files.MoveToTop("/b");
  EXPECT_EQ(Shown(files), "|&1 /b, &2 /a, &9 /c, -, -");
  files.MoveToTop("/d");
  EXPECT_EQ(Shown(files), "|&1 /d, &2 /b, &3 /a, &4 /c, -");
  EXPECT_EQ(files.Caption(4), "&5 /d");
}

TEST(RecentFiles, MissingFileMessage) {
  EXPECT_EQ(ToQString(FileNotFoundMessage("/home/pupil/a.prg")),
            QString::fromUtf8("Файл ''/home/pupil/a.prg'' не найден."));
}

TEST(RecentFilesMenu, ShowsTheListAndGivesTheChosenPath) {
  QMenu menu;
  QAction* exit = menu.addAction("Exit");
  TRecentFiles files;
  QStringList chosen;
  TRecentFilesMenu recent(
      files, &menu, [&](const QString& path) { chosen << path; }, exit);

  const QList<QAction*> actions = menu.actions();
  ASSERT_EQ(actions.size(), 7);
  EXPECT_EQ(actions[0], recent.Separator());
  EXPECT_TRUE(actions[0]->isSeparator());
  EXPECT_EQ(actions[6], exit);
  EXPECT_FALSE(recent.Separator()->isVisible());
  for (int i = 0; i < TRecentFiles::kCount; ++i) EXPECT_FALSE(recent.Item(i)->isVisible());

  files.MoveToTop("/d/a.prg");
  files.MoveToTop("/d/b.prg");
  EXPECT_TRUE(recent.Separator()->isVisible());
  EXPECT_EQ(recent.Item(0)->text(), "&1 /d/b.prg");
  EXPECT_EQ(recent.Item(1)->text(), "&2 /d/a.prg");
  EXPECT_TRUE(recent.Item(1)->isVisible());
  EXPECT_FALSE(recent.Item(2)->isVisible());

  recent.Item(1)->trigger();
  EXPECT_EQ(chosen, QStringList({"/d/a.prg"}));
}

}  // namespace

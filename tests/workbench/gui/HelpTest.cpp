// Help in the real window: context help clicked on toolbar buttons, the
// editor, the field and controls whose parents carry the topic; F1 on the
// window and in an open menu; the message for missing help pages; the help
// window's contents, links and page history; every link of the help pages;
// the About and author boxes.
#include <sys/utsname.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <set>

#include "editor/ztToolButton.h"
#include "editor/ztURLLabel.h"
#include "editor/ztXPComboBox.h"
#include "editor/ztXPToolBar.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/About.h"
#include "workbench/ContextHelp.h"
#include "workbench/FieldView.h"
#include "workbench/HelpCommands.h"
#include "workbench/HelpContext.h"
#include "workbench/HelpWindow.h"
#include "workbench/MazeEditor.h"
#include "workbench/RecentFiles.h"
#include "workbench/ResourcePaths.h"

namespace {

// Writes the bytes unchanged, since the file is not opened in text mode, and closes the file on
// return, so a later read sees the whole page. ASSERT_TRUE needs a void function and leaves only
// this one: after a failure the caller goes on.
void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text);
}

// The help pages of a test: a contents page with two groups, a page of
// topics with one anchor "cNUMBER" per help context used below, a second
// page and an external link.
class HelpFolder {
 public:
  HelpFolder() {
    // The h2 headings, the list items and the nested list become the three levels of the contents
    // tree that TheWindowShowsTheContents... compares entry by entry, so a change here must be
    // made there too.
    WriteFile(Path("index.html"),
              "<html><head><title>Содержание</title></head><body><h1>Справка</h1>"
              "<h2>Окно</h2><ul><li><a href=\"topics.html\">Темы</a>"
              "<ul><li><a href=\"topics.html#c9031\">Редактор</a></li></ul></li>"
              "<li><a href=\"second.html\">Вторая страница</a></li></ul>"
              "<h2>Разное</h2><ul><li><a href=\"second.html#end\">Конец</a></li></ul>"
              "</body></html>");
    // Both links stand above the long run of topics, so they are in view when the page is scrolled
    // to its top, where the link test clicks them.
    QByteArray topics =
        "<html><head><title>Темы</title></head><body>"
        "<p><a href=\"second.html\">Вторая страница</a></p>"
        "<p><a href=\"https://example.org/site\">Внешний сайт</a></p>";
    // The router has to skip the comment and the blank line. Each line added below is a number, a
    // tab and a page: 9015 gives "9015", a tab, "topics.html#c9015".
    QByteArray contexts = "# test topics\n\n";
    // A topic expected by a test on these pages must be in this list, or it has neither a line in
    // contexts.txt nor an anchor in topics.html.
    for (int context : {1, 9001, 9015, 9021, 9022, 9023, 9024, 9025, 9028, 9031, 9032, 9033, 9034,
                        9037, 9051, 9052, 9058}) {
      topics += "<h3><a name=\"c" + QByteArray::number(context) + "\"></a>Тема " +
                QByteArray::number(context) + "</h3><p>" + QByteArray(40, '.') + "</p>";
      contexts +=
          QByteArray::number(context) + "\ttopics.html#c" + QByteArray::number(context) + "\n";
    }
    WriteFile(Path("topics.html"), topics + "</body></html>");
    WriteFile(Path("second.html"),
              "<html><head><title>Вторая</title></head><body><p>Вторая страница.</p>"
              "<p><a href=\"topics.html\">Назад к темам</a></p><h3 id=\"end\">Конец</h3>"
              "</body></html>");
    WriteFile(Path("contexts.txt"), contexts);
  }

  QString Path(const QString& name) const { return FDir.filePath(name); }
  QString Folder() const { return FDir.path(); }
  // The slash after the folder matters: resolving replaces the last part of the base path, so
  // without it "topics.html" would land beside the folder instead of in it. Parsing the page as a
  // URL keeps "#c9015" as a fragment; as part of a local file name the "#" would be escaped.
  QUrl Url(const QString& page) const {
    return QUrl::fromLocalFile(FDir.path() + "/").resolved(QUrl(page));
  }

 private:
  // Removes the folder with its pages when the HelpFolder is destroyed, so the pages last exactly
  // as long as the fixture that holds it.
  QTemporaryDir FDir;
};

class Help : public MainFormTest {
 protected:
  // The base class and FPages are complete before this body runs, so the pages are already on disk
  // when the router is pointed at them.
  Help() { Commands().Router().SetFolder(FPages.Folder()); }
  // A failed ASSERT can end a test while context help is still on. The mode sets an override
  // cursor for the whole application, which would otherwise reach into the next test.
  ~Help() override {
    if (Commands().ContextHelp().Active()) Commands().ContextHelp().Leave();
  }

  THelpCommands& Commands() { return *Form().Help; }
  // The page the help window shows, empty when it is not shown.
  QUrl Shown() {
    THelpWindow* window = Commands().Window();
    // A hidden window counts as showing nothing, even though its browser still holds the last
    // page. That is why the tests hide the window between cases: a page left from the case before
    // cannot pass for a new one.
    return window && window->isVisible() ? window->Browser->source() : QUrl();
  }
  // Finds the button through its default action, at any depth below the bar. ADD_FAILURE records
  // the failure but does not return, so the caller then gets nullptr.
  TztToolButton* ButtonOf(TztXPToolBar* bar, QAction* action) {
    for (TztToolButton* button : bar->findChildren<TztToolButton*>())
      if (button->defaultAction() == action) return button;
    ADD_FAILURE() << "no button for " << action->text().toStdString();
    return nullptr;
  }
  // Enters context help with the mouse on the help button.
  void EnterByButton() {
    QTest::mouseClick(Commands().HelpBtn, Qt::LeftButton);
    ASSERT_TRUE(Commands().ContextHelp().Active());
    ASSERT_TRUE(Commands().HelpBtnAct->isChecked());
    // overrideCursor() is null when no override is set, so this must be asserted before the shape
    // is read. A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
  }
  // Checks the main toolbar's and the maze editor's help actions together, because the mode can be
  // entered from either and both must be released whichever was used.
  void ExpectModeOver() {
    EXPECT_FALSE(Commands().ContextHelp().Active());
    // Override cursors form a stack, so null means that each one set has been restored; one
    // restore too few would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(Commands().HelpBtnAct->isChecked());
    EXPECT_FALSE(Form().MazeEditor->DHelpAct->isChecked());
  }

  HelpFolder FPages;
};

// Where a click of the mode lands, and the topic it must open.
struct TClickCase {
  const char* Name;
  // A function rather than a widget pointer, so the control is looked up when its case runs, after
  // the test has brought the window into the needed state.
  std::function<QWidget*(TMainForm&)> Target;
  std::function<QPoint(QWidget*)> Point;  // in the target; the middle when empty
  int Topic;
};

// Each case enters the mode anew, because one click ends it. The cases for the field and the caret
// panel click controls whose topic is found on a parent.
TEST_F(Help, AClickInContextHelpOpensTheTopicOfTheControlOrOfItsNearestParentWithOne) {
  // Turns a pointer to an action member into a Target function. The inner lambda copies the
  // pointer, since it is called long after this call has returned.
  const auto button = [this](QAction* TMainForm::*action) {
    return [this, action](TMainForm& form) -> QWidget* {
      return ButtonOf(form.MainToolBar, form.*action);
    };
  };
  const TClickCase cases[] = {
      {"run button", button(&TMainForm::RunAct), {}, 9015},
      {"new button", button(&TMainForm::NewAct), {}, 9001},
      {"help button itself", [this](TMainForm&) { return Commands().HelpBtn; }, {}, 9022},
      {"scale box on the toolbar", [](TMainForm& form) { return form.ScaleCB; }, {}, 9021},
      {"toolbar between buttons", [](TMainForm& form) { return form.MainToolBar; },
       [](QWidget* bar) { return QPoint(bar->width() - 3, bar->height() / 2); }, 9023},
      {"editor", [](TMainForm& form) { return form.Editor; }, {}, 9031},
      {"field (its scroll box has the topic)", [](TMainForm& form) { return form.Field; },
       [](QWidget*) { return QPoint(5, 5); }, 9051},
      {"console", [](TMainForm& form) { return form.UserScreen; }, {}, 9052},
      {"caret panel (the status bar has the topic)",
       [](TMainForm& form) { return form.CaretPanel; },
       {},
       9032},
      {"maze header's caption", [](TMainForm& form) { return form.MazeCaption; },
       [](QWidget*) { return QPoint(3, 3); }, 9033},
      {"edit-maze button (not its menu item's topic)",
       [](TMainForm& form) { return form.DesignBtn; },
       {},
       9034},
  };
  Form().RobotAct->trigger();  // the maze header and its button are shown
  for (const TClickCase& click : cases) {
    SCOPED_TRACE(click.Name);
    EnterByButton();
    QWidget* target = click.Target(Form());
    // Also stops the test when ButtonOf found nothing, before the null pointer is used for the
    // click position.
    ASSERT_TRUE(target && target->isVisible());
    // An empty std::function tests as false, so a case with {} in this place is clicked in the
    // middle.
    const QPoint at = click.Point ? click.Point(target) : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    ExpectModeOver();
    EXPECT_EQ(Shown(), FPages.Url("topics.html#c" + QString::number(click.Topic)));
    // With the window hidden, the next case passes only if its own click shows the window again.
    Commands().Window()->hide();
  }
  // The clicks did nothing else: no run, no new document question.
  EXPECT_EQ(Control().RunCount.load(), 0);
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(Help, EscLeavesTheModeAndAClickWhereNothingHasATopicOpensNothing) {
  EnterByButton();
  // The key goes to the editor, not to the help button, so the mode has to catch keys meant for
  // other widgets.
  QTest::keyClick(Form().Editor, Qt::Key_Escape);
  ExpectModeOver();
  EXPECT_EQ(Shown(), QUrl());

  // The help window's own parts have no topic.
  Commands().ShowContents();
  // Asserted, not just expected, because the lines below use the help window and need it open on a
  // known page.
  ASSERT_EQ(Shown(), FPages.Url("index.html"));
  // Showing the contents brought up the help window, so the main window is made active again
  // before its action starts the mode.
  Form().activateWindow();
  Commands().ContextHelpAct->trigger();
  ASSERT_TRUE(Commands().ContextHelp().Active());
  // Mouse events of a scrolling view go to its viewport, not to the tree widget itself. The page
  // staying at index.html shows that the click opened no topic.
  QTest::mouseClick(Commands().Window()->Contents->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  ExpectModeOver();
  EXPECT_EQ(Shown(), FPages.Url("index.html"));
}

TEST_F(Help, TheMazeEditorsHelpButtonWorksWhileTheMainMenuIsOffAndTheFieldIsNotEdited) {
  Form().RobotAct->trigger();
  LoadMaze({"0...", "....", "....", "...."});
  Form().MazeEditor->DesignAct->trigger();
  ASSERT_TRUE(Form().MazeEditor->Editing());
  // The menu's way into context help is off while the maze is edited, which leaves the maze
  // toolbar's own button as the one tried here.
  EXPECT_FALSE(Commands().ContextHelpAct->isEnabled());
  TztXPToolBar* bar = Form().MazeEditor->DesignToolBar;
  TztToolButton* help = ButtonOf(bar, Form().MazeEditor->DHelpAct);
  ASSERT_TRUE(help);
  EXPECT_EQ(help->toolTip().toStdString(), "Справка по выбранному элементу");

  QTest::mouseClick(help, Qt::LeftButton);
  EXPECT_TRUE(Form().MazeEditor->DHelpAct->isChecked());
  // The clicked button would normally choose the wall tool. The mode must take the click for
  // itself, open topic 9037 and leave the tool unchecked.
  QTest::mouseClick(ButtonOf(bar, Form().MazeEditor->DWallAct), Qt::LeftButton);
  ExpectModeOver();
  EXPECT_EQ(Shown(), FPages.Url("topics.html#c9037"));
  EXPECT_FALSE(Form().MazeEditor->DWallAct->isChecked());  // the click chose no tool

  Form().activateWindow();
  const TMazeLines before = SharedRobotField().Maze.MazeWorking;
  Form().MazeEditor->DEmptyAct->setChecked(false);
  // With the wall tool on, a click that got through to the field could change the maze; without a
  // tool chosen, the comparison below would prove little.
  Form().MazeEditor->DWallAct->setChecked(true);
  QTest::mouseClick(help, Qt::LeftButton);
  QTest::mouseClick(Form().Field, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_EQ(Shown(), FPages.Url("topics.html#c9051"));
  EXPECT_EQ(SharedRobotField().Maze.MazeWorking, before);  // no wall was set
  Form().MazeEditor->DExitAct->trigger();
}

TEST_F(Help, F1OpensTheContentsAndInAnOpenMenuTheActiveItemsTopic) {
  Press(Qt::Key_F1);
  EXPECT_EQ(Shown(), FPages.Url("index.html"));
  // The F1 above left the help window open over the main one. It is hidden and the main window
  // made active so that the menus below open from there.
  Commands().Window()->hide();
  Form().activateWindow();

  const struct {
    const char* Name;
    QMenu* TMainForm::*Menu;
    // Called inside the loop, after a recent file has been added, so the first recent item is
    // looked up when it already has a path.
    std::function<QAction*(TMainForm&)> Item;
    QString Page;
  } cases[] = {
      {"save as", &TMainForm::FileMenu, [](TMainForm& form) { return form.SaveAsAct; },
       "topics.html#c9024"},
      {"first recent file", &TMainForm::FileMenu,
       [](TMainForm& form) { return form.RecentMenu()->Item(0); }, "topics.html#c9025"},
      {"help item", &TMainForm::HelpMenu, [this](TMainForm&) { return Commands().HelpAct; },
       "topics.html#c9028"},
      {"exit, which has no topic", &TMainForm::FileMenu,
       [](TMainForm& form) { return form.ExitAct; }, "index.html"},
  };
  Form().RecentFiles().MoveToTop("/tmp/a.prg");  // the first recent item is shown
  for (const auto& item : cases) {
    SCOPED_TRACE(item.Name);
    QMenu* menu = Form().*item.Menu;
    // popup() returns at once, unlike exec(), so the test can go on to wait for the menu and send
    // it keys.
    menu->popup(Form().mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(WaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
    // Highlights the item without moving the mouse; F1 asks about the active item. The exit item
    // has no topic, so its case falls back to the contents page.
    menu->setActiveAction(item.Item(Form()));
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(Shown(), FPages.Url(item.Page));
    Commands().Window()->hide();
  }
}

TEST_F(Help, F1InAModalWindowOpensItsTopicInAHelpWindowThatCanBeReadOverIt) {
  // Gives the box a topic that the test pages contain. F1 is pressed on its OK button, so the
  // topic has to be found through the button's parent.
  SetHelpContext(Commands().AboutBox, 9028);
  // Tells the first sight of the About box from the next: first F1 is pressed in it, then, once
  // the help window over it has closed, the box is accepted. Without the flag the handler would
  // press F1 again and again.
  bool pressed = false;
  Qt::WindowModality modality = Qt::NonModal;
  QUrl page;
  OnModal = [&](QWidget& modal) {
    if (&modal == Commands().AboutBox && !pressed) {
      pressed = true;
      QTest::keyClick(Commands().AboutBox->OkBtn, Qt::Key_F1);
    } else if (&modal == Commands().AboutBox) {
      Commands().AboutBox->accept();
    } else if (&modal == Commands().Window()) {
      // Read while the window is open over the box, because the next ordinary ShowContents() makes
      // it non-modal again.
      modality = modal.windowModality();
      page = Commands().Window()->Browser->source();
      modal.close();
    } else {
      // An unexpected modal window is reported by its class and closed, since otherwise the
      // trigger() below would wait for it without end.
      ADD_FAILURE() << modal.metaObject()->className();
      modal.close();
    }
  };
  Commands().AboutAct->trigger();
  EXPECT_EQ(page.toString(), FPages.Url("topics.html#c9028").toString());
  // An open modal box blocks input to ordinary windows, so the help window can be read and closed
  // over it only when it is modal too.
  EXPECT_EQ(modality, Qt::ApplicationModal);
  // Without a modal window the help window is an ordinary one again.
  Commands().ShowContents();
  EXPECT_EQ(Commands().Window()->windowModality(), Qt::NonModal);
}

TEST_F(Help, TheHelpMenuTheButtonsAndThePopUpItem) {
  std::vector<std::string> items;
  // Separators have no text of their own, so they are written as "-" to make their places part of
  // the comparison.
  for (QAction* item : Form().HelpMenu->actions())
    items.push_back(item->isSeparator() ? "-" : item->text().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"&Вызов справки", "&Что это такое?", "-",
                                             "&О программе", "&Автор"}));
  EXPECT_EQ(Commands().HelpAct->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Commands().ContextHelpAct->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

  // HelpBtn ends the second row, after the scale box.
  TztToolButton* help = Commands().HelpBtn;
  EXPECT_EQ(help->toolTip().toStdString(), "Справка по выбранному элементу");
  EXPECT_EQ(help->y(), ButtonOf(Form().MainToolBar, Form().RunAct)->y());
  for (QWidget* item : Form().MainToolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Controls in one row can differ in height and so in their top edge, hence the 4 pixels of
    // slack: with the scale box at y = 30, items from y = 26 down count as its row.
    if (item != help && item->isVisible() && item->y() >= Form().ScaleCB->y() - 4) {
      EXPECT_LT(item->x(), help->x()) << item->metaObject()->className();
    }
  }

  // The pop-up's last items, after everything else in it.
  const QList<QAction*> popup = Form().EditorPopup->actions();
  // Guards the index size() - 2 on the next line.
  ASSERT_GE(popup.size(), 2);
  EXPECT_TRUE(popup[popup.size() - 2]->isSeparator());
  EXPECT_EQ(popup.back()->text().toStdString(), "Что это такое?");
  // This item has the same caption as the one in the Help menu but opens the editor's topic at
  // once, with no second click on a control.
  popup.back()->trigger();
  EXPECT_EQ(Shown(), FPages.Url("topics.html#c9031"));
}

// F1 needs index.html itself, so a folder that exists but lacks that page must give the same
// message as no folder at all.
TEST_F(Help, WithoutTheHelpPagesTheMessageNamesTheContentsPageInCapitals) {
  const struct {
    const char* Name;
    QString Folder;
  } cases[] = {
      {"no folder", FPages.Folder() + "/нет/справки"},
      {"a folder without its contents page", FPages.Folder() + "/empty"},
  };
  QDir(FPages.Folder()).mkdir("empty");
  for (const auto& missing : cases) {
    SCOPED_TRACE(missing.Name);
    // Boxes collects over the whole test, so it is emptied to let each case count exactly one
    // message.
    Boxes.clear();
    Commands().Router().SetFolder(missing.Folder);
    Form().activateWindow();
    // The message box of the case before took the focus, and the window system gives it back in
    // its own time. F1 must wait until the main window is active.
    ASSERT_TRUE(WaitFor([this] { return QApplication::activeWindow() == &Form(); }));
    Press(Qt::Key_F1);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
    // The whole path is put in capitals, Cyrillic letters included: a folder ending in
    // "/нет/справки" is named as "/НЕТ/СПРАВКИ/INDEX.HTML".
    EXPECT_EQ(Boxes[0].Text, "Не удалось подключить файл справочной системы ''" +
                                 (missing.Folder + "/index.html").toUpper().toStdString() +
                                 "''. Возможно, на компьютере не установлена поддержка "
                                 "справочной системы в формате CHM.");
    EXPECT_EQ(Shown(), QUrl());
  }
}

TEST_F(Help, TheWindowShowsTheContentsFollowsLinksInsideAndWalksBackAndForward) {
  Commands().ShowTopic(9015);
  THelpWindow& window = *Commands().Window();
  std::vector<std::string> entries;
  // The iterator goes depth first, each parent before its children. The indent shows the level:
  // none for a group, two spaces for its entries, four for an entry below an entry.
  for (QTreeWidgetItemIterator it(window.Contents); *it; ++it) {
    std::string entry((*it)->parent() ? ((*it)->parent()->parent() ? "    " : "  ") : "");
    entries.push_back(entry + (*it)->text(0).toStdString());
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"Окно", "  Темы", "    Редактор",
                                               "  Вторая страница", "Разное", "  Конец"}));
  // The contents have no entry for topics.html#c9015, so the entry of the page without the anchor
  // is the current one.
  EXPECT_EQ(window.Contents->currentItem()->text(0).toStdString(), "Темы");
  EXPECT_FALSE(window.BackBtn->isEnabled());

  std::vector<QUrl> opened;
  // External links are collected here instead of being handed to the system's browser.
  window.SetExternalOpener([&opened](const QUrl& url) { opened.push_back(url); });
  // Clicks the link whose text is given.
  const auto clickLink = [&window](const QString& text) {
    QTextBrowser* browser = window.Browser;
    // cursorRect() gives viewport coordinates, so the link must be scrolled into view before its
    // place is clicked. find() starts at the beginning of the document and takes the first match.
    browser->verticalScrollBar()->setValue(0);
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(browser->document());
    // One character past the start puts the click inside the link; the cursor position at its very
    // start lies on the edge.
    inside.setPosition(found.selectionStart() + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      browser->cursorRect(inside).center());
  };
  // Loads the page without an anchor, so that the comparisons after an external link and after
  // Back are with plain topics.html.
  window.Browser->setSource(FPages.Url("topics.html"));
  clickLink("Внешний сайт");
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://example.org/site")});
  EXPECT_EQ(Shown(), FPages.Url("topics.html"));

  clickLink("Вторая страница");
  EXPECT_EQ(Shown(), FPages.Url("second.html"));
  // Two entries lead to second.html, one of them with "#end". The link had no anchor, so the entry
  // without one must be chosen.
  EXPECT_EQ(window.Contents->currentItem()->text(0).toStdString(), "Вторая страница");
  ASSERT_TRUE(window.BackBtn->isEnabled());
  QTest::mouseClick(window.BackBtn, Qt::LeftButton);
  EXPECT_EQ(Shown(), FPages.Url("topics.html"));
  ASSERT_TRUE(window.ForwardBtn->isEnabled());
  QTest::mouseClick(window.ForwardBtn, Qt::LeftButton);
  EXPECT_EQ(Shown(), FPages.Url("second.html"));

  // An entry of the contents opens its page; the contents button the index.
  QTreeWidgetItem* last = window.Contents->topLevelItem(1)->child(0);
  // visualItemRect() is in viewport coordinates as well, so the entry has to be in view for the
  // click to reach it.
  window.Contents->scrollToItem(last);
  QTest::mouseClick(window.Contents->viewport(), Qt::LeftButton, {},
                    window.Contents->visualItemRect(last).center());
  EXPECT_EQ(Shown(), FPages.Url("second.html#end"));
  QTest::mouseClick(window.ContentsBtn, Qt::LeftButton);
  EXPECT_EQ(Shown(), FPages.Url("index.html"));
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

// The anchors a page defines.
std::set<QString> AnchorsOf(const QTextDocument& page) {
  std::set<QString> anchors;
  // Anchor names are kept in the character formats of the text. The test pages define them in two
  // ways, as an empty "a" element before the heading's text and as the id of a heading, and both
  // are expected here.
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      for (const QString& name : it.fragment().charFormat().anchorNames()) anchors.insert(name);
  return anchors;
}

// Every link of every page of a help folder, and every page of its
// contexts.txt, leads to a page that exists and to an anchor it has; the
// failures are listed.
std::vector<std::string> BrokenLinks(const QString& folder) {
  std::vector<std::string> broken;
  std::map<QString, std::set<QString>> anchors;  // page path -> its anchors
  // Loads each page once and keeps its anchors. The returned pointer stays valid while more pages
  // are added, since a std::map does not move its elements. A file that does not exist gives
  // nullptr.
  const auto load = [&](const QString& path) -> const std::set<QString>* {
    if (!anchors.count(path)) {
      if (!QFileInfo(path).isFile()) return nullptr;
      // Read with the same class that shows the pages in the help window, so the anchors found are
      // the ones it knows.
      QTextBrowser browser;
      browser.setSource(QUrl::fromLocalFile(path));
      anchors[path] = AnchorsOf(*browser.document());
    }
    return &anchors[path];
  };
  const auto check = [&](const QString& from, const QUrl& link) {
    // Web and mail links are not checked, so the test needs no network.
    if (!link.isLocalFile()) return;
    // toLocalFile() leaves out the fragment, so "topics.html#no" first finds the page topics.html
    // and only then fails on the anchor "no".
    const std::set<QString>* target = load(link.toLocalFile());
    if (!target)
      broken.push_back(from.toStdString() + " -> " + link.toString().toStdString() + ": no page");
    else if (link.hasFragment() && !target->count(link.fragment()))
      broken.push_back(from.toStdString() + " -> " + link.toString().toStdString() + ": no anchor");
  };
  QDirIterator pages(folder, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
  while (pages.hasNext()) {
    const QString path = pages.next();
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(path));
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // A named anchor without a link is an anchor format too, hence the second condition. The
        // target is resolved against the page that holds it, so links in subfolders and links such
        // as "#end" work.
        if (format.isAnchor() && !format.anchorHref().isEmpty())
          check(QFileInfo(path).fileName(),
                QUrl::fromLocalFile(path).resolved(QUrl(format.anchorHref())));
      }
  }
  // The pages in contexts.txt are checked through a router of their own, so the folder set in the
  // window's router stays as it is.
  THelpRouter router;
  router.SetFolder(folder);
  for (const auto& [context, page] : router.Topics())
    check("contexts.txt " + QString::number(context), router.TopicUrl(context));
  return broken;
}

TEST_F(Help, EveryLinkOfTheHelpPagesAndEveryTopicLeadsToAPageAndAnchorThatExist) {
  EXPECT_EQ(BrokenLinks(FPages.Folder()), std::vector<std::string>{});
  // A broken link is found.
  WriteFile(FPages.Path("bad.html"),
            "<a href=\"missing.html\">x</a><a href=\"topics.html#no\">y</a>");
  // One failure for the missing page and one for the missing anchor. This shows that the empty
  // list above means good links and not a check that finds nothing.
  EXPECT_EQ(BrokenLinks(FPages.Folder()).size(), 2u);
  // The shipped help, once it is there.
  const QString shipped = ResourcesFolder() + "/help";
  // A folder without pages would give an empty list of broken links and pass unnoticed, so the
  // contents page must exist first.
  ASSERT_TRUE(QFileInfo::exists(shipped + "/index.html"));
  EXPECT_EQ(BrokenLinks(shipped), std::vector<std::string>{});
}

TEST_F(Help, EveryHelpContextOfTheWindowHasAPageInTheShippedHelp) {
  // SetFolder() is not called here, so this router uses its default folder and not the test pages.
  THelpRouter shipped;
  if (!shipped.Available()) GTEST_SKIP() << "the shipped help pages are not there yet";
  std::set<int> missing;
  QList<QObject*> objects = Form().findChildren<QObject*>();
  // findChildren() goes through all levels but leaves out the form itself.
  objects.push_back(&Form());
  for (QObject* object : objects) {
    const int context = HelpContextOf(object);
    // Context 0 means no topic. The set names a missing topic once, however many controls share
    // it.
    if (context && shipped.TopicUrl(context).isEmpty()) missing.insert(context);
  }
  EXPECT_EQ(missing, std::set<int>{});
}

TEST(HelpRouterTest, ReadsNumbersAndPagesAndSkipsCommentsAndBrokenLines) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("contexts.txt"),
            "# comment\n\n9001\tfile.html#new\n  9002\tfile.html  \nno\tpage.html\n9003 no-tab\n"
            "0\tzero.html\n");
  THelpRouter router;
  router.SetFolder(dir.path());
  // Spaces around a line are dropped, as for 9002. The other lines fail for one reason each: "no"
  // is not a number, 9003 is followed by a space instead of a tab, and 0 is not a topic.
  EXPECT_EQ(router.Topics(),
            (std::map<int, QString>{{9001, "file.html#new"}, {9002, "file.html"}}));
  EXPECT_EQ(router.TopicUrl(9001),
            QUrl::fromLocalFile(dir.filePath("file.html")).resolved(QUrl("#new")));
  EXPECT_TRUE(router.TopicUrl(9003).isEmpty());
  // Topics alone do not make the help available; index.html does. The file is looked for at each
  // call, so the answer changes below without a new SetFolder().
  EXPECT_FALSE(router.Available());
  WriteFile(dir.filePath("index.html"), "<p>x</p>");
  EXPECT_TRUE(router.Available());
}

TEST(AboutLinesTest, TheDistributionsNameAndTheAvailableMemoryAreRead) {
  const struct {
    const char* Text;
    const char* Name;
  } names[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"PRETTY_NAME='Alpine Linux v3.19'\n", "Alpine Linux v3.19"},
      {"PRETTY_NAME=Plain\n", "Plain"},
      {"NAME=Other\n", "Linux"},
      {"", "Linux"},
  };
  // The value may stand in double quotes, single quotes or none. Only PRETTY_NAME counts: a text
  // with just NAME=Other gives "Linux", as an empty one does.
  for (const auto& name : names)
    EXPECT_EQ(OsPrettyName(QString::fromUtf8(name.Text)).toStdString(), name.Name) << name.Text;
  EXPECT_EQ(MemAvailableKb("MemTotal:       16318488 kB\nMemFree:  1 kB\nMemAvailable:   "
                           "12345678 kB\n"),
            12345678);
  // -1 means that the text has no MemAvailable line; MemTotal is not taken in its place.
  EXPECT_EQ(MemAvailableKb("MemTotal: 5 kB\n"), -1);
}

TEST_F(Help, TheAboutAndAuthorBoxesShowTheirTextsAndOpenTheirLinks) {
  std::vector<QUrl> opened;
  // Both boxes report their links to this list, so the clicks below start no mail program or
  // browser.
  Commands().AboutBox->SetLinkOpener([&opened](const QUrl& url) { opened.push_back(url); });
  Commands().AuthorBox->SetLinkOpener([&opened](const QUrl& url) { opened.push_back(url); });
  std::vector<std::string> seen;
  // The texts are gathered while the box is open, because trigger() returns only after the click
  // on OK has closed it.
  OnModal = [&](QWidget& modal) {
    if (&modal == Commands().AboutBox) {
      TAboutBox* about = Commands().AboutBox;
      seen.push_back(about->windowTitle().toStdString());
      for (QLabel* label :
           {about->ProductLabel, about->DescriptionLabel, about->TermsLabel, about->AuthorshipLabel,
            about->VersionLabel, about->SystemLabel, about->MemoryLabel})
        seen.push_back(label->text().toStdString());
      for (TztURLLabel* link : {about->Links.Mail, about->Links.Site}) {
        seen.push_back(link->toolTip().toStdString());
        QTest::mouseClick(link, Qt::LeftButton);
      }
      QTest::mouseClick(about->OkBtn, Qt::LeftButton);
    } else if (&modal == Commands().AuthorBox) {
      TAuthorBox* author = Commands().AuthorBox;
      seen.push_back(author->windowTitle().toStdString());
      seen.push_back(author->Line1->text().toStdString());
      seen.push_back(author->Line2->text().toStdString());
      QTest::mouseClick(author->Links.Site, Qt::LeftButton);
      QTest::mouseClick(author->OkBtn, Qt::LeftButton);
    } else {
      ADD_FAILURE() << modal.metaObject()->className();
      modal.close();
    }
  };
  Commands().AboutAct->trigger();
  // One title, seven labels and two link tips make 10. The count is asserted because the lines
  // below index up to seen[9].
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[0], "О программе");
  EXPECT_EQ(seen[1], "Шагатели");
  EXPECT_EQ(seen[2], "Программа-тренажер для изучения алгоритмов");
  EXPECT_FALSE(seen[3].empty());
  EXPECT_FALSE(seen[4].empty());
  EXPECT_TRUE(
      QRegularExpression("^Версия \\d+\\.\\d+").match(QString::fromStdString(seen[5])).hasMatch())
      << seen[5];
  utsname system{};
  ASSERT_EQ(uname(&system), 0);
  QFile osRelease("/etc/os-release");
  // The expected line is put together from the running machine's own data, with the same "Linux"
  // fallback when the file cannot be opened.
  const QString distribution = osRelease.open(QIODevice::ReadOnly)
                                   ? OsPrettyName(QString::fromUtf8(osRelease.readAll()))
                                   : QString("Linux");
  EXPECT_EQ(seen[6], (distribution + " (Linux " + system.release + ")").toStdString());
  // The number must begin with 1 to 9, so neither 0 nor the -1 of a failed reading passes.
  EXPECT_TRUE(QRegularExpression("^Свободная память [1-9]\\d* Кб$")
                  .match(QString::fromStdString(seen[7]))
                  .hasMatch())
      << seen[7];
  EXPECT_EQ(seen[8], "Написать автору");
  EXPECT_EQ(seen[9], "Сайт автора");
  EXPECT_EQ(opened, (std::vector<QUrl>{QUrl("mailto:shagateli@example.org"),
                                       QUrl("https://example.org/shagateli")}));

  // The handler set above serves the author box too and adds to the same lists, so they are
  // emptied first. This box adds three texts, its title and two lines.
  seen.clear();
  opened.clear();
  Commands().AuthorAct->trigger();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "Об авторе ");
  EXPECT_FALSE(seen[1].empty());
  EXPECT_FALSE(seen[2].empty());
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://example.org/shagateli")});
}

}  // namespace

// The maze commands and the maze editor through the real window: loading,
// the editing mode, the tools applied by mouse clicks on the field at two
// scales, the side buttons, new maze, saving with its questions and
// failures, and a maze made from nothing that a program then solves, as
// robot-run judges it too.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include "editor/ztXPToolBar.h"
#include "performers/FieldPicture.h"
#include "performers/MazeFile.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/CurSpec.h"
#include "workbench/FieldView.h"
#include "workbench/MazeEditor.h"

namespace {

// Drives the maze editor as a user would. A test queues file names in Files and button choices in
// Answers before the action that needs them, then reads the titles and message boxes the fixture
// recorded. The edits themselves are checked in the maze state, mostly as the characters of
// MazeWorking, indexed by row first and column second, while ClickCell takes the column first.
class MazeEditor : public MainFormTest {
 protected:
  // The maze commands belong to the Robot, and the window starts with another performer, so each
  // test chooses the Robot first.
  MazeEditor() { Form().RobotAct->trigger(); }

  TMazeEditor& Maze() { return *Form().MazeEditor; }
  TMazeState& State() { return SharedRobotField().Maze; }
  // Clicks the middle of a cell of the field.
  void ClickCell(int col, int row) {
    // Asked anew at each click because the cell size changes with the scale. With cells of 40
    // pixels, cell (3, 2) is clicked at (140, 100).
    const int cell = SharedFieldPicture().CellSize();
    QTest::mouseClick(Form().Field, Qt::LeftButton, {},
                      QPoint(col * cell + cell / 2, row * cell + cell / 2));
  }
  // The file is closed when the function returns, so its bytes are on disk before a test hands the
  // path on.
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  QTemporaryDir FDir;
};

TEST_F(MazeEditor, LoadingShowsTheTaskAndItsNameAndAnUnreadableFileKeepsThePrevious) {
  // Two rows are fewer than a field may have, so loading adds empty ones: FieldRows becomes 10
  // below.
  Files = {Write("task.maz", "2x.x\r\n....\r\n")};
  Form().MazeEditor->ZadAct->trigger();
  EXPECT_EQ(DialogTitles, std::vector<std::string>{"Загрузить задачу для Робота"});
  EXPECT_EQ(Form().MazeCaption->text().toStdString(), "Задача для Робота: task.maz");
  EXPECT_TRUE(Form().ReloadAct->isEnabled());
  EXPECT_EQ(State().FieldRows, 10);
  const TMazeLines loaded = State().MazeLoaded;

  Files = {FDir.filePath("missing.maz")};
  QFile(FDir.filePath("folder.maz")).remove();
  // A folder with a maze's name exists but cannot be read as a file, which makes the load fail
  // whatever the user's rights are.
  QDir(FDir.path()).mkdir("unreadable.maz");
  Maze().LoadMazeFile(FDir.filePath("unreadable.maz"), true);
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back().Icon, QMessageBox::Critical);
  EXPECT_NE(Boxes.back().Text.find("unreadable.maz"), std::string::npos);
  // Compared with the copy taken before the failed load: the earlier task must survive in full,
  // not be left empty or half replaced.
  EXPECT_EQ(State().MazeLoaded, loaded);
}

TEST_F(MazeEditor, EditingSwapsTheToolbarsDisablesTheMenuAndIgnoresWindowKeys) {
  Form().MazeEditor->DesignAct->trigger();
  ASSERT_TRUE(Maze().Editing());
  EXPECT_TRUE(Maze().DesignToolBar->isVisibleTo(&Form()));
  EXPECT_FALSE(Form().MainToolBar->isVisibleTo(&Form()));
  for (QAction* menu : Form().menuBar()->actions()) EXPECT_FALSE(menu->isEnabled());
  EXPECT_FALSE(Form().CutAct->isEnabled());
  EXPECT_FALSE(Maze().DesignAct->isEnabled());
  // The program is a valid one, so a RunCount of 0 after F9 can only mean that the key was
  // ignored, not that the program failed to start for an error of its own.
  SetProgram("main {\n  print 1;\n}");
  Press(Qt::Key_F9);
  EXPECT_EQ(Control().RunCount.load(), 0);
  Maze().DExitAct->trigger();
  EXPECT_FALSE(Maze().Editing());
  EXPECT_TRUE(Form().MainToolBar->isVisibleTo(&Form()));
  EXPECT_TRUE(Form().CutAct->isEnabled());
  EXPECT_TRUE(Boxes.empty()) << "nothing changed, nothing asked";
}

TEST_F(MazeEditor, EditingIsRefusedDuringARun) {
  // The endless loop keeps the run in progress for both refusals; Esc at the end is what stops it.
  SetProgram("main {\n  while (true) { }\n}");
  Press(Qt::Key_F9);
  Form().MazeEditor->DesignAct->trigger();
  EXPECT_FALSE(Maze().Editing());
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Во время выполнения программы нельзя редактировать задачу для Робота.");
  Form().MazeEditor->ZadAct->trigger();
  EXPECT_EQ(Boxes.back().Text, "Во время выполнения программы нельзя загружать задачу для Робота.");
  // Loading is refused before the file dialog opens, so no title was recorded.
  EXPECT_TRUE(DialogTitles.empty());
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
}

TEST_F(MazeEditor, ClicksApplyTheToolsAtTwoScales) {
  // Each pass loads its own maze and drops its edits at the end, so the second scale starts from
  // the same field as the first.
  for (const int scale : {0, 3}) {
    SCOPED_TRACE(scale);
    LoadMaze({"2........."});  // the Robot at (0, 5) of a 10 x 11 field, looking right
    Form().ScaleCBChange(scale);
    Form().MazeEditor->DesignAct->trigger();
    Maze().DWallAct->trigger();
    ClickCell(3, 2);
    ClickCell(4, 2);
    ClickCell(0, 5);  // a wall never lands on the Robot
    EXPECT_EQ(State().MazeWorking[2].substr(3, 2), "ww");
    // The Robot's place is kept in RobotX and its neighbours, not in the grid, so its cell reads
    // as an empty one and must stay so.
    EXPECT_EQ(State().MazeWorking[5][0], '.');
    Maze().DRobotAct->trigger();
    // A click on the Robot's own cell turns it where it stands; a click on another cell moves it
    // there.
    ClickCell(0, 5);
    EXPECT_EQ(State().RobotDir, 4);  // a quarter turn clockwise
    ClickCell(3, 2);                 // onto a wall: the wall goes
    EXPECT_EQ(State().RobotX, 3);
    EXPECT_EQ(State().MazeWorking[2][3], '.');
    Maze().DBaseAct->trigger();
    ClickCell(7, 7);
    ClickCell(8, 8);
    EXPECT_EQ(State().BaseX, 8);
    // There is one base at a time: placing it at (8, 8) takes it away from (7, 7), which is left
    // empty.
    EXPECT_EQ(State().MazeWorking[7][7], '.');
    Maze().DTargetAct->trigger();
    ClickCell(8, 8);  // painting over the base removes it
    EXPECT_EQ(State().BaseX, -1);
    // A click beyond the field does nothing.
    const TMazeLines before = State().MazeWorking;
    // The field is a little larger than its cells: 10 cells of 40 pixels take 400, while the
    // widget is 401 wide. Its last pixel therefore belongs to no cell.
    QTest::mouseClick(Form().Field, Qt::LeftButton, {},
                      QPoint(Form().Field->width() - 1, Form().Field->height() - 1));
    EXPECT_EQ(State().MazeWorking, before);
    // The side buttons, within their limits.
    Maze().InsertActs[sideLeft]->trigger();
    EXPECT_EQ(State().FieldCols, 11);
    // A column added on the left shifts everything by one, so the Robot goes from column 3 to 4.
    EXPECT_EQ(State().RobotX, 4);
    Maze().DeleteActs[sideLeft]->trigger();
    Maze().DeleteActs[sideLeft]->trigger();  // refused: 10 wide
    EXPECT_EQ(State().FieldCols, 10);
    // Finishing with No drops the edits.
    Answers = {QMessageBox::No};
    Maze().DExitAct->trigger();
    EXPECT_EQ(Boxes.back().Text, "Лабиринт был изменен. Сохранить новый вариант?");
    EXPECT_EQ(Boxes.back().Icon, QMessageBox::Warning);
    // Before the exit only (4, 2) still held a wall, since the Robot had cleared (3, 2), and the
    // column added and removed on the left cancel out. Its return to an empty cell shows that the
    // edits are gone.
    EXPECT_EQ(State().MazeWorking[2].substr(3, 2), "..");
    EXPECT_FALSE(Maze().Editing());
  }
}

TEST_F(MazeEditor, TheToolCursorFollowsThePointerAndHidesOffTheField) {
  LoadMaze({"2........."});
  Form().MazeEditor->DesignAct->trigger();
  Maze().DWallAct->trigger();
  QTest::mouseMove(Form().Field, QPoint(50, 50));
  ASSERT_TRUE(WaitFor([&] { return Maze().CurForm->isVisible(); }, 1000));
  // A cell of 40 pixels taken at 60 % gives 24.
  EXPECT_EQ(Maze().CurForm->size(), QSize(24, 24)) << "the cell size of 60 % at most";
  // The wall's picture has a black edge one pixel wide and grey inside, so two neighbouring pixels
  // tell them apart.
  EXPECT_EQ(Maze().CurForm->Picture().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(Maze().CurForm->Picture().pixel(1, 1), qRgb(0xC0, 0xC0, 0xC0));
  QTest::mouseMove(Form().Editor, QPoint(20, 20));
  ASSERT_TRUE(WaitFor([&] { return !Maze().CurForm->isVisible(); }, 1000));
}

TEST_F(MazeEditor, CancelInTheQuestionKeepsTheWindowOpenInEditing) {
  Form().MazeEditor->DesignAct->trigger();
  Maze().DWallAct->trigger();
  // Without a change there would be no question, and Cancel would have nothing to answer.
  ClickCell(1, 1);
  Answers = {QMessageBox::Cancel};
  EXPECT_FALSE(Form().close());
  EXPECT_TRUE(Maze().Editing());
  EXPECT_TRUE(Form().isVisible());
}

TEST_F(MazeEditor, SavingAsksAgainAfterAFailureAndARefusedReadOnlyFile) {
  Form().MazeEditor->DesignAct->trigger();
  Maze().DWallAct->trigger();
  ClickCell(1, 1);
  const QString readOnly = Write("locked.maz", "..\r\n");
  ::chmod(readOnly.toLocal8Bit().constData(), 0444);
  const QString good = FDir.filePath("good");
  // The save dialog takes one name at each showing: the first fails as read-only, the second
  // because its folder does not exist, the third succeeds. Hence three titles and two errors
  // below.
  Files = {readOnly, FDir.filePath("no-such-folder/x.maz"), good};
  // Keep the changes: yes; the dialog's own question before replacing
  // locked.maz: yes.
  Answers = {QMessageBox::Yes, QMessageBox::Yes};
  Maze().DExitAct->trigger();
  EXPECT_FALSE(Maze().Editing());
  // Boxes holds the questions too, so the errors are picked out by their icon.
  std::vector<std::string> errors;
  for (const TSeenBox& box : Boxes)
    if (box.Icon == QMessageBox::Critical) errors.push_back(box.Text);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("существует и доступен только для чтения."), std::string::npos);
  EXPECT_NE(errors[1].find("Не удалось сохранить файл с именем"), std::string::npos);
  EXPECT_EQ(DialogTitles, std::vector<std::string>(3, "Сохранить задачу для Робота"));
  // The name was given without an extension, and saving added ".maz".
  EXPECT_EQ(ReadMazeFile((good + ".maz").toStdString()), State().MazeLoaded);
  EXPECT_EQ(Form().MazeCaption->text().toStdString(), "Задача для Робота: good.maz");
  EXPECT_EQ(QFile(readOnly).size(), 4) << "the read-only file is untouched";
}

TEST_F(MazeEditor, AMazeMadeFromNothingIsSolvedInTheWindowAsRobotRunJudgesIt) {
  Form().MazeEditor->DesignAct->trigger();
  Maze().NewMazeAct->trigger();
  EXPECT_EQ(Form().MazeCaption->text().toStdString(), "Задача для Робота");
  EXPECT_EQ(State().FieldCols, 10);
  // -1 stands for no Robot on the field; a new maze starts without one.
  EXPECT_EQ(State().RobotX, -1);
  Maze().DRobotAct->trigger();
  // The first click only places the Robot, looking up; the next two turn it right and then down.
  ClickCell(1, 1);
  ClickCell(1, 1);
  ClickCell(1, 1);  // turned twice: looking down
  Maze().DTargetAct->trigger();
  ClickCell(1, 2);
  ClickCell(1, 3);
  Maze().DBaseAct->trigger();
  ClickCell(1, 4);
  Maze().DWallAct->trigger();
  ClickCell(0, 2);
  ClickCell(0, 3);
  const QString path = FDir.filePath("made.maz");
  Files = {path};
  Answers = {QMessageBox::Yes};
  Maze().DExitAct->trigger();
  ASSERT_FALSE(Maze().Editing());
  // Load it again and solve it with F9.
  LoadMaze({});
  // Solving the maze read back from the file, not the one left from editing, shows that saving
  // kept the Robot's direction, the targets and the base.
  ASSERT_TRUE(Maze().LoadMazeFile(path, true));
  // From (1, 1) looking down, each step enters the next cell: targets at (1, 2) and (1, 3), then
  // the base at (1, 4).
  const char* solution =
      "main {\n  вперед(1);\n  посади;\n  вперед(1);\n  посади;\n  вперед(1);\n}";
  SetProgram(solution);
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Boxes.back().Text, "Задача решена верно. Робот выполнил задание и вернулся на базу.");
  // robot-run gives the same verdict on the same file.
  QFile program(FDir.filePath("solution.prg"));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.write(solution);
  program.close();
  QProcess run;
  // The environment variable must name the build folder that holds cli/robot-run.
  run.start(qEnvironmentVariable("ROBOT_BINARY_DIR") + "/cli/robot-run",
            {"--maze", path, program.fileName()});
  ASSERT_TRUE(run.waitForFinished(20000));
  EXPECT_EQ(run.exitCode(), 0);
  // The verdict is read from the standard error stream, apart from what a program prints.
  EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()).trimmed().toStdString(),
            "Задача решена верно. Робот выполнил задание и вернулся на базу.");
}

}  // namespace

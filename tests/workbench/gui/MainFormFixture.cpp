/*
 * Gives each test a newly made window and drives it on the main thread through the Qt event loop.
 * Text crosses between the tests' UTF-8 and the editor's CP1251 on the way in and out. A 5 ms
 * timer looks for a modal window and answers it from the queues and hooks the test filled, so
 * these must be set before the command that opens the window. The timer needs a running event
 * loop, either the one in WaitFor or the nested loop of the modal window itself.
 */
#include "tests/workbench/gui/MainFormFixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>

#include "performers/FieldPicture.h"
#include "platform/gui/QtText.h"
#include "workbench/Settings.h"

MainFormTest::MainFormTest() {
  FBridge = std::make_unique<TMainThreadBridge>();
  // The maze and the picture's scale are shared objects that outlive a test, so they are reset
  // before the window is made.
  SharedRobotField().Maze = TMazeState{};
  SharedFieldPicture().ScaleIndex = 0;
  // Every window starts without stored settings (those of a test before it).
  QFile::remove(UserSettingsPath());
  FForm = std::make_unique<TMainForm>();
  FForm->resize(1000, 700);
  FForm->show();
  FForm->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
  FForm->Editor->setFocus();
  FModalWatch.setInterval(5);
  QObject::connect(&FModalWatch, &QTimer::timeout, [this] { AnswerModal(); });
  FModalWatch.start();
}

MainFormTest::~MainFormTest() {
  // A run a failed test left behind is stopped before the window goes.
  if (Control().RunCount > 0) {
    // The modal timer is still running here, so a box opened while the run ends is answered during
    // the wait.
    Control().RequestStop();
    WaitForIdle();
  }
  FModalWatch.stop();
  FForm.reset();
  FBridge.reset();
}

void MainFormTest::SetProgram(const std::string& utf8) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t end = utf8.find('\n', from);
    // At the last line end is npos, and substr cuts the huge count to what is left. "a\nb" gives
    // two lines, "a\n" gives "a" and an empty line, and empty text gives one empty line.
    lines.push_back(cp1251::FromUtf8(utf8.substr(from, end - from)));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  Editor().SetLines(lines);
  Editor().MoveCaretTo(0, 0);
}

std::vector<std::string> MainFormTest::ProgramLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : FForm->Editor->Lines().Strings())
    lines.push_back(cp1251::ToUtf8(line));
  return lines;
}

std::vector<std::string> MainFormTest::ConsoleLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : FForm->UserScreen->Lines().Strings())
    lines.push_back(cp1251::ToUtf8(line));
  return lines;
}

void MainFormTest::Press(int key, Qt::KeyboardModifiers mods, QWidget* to) {
  QTest::keyClick(to ? to : FForm->Editor, static_cast<Qt::Key>(key), mods);
}

void MainFormTest::Type(QWidget* to, const std::string& utf8) {
  // The key code comes from the upper-case character, as Qt's letter keys do, while the text sent
  // keeps its case: 'a' goes out as key 0x41 with text "a".
  for (const QChar c : QString::fromUtf8(utf8))
    QTest::sendKeyEvent(QTest::Click, to, static_cast<Qt::Key>(c.toUpper().unicode()), c,
                        Qt::NoModifier);
}

bool MainFormTest::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds succeeds even with a
  // time-out of 0.
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void MainFormTest::LoadMaze(const std::vector<std::string>& lines) {
  TRobotField& field = SharedRobotField();
  field.Maze.MazeLoaded = lines;
  field.RedrawAll(true, false);
}

void MainFormTest::AnswerModal() {
  if (OnTick) OnTick();
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == FAnswering) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Boxes.push_back({box->text().toStdString(), box->icon()});
    // The hook runs before the queue is read, so it can still queue the answer for this very box.
    if (OnBox) OnBox(*box);
    QAbstractButton* button = box->escapeButton();
    if (!Answers.empty()) {
      button = box->button(Answers.front());
      Answers.pop_front();
    }
    // Reached with no button when the box has no escape button or lacks the queued one; the queued
    // answer is used up all the same.
    if (!button && !box->buttons().isEmpty()) button = box->buttons().front();
    if (button) button->click();
    return;
  }
  if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    DialogTitles.push_back(dialog->windowTitle().toStdString());
    if (Files.empty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(Files.front());
    Files.pop_front();
    // Pressing "Open" or "Save": the dialog's own check of the name runs,
    // and may ask a question of its own, from the event loop rather than
    // from inside this timer's call.
    FAnswering = dialog;
    QMetaObject::invokeMethod(
        dialog,
        [this, dialog] {
          // accept() is protected in QFileDialog but public in QDialog; being virtual, it still
          // runs the file dialog's version. FAnswering stays set until it returns, so later ticks
          // don't answer the same dialog twice, yet a question box on top of it is answered.
          static_cast<QDialog*>(dialog)->accept();
          FAnswering = nullptr;
        },
        Qt::QueuedConnection);
    return;
  }
  if (OnModal) {
    OnModal(*modal);
  } else {
    // Closing the window after recording the failure lets its nested loop end, so the test fails
    // instead of hanging.
    ADD_FAILURE() << "an unexpected modal window: " << modal->metaObject()->className();
    modal->close();
  }
}

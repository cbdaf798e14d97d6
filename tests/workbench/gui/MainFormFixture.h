// The main window under test: a real TMainForm with the main thread's side
// of the runs, on the offscreen platform, driven by real keys and clicks.
// Message boxes that a command opens are answered by the fixture, which
// keeps their texts, so that no modal box ever waits.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ztSyntMemo.h"
#include "editor/ztUserScr.h"
#include "execution/RunControl.h"
#include "performers/RobotField.h"
#include "platform/Cp1251.h"
#include "workbench/Main.h"
#include "workbench/MainThreadBridge.h"

// A message box as the fixture saw it.
struct TSeenBox {
  std::string Text;  // UTF-8
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

class MainFormTest : public testing::Test {
 protected:
  MainFormTest();
  ~MainFormTest() override;

  TRunControl& Control() { return SharedRunControl(); }
  TMainForm& Form() { return *FForm; }
  TztSyntaxMemo& Editor() { return *FForm->Editor; }

  // Replaces the program by lines of UTF-8 text ("\n" between lines).
  void SetProgram(const std::string& utf8);
  // The editor's or the console's lines as UTF-8.
  std::vector<std::string> ProgramLines() const;
  std::vector<std::string> ConsoleLines() const;
  // Presses a key on the editor (or on the widget given).
  void Press(int key, Qt::KeyboardModifiers mods = {}, QWidget* to = nullptr);
  // Types UTF-8 text into a widget, key by key.
  void Type(QWidget* to, const std::string& utf8);

  // Processes events until the condition holds; false after the time-out.
  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);
  // Waits until no run is in progress.
  bool WaitForIdle(int timeoutMs = 10000) {
    return WaitFor([this] { return Control().RunCount == 0; }, timeoutMs);
  }
  // The run waits for a debugging command: it counts itself as waiting and
  // no command is pending that it has yet to take. (A run started with a
  // step counts itself as waiting at its first line for the moment it takes
  // that step; a key pressed then would be lost.)
  bool Paused() {
    constexpr uint32_t commands = TRunControl::BitOf(reRun) | TRunControl::BitOf(reRunTo) |
                                  TRunControl::BitOf(reStep) | TRunControl::BitOf(reTrace) |
                                  TRunControl::BitOf(reStop);
    return Control().WaitCount > 0 && !(Control().PendingBits() & commands);
  }
  // Waits until the run waits for a debugging command.
  bool WaitForPause() {
    return WaitFor([this] { return Paused(); });
  }

  // The answers to the next message boxes (a standard button each); a box
  // without an answer queued is answered with its escape button.
  std::deque<QMessageBox::StandardButton> Answers;
  // Every message box the window showed, in order.
  std::vector<TSeenBox> Boxes;
  // Called when a message box is seen, before it is answered.
  std::function<void(QMessageBox&)> OnBox;
  // Called when a modal window other than a message box is seen (the
  // variables window); it must close it.
  std::function<void(QWidget&)> OnModal;
  // The names the next file dialogs choose, in order; a dialog without a
  // name queued is cancelled. The titles of the dialogs shown are kept.
  std::deque<QString> Files;
  std::vector<std::string> DialogTitles;
  // Called every few milliseconds while events are processed, also inside
  // the nested loop of a console read (where the test's own code waits).
  std::function<void()> OnTick;

  // Loads a maze into the shared field as loading a task would.
  void LoadMaze(const std::vector<std::string>& lines);

 private:
  // Answers the modal window that is open, if any.
  void AnswerModal();

  std::unique_ptr<TMainThreadBridge> FBridge;
  QWidget* FAnswering = nullptr;  // a modal window whose answer is on its way
  std::unique_ptr<TMainForm> FForm;
  QTimer FModalWatch;
};

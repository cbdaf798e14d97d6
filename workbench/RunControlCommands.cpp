// Run control: starting a run, the debugging commands in each state of the
// run, translation errors, the console and field arrangement, choosing the
// performer, and what stops a run.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTextBrowser>

#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztUserScr.h"
#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/ExecThread.h"
#include "performers/FieldPicture.h"
#include "performers/RobotField.h"
#include "platform/ConvertError.h"
#include "platform/Format.h"
#include "translator/Compile.h"
#include "workbench/FieldView.h"
#include "workbench/Main.h"
#include "workbench/Breakpoints.h"
#include "workbench/MazeEditor.h"
#include "workbench/MessageBox.h"
#include "workbench/Recovery.h"
#include "workbench/Templates.h"
#include "workbench/WindowHost.h"

// Compiles the editor's text and starts it with the given first event; false when nothing was
// started. RunCount goes up first, so each failure must take it down again: translation errors do
// so in ShowTranslationError, an abort in its own handler. Otherwise the buttons would go on
// treating a run as active.
bool TMainForm::StartProgram(TRunEvent first) {
  FControl.RunCount.fetch_add(1);
  if (FControl.PerformerKind == pkRobot) {
    FRobotField.RedrawAll(true, false);
    Field->FieldPaint();
  }
  FControl.CreateEvents();
  Breakpoints->Publish();

  auto code = std::make_unique<TPseudoCode>(FControl.PerformerKind);
  TCompiler compiler;
  compiler.OnClearScreen = [this] { FHost->ClearConsole(); };
  try {
    compiler.Compile(Editor->Lines().Strings(), *code);
  } catch (const ECompileException& error) {
    // This exception carries its own position; for the others the compiler's current position is
    // used.
    ShowTranslationError(error.Line(), error.Column(), error.what());
    return false;
  } catch (const EConvertError& error) {
    ShowTranslationError(compiler.Line(), compiler.Column(), error.what());
    return false;
  } catch (const std::exception& error) {
    ShowTranslationError(compiler.Line(), compiler.Column(),
                         Format(Msg(emUnexpected), std::string(error.what())));
    return false;
  }

  // Both flags are read now because StartRun takes the code over. PerformerUsed may still be set
  // from before: RunBtnClick clears it for a fresh run, while the debugging buttons leave it.
  const bool performerUsed = FControl.PerformerUsed || code->PerformerUsed;
  const bool usesConsole = code->UsesConsole;
  if (first == reRunTo) FControl.RunToLine = Editor->CaretLine();
  TRunSetup setup;
  try {
    FRunFinished = StartRun(std::move(code), *FHost, FControl, first, setup);
  } catch (const EAbort&) {
    FControl.RunCount.fetch_sub(1);
    return false;
  }
  // The thread's first call waits for this function to return, so the
  // window is arranged before the program shows anything.
  ArrangeForRun(performerUsed, usesConsole);
  FRunWatch.start();
  return true;
}

void TMainForm::ShowTranslationError(int line, int column, const std::string& message) {
  // The former style is kept so that it can be put back once the message is closed. Columns count
  // from 1 in the message position but from 0 in the editor: column 5 marks character 4.
  const int saved = Editor->ChangeLineStyle(line, FMarkStyles.ErrorLineStyle);
  Editor->MarkChar(line, column - 1, FMarkStyles.ErrorCharStyle);
  Editor->update();
  // Lets the marks be painted before the box opens, while keeping keys and clicks out.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ShowMessageBox(this, message, TBoxIcon::Error);
  Editor->SetLineStyle(line, saved);
  Editor->UnmarkChar();
  Editor->MoveCaretTo(std::max(column - 1, 0), line);
  Editor->update();
  FControl.StopRequested = true;
  FControl.RunCount.fetch_sub(1);
}

void TMainForm::ArrangeForRun(bool performerUsed, bool usesConsole) {
  // A console the program does not use is folded away; a folded one that it needs gets a third of
  // the editor's height, 200 of 600 pixels, and one already open keeps its height.
  if (performerUsed) {
    if (!usesConsole)
      SetConsoleHeight(0);
    else if (ConsoleHeight() == 0)
      SetConsoleHeight(Editor->height() / 3);
    ShowFieldArea();
  } else {
    HideFieldArea();
  }
}

void TMainForm::WatchRun() {
  // Acts only once the count is back to zero, then stops the watch so that the end is handled
  // once.
  if (FControl.RunCount > 0) return;
  FRunWatch.stop();
  FRunFinished.reset();
  // The end of a run shows the whole field as the run left it.
  Field->FieldPaint();
  // The window hidden while its run ended closes now; being hidden, it is
  // no longer the last visible window whose closing ends the program.
  if (FClosing && close()) QCoreApplication::quit();
}

void TMainForm::RunBtnClick() {
  if (FControl.RunCount == 0) {
    FControl.DebugRun = false;
    FControl.PerformerUsed = false;
    StartProgram(reRun);
  } else {
    FControl.DebugRun = false;
    // The signal is sent only when the run is waiting; otherwise clearing DebugRun is all that
    // happens.
    if (FControl.WaitCount > 0) FControl.Signal(reRun);
  }
}

void TMainForm::StepBtnClick() {
  // Set before either branch, so that it already holds when a run starts or wakes.
  FControl.DebugRun = true;
  if (FControl.RunCount == 0)
    StartProgram(reStep);
  else if (FControl.WaitCount > 0)
    FControl.Signal(reStep);
}

void TMainForm::TraceBtnClick() {
  FControl.DebugRun = true;
  if (FControl.RunCount == 0)
    StartProgram(reTrace);
  else if (FControl.WaitCount > 0)
    FControl.Signal(reTrace);
}

void TMainForm::RunToBtnClick() {
  FControl.DebugRun = true;
  if (FControl.RunCount == 0) {
    StartProgram(reRunTo);
  } else if (FControl.WaitCount > 0) {
    // The target line must be stored before the signal wakes the run; for a new run StartProgram
    // stores it.
    FControl.RunToLine = Editor->CaretLine();
    FControl.Signal(reRunTo);
  }
}

void TMainForm::VarBtnClick() {
  if (FControl.RunCount > 0 && FControl.WaitCount > 0) FControl.Signal(reVar);
}

void TMainForm::StopBtnClick() {
  if (FControl.RunCount > 0) FControl.RequestStop();
}

void TMainForm::EditorChange() {
  // Text put in by loading is no edit. A real edit also stops the run, which was compiled from the
  // text as it stood at the start.
  if (FLoading) return;
  FileMan1->SetModified();
  FRecovery->SetChanged(true);
  StopBtnClick();
}

void TMainForm::EditorKeyDown(int key) {
  // These keys ask for a stop by themselves, even where pressing them changes no text.
  if (FControl.RunCount == 0) return;
  if (key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter ||
      key == Qt::Key_Delete)
    FControl.RequestStop();
}

void TMainForm::PerformerBtnClick(TPerformerKind kind) {
  // Stopping the run and showing the field happen even when the same performer is chosen again.
  StopBtnClick();
  ShowFieldArea();
  if (kind == FControl.PerformerKind) return;
  // Stored before the calls below, as ApplyPerformerControls takes the kind from here.
  FControl.PerformerKind = kind;
  ApplyPerformerControls();
  if (kind == pkRobot) {
    FRobotField.RedrawAll(true, false);
  } else {
    FPicture.SizeForDrawing();
    FPicture.ClearField();
  }
  Field->FieldPaint();
  StoreSettings();
}

void TMainForm::ApplyPerformerControls() {
  const bool robot = FControl.PerformerKind == pkRobot;
  switch (FControl.PerformerKind) {
    case pkTurtle:
      TurtleAct->setChecked(true);
      break;
    case pkDrawer:
      DrawerAct->setChecked(true);
      break;
    case pkRobot:
      RobotAct->setChecked(true);
      break;
  }
  // Reloading needs both the robot and a maze loaded earlier; the same condition guards
  // ReloadBtnClick.
  ReloadAct->setEnabled(robot && !FRobotField.Maze.MazeLoaded.empty());
  MazeEditor->ZadAct->setEnabled(robot);
  MazeMenu->menuAction()->setVisible(robot);
  MazeMenu->menuAction()->setEnabled(robot);
  MazePanel->setVisible(robot);
  TaskPane->setVisible(robot && !TaskPane->document()->isEmpty());
  Field->SetRobot(robot);
  // Templates may still be null when this is called.
  if (Templates) Templates->ShowForPerformer(FControl.PerformerKind);
}

void TMainForm::ReloadBtnClick() {
  if (FControl.PerformerKind != pkRobot || FRobotField.Maze.MazeLoaded.empty()) return;
  MazeEditor->ReloadClick();
}

void TMainForm::VariablesOrReload() {
  // One command with two meanings: variables while a run is waiting, otherwise the maze reload,
  // which does nothing without the robot and a loaded maze.
  if (FControl.RunCount > 0 && FControl.WaitCount > 0)
    VarBtnClick();
  else
    ReloadBtnClick();
}

void TMainForm::OpenCommandLine(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  // A name without a folder is taken from the current folder.
  const QString& name = arguments.front();
  if (!name.endsWith(".maz", Qt::CaseInsensitive)) {
    OpenProgramFile(name);
    return;
  }
  RobotAct->setChecked(true);
  // Called directly because setChecked does not emit the action's triggered signal. The robot is
  // chosen before the maze is loaded, so its field and controls are in place.
  PerformerBtnClick(pkRobot);
  MazeEditor->LoadMazeFile(QFileInfo(name).absoluteFilePath(), false);
}

void TMainForm::ClearScreens() {
  if (FControl.RunCount > 0) return;
  FHost->ClearConsole();
  // The robot's field is left alone; only the drawing of the other performers is wiped.
  if (FControl.PerformerKind != pkRobot) {
    FPicture.ClearField();
    Field->FieldPaint();
  }
}

// Breakpoints in the editor's gutter: a click in the gutter, Ctrl+F8 or the
// menu item toggles one on a line, drawn as a red dot; they move with their
// lines as the text is edited, belong to the session (nothing saves them)
// and are published to the run control, so that a run pauses at them as
// Run to cursor pauses at its line.
#pragma once

#include <QObject>

class QAction;
class TMainForm;

class TBreakpointGutter : public QObject {
 public:
  // Gives the window's editor its gutter and the window the two commands.
  explicit TBreakpointGutter(TMainForm& form);

  QAction* ToggleAct = nullptr;  // "Точка останова" (Ctrl+F8): the caret's line
  QAction* ClearAct = nullptr;   // "Убрать все точки останова"

  // Sets or removes the breakpoint of a line.
  void Toggle(int line);
  void ClearAll();
  // Hands the current breakpoint lines to the run control (also at the start
  // of every run: edits may have moved them since).
  void Publish();

 private:
  TMainForm& FForm;
};

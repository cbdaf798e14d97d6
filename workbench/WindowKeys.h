// The main window's own keys (F2, F3, F9, F8, F7, F4, F5, F12, Esc), seen before
// the focused control: an application event filter takes them when the key
// goes to the main window, no modal window is open, no Shift, Ctrl or Alt is
// held and the maze editor is not active. A key it takes is handled once, at
// the shortcut check that precedes the key press, and the key press itself
// is then swallowed, so the focused control never sees it.
#pragma once

#include <QObject>

class TMainForm;

class TWindowKeys : public QObject {
 public:
  explicit TWindowKeys(TMainForm& form);
  ~TWindowKeys() override;

  // While set, the window keys are ignored (the maze editor is active).
  void SetSuspended(bool suspended) { FSuspended = suspended; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Carries out a window key; false for any other key.
  bool Handle(int key);
  // Whether a key event is one the window takes now.
  bool Applies(QObject* watched, const class QKeyEvent& event) const;

  TMainForm& FForm;
  bool FSuspended = false;
  int FTakenKey = 0;  // the key handled at its shortcut check, until its press
};

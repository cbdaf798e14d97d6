// The performer base: what the interpreter talks to, how a performer reports an
// error and how it asks the window to show what it changed.
//
// A performer is created for one run and lives on the execution thread. It never
// draws on a window from there: every drawing step and every repaint is a call
// that its thread runs synchronously on the main thread (Synchronize).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Thread.h"
#include "translator/Values.h"

// A performer error; its text is final ("Ошибка исполнителя: ...").
class ERobotException : public std::runtime_error {
 public:
  explicit ERobotException(const std::string& message) : std::runtime_error(message) {}
};

// A rectangle of the field picture in pixels, inclusive; empty when its left
// equals its right.
struct TDirtyRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool IsEmpty() const { return Left == Right; }
};

// The field view as the performers reach it; the run host implements it.
class TFieldView {
 public:
  virtual ~TFieldView() = default;

  // The partial update of the field view, on the main thread: copies the
  // changed area of the field picture to the screen, the whole picture when
  // dirty is empty. A view without a screen does nothing.
  virtual void PaintPartial(const TDirtyRect& dirty) = 0;
};

class TGenericRobot {
 public:
  virtual ~TGenericRobot() = default;

  // The execution thread of the run, set before the program starts; nullptr
  // runs every synchronous call directly on the calling thread.
  void SetThread(TThread* thread) { FThread = thread; }

  // The field view that repaint requests reach; nullptr ignores them.
  void SetView(TFieldView* view) { FView = view; }

  // How the performer's animation pauses wait: the wait gets the length of the
  // pause and answers false when a stop of the run ended it early. Without
  // one a pause simply sleeps.
  using TPauseWait = std::function<bool(int milliseconds)>;
  void SetPauseWait(TPauseWait wait) { FPauseWait = std::move(wait); }

  // Whether a position (column or x, row or y) lies inside the field.
  virtual bool InField(int x, int y) const = 0;

  // Carries out one command: the code and the argument variables come from
  // the system procedure record; a sensor stores its logical answer in the
  // record's result. A code the performer does not know does nothing.
  virtual void Execute(TProcedure& command) = 0;

  // Raises ERobotException with "Ошибка исполнителя: " + message.
  [[noreturn]] static void RaiseRobotError(std::string_view message);

  // Unless FNoRepaint is set, runs the field view's partial update on the main
  // thread and waits for it.
  void RequestRepaint();

 protected:
  // Runs fn on the main thread and waits for it to finish; an exception of fn
  // reaches the caller.
  void Synchronize(const std::function<void()>& fn);

  // Waits for an animation pause through the pause wait (or sleeps); false
  // when a stop ended the pause early.
  bool WaitPause(int milliseconds);

  bool FNoRepaint = false;  // repaint requests are ignored while set
  TThread* FThread = nullptr;
  TFieldView* FView = nullptr;
  TPauseWait FPauseWait;
  // The area of the field picture changed by the command being carried out.
  TDirtyRect DirtyRect;
};

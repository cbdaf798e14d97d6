/*
 * Gives the graphic performer tests a way to run code on a second thread and to measure what it
 * drew. A body runs on that thread while the calling thread serves the queue of synchronised
 * calls, and an exception from the body travels back to the caller. Command records are looked up
 * by code, filled in place and handed out by reference, so they live only as long as their
 * TCommands. The pixel helpers clip to the picture first and compare colours by their low 24 bits.
 */
#include "tests/performers/gui/GraphTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <exception>

#include "platform/Thread.h"
#include "tests/support/GuiTestEnvironment.h"

namespace {

// The execution thread of a test: runs the body and keeps its exception.
class TBodyThread : public TThread {
 public:
  explicit TBodyThread(const std::function<void()>& body) : FBody(body) {}
  std::exception_ptr Failure;

 protected:
  void Execute() override {
    try {
      FBody();
    } catch (...) {
      Failure = std::current_exception();
    }
  }

 private:
  std::function<void()> FBody;
};

// A thread that never runs: performers only test whether they have one.
class TIdleThread : public TThread {
 protected:
  void Execute() override {}
};

}  // namespace

void RunOnExecutionThread(const std::function<void()>& body) {
  TMainThreadQueue queue;
  TThread::SetMainThreadDispatcher(queue.Dispatcher());
  std::exception_ptr failure;
  {
    // The inner block destroys the thread while the queue and dispatcher still exist; its
    // exception is copied out before that.
    TBodyThread thread(body);
    thread.Resume();
    TEvent finished = thread.Finished();
    // Serving the queue has to come before WaitFor: a body waiting for a synchronised call would
    // otherwise block both threads.
    queue.RunUntil(finished);
    thread.WaitFor();
    failure = thread.Failure;
  }
  TThread::SetMainThreadDispatcher({});
  // Rethrown only once the dispatcher is reset, so a throwing body leaves no dispatcher tied to
  // the local queue.
  if (failure) std::rethrow_exception(failure);
}

TThread& TestThread() {
  static TIdleThread thread;
  return thread;
}

TCommands::TCommands(TPerformerKind performer) {
  BuildSystemProcedures(performer, FList);
}

TProcedure& TCommands::Find(int32_t code) {
  for (int32_t i = 0; i < FList.Count(); ++i)
    if (FList.Get(i).Code == code) return FList.Get(i);
  ADD_FAILURE() << "no system procedure " << code;
  // ADD_FAILURE does not stop the test, so a placeholder record is still needed for the returned
  // reference.
  return Unknown(code);
}

TProcedure& TCommands::Ints(int32_t code, std::vector<int32_t> args) {
  TProcedure& p = Find(code);
  // Stops at the shorter of the list and the parameters. A skipped argument still uses up its list
  // position: for int, text, int, the list {5, 0, 7} sets 5 and 7.
  for (size_t i = 0; i < args.size() && static_cast<int32_t>(i) < p.ArgCount; ++i) {
    TVar& arg = p.Variables.Get(static_cast<int32_t>(i));
    if (arg.Type == dkReal)
      arg.Real = args[i];
    else if (arg.Type == dkInt)
      arg.Int = args[i];
  }
  return p;
}

TProcedure& TCommands::Real(int32_t code, double arg) {
  TProcedure& p = Find(code);
  p.Variables.Get(0).Real = arg;
  return p;
}

TProcedure& TCommands::Unknown(int32_t code) {
  FOthers.push_back(TProcedure::CreateSystem("", {}, dkVoid, code));
  return *FOthers.back();
}

void TRecordingView::PaintPartial(const TDirtyRect& dirty) {
  if (!TThread::IsMainThread()) OffMainThread = true;
  Updates.push_back(dirty);
}

std::unique_ptr<TFieldPicture> DrawingField(int width, int height, int x0, int y0) {
  auto field = std::make_unique<TFieldPicture>();
  field->FieldWidth = width;
  field->FieldHeight = height;
  field->X0 = x0;
  field->Y0 = y0;
  field->SizeForDrawing();
  (void)field->ClearField();
  return field;
}

int CountPixels(const TBitmap& picture, TColor colour, const QRect& area) {
  int count = 0;
  const QRect inside = area & QRect(0, 0, picture.Width(), picture.Height());
  // QRect's bottom() and right() are inclusive (599 for a height of 600), hence <=; an empty
  // intersection runs no iterations.
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (picture.Canvas().Pixel(x, y) == (colour & 0xFFFFFF)) ++count;
  return count;
}

int CountPixels(const TBitmap& picture, TColor colour) {
  return CountPixels(picture, colour, QRect(0, 0, picture.Width(), picture.Height()));
}

QRect InkBounds(const TBitmap& picture, TColor background) {
  return InkBounds(picture, QRect(0, 0, picture.Width(), picture.Height()), background);
}

QRect InkBounds(const TBitmap& picture, const QRect& area, TColor background) {
  // Starts null, and uniting with a null rectangle yields the other one. Pixels (3, 4) and (5, 9)
  // give x 3, y 4, width 3, height 6; without ink it stays null.
  QRect bounds;
  const QRect inside = area & QRect(0, 0, picture.Width(), picture.Height());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (picture.Canvas().Pixel(x, y) != (background & 0xFFFFFF)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

TColor PixelAt(const TBitmap& picture, int x, int y) {
  return picture.Canvas().Pixel(x, y);
}

bool KeepSnapshot(const TBitmap& picture, const std::string& name) {
  const char* binaryDir = std::getenv("ROBOT_BINARY_DIR");
  if (binaryDir == nullptr) return true;
  const QString folder = QDir(QString::fromLocal8Bit(binaryDir)).filePath("snapshots");
  if (!QDir().mkpath(folder)) return false;
  return picture.Image().save(QDir(folder).filePath(QString::fromStdString(name) + ".png"), "PNG");
}

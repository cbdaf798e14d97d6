// Helpers of the graphic performer tests: a GUI application for text, runs on
// an execution thread with the main thread carrying out the synchronous calls,
// the system procedure records of a performer, a field view that records its
// repaints, and pixel probes.
#pragma once

#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "performers/FieldPicture.h"
#include "performers/GenRobot.h"
#include "platform/gui/Canvas.h"
#include "translator/Values.h"
#include "translator/Vocabulary.h"

constexpr TColor clRed = RgbColor(255, 0, 0);
constexpr TColor clGreen = RgbColor(0, 255, 0);
constexpr TColor clBlue = RgbColor(0, 0, 255);

// Runs body on an execution thread while this (the main) thread carries out
// the calls it synchronises; rethrows what body threw.
void RunOnExecutionThread(const std::function<void()>& body);

// A thread object for performers to synchronise through; only its identity
// matters (RunOnExecutionThread supplies the execution thread itself).
TThread& TestThread();

// The system procedure records of a performer, as the translator builds them,
// with their arguments filled in.
class TCommands {
 public:
  explicit TCommands(TPerformerKind performer);

  // The record of a code with its int and real arguments from the list
  // (text arguments are skipped).
  TProcedure& Ints(int32_t code, std::vector<int32_t> args = {});
  // The record of a code with one real argument.
  TProcedure& Real(int32_t code, double arg);
  // A record of a code the performer's programs cannot call.
  TProcedure& Unknown(int32_t code);

 private:
  TProcedure& Find(int32_t code);

  TProcList FList;
  std::vector<std::unique_ptr<TProcedure>> FOthers;
};

// A field view that records every partial update and checks it runs on the
// main thread.
class TRecordingView : public TFieldView {
 public:
  void PaintPartial(const TDirtyRect& dirty) override;

  std::vector<TDirtyRect> Updates;
  bool OffMainThread = false;  // an update came from another thread
};

// A field picture for drawing of the default size (600 x 600, origin (200,
// 200)) cleared white.
std::unique_ptr<TFieldPicture> DrawingField(int width = 600, int height = 600, int x0 = 200,
                                            int y0 = 200);

// The number of pixels of a colour in a rectangle of a picture.
int CountPixels(const TBitmap& picture, TColor colour, const QRect& area);
// The number of pixels of a colour in the whole picture.
int CountPixels(const TBitmap& picture, TColor colour);
// The smallest rectangle holding every pixel that is not the background (in
// an area of the picture).
QRect InkBounds(const TBitmap& picture, TColor background = clWhite);
QRect InkBounds(const TBitmap& picture, const QRect& area, TColor background = clWhite);
// The colour of a pixel, as the canvas reads it.
TColor PixelAt(const TBitmap& picture, int x, int y);

// Writes a picture as $ROBOT_BINARY_DIR/snapshots/<name>.png when that
// variable is set; false when it is set and the file cannot be written.
bool KeepSnapshot(const TBitmap& picture, const std::string& name);

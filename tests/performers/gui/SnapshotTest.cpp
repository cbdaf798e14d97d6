// Pictures written to $ROBOT_BINARY_DIR/snapshots/ for looking at them: every
// cell picture at every scale, the performers' pictures enlarged, and a
// drawing of each graphic performer with the performer shown.
#include <gtest/gtest.h>

#include <QPainter>
#include <numbers>

#include "performers/CellPictures.h"
#include "performers/PerformerPictures.h"
#include "tests/performers/gui/GraphFixture.h"

namespace {

constexpr int32_t kShow = 2003, kToPoint = 2004, kVector = 2005, kPenUp = 2006, kPenDown = 2007,
                  kFill = 2008, kColor = 2010, kCircle = 2015;
constexpr int32_t kForward = 3001, kRight = 3004;

TEST(Snapshot, CellPicturesAtEveryScale) {
  // Four plain cells, 16 wall shapes and 8 Robot directions make the 28 columns; change this sum
  // together with the calls of put below.
  constexpr int kGap = 4, kColumns = 4 + 16 + 8;
  int height = kGap;
  // The height is summed the same way as top advances below, one cell and one gap for each scale,
  // so the last row still ends inside the sheet.
  for (int scale = 0; scale < kScaleCount; ++scale) height += CellSizeAt(scale) + kGap;
  TBitmap sheet(kColumns * (40 + kGap) + kGap, height);
  sheet.Canvas().Brush().SetColor(RgbColor(60, 60, 60));
  sheet.Canvas().FillRect(QRect(0, 0, sheet.Width(), sheet.Height()));
  int top = kGap;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const TCellPictures& p = CellPicturesAt(scale);
    int column = 0;
    // Each call takes the next column, so the order of the calls is the order on the sheet.
    // Columns are 44 pixels apart at every scale, which keeps the same picture in the same column
    // from row to row.
    const auto put = [&](const TBitmap& picture, const TBitmap* over = nullptr) {
      const int left = kGap + column++ * (40 + kGap);
      sheet.Canvas().Draw(left, top, picture);
      if (over) sheet.Canvas().Draw(left, top, *over);
    };
    put(p.Empty());
    put(p.Target());
    put(p.Painted());
    put(p.Base());
    for (int shape = 0; shape < 16; ++shape) put(p.Wall(shape));
    // The Robot goes over an empty cell at the same place, as it would stand in a maze.
    for (int dir = 0; dir < 8; ++dir) put(p.Empty(), &p.Robot(dir));
    top += p.CellSize() + kGap;
  }
  EXPECT_TRUE(KeepSnapshot(sheet, "cell_pictures"));
}

TEST(Snapshot, PerformerPicturesEnlarged) {
  constexpr int kZoom = 4, kGap = 8;
  // Room for three rows. With 16 entries the width is eight columns, which matches the k % 8 and k
  // / 8 below: the Turtle fills rows 0 and 1, and row 2 is left for the Drawer.
  QImage sheet((kTurtleEntries / 2) * (kTurtleSize * kZoom + kGap) + kGap,
               3 * (kTurtleSize * kZoom + kGap) + kGap, QImage::Format_RGB32);
  sheet.fill(qRgb(255, 255, 255));
  QPainter painter(&sheet);
  const auto put = [&](const TBitmap& picture, int x, int y) {
    TBitmap plain(picture.Width(), picture.Height());
    plain.Canvas().Draw(0, 0, picture);
    painter.drawImage(x, y,
                      plain.Image().scaled(picture.Width() * kZoom, picture.Height() * kZoom));
  };
  const int step = kTurtleSize * kZoom + kGap;
  for (int k = 0; k < kTurtleEntries; ++k)
    put(TurtlePicture(k), kGap + (k % 8) * step, kGap + (k / 8) * step);
  put(DrawerPicture(true), kGap, kGap + 2 * step);
  put(DrawerPicture(false), kGap + step + kGap, kGap + 2 * step);
  // Painting has to end before the sheet is handed on as a bitmap.
  painter.end();
  EXPECT_TRUE(KeepSnapshot(TBitmap(sheet), "performer_pictures"));
}

TEST_F(GraphFixture, SnapshotTurtleDrawing) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    turtle->Execute(c.Ints(kPenDown));
    // A five-pointed star, filled in its middle.
    for (int i = 0; i < 5; ++i) {
      // Five turns of 144 degrees make 720, two whole turns, so the star closes at its starting
      // point with the heading up again.
      turtle->Execute(c.Real(kForward, 200));
      turtle->Execute(c.Real(kRight, 144));
    }
    turtle->Execute(c.Ints(kPenUp));
    // The star's first edge runs from (0, 0) to (0, 200) and the rest lies to its right, so (20,
    // 100) is inside the middle pentagon. The pen is up on the way there to leave no line.
    turtle->Execute(c.Ints(kToPoint, {20, 100}));
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Ints(kFill, {14}));
    // Rings of numbered colours.
    turtle->Execute(c.Ints(kPenUp));
    turtle->Execute(c.Ints(kToPoint, {250, -250}));
    turtle->Execute(c.Ints(kPenDown));
    for (int r = 1; r <= 6; ++r) {
      turtle->Execute(c.Ints(kColor, {r}));
      turtle->Execute(c.Ints(kCircle, {12 * r}));
    }
    turtle->Pen(0, 0, 3);
    turtle->Execute(c.Ints(kColor, {4}));
    // The star left the heading at a whole turn, so this thick line leans 33 degrees to the right
    // of straight up.
    turtle->Execute(c.Real(kRight, 33));
    turtle->Execute(c.Real(kForward, 90));
  });
  EXPECT_TRUE(KeepSnapshot(Picture(), "turtle_drawing"));
}

TEST_F(GraphFixture, SnapshotDrawerDrawing) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    // A house by vectors, its walls filled.
    drawer->Execute(c.Ints(kToPoint, {-100, -100}));
    drawer->Execute(c.Ints(kPenDown));
    // The steps add up to (0, 0), so the outline closes at (-100, -100) and the fill cannot leak.
    // Only the first element names std::pair; the type of the list is deduced from it.
    for (auto [dx, dy] : {std::pair{150, 0}, {0, 100}, {-75, 60}, {-75, -60}, {0, -100}})
      drawer->Execute(c.Ints(kVector, {dx, dy}));
    drawer->Execute(c.Ints(kPenUp));
    // With the pen up this moves from the corner to (-80, -80), inside the outline, where the fill
    // starts.
    drawer->Execute(c.Ints(kVector, {20, 20}));
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Ints(kFill, {12}));
    // The canvas commands.
    drawer->Brush(RgbColor(0, 102, 255), 7);
    drawer->Pen(RgbColor(153, 0, 51), 0, 2);
    drawer->Rectangle(380, 40, 560, 140);
    drawer->Brush(RgbColor(102, 255, 51), 0);
    drawer->Pen(0, 1, 1);
    drawer->Ellipse(380, 170, 560, 260);
    drawer->Pen(RgbColor(204, 0, 153), 0, 3);
    // The angles are in radians: 1.5 pi is three quarters of a circle, and the box of 180 by 180
    // keeps it round.
    drawer->Arc(380, 290, 560, 470, 0, 1.5 * std::numbers::pi);
    drawer->Brush(clWhite, 1);
    drawer->Font("Arial", 16, 1);
    drawer->TextColor(RgbColor(0, 51, 153));
    drawer->TextOut(40, 40, cp1251::FromUtf8("Чертежник"));
    drawer->TextAngle(90);
    drawer->TextOut(20, 560, cp1251::FromUtf8("вверх"));
    drawer->TextAngle(-30);
    drawer->TextOut(40, 450, cp1251::FromUtf8("наклон"));
    drawer->Execute(c.Ints(kPenUp));
    drawer->Execute(c.Ints(kToPoint, {10, 10}));
    drawer->Execute(c.Ints(kShow));
  });
  EXPECT_TRUE(KeepSnapshot(Picture(), "drawer_drawing"));
}

}  // namespace

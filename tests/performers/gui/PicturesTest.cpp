// The pictures drawn in code: sizes, transparency, and that a learner can
// tell them apart: every cell kind, every wall shape and every direction of
// the Robot and the Turtle differ, and each points where it should.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "performers/CellPictures.h"
#include "performers/PerformerPictures.h"
#include "tests/performers/gui/GraphTestSupport.h"

namespace {

// The colour that covers most of a picture; with `drawn` set, most of what
// is drawn on the free cell's ground.
TColor Dominant(const TBitmap& picture, bool drawn = true) {
  std::map<TColor, int> counts;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const TColor c = PixelAt(picture, x, y);
      if (!drawn || (c != cellcolor::Free && c != cellcolor::Grid)) ++counts[c];
    }
  TColor best = 0;
  int most = -1;
  for (const auto& [colour, count] : counts)
    if (count > most) {
      best = colour;
      most = count;
    }
  return best;
}

// The direction (degrees clockwise from up) from a point to the middle of the
// pixels of a colour.
double DirectionOf(const TBitmap& picture, TColor colour, double cx, double cy) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (PixelAt(picture, x, y) == colour) {
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
      }
  const double degrees = std::atan2(sx / n - cx, -(sy / n - cy)) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

// The difference of two directions in degrees, 0..180.
double Apart(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

TEST(CellPictures, SizesOfTheSixScales) {
  const int sizes[kScaleCount] = {40, 30, 24, 20, 16, 13};
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const TCellPictures& p = CellPicturesAt(scale);
    EXPECT_EQ(CellSizeAt(scale), sizes[scale]);
    EXPECT_EQ(p.CellSize(), sizes[scale]);
    for (const TBitmap* picture :
         {&p.Empty(), &p.Painted(), &p.Target(), &p.Base(), &p.Wall(7), &p.Robot(3)}) {
      EXPECT_EQ(picture->Width(), sizes[scale]);
      EXPECT_EQ(picture->Height(), sizes[scale]);
    }
  }
}

TEST(CellPictures, EachKindHasItsOwnMainColour) {
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const TCellPictures& p = CellPicturesAt(scale);
    EXPECT_EQ(Dominant(p.Empty(), false), cellcolor::Free) << scale;
    EXPECT_GT(CountPixels(p.Target(), cellcolor::Free), 0);
    EXPECT_EQ(Dominant(p.Target()), cellcolor::Soil) << scale;
    EXPECT_EQ(Dominant(p.Painted()), cellcolor::Lawn) << scale;
    EXPECT_EQ(Dominant(p.Base()), cellcolor::BasePad) << scale;
    EXPECT_EQ(Dominant(p.Wall(15)), cellcolor::Wall) << scale;
    // A lone wall block still shows brick, and the garden bed its furrows,
    // the flower bed its flowers, the base its house.
    EXPECT_GT(CountPixels(p.Wall(0), cellcolor::Wall), p.CellSize() * p.CellSize() / 8) << scale;
    EXPECT_GT(CountPixels(p.Target(), cellcolor::Furrow), p.CellSize()) << scale;
    EXPECT_GT(CountPixels(p.Painted(), cellcolor::Petal), 8) << scale;
    EXPECT_GT(CountPixels(p.Base(), cellcolor::House), p.CellSize()) << scale;
  }
}

TEST(CellPictures, WallShapesAreAllDifferentAndJoinTheirNeighbours) {
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const TCellPictures& p = CellPicturesAt(scale);
    const int s = p.CellSize();
    std::set<std::vector<TColor>> seen;
    for (int shape = 0; shape < 16; ++shape) {
      const TBitmap& wall = p.Wall(shape);
      std::vector<TColor> pixels;
      for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) pixels.push_back(PixelAt(wall, x, y));
      EXPECT_TRUE(seen.insert(pixels).second) << "scale " << scale << " shape " << shape;
      // The middle of each side is wall exactly when that neighbour is one.
      const auto brick = [&](int x, int y) {
        return PixelAt(wall, x, y) != cellcolor::Free && PixelAt(wall, x, y) != cellcolor::Grid;
      };
      EXPECT_EQ(brick(0, s / 2), (shape & 1) != 0) << scale << " " << shape;
      EXPECT_EQ(brick(s / 2, s - 1), (shape & 2) != 0) << scale << " " << shape;
      EXPECT_EQ(brick(s - 1, s / 2), (shape & 4) != 0) << scale << " " << shape;
      EXPECT_EQ(brick(s / 2, 0), (shape & 8) != 0) << scale << " " << shape;
    }
  }
}

TEST(CellPictures, TheRobotLooksWhereItsDirectionSays) {
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const TCellPictures& p = CellPicturesAt(scale);
    const double middleX = (1 + p.CellSize()) / 2.0, middleY = (p.CellSize() - 1) / 2.0;
    for (int dir = 0; dir < 8; ++dir) {
      const TBitmap& robot = p.Robot(dir);
      EXPECT_TRUE(robot.Transparent());
      EXPECT_EQ(robot.TransparentColor(), PixelAt(robot, 1, 1));
      EXPECT_EQ(PixelAt(robot, 1, 1), cellcolor::Key);
      EXPECT_LT(Apart(DirectionOf(robot, cellcolor::Nose, middleX, middleY), dir * 45.0), 8)
          << "scale " << scale << " direction " << dir;
      EXPECT_GT(CountPixels(robot, cellcolor::Body), 10);
    }
  }
}

TEST(PerformerPictures, QuarterAndHalfTurnsMovePixelsAsStated) {
  // A 3 x 2 picture with a distinct colour per pixel.
  TBitmap source(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.Canvas().SetPixel(x, y, RgbColor(x, y, 7));
  source.SetTransparent(true);
  source.SetTransparentColor(RgbColor(2, 1, 7));
  TBitmap quarter, half;
  RotateQuarter(source, quarter);
  RotateHalf(source, half);
  ASSERT_EQ(quarter.Width(), 2);
  ASSERT_EQ(quarter.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(PixelAt(quarter, x, y), RgbColor(y, 1 - x, 7));
  // The top-left pixel goes to the top-right corner: a clockwise turn.
  EXPECT_EQ(PixelAt(quarter, 1, 0), RgbColor(0, 0, 7));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(half, x, y), RgbColor(2 - x, 1 - y, 7));
  EXPECT_TRUE(quarter.Transparent());
  EXPECT_EQ(half.TransparentColor(), RgbColor(2, 1, 7));
}

TEST(PerformerPictures, TheTurtleTableTurnsInSixteenSteps) {
  std::set<std::vector<TColor>> seen;
  for (int k = 0; k < kTurtleEntries; ++k) {
    const TBitmap& turtle = TurtlePicture(k);
    ASSERT_EQ(turtle.Width(), kTurtleSize);
    ASSERT_EQ(turtle.Height(), kTurtleSize);
    EXPECT_TRUE(turtle.Transparent());
    EXPECT_EQ(turtle.TransparentColor(), cellcolor::Key);
    // Its head, the bulk of the skin, is in front.
    EXPECT_LT(Apart(DirectionOf(turtle, RgbColor(168, 196, 96), 9, 9), k * 22.5), 9) << k;
    std::vector<TColor> pixels;
    for (int y = 0; y < kTurtleSize; ++y)
      for (int x = 0; x < kTurtleSize; ++x) pixels.push_back(PixelAt(turtle, x, y));
    EXPECT_TRUE(seen.insert(pixels).second) << k;
  }
  // Entries 4 on are the turns of the four drawn ones.
  TBitmap turned;
  RotateQuarter(TurtlePicture(1), turned);
  EXPECT_EQ(turned.Image(), TurtlePicture(5).Image());
  RotateHalf(TurtlePicture(3), turned);
  EXPECT_EQ(turned.Image(), TurtlePicture(11).Image());
  RotateQuarter(TurtlePicture(10), turned);
  EXPECT_EQ(turned.Image(), TurtlePicture(14).Image());
}

TEST(PerformerPictures, LoadingReportsTheSplashProgress) {
  std::vector<int> steps;
  LoadPerformerPictures([&](int progress) { steps.push_back(progress); });
  EXPECT_EQ(steps, (std::vector<int>{6, 12, 18, 24, 30, 36, 40, 50}));
}

TEST(PerformerPictures, TheDrawerShowsItsPen) {
  const TBitmap& down = DrawerPicture(true);
  const TBitmap& up = DrawerPicture(false);
  for (const TBitmap* p : {&down, &up}) {
    EXPECT_EQ(p->Width(), kDrawerWidth);
    EXPECT_EQ(p->Height(), kDrawerHeight);
    EXPECT_TRUE(p->Transparent());
    EXPECT_EQ(p->TransparentColor(), cellcolor::Key);
  }
  // Down, the pencil's point lies on the hot spot; up, the point is lifted
  // off it.
  const TColor graphite = RgbColor(40, 40, 44);
  EXPECT_EQ(PixelAt(down, kDrawerHotX, kDrawerHotY), graphite);
  EXPECT_NE(PixelAt(up, kDrawerHotX, kDrawerHotY), graphite);
  EXPECT_NE(down.Image(), up.Image());
}

}  // namespace

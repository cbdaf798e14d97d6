// The Turtle: steps along its heading, turns and the heading's range, its
// picture turning with it, colours.
#include <gtest/gtest.h>

#include "performers/PerformerPictures.h"
#include "performers/Turtle.h"
#include "tests/performers/gui/GraphFixture.h"

namespace {

constexpr int32_t kShow = 2003, kPenUp = 2006, kPenDown = 2007, kColorRgb = 2011;
constexpr int32_t kForward = 3001, kBackward = 3002, kLeft = 3003, kRight = 3004, kCourse = 3005;

TEST_F(GraphFixture, TurtleWalksAlongItsHeading) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Real(kForward, 100));
  });
  // Heading 0 is along +Y, and the origin is pixel (200, 200). A step of 100 inks the 100 pixels
  // from row 200 up to row 101; row 100, where the step ends, is not inked yet.
  EXPECT_EQ(turtle->X(), 0);
  EXPECT_EQ(turtle->Y(), 100);
  // Up on the screen.
  EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(200, 101), QPoint(200, 200)));
  RunOnExecutionThread([&] {
    turtle->Execute(c.Real(kRight, 90));
    turtle->Execute(c.Real(kForward, 100));
  });
  EXPECT_NEAR(turtle->X(), 100, 1e-9);
  EXPECT_NEAR(turtle->Y(), 100, 1e-9);
  EXPECT_EQ(PixelAt(Picture(), 250, 100), clBlack);
  // A negative step back is a step forward: at heading 90, X goes from 100 to 150.
  RunOnExecutionThread([&] { turtle->Execute(c.Real(kBackward, -50)); });
  EXPECT_NEAR(turtle->X(), 150, 1e-9);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Real(kCourse, 225));
    turtle->Execute(c.Real(kBackward, 10));
  });
  // Heading 225 points down and to the left, so 10 steps back add 10 * sqrt(0.5), about 7.07, to
  // both coordinates.
  EXPECT_NEAR(turtle->X(), 150 + 10 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(turtle->Y(), 100 + 10 * std::sqrt(0.5), 1e-9);
}

TEST_F(GraphFixture, TurtleHeadingStaysWithinAWholeTurn) {
  TCommands c(pkTurtle);
  struct TCase {
    int32_t Code;
    double Angle;
    double Heading;  // from heading 0
  };
  // A right turn that ends on a whole turn gives 360, a left one gives 0. Left 725 is -725 + 3 *
  // 360 = 355. The course 1e20 leaves the remainder 280; taking 360 away step by step would never
  // end, because it is lost in rounding beside so large a number.
  const TCase cases[] = {
      {kLeft, 30, 330},    {kRight, 720, 360},    {kRight, 721, 1},    {kRight, 360, 360},
      {kLeft, 360, 0},     {kLeft, 725, 355},     {kCourse, -90, 270}, {kCourse, 1e20, 280},
      {kCourse, 360, 360}, {kCourse, 22.5, 22.5},
  };
  for (const TCase& t : cases) {
    // A new Turtle for each case, since the expected values count from heading 0.
    auto turtle = Make<TTurtle>();
    RunOnExecutionThread([&] { turtle->Execute(c.Real(t.Code, t.Angle)); });
    EXPECT_NEAR(turtle->Heading(), t.Heading, 1e-6) << t.Code << " " << t.Angle;
  }
  auto turtle = Make<TTurtle>();
  RunOnExecutionThread([&] {
    turtle->Execute(c.Real(kRight, 720));
    // A turn by nothing must not fold 360 into 0.
    turtle->Execute(c.Real(kRight, 0));
  });
  EXPECT_EQ(turtle->Heading(), 360);
}

TEST_F(GraphFixture, TurtlePictureIsTheEntryNearestItsHeading) {
  TCommands c(pkTurtle);
  struct TCase {
    double Heading;
    int Entry;
  };
  // The 16 entries are 22.5 degrees apart and the nearest one is taken. 10 / 22.5 = 0.44 gives 0
  // and 12 / 22.5 = 0.53 gives 1; 350 rounds to 16, which wraps to 0; 33.75 is exactly 1.5 and
  // goes up to 2.
  const TCase cases[] = {{10, 0}, {12, 1}, {100, 4}, {350, 0}, {360, 0}, {191, 8}, {33.75, 2}};
  for (const TCase& t : cases) {
    Field = DrawingField();
    auto turtle = Make<TTurtle>();
    RunOnExecutionThread([&] {
      turtle->Execute(c.Ints(kShow));
      // The heading changes after the picture is shown, so the picture on the field has to be
      // replaced.
      turtle->Execute(c.Real(kCourse, t.Heading));
    });
    EXPECT_TRUE(Shows(TurtlePicture(t.Entry), kTurtleHot, kTurtleHot, 200, 200)) << t.Heading;
  }
}

TEST_F(GraphFixture, TurtleTurnsItsPictureWithOneRepaint) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Real(kForward, 30));
    turtle->Execute(c.Ints(kShow));
  });
  // Forget the repaints of the setup, so that the next count is of the turn alone.
  View.Updates.clear();
  RunOnExecutionThread([&] { turtle->Execute(c.Real(kLeft, 90)); });
  ASSERT_EQ(View.Updates.size(), 1u);
  // Left 90 from 0 is 270, and 270 / 22.5 = 12. The Turtle stands 30 steps up, at pixel (200,
  // 170).
  EXPECT_TRUE(Shows(TurtlePicture(12), kTurtleHot, kTurtleHot, 200, 170));
  // The line under the picture is back once the Turtle is hidden.
  RunOnExecutionThread([&] { turtle->Execute(c.Ints(2002)); });
  EXPECT_EQ(CountPixels(Picture(), clBlack), 30);
  View.Updates.clear();
  RunOnExecutionThread([&] { turtle->Execute(c.Real(kRight, 45)); });
  // A hidden Turtle still turns, 270 + 45 = 315, but has nothing to repaint.
  EXPECT_TRUE(View.Updates.empty());
  EXPECT_EQ(turtle->Heading(), 315);
}

TEST_F(GraphFixture, TurtlePenDoesNotChangeItsPicture) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] { turtle->Execute(c.Ints(kShow)); });
  // A deep copy, so later drawing cannot change the picture kept for the comparison.
  const QImage shown = Picture().Image().copy();
  View.Updates.clear();
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Ints(kPenUp));
  });
  EXPECT_TRUE(View.Updates.empty());
  EXPECT_EQ(Picture().Image(), shown);
}

TEST_F(GraphFixture, TurtleColoursAndUnknownCodes) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kColorRgb, {255, 0, 0}));
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Real(kForward, 10));
    // The Drawer's vector is no Turtle command.
    TProcedure& vector = c.Unknown(2005);
    // A code that is not the Turtle's raises nothing and moves nothing: Y is still 10 below.
    turtle->Execute(vector);
  });
  EXPECT_EQ(CountPixels(Picture(), clRed), 10);
  EXPECT_EQ(turtle->Y(), 10);
  EXPECT_EQ(Failure<EExecuteException>([&] {
              turtle->Execute(c.Ints(kColorRgb, {256, 0, 0}));
            }),
            "неверно задан красный цвет 256 в формате RGB");
}

}  // namespace

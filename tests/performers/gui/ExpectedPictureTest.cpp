// A drawing of each graphic performer with the performer shown, compared
// pixel for pixel with its expected picture in expected/: the Turtle's star,
// fill and rings of numbered colours, the Drawer's house of vectors and its
// canvas commands (no text, so no font).
#include <gtest/gtest.h>

#include <numbers>

#include "tests/performers/gui/GraphFixture.h"
#include "tests/support/ExpectedPicture.h"

namespace {

constexpr int32_t kShow = 2003, kToPoint = 2004, kVector = 2005, kPenUp = 2006, kPenDown = 2007,
                  kFill = 2008, kColor = 2010, kCircle = 2015;
constexpr int32_t kForward = 3001, kRight = 3004;

TEST_F(GraphFixture, ATurtleDrawingAsExpected) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    turtle->Execute(c.Ints(kPenDown));
    // A five-pointed star, filled in its middle.
    for (int i = 0; i < 5; ++i) {
      turtle->Execute(c.Real(kForward, 200));
      turtle->Execute(c.Real(kRight, 144));
    }
    turtle->Execute(c.Ints(kPenUp));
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
    turtle->Execute(c.Real(kRight, 33));
    turtle->Execute(c.Real(kForward, 90));
  });
  ExpectPicture(Picture().Image(), EXPECTED_PICTURES_DIR, "turtle_drawing");
}

TEST_F(GraphFixture, ADrawerDrawingAsExpected) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    // A house by vectors, its walls filled.
    drawer->Execute(c.Ints(kToPoint, {-100, -100}));
    drawer->Execute(c.Ints(kPenDown));
    for (auto [dx, dy] : {std::pair{150, 0}, {0, 100}, {-75, 60}, {-75, -60}, {0, -100}})
      drawer->Execute(c.Ints(kVector, {dx, dy}));
    drawer->Execute(c.Ints(kPenUp));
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
    drawer->Arc(380, 290, 560, 470, 0, 1.5 * std::numbers::pi);
    drawer->Execute(c.Ints(kPenUp));
    drawer->Execute(c.Ints(kToPoint, {10, 10}));
    drawer->Execute(c.Ints(kShow));
  });
  ExpectPicture(Picture().Image(), EXPECTED_PICTURES_DIR, "drawer_drawing");
}

}  // namespace

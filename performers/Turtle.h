// The Turtle ("Черепаха"): a performer with a heading that walks forward and
// backward by real distances and turns by real angles, drawing its trail while
// its pen is down. Its picture turns with its heading. It shares the
// coordinate plane, pen, circles, fills and canvas commands of the graphic base.
#pragma once

#include "performers/GrRobot.h"

class TTurtle : public TGraphRobot {
 public:
  using TGraphRobot::TGraphRobot;

  // Carries out a Turtle command (codes 2001..2004, 2006..2011, 2015 and
  // 3001..3005); other codes, the Drawer's vector 2005 among them, do nothing.
  void Execute(TProcedure& command) override;

  // The heading in degrees: 0 looks up (towards growing y), 90 to the right;
  // always within 0 .. 360, both ends included.
  double Heading() const { return FHeading; }

 protected:
  // The entry of the picture table nearest to the heading; hot spot (9, 9).
  const TBitmap& GetImage(int& hotX, int& hotY) const override;

 private:
  // Turns to heading v, kept within 0 .. 360, with the picture following.
  void TurnTo(double v);

  double FHeading = 0;
};

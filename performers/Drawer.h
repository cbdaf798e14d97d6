// The Drawer ("Чертежник"): a pen that moves over the coordinate plane to
// points or by vectors and draws straight lines while its pen is down. Its
// picture shows whether the pen is down. Besides its own commands it offers
// every canvas command of the graphic base.
#pragma once

#include "performers/GrRobot.h"

class TDrawer : public TGraphRobot {
 public:
  using TGraphRobot::TGraphRobot;

  // Carries out a Drawer command (codes 2001..2011 and 2015); other codes do
  // nothing.
  void Execute(TProcedure& command) override;

 protected:
  // The pencil on the paper or lifted, by the pen; hot spot (20, 17).
  const TBitmap& GetImage(int& hotX, int& hotY) const override;
};

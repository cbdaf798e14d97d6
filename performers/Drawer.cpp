/*
 * Offers each command to the shared performer commands first and handles only the vector and pen
 * codes itself.
 */
#include "performers/Drawer.h"

#include "performers/PerformerPictures.h"

void TDrawer::Execute(TProcedure& command) {
  DirtyRect = {};
  if (!ExecuteShared(command)) {
    switch (command.Code) {
      case gcVector:
        MoveToPoint(FX + command.Variables.Get(0).Int, FY + command.Variables.Get(1).Int);
        break;
      case gcPenUp:
        // The picture depends on the pen, so the pen changes between hiding and showing it.
        ChangePicture([&] { FPenDown = false; });
        break;
      case gcPenDown:
        ChangePicture([&] { FPenDown = true; });
        break;
      default:
        break;
    }
  }
  DirtyRect = {};
}

const TBitmap& TDrawer::GetImage(int& hotX, int& hotY) const {
  hotX = kDrawerHotX;
  hotY = kDrawerHotY;
  return DrawerPicture(FPenDown);
}

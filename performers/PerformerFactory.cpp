/*
 * Builds the performer for a run and passes canvas operations on to it through the common base
 * class, with one compile-time switch deciding whether the graphic performers take part at all.
 */
#include "performers/PerformerFactory.h"

#include "performers/Machine.h"

#ifdef ROBOT_GRAPHIC_PERFORMERS
#include "performers/Drawer.h"
#include "performers/Turtle.h"
#endif

bool HasPerformer(TPerformerKind kind) {
#ifdef ROBOT_GRAPHIC_PERFORMERS
  return kind == pkTurtle || kind == pkDrawer || kind == pkRobot;
#else
  return kind == pkRobot;
#endif
}

std::unique_ptr<TGenericRobot> CreatePerformer([[maybe_unused]] TPerformerKind kind,
                                               const TPerformerSetup& setup) {
#ifdef ROBOT_GRAPHIC_PERFORMERS
  TFieldPicture& picture = setup.Picture ? *setup.Picture : SharedFieldPicture();
  if (kind == pkTurtle) return std::make_unique<TTurtle>(picture);
  if (kind == pkDrawer) return std::make_unique<TDrawer>(picture);
#endif
  // Every kind not returned above ends here, so without the graphic performers even pkTurtle would
  // yield a Robot; HasPerformer must accept the kind first. The Robot keeps a reference to the
  // field, which must outlive it.
  auto robot = std::make_unique<TMachine>(setup.Field ? *setup.Field : SharedRobotField());
  robot->SetPauses(setup.Pauses);
  return robot;
}

bool RunCanvasCommand([[maybe_unused]] TGenericRobot& performer,
                      [[maybe_unused]] const TProcedure& command) {
#ifdef ROBOT_GRAPHIC_PERFORMERS
  auto* graphic = dynamic_cast<TGraphRobot*>(&performer);
  // CanvasCommand ignores other codes silently, so the code is tested here for the result to tell
  // them apart: 2113 gives true, 2114 false.
  if (!graphic || !IsCanvasCommand(command.Code)) return false;
  graphic->CanvasCommand(command);
  return true;
#else
  return false;
#endif
}

bool ClearPerformerField([[maybe_unused]] TGenericRobot& performer) {
#ifdef ROBOT_GRAPHIC_PERFORMERS
  auto* graphic = dynamic_cast<TGraphRobot*>(&performer);
  // The cast gives null for a TMachine, which does not derive from TGraphRobot.
  if (!graphic) return false;
  graphic->ClearField();
  return true;
#else
  return false;
#endif
}

// The performer of a run: created afresh for every run by the interpreter, for
// the performer kind the program was translated for.
//
// The Robot is always built; the Drawer and the Turtle draw with the canvas
// (Qt Gui) and exist only in builds that have it. The interpreter reaches the
// graphic performers' canvas operations through the two functions below, so
// that it needs no drawing header of its own.
#pragma once

#include <memory>

#include "performers/GenRobot.h"
#include "translator/Vocabulary.h"

class TRobotField;
class TFieldPicture;

// What a run gives its performer.
struct TPerformerSetup {
  TRobotField* Field = nullptr;      // the Robot's field; nullptr: the program's shared one
  TFieldPicture* Picture = nullptr;  // the graphic performers' picture; nullptr: the shared one
  bool Pauses = true;                // the Robot's animation pauses
};

// True when this build has the performer of the kind.
bool HasPerformer(TPerformerKind kind);

// A new performer of the kind: TTurtle for pkTurtle, TDrawer for pkDrawer,
// TMachine for pkRobot. The kind must be one HasPerformer accepts.
std::unique_ptr<TGenericRobot> CreatePerformer(TPerformerKind kind, const TPerformerSetup& setup);

// Carries out the record's command when it is a canvas command (codes
// 2100..2113, 2115) of a graphic performer; false for any other command and
// for the Robot, which has none.
bool RunCanvasCommand(TGenericRobot& performer, const TProcedure& command);

// Clears the drawing surface of a graphic performer and repaints the field
// view; false for the Robot, which has none.
bool ClearPerformerField(TGenericRobot& performer);

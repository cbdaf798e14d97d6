// The Robot: walks the working maze cell by cell, turns in quarter turns shown
// as two eighth-turn steps, plants flowers on garden beds and answers sensor
// questions about the cells around it.
//
// The Robot has no state of its own: it changes the maze state of its field,
// which outlives the run. Every change is drawn at once and animated with short
// pauses; the model is read and changed only inside synchronous calls, so the
// main thread may draw or save the maze while the Robot waits.
#pragma once

#include "performers/GenRobot.h"
#include "performers/RobotField.h"

class TMachine : public TGenericRobot {
 public:
  // A Robot on a field; the program's shared field unless a run brings its own.
  explicit TMachine(TRobotField& field = SharedRobotField()) : FField(field) {}

  // Turns the animation pauses on (the default) or off.
  void SetPauses(bool on) { FPauses = on; }

  // True when 0 <= column < FieldCols and 0 <= row < FieldRows.
  bool InField(int x, int y) const override;

  // Carries out a Robot command or sensor (codes 4001..4006, 4008..4022).
  // Fails when no maze is loaded or the maze has no Robot; a failing command
  // leaves the state as far as it got.
  void Execute(TProcedure& command) override;

 protected:
  // The animation pause after a step, unless the pauses are off; false when
  // a stop of the run ended it early.
  virtual bool Pause(int milliseconds);

 private:
  // Moves |steps| cells, forward or backward.
  void Move(long long steps, bool forward);
  // Turns m eighth steps in the direction s (-1 left, +1 right).
  void Turn(int s, int m);
  // Plants the Robot's cell.
  void Plant();
  // The answer of a sensor code; runs on the main thread.
  bool Sense(int code) const;
  // The neighbour of the Robot's cell on a relative side (0 left, 1 ahead,
  // 2 right, 3 behind); runs on the main thread.
  void Neighbour(int side, int& x, int& y) const;

  TRobotField& FField;
  TMazeState& FMaze = FField.Maze;
  bool FPauses = true;
};

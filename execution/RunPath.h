// The way the interpreter carries out a program.
//
// Normally a run decodes the pseudo-code into steps (Steps.h) and computes
// expressions through their compiled forms (FastExpr.h). The plain path runs
// every instruction word by word and every expression on the value stack,
// the way the pseudo-code reads; it gives the same console, messages, lines
// and outcome, and so is the reference that the differential test holds the
// quick path to. ROBOT_PLAIN_RUN=1 in the environment chooses it for the
// whole process (read once, at the first run).
#pragma once

// True when runs take the plain path.
bool PlainRunPath();

// Chooses the path for the runs that start from now on (tests).
void SetPlainRunPath(bool plain);

// robot-run --png: the field picture as a run left it, written as a PNG file.
#pragma once

#include <string>

#include "performers/RobotField.h"
#include "translator/Vocabulary.h"

// Writes the field picture of the run that has just ended: for the Robot its
// field drawn from the cell pictures at the scale (0 for 100 % to 5 for 33 %),
// for the Drawer and the Turtle the drawing surface pixel for pixel. Gives ""
// when the file is written, otherwise why not (UTF-8). Main thread only.
std::string WriteFieldPng(const std::string& path, int scale, TPerformerKind performer,
                          TRobotField& field);

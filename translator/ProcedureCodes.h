// The codes of the system procedures, one set for everyone who names them:
// the vocabulary's tables of system procedures, the translator, the
// built-in functions, the console, the canvas and the performers. A system
// procedure record carries its code (TProcedure::Code).
#pragma once

#include <cstdint>

// The built-in functions of every performer (1001..1032).
enum TBuiltInCode : int32_t {
  bfTrunc = 1001,     // int: x truncated toward zero
  bfRound = 1002,     // int: x rounded to the nearest, halves to even
  bfSqrt = 1003,      // real: square root
  bfAbs = 1004,       // int or real, as its argument: absolute value
  bfSin = 1006,       // real: sine of x in radians
  bfSinG = 1007,      // real: sine of x in degrees
  bfCos = 1008,       // real: cosine, radians
  bfCosG = 1009,      // real: cosine, degrees
  bfTan = 1010,       // real: tangent, radians
  bfTanG = 1011,      // real: tangent, degrees
  bfExp = 1012,       // real: e to the power x
  bfLn = 1013,        // real: natural logarithm of x > 0
  bfLg = 1014,        // real: base-10 logarithm of x > 0
  bfSign = 1015,      // int: 1, 0 or -1 by the sign of x
  bfRandom = 1016,    // int: a pseudo-random real in [0, 1) times n, truncated
  bfRandomU = 1017,   // real: a pseudo-random real in [0, 1)
  bfPi = 1018,        // real: pi
  bfRgb = 1019,       // int: the colour r + 256 g + 65536 b, after the colour test
  bfArcSin = 1020,    // real: radians
  bfArcSinG = 1021,   // real: degrees
  bfArcCos = 1022,    // real: radians
  bfArcCosG = 1023,   // real: degrees
  bfArcTan = 1024,    // real: radians
  bfArcTanG = 1025,   // real: degrees
  bfArcTan2 = 1026,   // real (y, x): the angle of the point (x, y), -pi..pi
  bfArcTan2G = 1027,  // real (y, x): the same in degrees
  bfCopy = 1028,      // string (s, i, k): at most k characters of s from position i
  bfInsert = 1029,    // string (s, t, i): t with s inserted before position i
  bfDelete = 1030,    // string (s, i, k): s without at most k characters from position i
  bfPos = 1031,       // int (s, t): position of s in t, -1 when none
  bfLength = 1032,    // int (s): number of characters
};

constexpr bool IsBuiltIn(int32_t code) {
  return code >= bfTrunc && code <= bfLength;
}

// The performer commands of the Drawer and the Turtle.
enum TGraphCode : int32_t {
  gcHome = 2001,      // to the origin
  gcHide = 2002,      // hide the picture
  gcShow = 2003,      // show the picture
  gcToPoint = 2004,   // int x, y: to that point
  gcVector = 2005,    // int dx, dy: by that vector (the Drawer only)
  gcPenUp = 2006,     // moves stop drawing
  gcPenDown = 2007,   // moves draw
  gcFill = 2008,      // int c: fill with numbered colour c
  gcFillRgb = 2009,   // int r, g, b: fill with that colour
  gcColor = 2010,     // int c: draw with numbered colour c
  gcColorRgb = 2011,  // int r, g, b: draw with that colour
  gcCircle = 2015,    // int r: a circle of radius r around the position
};

// The canvas commands of the Drawer and the Turtle, and the console's.
enum TCanvasCode : int32_t {
  ccMoveTo = 2100,     // x, y: the surface's pen position
  ccLineTo = 2101,     // x, y: a line from the pen position
  ccLine = 2102,       // x1, y1, x2, y2
  ccRectangle = 2103,  // x1, y1, x2, y2: outline with the pen, inside with the brush
  ccEllipse = 2104,    // x1, y1, x2, y2: the ellipse inside that box
  ccPen = 2105,        // colour, style, width
  ccBrush = 2106,      // colour, style
  ccFont = 2107,       // name, size, style bits
  ccTextColor = 2108,  // colour
  ccTextAngle = 2109,  // degrees counter-clockwise
  ccTextOut = 2110,    // x, y, text
  ccFill = 2111,       // x, y: the region of the colour of (x, y)
  ccFillTo = 2112,     // x, y, colour: the region bounded by that colour
  ccPoint = 2113,      // x, y
  ccClrScr = 2114,     // clears the console (and the field of a drawing performer)
  ccArc = 2115,        // x1, y1, x2, y2, start angle, end angle (radians)
};

// The Turtle's own commands; each takes one real argument.
enum TTurtleCode : int32_t {
  tcForward = 3001,   // d: walk d along the heading
  tcBackward = 3002,  // d: walk d against the heading
  tcLeft = 3003,      // a: turn a degrees to the left
  tcRight = 3004,     // a: turn a degrees to the right
  tcCourse = 3005,    // a: turn to heading a
};

// The Robot's commands and sensors.
enum TRobotCode : int32_t {
  rcForward = 4001,          // int n: n cells forward, backward when n < 0
  rcBackward = 4002,         // int n: n cells backward, forward when n < 0
  rcTurnLeft = 4003,         // a quarter turn to the left
  rcTurnRight = 4004,        // a quarter turn to the right
  rcTurnAbout = 4005,        // a half turn
  rcPlant = 4006,            // plant the garden bed under the Robot
  // The side sensors: a wall, a flower bed, a free cell; each ahead, behind,
  // to the left and to the right.
  rcWallAhead = 4008,
  rcWallBehind = 4009,
  rcWallLeft = 4010,
  rcWallRight = 4011,
  rcFlowerAhead = 4012,
  rcFlowerBehind = 4013,
  rcFlowerLeft = 4014,
  rcFlowerRight = 4015,
  rcFreeAhead = 4016,
  rcFreeBehind = 4017,
  rcFreeLeft = 4018,
  rcFreeRight = 4019,
  rcFirstSideSensor = rcWallAhead,
  rcOnTarget = 4020,         // the Robot's cell is a garden bed
  rcOnPainted = 4021,        // the Robot's cell is a flower bed
  rcOnBase = 4022,           // the Robot's cell is the base
};

// The codes of the performers' commands and sensors: the first and the last.
constexpr int32_t kFirstPerformerCode = gcHome;
constexpr int32_t kLastPerformerCode = rcOnBase;

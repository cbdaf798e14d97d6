// The built-in functions of the language (codes 1001..1032): mathematics,
// conversions to int, pseudo-random numbers, colours and strings.
//
// A built-in reads its arguments from the argument variables of its system
// procedure record, which the interpreter has filled with conversion to the
// declared types, and leaves its value in the record's result.
#pragma once

#include <cstdint>

#include "translator/Values.h"

// The codes of the built-in functions.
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

// Carries out the built-in function of the record; its code must be one
// IsBuiltIn accepts.
void CallBuiltIn(TProcedure& function);

// The colour test of "RGB" and of every performer command that builds a colour
// from three numbers.
#pragma once

#include <cstdint>

// Red, green and blue are tested in this order; the first outside 0..255
// raises EExecuteException with its message ("неверно задан красный цвет %d в
// формате RGB", ...). Gives the colour r + 256 g + 65536 b.
int32_t TestedColor(int32_t red, int32_t green, int32_t blue);

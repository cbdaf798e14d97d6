// Program output: the text of a printed value.
//
// A printed value carries the field width w (0 when none was given, else
// 1..100, negative for a "-" before it: the text is padded on the right
// instead of the left) and the decimals f of a real (0 when none or 0 was
// given) set by the translator. A longer text is never cut. The console
// operations and the reads are operations of the interpreter (Execute.h).
#pragma once

#include <string>

#include "translator/Values.h"

// The text pcPrintValue prints for the value: "Истина"/"Ложь" or, with a
// width, "1"/"0"; a character; an int in decimal; a real in fixed notation
// with 2 decimals or f decimals; the text of a one-index char array. Other
// arrays print nothing. Decimals given (with a width) for anything but a real
// raise EExecuteException, and so does a two-index char array.
std::string FormatValue(const TDatum& value);

// The text padded with blanks to |width| characters: on the left for a
// positive width, on the right for a negative one.
std::string PadToWidth(std::string text, int width);

// The built-in functions of the language (codes 1001..1032): mathematics,
// conversions to int, pseudo-random numbers, colours and strings.
//
// A built-in reads its arguments from the argument variables of its system
// procedure record, which the interpreter has filled with conversion to the
// declared types, and leaves its value in the record's result.
#pragma once

#include <cstdint>

#include "translator/ProcedureCodes.h"
#include "translator/Values.h"

// Carries out the built-in function of the record; its code must be one
// IsBuiltIn accepts.
void CallBuiltIn(TProcedure& function);

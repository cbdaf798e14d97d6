// What the variables window and the value hints show of a variable: its type
// text, its value text and the hint text.
#pragma once

#include <cstdint>
#include <string>

#include "execution/RunHost.h"
#include "translator/PCode.h"

// The value: "истина"/"ложь"; 'c' (" - не определена" for code 0); an int in
// decimal; a real with 2 decimals; arrays in braces ({101}, {1 2 3},
// {{1 2}, {3 4}}, reals as "%.3g"), char arrays between quotes with each zero
// shown as the character of code 164.
std::string ValueText(const TDatum& value);

// The type word ("logical", "char", "int", "float") followed by "[size]" for
// each index.
std::string TypeText(const TDatum& value);

// The hint on a variable: its kind ("Целая переменная", ...), CR LF, the name
// with its sizes, " = " and the value text; cut to 200 characters and " ..."
// when longer.
std::string HintText(const TVar& var);

// The variables window for the running procedure proc (0 the main program):
// the globals and the current activation's variables.
TVariablesView VariablesView(const TPseudoCode& code, int32_t proc);

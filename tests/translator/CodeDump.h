// A readable listing of translated pseudo-code, walked with the opcode table;
// the tests pin word layouts with it.
#pragma once

#include <string>

#include "translator/PCode.h"

// One line per instruction: "<position> <opcode name> <operands>", where an
// expression shows its items in postfix order in brackets. UTF-8.
std::string DumpCode(const TPseudoCode& code);

// The items of an expression in postfix order, e.g. "[0 g1 - 2 *]".
std::string DumpExpr(const TStackDatum& expr);

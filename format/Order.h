// The program formatter: lays a program text out one statement per line,
// with normalised blanks around operators and two blanks of indentation per
// open block or pending control statement.
//
// It is a single pass over the characters. It knows brackets, quotes,
// comments, semicolons and five control words ("если"/"if", "иначе"/"else",
// "цикл"/"for", "пока"/"while", "повтори"/"repeat") and nothing else of the
// grammar, so it lays out any text, translatable or not.
#pragma once

#include <string>
#include <vector>

// Lines of Windows-1251 text laid out by the formatter; never empty (an
// empty result is one empty line).
std::vector<std::string> OrderProgram(const std::vector<std::string>& lines);

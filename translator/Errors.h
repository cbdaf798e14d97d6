// The two error classes of the teaching language.
//
// ECompileException is the translation error: its text is final (framed as
// "Ошибка трансляции: ....", or bare for the array-size errors), and it carries
// the position of the token being read when it was raised. EExecuteException is
// a run-time error of the translated program; the value operations raise it with
// the bare message, the interpreter adds its prefix where the rules say so.
// Texts are Windows-1251.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class ECompileException : public std::runtime_error {
 public:
  ECompileException(const std::string& message, int32_t line = 0, int32_t column = 1)
      : std::runtime_error(message), FLine(line), FColumn(column) {}

  // 0-based line of the program text.
  int32_t Line() const { return FLine; }
  // 1-based column of the translator.
  int32_t Column() const { return FColumn; }
  void SetPosition(int32_t line, int32_t column) {
    FLine = line;
    FColumn = column;
  }

 private:
  int32_t FLine;
  int32_t FColumn;
};

class EExecuteException : public std::runtime_error {
 public:
  explicit EExecuteException(const std::string& message) : std::runtime_error(message) {}
};

// The run-time errors of the interpreter besides EExecuteException (the error
// of the program, translator/Errors.h), and how the execution thread words
// every error it shows.
//
// The floating-point errors stand in for the processor's floating-point
// exceptions: EFloatOverflow for a real result beyond the double range,
// EFloatZeroDivide for a real division by zero inside Power, and EInvalidOp
// (platform/ConvertError.h) for an invalid operation (square root of a
// negative value, arcsin outside -1..1, a real without an int value). The
// integer-overflow error is EIntOverflow (platform/IntOverflow.h).
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// The main program has returned: the normal end of a run.
class EStopProgram : public std::runtime_error {
 public:
  EStopProgram() : std::runtime_error("OK") {}
};

// "trunc" or "round" of a real without an int value.
class ERoundFailed : public std::runtime_error {
 public:
  explicit ERoundFailed(const std::string& message) : std::runtime_error(message) {}
};

// "ln" or "lg" of a value that is not positive.
class ELogArgException : public std::runtime_error {
 public:
  explicit ELogArgException(const std::string& message) : std::runtime_error(message) {}
};

// A real result beyond the double range ("Floating point overflow").
class EFloatOverflow : public std::overflow_error {
 public:
  EFloatOverflow();
};

// A real division by zero ("Floating point division by zero").
class EFloatZeroDivide : public std::domain_error {
 public:
  EFloatZeroDivide();
};

// The start of a run was abandoned after the user was told why.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Operation aborted") {}
};

// Raises EExecuteException with "Ошибка при выполнении программы: %s.".
[[noreturn]] void RuntimeError(const std::string& message);

// The text the execution thread shows for an error that ended a run:
// run-time and performer errors and ERoundFailed as they are, the integer and
// real overflows and ELogArgException as fixed texts, anything else as the
// unexpected-error text with its message.
std::string RunErrorText(const std::exception& error);

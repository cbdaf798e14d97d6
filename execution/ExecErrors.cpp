/*
 * Builds the run-time errors with their message texts and turns a caught error into the text shown
 * to the user, choosing by its dynamic type.
 */
#include "execution/ExecErrors.h"

#include "execution/ExecMessages.h"
#include "performers/GenRobot.h"
#include "platform/Format.h"
#include "platform/IntOverflow.h"
#include "translator/Errors.h"

EFloatOverflow::EFloatOverflow() : std::overflow_error(Msg(emFloatOverflow)) {}

EFloatZeroDivide::EFloatZeroDivide() : std::domain_error(Msg(emFloatZeroDivide)) {}

void RuntimeError(const std::string& message) {
  throw EExecuteException(Format(Msg(emRuntimeFrame), message));
}

std::string RunErrorText(const std::exception& error) {
  if (dynamic_cast<const EExecuteException*>(&error) ||
      dynamic_cast<const ERobotException*>(&error) || dynamic_cast<const ERoundFailed*>(&error))
    return error.what();
  if (dynamic_cast<const EIntOverflow*>(&error)) return Msg(emIntOverflow);
  if (dynamic_cast<const EFloatOverflow*>(&error)) return Msg(emRealOverflow);
  if (dynamic_cast<const ELogArgException*>(&error)) return Msg(emLogArgument);
  // EFloatZeroDivide has no case above, so it ends here with its own message inside the
  // emUnexpected text.
  return Format(Msg(emUnexpected), error.what());
}

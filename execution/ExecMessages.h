// The messages and texts of the execution subsystem: string-table ids
// 2000..2999 and their lookup. Texts with "%s", "%d" and "%g" are filled with
// Format in the order the placeholders stand; a language file may replace any.
#pragma once

#include <string>

#include "platform/StrTable.h"

enum TExecMsg : TStrId {
  // The interpreter.
  emRuntimeFrame = 2000,
  emUnknownOpcode = 2001,
  emRecursionLimit = 2002,
  emArgumentCount = 2003,
  emNoPerformer = 2004,

  // Expressions and built-in functions.
  emBadExpression = 2010,
  emBadArithmetic = 2011,
  emIndexNotInteger = 2012,
  emDivisionByZero = 2013,
  emRealRemainder = 2014,
  emLogNotPositive = 2015,
  emLog10NotPositive = 2016,
  emCannotRound = 2017,

  // Program input and output.
  emFractionOnlyForReals = 2030,
  emTwoIndexOutput = 2031,
  emBadInteger = 2032,
  emBadReal = 2033,
  emTrue = 2034,
  emFalse = 2035,

  // The execution thread.
  emIntOverflow = 2040,
  emRealOverflow = 2041,
  emLogArgument = 2042,
  emUnexpected = 2043,
  emAlreadyRunning = 2044,

  // The variables window and the value hints.
  emVariablesCaption = 2050,
  emMainVariables = 2051,
  emProcedureVariables = 2052,
  emFunctionVariables = 2053,
  emLogicalVariable = 2054,
  emCharVariable = 2055,
  emIntVariable = 2056,
  emRealVariable = 2057,
  emLogicalArray = 2058,
  emCharArray = 2059,
  emIntArray = 2060,
  emRealArray = 2061,
  emCharUndefined = 2062,

  // The processor's floating-point errors.
  emFloatOverflow = 2070,
  emFloatZeroDivide = 2071,
};

// The text of an execution message (Windows-1251).
const std::string& Msg(TExecMsg id);

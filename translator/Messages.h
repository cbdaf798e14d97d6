// The translator's messages: string-table ids 1000..1999 and their lookup.
//
// Texts with "%s" and "%d" are filled with Format in the order the placeholders
// stand. Every lookup goes through the string table, so a language file may
// replace any of them.
#pragma once

#include <string>

#include "platform/StrTable.h"

enum TTranslatorMsg : TStrId {
  // The frame of every translation error and the two report patterns.
  msgFrame = 1000,
  msgExpectedInstead = 1001,
  msgNotUnderstood = 1002,

  // Scanning.
  msgQuotesNotClosed = 1010,
  msgCommentNotClosed = 1011,
  msgBadChar = 1012,
  msgTwoDots = 1013,
  msgUnexpectedEnd = 1014,

  // Program structure and declarations.
  msgWantProcOrVars = 1020,
  msgWantSeparatorAfterName = 1021,
  msgBadProcDeclaration = 1022,
  msgExtraBracket = 1023,
  msgUnpairedBrackets = 1024,
  msgNoProcedure = 1025,
  msgProcNamedLikeSystem = 1026,
  msgProcDefinedTwice = 1027,
  msgWantParenOrBrace = 1028,
  msgMainHasArguments = 1029,
  msgWantParenAfterArgs = 1030,
  msgWantOpening = 1031,
  msgWantVarOrProcName = 1032,
  msgWantClosing = 1033,
  msgWantArgType = 1034,
  msgWantArgName = 1035,
  msgVarDeclaredTwice = 1036,
  msgVarNamedLikeSystem = 1037,
  msgVarNamedLikeProc = 1038,
  msgWantCommaSemicolonOrAssign = 1039,
  msgWantCommaOrParen = 1040,
  msgMultiDimensional = 1041,
  msgWantNumber = 1042,
  msgWantInteger = 1043,
  msgWantNumberFromTo = 1044,
  msgWantRBracket = 1045,
  msgWantValue = 1046,
  msgWantLogical = 1047,
  msgWantChar = 1048,
  msgWantReal = 1049,
  msgWantCommaOrSemicolon = 1050,
  msgSystemProcNoResult = 1051,
  msgProcNoResult = 1052,

  // Statements.
  msgDrawingOnly = 1060,
  msgWholeAssignCharOnly = 1061,
  msgWantIndex = 1062,
  msgWantAssignSign = 1063,
  msgWantSemicolon = 1064,
  msgTooFewArguments = 1065,
  msgWantComma = 1066,
  msgWantVarName = 1067,
  msgLoopOnly = 1068,
  msgResultRequired = 1069,
  msgWidthRange = 1070,
  msgBadFormatting = 1071,
  msgFractionRange = 1072,
  msgWantOperator = 1073,
  msgKeywordNotAllowed = 1074,
  msgWantInputVar = 1075,
  msgWholeInputCharOnly = 1076,

  // Expressions.
  msgWantNumberOrExpression = 1080,
  msgBadInFormula = 1081,
  msgMissingOpeningParens = 1082,
  msgMissingClosingParen = 1083,
  msgNestingTooDeep = 1084,

  // Values, arrays and lists.
  msgWantArrayNotNumber = 1090,
  msgWantLogicalArray = 1091,
  msgWantCharArray = 1092,
  msgWantIntArray = 1093,
  msgWantRealArray = 1094,
  msgWantNumberNotArray = 1095,
  msgOutOfArrayBounds = 1096,
  msgArraySizeMismatch = 1097,
  msgIndexNotInteger = 1098,
  msgIndexOutOfRange = 1099,
  msgScalarUsedAsArray = 1100,
  msgTwoIndicesOnSimpleArray = 1101,
  msgArrayNotFound = 1102,
  msgBadStringOperation = 1103,
  msgStringTooLong = 1104,
  msgBadArraySize = 1105,
  msgTooManyElements = 1106,
  msgBadArrayDeclaration = 1107,
  msgBadVarIndex = 1108,
  msgBadProcIndex = 1109,
};

// The text of a translator message (Windows-1251).
const std::string& Msg(TTranslatorMsg id);

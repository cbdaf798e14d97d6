// The vocabulary of the teaching language, written down once.
//
// Type names, statement keywords, literal words, operators, built-in functions,
// drawing commands and the performers' commands and sensors, with their string
// ids, codes, argument and result types. The lexer, the system procedure list,
// the highlighter and the templates all read these tables. Every word is a
// string-table entry (ids 65168..65327), read through LoadResString, so that a
// language file renames it; the translator's lookups go through hash tables
// of those texts, built at the first lookup and again whenever the
// replacements change. The twelve operator words and the thirty drawing names
// are the exception: they are read once from the built-in texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StrTable.h"
#include "translator/ProcedureCodes.h"
#include "translator/TypeCodes.h"

class TProcList;

// The performer a program is translated for.
enum TPerformerKind : uint8_t { pkTurtle = 0, pkDrawer = 1, pkRobot = 2 };

// Keyword codes; the five type names carry their type code.
enum TKeywordCode : uint8_t {
  kwVoid = 1,
  kwLogical = 2,
  kwChar = 3,
  kwInt = 4,
  kwReal = 5,
  kwRepeat = 6,
  kwWhile = 7,
  kwFor = 8,
  kwPrint = 9,
  kwPrintln = 10,
  kwInput = 11,
  kwReturn = 12,
  kwIf = 13,
  kwElse = 14,
  kwBreak = 15,
  kwContinue = 16,
  kwCin = 33,
  kwCout = 34,
  kwCoutln = 35,
};

constexpr bool IsTypeKeyword(uint8_t code) {
  return code >= kwVoid && code <= kwReal;
}

// Operation codes of operator tokens and operator items.
enum TOperation : uint8_t {
  opPlus = 17,
  opMinus = 18,
  opMultiply = 19,
  opDivide = 20,
  opRemainder = 21,
  opPower = 22,
  opAssign = 23,
  opEqual = 24,
  opNotEqual = 25,
  opLess = 26,
  opLessEqual = 27,
  opGreater = 28,
  opGreaterEqual = 29,
  opNot = 30,
  opAnd = 31,
  opOr = 32,
  opInputSeparator = 36,   // ">>" of cin
  opOutputSeparator = 37,  // "<<" of cout
};

constexpr bool IsComparison(uint8_t op) {
  return op >= opEqual && op <= opGreaterEqual;
}

enum TSpelling : uint8_t { spRussian, spEnglish };

struct TKeywordSpelling {
  TStrId Id;
  TKeywordCode Code;
  TSpelling Spelling;
};

// Every spelling of every keyword, in lookup order: the type names, then
// 6..16 with cout, coutln and cin right after print, println and input.
std::span<const TKeywordSpelling> KeywordSpellings();

struct TLiteralWord {
  TStrId Id;
  bool Value;
};

// "истина", "true", "ложь", "false" in lookup order.
std::span<const TLiteralWord> LiteralWords();

struct TOperatorEntry {
  std::string Text;  // Windows-1251
  TOperation Code;
  uint8_t Priority;  // on the translator's operator stack; 0 for non-expression operators
  bool NeedsBlank;   // matches only before a blank or at the line end
};

// The 31 operator entries in matching order (the words from the built-in texts).
const std::vector<TOperatorEntry>& Operators();

// Priority of an opening parenthesis on the operator stack.
constexpr uint8_t kOpenParenPriority = 1;

// Priority of an operation code on the operator stack.
uint8_t OperatorPriority(uint8_t operation);

// One system procedure: a built-in function or a performer command or sensor.
struct TProcSignature {
  int32_t Code;
  TStrId Name;
  TStrId Synonym;  // Russian synonym, 0 when there is none
  uint8_t Result;  // type code; dkVoid for commands
  uint8_t ArgCount;
  uint8_t Args[6];
};

// The tables in registration order.
std::span<const TProcSignature> BuiltInFunctions();  // the 32 of every performer
std::span<const TProcSignature> DrawingCommands();   // Turtle and Drawer
std::span<const TProcSignature> GraphicCommands();   // common to Turtle and Drawer
std::span<const TProcSignature> TurtleCommands();
std::span<const TProcSignature> DrawerCommands();
std::span<const TProcSignature> RobotCommands();  // commands and sensors

struct TKeywordMatch {
  enum TKind : uint8_t { None, Keyword, Literal } Kind = None;
  TKeywordCode Code = kwVoid;  // for Keyword
  bool Value = false;          // for Literal
};

// The keyword or literal word the identifier text spells, in any letter case.
TKeywordMatch LookupKeyword(std::string_view text);

// The first operator entry matching the line at the 1-based column, or nullptr.
const TOperatorEntry* MatchOperator(std::string_view line, int32_t column);

// Replaces a Russian synonym of a built-in function or drawing command by the
// canonical name; any other text stays as it is.
void ToCanonicalName(std::string& text);

// True when the text is one of the thirty names of the drawing commands.
bool IsDrawingName(std::string_view text);

// Fills the list with the system procedures of one translated program.
void BuildSystemProcedures(TPerformerKind performer, TProcList& list);

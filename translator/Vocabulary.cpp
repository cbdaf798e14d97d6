/*
 * Maps the words and symbols of the translated language to codes, and fills the list of system
 * procedures a performer offers. Constant tables pair string ids with keyword codes, literal
 * values and procedure signatures, and everything else is derived from them. Keyword and synonym
 * lookups go through per-thread hash tables that are rebuilt when the string replacements change,
 * while the operators and drawing names are built once from built-in strings. Table order matters:
 * it decides which operator matches first and at which index a system procedure stands.
 */
#include "translator/Vocabulary.h"

#include <array>
#include <unordered_map>

#include "platform/Cp1251.h"
#include "translator/Values.h"

namespace {

// The tables below refer to words by id, and a text may occur under several ids: 65206 and 65191
// are both "вперед", one used by the Turtle's signature and one by the Robot's. A text alone
// therefore does not identify an entry.
const TStringTableSegment kLanguageWords{
    // Type names.
    {65312, "void"},
    {65313, "void"},
    {65314, "логические"},
    {65315, "logical"},
    {65316, "boolean"},
    {65317, "символы"},
    {65318, "char"},
    {65319, "целые"},
    {65320, "int"},
    {65321, "integer"},
    {65322, "дробные"},
    {65323, "float"},
    {65324, "real"},
    // Statement keywords.
    {65325, "повтори"},
    {65326, "repeat"},
    {65296, "пока"},
    {65327, "while"},
    {65298, "цикл"},
    {65297, "for"},
    {65304, "вывод"},
    {65305, "печать"},
    {65303, "print"},
    {65308, "выводстр"},
    {65309, "печатьстр"},
    {65307, "println"},
    {65280, "ввод"},
    {65311, "input"},
    {65283, "возврат"},
    {65282, "return"},
    {65287, "если"},
    {65286, "if"},
    {65289, "иначе"},
    {65288, "else"},
    {65300, "прервать"},
    {65299, "break"},
    {65302, "продолжить"},
    {65301, "continue"},
    {65281, "cin"},
    {65306, "cout"},
    {65310, "coutln"},
    // Literal words.
    {65266, "истина"},
    {65264, "true"},
    {65267, "ложь"},
    {65265, "false"},
    // Operator words.
    {65294, "not"},
    {65295, "не"},
    {65292, "or"},
    {65293, "или"},
    {65290, "and"},
    {65291, "и"},
    // Built-in functions.
    {65268, "trunc"},
    {65269, "round"},
    {65270, "sqrt"},
    {65271, "abs"},
    {65272, "sin"},
    {65273, "sing"},
    {65274, "cos"},
    {65275, "cosg"},
    {65276, "tan"},
    {65277, "tang"},
    {65278, "arcsin"},
    {65279, "arcsing"},
    {65248, "arccos"},
    {65249, "arccosg"},
    {65250, "arctan"},
    {65251, "arctang"},
    {65252, "arctan2"},
    {65253, "arctan2g"},
    {65254, "exp"},
    {65255, "ln"},
    {65256, "lg"},
    {65257, "sign"},
    {65258, "random"},
    {65259, "randomu"},
    {65260, "pi"},
    {65261, "RGB"},
    {65232, "pos"},
    {65233, "позиция"},
    {65234, "insert"},
    {65235, "вставить"},
    {65236, "delete"},
    {65237, "удалить"},
    {65262, "copy"},
    {65263, "фрагмент"},
    {65238, "length"},
    {65239, "длина"},
    {65284, "clrscr"},
    {65285, "очистить"},
    // Drawing commands.
    {65240, "MoveTo"},
    {65241, "КурсорК"},
    {65242, "LineTo"},
    {65243, "ЛинияК"},
    {65244, "Line"},
    {65245, "Линия"},
    {65226, "Rectangle"},
    {65227, "Прямоугольник"},
    {65228, "Arc"},
    {65229, "Дуга"},
    {65230, "Ellipse"},
    {65231, "Эллипс"},
    {65246, "Pen"},
    {65247, "Перо"},
    {65216, "Brush"},
    {65217, "Кисть"},
    {65204, "Font"},
    {65205, "Шрифт"},
    {65218, "TextColor"},
    {65219, "ЦветТекста"},
    {65220, "TextAngle"},
    {65221, "УголТекста"},
    {65222, "TextOut"},
    {65223, "Текст"},
    {65224, "Point"},
    {65225, "Точка"},
    {65201, "Fill"},
    {65200, "Заливка"},
    {65202, "FillTo"},
    {65203, "ЗаливкаДо"},
    // Commands of the Turtle and the Drawer.
    {65212, "домой"},
    {65213, "скройся"},
    {65214, "покажись"},
    {65190, "в_точку"},
    {65215, "подними_перо"},
    {65184, "опусти_перо"},
    {65187, "закрась"},
    {65188, "закрасьRGB"},
    {65189, "окружность"},
    {65185, "цвет"},
    {65186, "цветRGB"},
    {65206, "вперед"},
    {65207, "назад"},
    {65208, "влево"},
    {65209, "вправо"},
    {65210, "курс"},
    {65211, "вектор"},
    // The Robot's commands and sensors.
    {65191, "вперед"},
    {65192, "назад"},
    {65193, "налево"},
    {65194, "направо"},
    {65195, "кругом"},
    {65196, "посади"},
    {65199, "впереди_стена"},
    {65168, "сзади_стена"},
    {65197, "слева_стена"},
    {65198, "справа_стена"},
    {65171, "впереди_клумба"},
    {65172, "сзади_клумба"},
    {65169, "слева_клумба"},
    {65170, "справа_клумба"},
    {65175, "впереди_свободно"},
    {65176, "сзади_свободно"},
    {65173, "слева_свободно"},
    {65174, "справа_свободно"},
    {65177, "грядка"},
    {65178, "клумба"},
    {65179, "база"},
};

// Several rows may share one code, as the three for kwPrint do. If two rows load the same text, as
// 65312 and 65313 do with "void", the later row overwrites the earlier one in the word table; here
// both carry kwVoid, so the result is the same.
constexpr TKeywordSpelling kKeywordSpellings[] = {
    {65312, kwVoid, spRussian},     {65313, kwVoid, spEnglish},    {65314, kwLogical, spRussian},
    {65315, kwLogical, spEnglish},  {65316, kwLogical, spEnglish}, {65317, kwChar, spRussian},
    {65318, kwChar, spEnglish},     {65319, kwInt, spRussian},     {65320, kwInt, spEnglish},
    {65321, kwInt, spEnglish},      {65322, kwReal, spRussian},    {65323, kwReal, spEnglish},
    {65324, kwReal, spEnglish},     {65325, kwRepeat, spRussian},  {65326, kwRepeat, spEnglish},
    {65296, kwWhile, spRussian},    {65327, kwWhile, spEnglish},   {65298, kwFor, spRussian},
    {65297, kwFor, spEnglish},      {65304, kwPrint, spRussian},   {65305, kwPrint, spRussian},
    {65303, kwPrint, spEnglish},    {65306, kwCout, spEnglish},    {65308, kwPrintln, spRussian},
    {65309, kwPrintln, spRussian},  {65307, kwPrintln, spEnglish}, {65310, kwCoutln, spEnglish},
    {65280, kwInput, spRussian},    {65311, kwInput, spEnglish},   {65281, kwCin, spEnglish},
    {65283, kwReturn, spRussian},   {65282, kwReturn, spEnglish},  {65287, kwIf, spRussian},
    {65286, kwIf, spEnglish},       {65289, kwElse, spRussian},    {65288, kwElse, spEnglish},
    {65300, kwBreak, spRussian},    {65299, kwBreak, spEnglish},   {65302, kwContinue, spRussian},
    {65301, kwContinue, spEnglish},
};

// Entered into the word table after all the keywords, so a literal word that reads the same as a
// keyword is never found as a literal.
constexpr TLiteralWord kLiteralWords[] = {
    {65266, true},
    {65264, true},
    {65267, false},
    {65265, false},
};

// Argument type lists, written as the type codes.
constexpr uint8_t R = dkReal, I = dkInt, S = dkCharArray, L = dkLogical, V = dkVoid;

// Each row gives the code, the id of the canonical name, the id of the synonym (0 for none), the
// result type, the argument count and the argument types. For example, 65234 "insert" has the
// synonym 65235 "вставить", takes two char arrays and an int, and returns a char array. The count
// must agree with the types listed, because AddProcedures reads exactly that many. ccClrScr stands
// here and not among the drawing commands, so the Robot gets it too.
constexpr TProcSignature kBuiltInFunctions[] = {
    {bfTrunc, 65268, 0, I, 1, {R}},
    {bfRound, 65269, 0, I, 1, {R}},
    {bfSqrt, 65270, 0, R, 1, {R}},
    {bfAbs, 65271, 0, R, 1, {R}},
    {bfSin, 65272, 0, R, 1, {R}},
    {bfSinG, 65273, 0, R, 1, {R}},
    {bfCos, 65274, 0, R, 1, {R}},
    {bfCosG, 65275, 0, R, 1, {R}},
    {bfTan, 65276, 0, R, 1, {R}},
    {bfTanG, 65277, 0, R, 1, {R}},
    {bfArcSin, 65278, 0, R, 1, {R}},
    {bfArcSinG, 65279, 0, R, 1, {R}},
    {bfArcCos, 65248, 0, R, 1, {R}},
    {bfArcCosG, 65249, 0, R, 1, {R}},
    {bfArcTan, 65250, 0, R, 1, {R}},
    {bfArcTanG, 65251, 0, R, 1, {R}},
    {bfArcTan2, 65252, 0, R, 2, {R, R}},
    {bfArcTan2G, 65253, 0, R, 2, {R, R}},
    {bfExp, 65254, 0, R, 1, {R}},
    {bfLn, 65255, 0, R, 1, {R}},
    {bfLg, 65256, 0, R, 1, {R}},
    {bfSign, 65257, 0, I, 1, {R}},
    {bfRandom, 65258, 0, I, 1, {I}},
    {bfRandomU, 65259, 0, R, 0, {}},
    {bfPi, 65260, 0, R, 0, {}},
    {bfRgb, 65261, 0, I, 3, {I, I, I}},
    {bfPos, 65232, 65233, I, 2, {S, S}},
    {bfInsert, 65234, 65235, S, 3, {S, S, I}},
    {bfDelete, 65236, 65237, S, 3, {S, I, I}},
    {bfCopy, 65262, 65263, S, 3, {S, I, I}},
    {bfLength, 65238, 65239, I, 1, {S}},
    {ccClrScr, 65284, 65285, V, 0, {}},
};

// The first id is the canonical name and the second its synonym, whatever their numeric order:
// ccFill has 65201 "Fill" before 65200 "Заливка". Swapping them would change the name under which
// the procedure is listed.
constexpr TProcSignature kDrawingCommands[] = {
    {ccMoveTo, 65240, 65241, V, 2, {I, I}},
    {ccLineTo, 65242, 65243, V, 2, {I, I}},
    {ccLine, 65244, 65245, V, 4, {I, I, I, I}},
    {ccRectangle, 65226, 65227, V, 4, {I, I, I, I}},
    {ccArc, 65228, 65229, V, 6, {I, I, I, I, R, R}},
    {ccEllipse, 65230, 65231, V, 4, {I, I, I, I}},
    {ccPen, 65246, 65247, V, 3, {I, I, I}},
    {ccBrush, 65216, 65217, V, 2, {I, I}},
    {ccFont, 65204, 65205, V, 3, {S, I, I}},
    {ccTextColor, 65218, 65219, V, 1, {I}},
    {ccTextAngle, 65220, 65221, V, 1, {I}},
    {ccTextOut, 65222, 65223, V, 3, {I, I, S}},
    {ccPoint, 65224, 65225, V, 2, {I, I}},
    {ccFill, 65201, 65200, V, 2, {I, I}},
    {ccFillTo, 65202, 65203, V, 3, {I, I, I}},
};

// Shared by the performers other than the Robot. BuildWordTables does not scan this table or the
// three after it, so a synonym id entered in them would have no effect; that is why the column
// holds 0.
constexpr TProcSignature kGraphicCommands[] = {
    {gcHome, 65212, 0, V, 0, {}},     {gcHide, 65213, 0, V, 0, {}},        {gcShow, 65214, 0, V, 0, {}},
    {gcToPoint, 65190, 0, V, 2, {I, I}}, {gcPenUp, 65215, 0, V, 0, {}},        {gcPenDown, 65184, 0, V, 0, {}},
    {gcFill, 65187, 0, V, 1, {I}},    {gcFillRgb, 65188, 0, V, 3, {I, I, I}}, {gcCircle, 65189, 0, V, 1, {I}},
    {gcColor, 65185, 0, V, 1, {I}},    {gcColorRgb, 65186, 0, V, 3, {I, I, I}},
};

// "вперед" and "назад" are also Robot commands, there with int arguments instead of real ones. The
// names do not clash because BuildSystemProcedures never puts both tables into one list.
constexpr TProcSignature kTurtleCommands[] = {
    {tcForward, 65206, 0, V, 1, {R}}, {tcBackward, 65207, 0, V, 1, {R}}, {tcLeft, 65208, 0, V, 1, {R}},
    {tcRight, 65209, 0, V, 1, {R}}, {tcCourse, 65210, 0, V, 1, {R}},
};

constexpr TProcSignature kDrawerCommands[] = {
    {gcVector, 65211, 0, V, 2, {I, I}},
};

// Rows with the result V are actions and rows with the result L are conditions usable as logical
// values. Only the first two take an argument.
constexpr TProcSignature kRobotCommands[] = {
    {rcForward, 65191, 0, V, 1, {I}}, {rcBackward, 65192, 0, V, 1, {I}}, {rcTurnLeft, 65193, 0, V, 0, {}},
    {rcTurnRight, 65194, 0, V, 0, {}},  {rcTurnAbout, 65195, 0, V, 0, {}},  {rcPlant, 65196, 0, V, 0, {}},
    {rcFirstSideSensor, 65199, 0, L, 0, {}},  {rcWallBehind, 65168, 0, L, 0, {}},  {rcWallLeft, 65197, 0, L, 0, {}},
    {rcWallRight, 65198, 0, L, 0, {}},  {rcFlowerAhead, 65171, 0, L, 0, {}},  {rcFlowerBehind, 65172, 0, L, 0, {}},
    {rcFlowerLeft, 65169, 0, L, 0, {}},  {rcFlowerRight, 65170, 0, L, 0, {}},  {rcFreeAhead, 65175, 0, L, 0, {}},
    {rcFreeBehind, 65176, 0, L, 0, {}},  {rcFreeLeft, 65173, 0, L, 0, {}},  {rcFreeRight, 65174, 0, L, 0, {}},
    {rcOnTarget, 65177, 0, L, 0, {}},  {rcOnPainted, 65178, 0, L, 0, {}},  {rcOnBase, 65179, 0, L, 0, {}},
};

// The names of the drawing commands in pairs, for recognising a drawing command
// that the current performer lacks.
constexpr TStrId kDrawingNameIds[] = {
    65240, 65241, 65242, 65243, 65244, 65245, 65246, 65247, 65216, 65217,
    65218, 65219, 65220, 65221, 65222, 65223, 65224, 65225, 65226, 65227,
    65230, 65231, 65200, 65201, 65202, 65203, 65204, 65205, 65228, 65229,
};

// The operator table: the fixed symbols, then each operator word in lower and
// upper case (upper-cased under the Windows-1251 alphabet).
std::vector<TOperatorEntry> MakeOperators() {
  // MatchOperator takes the first entry that fits, so a longer symbol must precede any symbol it
  // begins with: with "<" placed before "<=", the text "<=" would be read as "<" followed by "=".
  // The number is the priority, rising from 2 for or to 8 for power; separators and assignment
  // have 0.
  std::vector<TOperatorEntry> table = {
      {">>", opInputSeparator, 0, false},
      {"<<", opOutputSeparator, 0, false},
      {"+", opPlus, 5, false},
      {"-", opMinus, 5, false},
      {"*", opMultiply, 7, false},
      {"/", opDivide, 7, false},
      {"%", opRemainder, 7, false},
      {"^", opPower, 8, false},
      {"==", opEqual, 4, false},
      {"=", opAssign, 0, false},
      {"!=", opNotEqual, 4, false},
      {"<>", opNotEqual, 4, false},
      {"<=", opLessEqual, 4, false},
      {"<", opLess, 4, false},
      {">=", opGreaterEqual, 4, false},
      {">", opGreater, 4, false},
      {"!", opNot, 6, false},
      {"|", opOr, 2, true},
      {"&", opAnd, 3, true},
  };
  const struct {
    TStrId Id;
    TOperation Code;
    // Has to equal the priority of the symbol with the same code, since OperatorPriority reports
    // only the first entry it finds for a code.
    uint8_t Priority;
  } words[] = {
      {65294, opNot, 6}, {65295, opNot, 6}, {65292, opOr, 2},
      {65293, opOr, 2},  {65290, opAnd, 3}, {65291, opAnd, 3},
  };
  for (const auto& word : words) {
    // This table is built once and not refreshed when string replacements change, so it takes the
    // built-in texts and not those of LoadResString.
    const std::string& text = LoadBuiltInString(word.Id);
    // The last field demands a blank or the end of the line after the word, which keeps "note"
    // from being read as "not". Only the stored and the upper-case spellings are entered, so "Not"
    // matches neither.
    table.push_back({text, word.Code, word.Priority, true});
    table.push_back({cp1251::ToUpper(text), word.Code, word.Priority, true});
  }
  return table;
}

// Filled on the first call and constant afterwards, so the names stay the same when string
// replacements change.
const std::vector<std::string>& DrawingNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (TStrId id : kDrawingNameIds) list.push_back(LoadBuiltInString(id));
    return list;
  }();
  return names;
}

// Compares bytes exactly, with no case folding, and an empty text never matches. The caller must
// ensure that at does not exceed line.size(), or the unsigned subtraction would wrap round.
bool StartsWithAt(std::string_view line, size_t at, std::string_view text) {
  return !text.empty() && line.size() - at >= text.size() &&
         line.compare(at, text.size(), text) == 0;
}

// The operator entries by the byte they begin with, each list in matching
// order: only the entries of the character at the column are tried.
using TOperatorsByFirstChar = std::array<std::vector<const TOperatorEntry*>, 256>;

// The index is the byte as an unsigned value: Cyrillic letters in Windows-1251 lie above 127 and
// would give negative indexes where char is signed.
const TOperatorsByFirstChar& OperatorsByFirstChar() {
  static const TOperatorsByFirstChar table = [] {
    TOperatorsByFirstChar byChar;
    // The stored pointers point into the vector held by Operators(), which is never changed after
    // it is built. Appending in table order keeps the longer symbols ahead of their prefixes
    // within each list.
    for (const TOperatorEntry& entry : Operators())
      if (!entry.Text.empty()) byChar[static_cast<uint8_t>(entry.Text.front())].push_back(&entry);
    return byChar;
  }();
  return table;
}

// Hash tables over the words that come from the string table: each spelling
// of the keywords and the literal words with what it reads as, and the
// Russian synonyms with their canonical names. A lookup in them gives what
// comparing the text with every word in table order gives. They are built at
// the first lookup, after the language file may have replaced words, and
// again whenever the replacements change; each thread keeps its own.
struct TWordTables {
  // Needed beside Generation, because the current generation may equal the initial 0 before
  // anything has been built.
  bool Built = false;
  unsigned Generation = 0;  // of the replacements they were built from
  // Keys are the texts as loaded, while LookupKeyword searches with lower-cased text, so a
  // spelling containing capitals would never be found.
  std::unordered_map<std::string, TKeywordMatch> Words;
  // Keys keep their case and are compared exactly, unlike those of Words.
  std::unordered_map<std::string, std::string> CanonicalNames;
};

void BuildWordTables(TWordTables& tables) {
  // Clearing first drops words that a replacement has removed; otherwise the old spellings would
  // still be recognised after a rebuild.
  tables.Words.clear();
  // The last spelling of a keyword that matches wins; a literal word only
  // counts when no keyword matches, and the first one wins.
  for (const TKeywordSpelling& spelling : kKeywordSpellings) {
    // Indexing creates the entry or returns the one already there, so the assignments below
    // overwrite an earlier keyword with the same text.
    TKeywordMatch& match = tables.Words[LoadResString(spelling.Id)];
    match.Kind = TKeywordMatch::Keyword;
    match.Code = spelling.Code;
  }
  for (const TLiteralWord& word : kLiteralWords) {
    TKeywordMatch match;
    match.Kind = TKeywordMatch::Literal;
    match.Value = word.Value;
    // emplace leaves an existing entry alone, which gives keywords precedence over literals and
    // the first literal precedence over later ones.
    tables.Words.emplace(LoadResString(word.Id), match);
  }
  tables.CanonicalNames.clear();
  // Only these two tables have synonyms. The canonical name is loaded by the same function as in
  // AddProcedures, so a translated synonym equals the name in the procedure list.
  for (auto table : {BuiltInFunctions(), DrawingCommands()})
    for (const TProcSignature& sig : table)
      if (sig.Synonym != 0)
        tables.CanonicalNames.emplace(LoadResString(sig.Synonym), LoadResString(sig.Name));
}

// Being per thread, the tables need no lock. The returned reference shows the current words only
// until a later call on the same thread rebuilds them, so the callers copy out what they find.
const TWordTables& WordTables() {
  thread_local TWordTables tables;
  // Read before building: if the replacements change during the build, the older number is stored
  // and the next call builds again.
  const unsigned generation = StringReplacementsGeneration();
  if (!tables.Built || tables.Generation != generation) {
    BuildWordTables(tables);
    // Set only after the build has finished, so a build ended by an exception is repeated at the
    // next call.
    tables.Built = true;
    tables.Generation = generation;
  }
  return tables;
}

void AddProcedures(std::span<const TProcSignature> table, TProcList& list) {
  // The count limits the argument span: arctan2 passes two real types, randomu an empty span.
  // Names are loaded now and stay in the records, so after a change of replacements the list must
  // be built again to agree with the synonyms.
  for (const TProcSignature& sig : table)
    list.Append(TProcedure::CreateSystem(LoadResString(sig.Name), std::span(sig.Args, sig.ArgCount),
                                         sig.Result, sig.Code));
}

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it; the
// same holds for the other table accessors here.
std::span<const TKeywordSpelling> KeywordSpellings() {
  return kKeywordSpellings;
}

std::span<const TLiteralWord> LiteralWords() {
  return kLiteralWords;
}

// Built on first use and never modified, which keeps valid the entry pointers that MatchOperator
// hands out.
const std::vector<TOperatorEntry>& Operators() {
  static const std::vector<TOperatorEntry> table = MakeOperators();
  return table;
}

// Returns the priority of the first entry with the code; opNotEqual, for instance, is found at
// "!=" and gives 4. An unknown code gives 0, the same as assignment and the separators, so 0 does
// not tell them apart.
uint8_t OperatorPriority(uint8_t operation) {
  for (const TOperatorEntry& entry : Operators())
    if (entry.Code == operation) return entry.Priority;
  return 0;
}

std::span<const TProcSignature> BuiltInFunctions() {
  return kBuiltInFunctions;
}
std::span<const TProcSignature> DrawingCommands() {
  return kDrawingCommands;
}
std::span<const TProcSignature> GraphicCommands() {
  return kGraphicCommands;
}
std::span<const TProcSignature> TurtleCommands() {
  return kTurtleCommands;
}
std::span<const TProcSignature> DrawerCommands() {
  return kDrawerCommands;
}
std::span<const TProcSignature> RobotCommands() {
  return kRobotCommands;
}

// The whole text must be one word; case is ignored, so "ПОКА" gives kwWhile. An unknown word gives
// a default TKeywordMatch. The result is a copy and survives a rebuild of the tables.
TKeywordMatch LookupKeyword(std::string_view text) {
  const auto& words = WordTables().Words;
  const auto it = words.find(cp1251::ToLower(text));
  return it == words.end() ? TKeywordMatch() : it->second;
}

// Columns count from 1. In "a <= b" at column 3 the entries for "<" are tried in the order "<<",
// "<>", "<=", "<", and the third is returned. What stands before the column is not examined:
// column 2 of "sand " would match "and", so the caller must pass a column where a token starts.
const TOperatorEntry* MatchOperator(std::string_view line, int32_t column) {
  // Also covers an empty line, for which every column is out of range, and makes the access to
  // line[at] below valid.
  if (column < 1 || static_cast<size_t>(column) > line.size()) return nullptr;
  const size_t at = static_cast<size_t>(column) - 1;
  for (const TOperatorEntry* entry : OperatorsByFirstChar()[static_cast<uint8_t>(line[at])]) {
    if (!StartsWithAt(line, at, entry->Text)) continue;
    const size_t after = at + entry->Text.size();
    // Only a space or the end of the line satisfies the condition: "&" matches in "a & b" but not
    // in "a &b". The search goes on after a refusal, since another entry with the same first byte
    // may still fit.
    if (entry->NeedsBlank && after < line.size() && line[after] != ' ') continue;
    return entry;
  }
  return nullptr;
}

// Replaces a synonym in place, for example "Линия" by "Line", and leaves any other text as it is.
// Case counts, so "линия" stays unchanged.
void ToCanonicalName(std::string& text) {
  const auto& names = WordTables().CanonicalNames;
  const auto it = names.find(text);
  if (it != names.end()) text = it->second;
}

// Accepts both the canonical names and the synonyms, with exact case, and does not depend on the
// performer or on what the procedure list holds.
bool IsDrawingName(std::string_view text) {
  for (const std::string& name : DrawingNames())
    if (name == text) return true;
  return false;
}

// The built-in functions come first, so their indexes are the same for every performer: trunc is 0
// and clrscr 31. Later indexes differ: MoveTo is 48 for the Turtle, after 32 built-in, 11 graphic
// and 5 Turtle entries, but 44 for the Drawer, which adds only one of its own. An index is
// therefore valid only for the performer the list was built for.
void BuildSystemProcedures(TPerformerKind performer, TProcList& list) {
  // Destroys every procedure already in the list, including any appended after an earlier build,
  // so references to them must not be used afterwards.
  list.Clear();
  AddProcedures(BuiltInFunctions(), list);
  // The Robot gets neither the graphic nor the drawing commands, hence the early return.
  if (performer == pkRobot) {
    AddProcedures(RobotCommands(), list);
    return;
  }
  AddProcedures(GraphicCommands(), list);
  // Any performer other than the Robot and the Turtle gets the Drawer's command here.
  AddProcedures(performer == pkTurtle ? TurtleCommands() : DrawerCommands(), list);
  AddProcedures(DrawingCommands(), list);
}

/*
 * Turns a program's typed values into display text for a hint or a table of variables. ValueText
 * and TypeText both dispatch on the datum's type tag, and HintText and RowOf build on them, so a
 * change to either shows in both places. Array text is built from the declared sizes but limited
 * by the elements stored. Words and captions come from string resources and messages, while
 * numbers are formatted here or by the number helpers.
 */
#include "execution/ValueText.h"

#include <algorithm>

#include "execution/ExecMessages.h"
#include "execution/NumberText.h"
#include "platform/StrTable.h"

namespace {

// The vocabulary's words shown for values and types.
enum : TStrId {
  idTrueWord = 65266,
  idFalseWord = 65267,
  idLogicalWord = 65315,
  idCharWord = 65318,
  idIntWord = 65320,
  idFloatWord = 65323,
};

// A hint longer than this is cut.
constexpr size_t kHintLength = 200;

// The character shown for a zero element of a char array.
constexpr char kZeroShown = static_cast<char>(164);

// Maps an array type to the type of its elements by subtracting kArrayOffset, so scalars and
// arrays can share one lookup.
uint8_t ElementKind(const TDatum& value) {
  return value.IsArray() ? value.Type - kArrayOffset : value.Type;
}

// A size of zero adds no brackets, so a scalar gives an empty string, and sizes 3 and 2 give
// "[3][2]".
std::string Sizes(const TDatum& value) {
  std::string text;
  if (value.Size1 > 0) text += "[" + std::to_string(value.Size1) + "]";
  if (value.Size2 > 0) text += "[" + std::to_string(value.Size2) + "]";
  return text;
}

// Element i of a logical, int or real array as its value text shows it.
std::string ElementText(const TDatum& array, size_t i) {
  // The index is not checked here; NumberArrayText keeps it below StoredCount.
  switch (array.Type) {
    case dkLogicalArray:
      return array.Bytes()[i] ? "1" : "0";
    case dkIntArray:
      return std::to_string(array.Ints()[i]);
    default:
      return GeneralText(array.Reals()[i], 3);
  }
}

// The elements first..first+count-1 joined by the separator.
std::string JoinedElements(const TDatum& array, size_t first, size_t count, const char* separator) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) text += separator;
    text += ElementText(array, first + i);
  }
  return text;
}

// Element count of the array's storage, never beyond what it holds.
size_t StoredCount(const TDatum& array) {
  switch (array.Type) {
    case dkIntArray:
      return array.Ints().size();
    case dkRealArray:
      return array.Reals().size();
    default:
      return array.Bytes().size();
  }
}

std::string NumberArrayText(const TDatum& array) {
  const char* separator = array.Type == dkLogicalArray ? "" : " ";
  const size_t stored = StoredCount(array);
  // With no second size the array is one flat list, cut to the stored count when that is smaller.
  if (array.Size2 == 0)
    return "{" + JoinedElements(array, 0, std::min<size_t>(array.Size1, stored), separator) + "}";
  std::string text = "{";
  const auto rowLength = static_cast<size_t>(array.Size2);
  for (size_t row = 0; row < static_cast<size_t>(array.Size1); ++row) {
    // Stops at the first row that is not stored whole: with sizes 3 and 2 but 5 elements stored,
    // rows 0 and 1 need 4 and are shown, while row 2 would need 6.
    if ((row + 1) * rowLength > stored) break;
    if (row > 0) text += ", ";
    text += "{" + JoinedElements(array, row * rowLength, rowLength, separator) + "}";
  }
  return text + "}";
}

std::string CharArrayText(const TDatum& array) {
  const std::span<const uint8_t> chars = array.Bytes();
  // Without a second size the whole array is one row, so the row test in the loop never succeeds.
  const size_t rowLength = array.Size2 > 0 ? array.Size2 : chars.size();
  std::string text = "'";
  for (size_t i = 0; i < chars.size(); ++i) {
    // A single quote separates neighbouring rows: the characters a, b, c, d in rows of two give
    // 'ab'cd'.
    if (i > 0 && rowLength > 0 && i % rowLength == 0) text += "'";
    text += chars[i] == 0 ? kZeroShown : static_cast<char>(chars[i]);
  }
  return text + "'";
}

// Both tables follow the order logical, char, int, real of the type codes and must change together
// with it. A kind outside that range falls back to index 2, the int message.
TExecMsg KindMessage(const TDatum& value) {
  static constexpr TExecMsg kScalars[] = {emLogicalVariable, emCharVariable, emIntVariable,
                                          emRealVariable};
  static constexpr TExecMsg kArrays[] = {emLogicalArray, emCharArray, emIntArray, emRealArray};
  const uint8_t kind = ElementKind(value);
  const size_t index = kind >= dkLogical && kind <= dkReal ? kind - dkLogical : 2;
  return value.IsArray() ? kArrays[index] : kScalars[index];
}

TVariableRow RowOf(const TVar& var) {
  return {var.Name, TypeText(var), ValueText(var)};
}

}  // namespace

std::string ValueText(const TDatum& value) {
  switch (value.Type) {
    case dkLogical:
      return LoadResString(value.Logical ? idTrueWord : idFalseWord);
    case dkChar:
      // Tested before quoting, since otherwise a zero byte would end up inside the text.
      if (value.Char == 0) return Msg(emCharUndefined);
      return "'" + std::string(1, static_cast<char>(value.Char)) + "'";
    case dkInt:
      return std::to_string(value.Int);
    case dkReal:
      return FixedText(value.Real, 2);
    case dkCharArray:
      return CharArrayText(value);
    case dkLogicalArray:
    case dkIntArray:
    case dkRealArray:
      return NumberArrayText(value);
    default:
      return {};
  }
}

std::string TypeText(const TDatum& value) {
  static constexpr TStrId kWords[] = {idLogicalWord, idCharWord, idIntWord, idFloatWord};
  const uint8_t kind = ElementKind(value);
  // An unknown kind has no word in the table, so only its sizes are returned.
  if (kind < dkLogical || kind > dkReal) return Sizes(value);
  return LoadResString(kWords[kind - dkLogical]) + Sizes(value);
}

std::string HintText(const TVar& var) {
  std::string text =
      Msg(KindMessage(var)) + "\r\n" + var.Name + Sizes(var) + " = " + ValueText(var);
  // The suffix is added after the cut, so a shortened hint is 204 bytes long, line break included.
  if (text.size() > kHintLength) text = text.substr(0, kHintLength) + " ...";
  return text;
}

TVariablesView VariablesView(const TPseudoCode& code, int32_t proc) {
  TVariablesView view;
  view.Caption = Msg(emVariablesCaption);
  // The index is used unchecked, so proc must be a valid position in Procedures.
  const TProcedure& current = code.Procedures[proc];
  if (proc == 0)
    view.LocalCaption = Msg(emMainVariables);
  else
    view.LocalCaption =
        Msg(current.Result.Type == dkVoid ? emProcedureVariables : emFunctionVariables) + " '" +
        current.Name + "'";
  for (int32_t i = 0; i < code.Globals.Count(); ++i) view.Globals.push_back(RowOf(code.Globals[i]));
  for (int32_t i = 0; i < current.Variables.Count(); ++i)
    view.Locals.push_back(RowOf(current.Variables[i]));
  return view;
}

#include "execution/ProgramIO.h"

#include <algorithm>
#include <cstdlib>

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Execute.h"
#include "execution/InputFilter.h"
#include "execution/NumberText.h"
#include "execution/Operators.h"
#include "platform/Cp1251.h"
#include "translator/Errors.h"
#include "translator/Messages.h"

namespace {

// Decimals given for a value that is not real.
void CheckNoFraction(const TDatum& value) {
  if (value.Fraction >= 1) throw EExecuteException(Msg(emFractionOnlyForReals));
}

// The text as a value of another kind prints it with a width.
std::string WithWidth(const TDatum& value, std::string text) {
  CheckNoFraction(value);
  return PadToWidth(std::move(text), value.Width);
}

// The first character of a typed line, Windows-1251 upper case, tells a
// logical value: "T" or "И" is true.
bool TypedLogical(const std::string& line) {
  const char first = cp1251::ToUpper(line.front());
  return first == 'T' || first == cp1251::FromUnicode(U'И');
}

}  // namespace

std::string PadToWidth(std::string text, int width) {
  const size_t size = static_cast<size_t>(std::abs(width));
  if (text.size() >= size) return text;
  if (width > 0) return std::string(size - text.size(), ' ') + text;
  text.append(size - text.size(), ' ');
  return text;
}

std::string FormatValue(const TDatum& value) {
  const int width = value.Width;
  switch (value.Type) {
    case dkLogical:
      if (width == 0) return Msg(value.Logical ? emTrue : emFalse);
      return WithWidth(value, value.Logical ? "1" : "0");
    case dkChar: {
      std::string text(1, static_cast<char>(value.Char));
      return width == 0 ? text : WithWidth(value, text);
    }
    case dkInt: {
      std::string text = std::to_string(value.Int);
      return width == 0 ? text : WithWidth(value, text);
    }
    case dkReal:
      if (width == 0) return FixedText(value.Real, 2);
      return PadToWidth(FixedText(value.Real, value.Fraction >= 1 ? value.Fraction : 2), width);
    case dkCharArray: {
      if (value.Size2 > 0) throw EExecuteException(Msg(emTwoIndexOutput));
      std::string text(TextView(value));
      return width == 0 ? text : WithWidth(value, text);
    }
    default:
      return {};
  }
}

void TExecutor::PrintText(const std::string& text) {
  Sync([&] {
    const int last = FHost.ConsoleLineCount() - 1;
    if (last < 0)
      FHost.AddLine(text);
    else
      FHost.AppendToLine(last, text);
  });
}

void TExecutor::EndOutputLine() {
  Sync([&] { FHost.AddLine({}); });
}

void TExecutor::Input(TVar& target, TStackDatum* index1, TStackDatum* index2) {
  TDatum value;
  if (ReadValue(target, index1 == nullptr, value)) {
    if (index1)
      target.SetItem(value, index1->Result, index2 ? &index2->Result : nullptr);
    else if (!target.IsArray())
      target.Store(value, false);
  }
  Sync([&] { FHost.FocusEditor(); });
}

bool TExecutor::ReadValue(TVar& target, bool whole, TDatum& value) {
  const uint8_t kind = target.IsArray() ? target.Type - kArrayOffset : target.Type;
  std::atomic<bool>& stop = FControl.StopRequested;
  value.Type = kind;
  if (kind == dkInt) {
    int typed = 0;
    bool ok = false;
    Sync([&] { ok = FHost.ReadInteger(typed, stop); });
    if (!ok && typed > 0) RuntimeError(Msg(emBadInteger));
    value.Int = ok ? typed : 0;
    return true;
  }
  if (kind == dkReal) {
    double typed = 0.0;
    bool ok = false;
    Sync([&] { ok = FHost.ReadReal(typed, stop); });
    if (!ok && typed > 0.0) RuntimeError(Msg(emBadReal));
    value.Real = ok ? typed : 0.0;
    return true;
  }
  // Text reads: an empty line is read again. A stop leaves a variable as it
  // was; an element still receives the array variable's own single value
  // (with the index checks of every element store), as after a stopped
  // number read.
  std::string line;
  bool ok = true;
  while (ok && line.empty() && !stop) Sync([&] { ok = FHost.ReadString(line, stop); });
  if (line.empty()) {
    value.Bits = target.Bits;
    return !whole;
  }
  if (target.Type == dkCharArray && whole) {
    if (static_cast<int64_t>(line.size()) > target.Size1)
      throw EExecuteException(Msg(msgStringTooLong));
    const std::span<uint8_t> chars = target.MutableBytes();
    std::fill(chars.begin(), chars.end(), 0);
    std::copy(line.begin(), line.end(), chars.begin());
    return false;
  }
  if (kind == dkLogical)
    value.Logical = TypedLogical(line) ? 1 : 0;
  else
    value.Char = static_cast<uint8_t>(line.front());
  return true;
}

// What a program's console read lets the user type, and how the typed line
// becomes a value.
//
// The console screen of the workbench and the headless runner share this code:
// the screen asks the filter about every typed character before its editor
// sees it; the runner types each input line through the same filter key by
// key, so that a read receives what typing that line on the screen would give.
#pragma once

#include <string>
#include <string_view>

// The kind of value a console read waits for.
enum class TInputMode : unsigned char {
  None = 0,     // no read in progress
  Integer = 1,  // digits and a leading "-"
  Real = 2,     // digits, a leading "-" and one decimal separator
  String = 3,   // any character
};

// The decimal separator of typed real numbers, whatever the system locale.
inline constexpr char kDecimalSeparator = '.';

// The values a read gives when the typed text does not convert. They are
// positive, so a caller tells a typing error from a stop (which gives 0).
inline constexpr int kBadIntegerInput = 2147483647;
inline constexpr double kBadRealInput = 2147483647.0;

// Typed characters the filter knows by code.
inline constexpr char kBackspaceChar = 8;
inline constexpr char kTabChar = 9;
inline constexpr char kEnterChar = 13;

// What a typed character does to the input line.
enum class TCharAction {
  Drop,    // nothing happens
  Edit,    // the editor inserts it (for Backspace: deletes left of the caret)
  Finish,  // Enter: the input is over; the filter is idle again
};

// The character filter of one console read.
class TInputFilter {
 public:
  // Starts a read in the given mode with nothing typed yet.
  void Begin(TInputMode mode);
  // Ends the read without Enter (a stop); the filter drops everything again.
  void End();

  bool Active() const { return FMode != TInputMode::None; }
  TInputMode Mode() const { return FMode; }
  // Characters typed into the current input, net of Backspaces; a Backspace
  // at the start of the line lowers it too, so it may be negative.
  int TypedCount() const { return FTypedCount; }
  // The current real input already holds a decimal separator.
  bool SeparatorTyped() const { return FSeparatorTyped; }

  // Decides what the typed character c does and counts it. caretColumn is
  // the caret's column on the input line and leftOfCaret the character just
  // left of it (looked at only when caretColumn > 0).
  TCharAction Accept(char c, int caretColumn, char leftOfCaret);

 private:
  TInputMode FMode = TInputMode::None;
  int FTypedCount = 0;
  bool FSeparatorTyped = false;
};

// The line a read receives when the keys are typed on a fresh, empty input
// line and Enter is pressed (also when the keys hold no Enter): each key goes
// through the filter of the mode; the line editor inserts what survives,
// Backspace deletes left of the caret and Tab inserts blanks up to the next
// multiple of tabSize. Other control characters change nothing, as there is
// no clipboard and no other line to act on.
std::string TypeInputLine(TInputMode mode, std::string_view keys, int tabSize = 4);

// Converts a typed line as an integer read does: blanks and control
// characters around it are dropped, the rest must be an optional sign and
// decimal digits within 32 bits. On failure value is kBadIntegerInput.
bool ConvertTypedInteger(std::string_view text, int& value);

// Converts a typed line as a real read does: trimmed like an integer, then an
// optional sign, digits with at most one kDecimalSeparator, and an optional
// exponent (pasted text may carry one). On failure value is kBadRealInput.
bool ConvertTypedReal(std::string_view text, double& value);

/*
 * Changes the text by building new line contents, storing them through FLines, then setting the
 * caret and selection, telling the view through the hooks and finally adding an undo record. Caret
 * moves end in SetCaretCol, which pads a short line with blanks, while TrimLine removes such
 * blanks when the caret goes to another line. InsertText and DeleteSelection carry the larger
 * edits: templates, added lines and clearing the text run through them. Hooks fire once the lines
 * and the caret fit together, so an override may read both. Bulk replacements such as SetLines,
 * LoadLines and DropFirstLines record nothing and drop the history instead.
 */
#include "editor/MemoCore.h"

#include <algorithm>
#include <string_view>

#include "platform/Cp1251.h"

namespace {

// Only this pair separates lines in text going in or out; a lone CR or LF passed to InsertText
// stays inside its line.
constexpr std::string_view kLineBreak = "\r\n";

// The text without its trailing blanks.
std::string RightTrimmed(std::string_view text) {
  // An empty or all-blank text has no such character, and npos + 1 would wrap to 0, so that case
  // is spelled out.
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// Number of blanks the text starts with.
int LeadingBlanks(std::string_view text) {
  // A text of blanks only counts in full: three blanks give 3, so a line break typed on a blank
  // line keeps its indentation.
  const size_t first = text.find_first_not_of(' ');
  return static_cast<int>(first == std::string_view::npos ? text.size() : first);
}

// Columns are signed, so lengths are made int to keep comparisons with them from turning a
// negative column into a huge number.
int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

// Characters that end a word for Ctrl+Left, Ctrl+Right and Ctrl+Backspace.
bool IsWordDelimiter(char c) {
  static constexpr std::string_view kDelimiters = " .,;:/?!@#$%^&*(){}[]<>-+=|\\";
  return kDelimiters.find(c) != std::string_view::npos;
}

// The class of the character at col of text; past the end counts as a word character.
bool DelimiterAt(const std::string& text, int col) {
  return col < Length(text) && IsWordDelimiter(text[static_cast<size_t>(col)]);
}

// The text cut at every CR LF.
std::vector<std::string> SplitAtLineBreaks(const std::string& text) {
  // The result has at least one segment: "" gives one empty segment and "a\r\n" gives "a" and "".
  // InsertText depends on this when it takes the first and the last segment.
  std::vector<std::string> segments;
  size_t start = 0;
  for (size_t pos; (pos = text.find(kLineBreak, start)) != std::string::npos;
       start = pos + kLineBreak.size())
    segments.push_back(text.substr(start, pos - start));
  segments.push_back(text.substr(start));
  return segments;
}

}  // namespace

TztMemoCore::TztMemoCore() : FLines(this), FUndo(*this) {}

TztMemoCore::~TztMemoCore() = default;

void TztMemoCore::SetLines(const std::vector<std::string>& lines) {
  FLines.Assign(lines);
  const TTextPos old = FCaret;
  FCaret.Line = std::min(FCaret.Line, FLines.Count() - 1);
  FCaret.Col = std::min(FCaret.Col, Length(FLines.Get(FCaret.Line)));
  const bool moved = FCaret != old;
  FSelStart = FSelEnd = FAnchor = FCaret;
  ClearUndo();
  LinesChanged(0, -1);
  SelectionChanged();
  if (moved) {
    CaretMoved();
    StatusChanged();
  }
  RepaintLines(0, -1);
}

void TztMemoCore::SetCaretCol(int col) {
  if (col < 0) {
    if (FCaret.Line == 0) {
      col = 0;
    } else {
      // The line must be trimmed while FCaret.Line still names it. Any negative column goes back
      // just one line, so -5 acts like -1.
      TrimLine(FCaret.Line);
      --FCaret.Line;
      col = Length(FLines.Get(FCaret.Line));
    }
  }
  const std::string& text = FLines.Get(FCaret.Line);
  // Padding comes before the column is stored, so the caret never points past its line. With 3
  // characters and column 7, four blanks are added.
  if (Length(text) < col) {
    FLines.Put(FCaret.Line, text + std::string(static_cast<size_t>(col - Length(text)), ' '));
    LineChanged(FCaret.Line);
  }
  FCaret.Col = col;
  CaretMoved();
  StatusChanged();
}

void TztMemoCore::SetCaretLine(int line) {
  line = std::clamp(line, 0, FLines.Count() - 1);
  if (line != FCaret.Line) {
    TrimLine(FCaret.Line);
    FCaret.Line = line;
  }
  // Runs even when the line did not change; on a new line it pads up to the kept column and fires
  // the caret hooks.
  SetCaretCol(FCaret.Col);
}

void TztMemoCore::MoveCaretTo(int col, int line) {
  CollapseSelection();
  SetCaretCol(0);
  PlaceCaret({0, line});
  // The line is already chosen here, so a negative col steps back to the end of the line before
  // it. PlaceCaret, in contrast, turns a negative column into 0.
  SetCaretCol(col);
}

void TztMemoCore::PlaceCaret(TTextPos pos) {
  const int line = std::clamp(pos.Line, 0, FLines.Count() - 1);
  if (line != FCaret.Line) {
    TrimLine(FCaret.Line);
    FCaret.Line = line;
  }
  // Limiting the column to 0 keeps SetCaretCol from stepping back to the previous line. Blanks
  // stay when the caret moves within one line, as trimming happens on a line change only.
  SetCaretCol(std::max(pos.Col, 0));
}

void TztMemoCore::CaretToTextEnd() {
  const int last = FLines.Count() - 1;
  // Going to column 0 first lets the last line be trimmed without cutting blanks from under the
  // caret; the length is then read after the trim.
  PlaceCaret({0, last});
  TrimLine(last);
  SetCaretCol(Length(FLines.Get(last)));
}

void TztMemoCore::SetSelection(TTextPos start, TTextPos end) {
  // The old range is repainted before the ends are overwritten, the new one afterwards. Columns
  // are not limited to the line length, so SelText and DeleteSelection must cope with ends beyond
  // it.
  if (HasSelection()) RepaintLines(SelStart().Line, SelEnd().Line);
  const int last = FLines.Count() - 1;
  FSelStart = {std::max(start.Col, 0), std::clamp(start.Line, 0, last)};
  FSelEnd = {std::max(end.Col, 0), std::clamp(end.Line, 0, last)};
  SelectionChanged();
  RepaintLines(SelStart().Line, SelEnd().Line);
}

void TztMemoCore::SelectAll() {
  const int last = FLines.Count() - 1;
  SetSelection({0, 0}, {Length(FLines.Get(last)), last});
}

void TztMemoCore::CollapseSelection() {
  const bool had = HasSelection();
  // The old ends are copied because the rows to repaint can no longer be worked out after the
  // assignment below.
  const TTextPos start = SelStart();
  const TTextPos end = SelEnd();
  FSelStart = FSelEnd = FAnchor = FCaret;
  if (had) {
    SelectionChanged();
    RepaintLines(start.Line, end.Line);
  }
  DoMoveCursor();
}

void TztMemoCore::ExtendSelection() {
  const TTextPos old = FAnchor;
  FSelEnd = FAnchor = FCaret;
  SelectionChanged();
  RepaintLines(std::min(old.Line, FCaret.Line), std::max(old.Line, FCaret.Line));
  DoMoveCursor();
}

std::string TztMemoCore::SelText() const {
  const TTextPos start = SelStart();
  const TTextPos end = SelEnd();
  const int last = FLines.Count() - 1;
  if (start.Line > last) return {};
  if (start.Line == end.Line) {
    const std::string& text = FLines.Get(start.Line);
    // substr throws when its start lies beyond the string, which a selection starting past the end
    // of the line could cause.
    if (start.Col >= Length(text)) return {};
    return text.substr(static_cast<size_t>(start.Col), static_cast<size_t>(end.Col - start.Col));
  }
  // For the lines "abc" and "de", a selection from column 1 of the first to column 1 of the second
  // gives "bc", CR LF, "d".
  std::string out = TailOf(start.Line, start.Col);
  for (int line = start.Line + 1; line < end.Line && line <= last; ++line) {
    out += kLineBreak;
    out += FLines.Get(line);
  }
  if (end.Line <= last) {
    out += kLineBreak;
    out += FLines.Get(end.Line).substr(0, static_cast<size_t>(end.Col));
  }
  return out;
}

void TztMemoCore::InsertChar(char c) {
  const TTextPos before = FCaret;
  std::string inserted(1, c);
  if (c == '\t') {
    // At least 1, so that a tab size of 0 cannot divide by zero.
    const int tab = std::max(FTabSize, 1);
    // The stop is the next multiple of the tab size after the caret. With size 4, column 5 leads
    // to 8 and inserts three blanks; column 4 also leads to 8 and inserts four.
    const int stop = (before.Col / tab + 1) * tab;
    inserted.assign(static_cast<size_t>(stop - before.Col), ' ');
  }
  std::string text = FLines.Get(before.Line);
  // string::insert throws beyond the end; the padding of the caret line guarantees that the column
  // exists. A selection is not replaced here, merely collapsed below.
  text.insert(static_cast<size_t>(before.Col), inserted);
  FLines.Put(before.Line, std::move(text));
  SetCaretCol(before.Col + Length(inserted));
  CollapseSelection();
  LinesChanged(before.Line, before.Line);
  AddUndo(std::make_unique<TInsertCharUndo>(before, std::move(inserted), FCaret));
}

void TztMemoCore::NewLine() {
  const TTextPos before = FCaret;
  const std::string text = FLines.Get(before.Line);
  std::string head = text.substr(0, static_cast<size_t>(before.Col));
  // With auto-indentation, "    foo  bar" split at column 7 leaves "    foo" and a rest of "
  // bar". Two blanks are stripped, the indentation is 4, and the new line reads "    bar" with the
  // caret at column 4.
  std::string rest = RightTrimmed(std::string_view(text).substr(head.size()));
  const int indent = FAutoIndent ? LeadingBlanks(head) : 0;
  int stripped = 0;
  if (FAutoIndent) {
    stripped = LeadingBlanks(rest);
    rest.erase(0, static_cast<size_t>(stripped));
  }
  const std::string indentText(static_cast<size_t>(indent), ' ');
  const bool flagMoves = head.empty() && !rest.empty() && LineFlagged(before.Line);
  FLines.Put(before.Line, std::move(head));
  FLines.InsertPlain(before.Line + 1, indentText + rest);
  if (flagMoves) {
    FLines.WritableProp(before.Line).Flagged = false;
    FLines.WritableProp(before.Line + 1).Flagged = true;
  }
  SetCaretCol(0);
  // Leaving the upper line trims it, so a head made only of blanks becomes an empty line while the
  // new line keeps the indentation under the caret.
  PlaceCaret({indent, before.Line + 1});
  CollapseSelection();
  LinesChanged(before.Line, -1);
  AddUndo(TInsertCharUndo::LineBreak(before, indentText, FCaret, stripped));
}

void TztMemoCore::DeleteChar() {
  DeleteCharAt(FCaret, false);
}

// The caret already stands where the character is to go. For Backspace, before is the position one
// step earlier, kept for the undo record.
void TztMemoCore::DeleteCharAt(TTextPos before, bool fromBackspace) {
  CollapseSelection();
  const int line = FCaret.Line;
  const int col = FCaret.Col;
  std::string text = FLines.Get(line);
  if (!fromBackspace) {
    // Delete first drops the blanks that end the line from the caret on, so on "ab   " at column 2
    // it joins the next line at once. Backspace skips this, since it must remove a single blank.
    std::string trimmed =
        text.substr(0, static_cast<size_t>(col)) + RightTrimmed(TailOf(line, col));
    if (trimmed.size() != text.size()) {
      text = std::move(trimmed);
      FLines.Put(line, text);
      LineChanged(line);
    }
  }
  if (col < Length(text)) {
    const char removed = text[static_cast<size_t>(col)];
    text.erase(static_cast<size_t>(col), 1);
    FLines.Put(line, std::move(text));
    LinesChanged(line, line);
    AddUndo(
        std::make_unique<TDeleteCharUndo>(before, std::string(1, removed), FCaret, fromBackspace));
  } else if (line + 1 < FLines.Count()) {
    // Joined onto an empty line, the next line's text keeps its flag.
    const bool flagMoves = text.find_first_not_of(' ') == std::string::npos &&
                           LineFlagged(line + 1);
    text.resize(static_cast<size_t>(col), ' ');
    text += FLines.Get(line + 1);
    FLines.Put(line, std::move(text));
    FLines.DeletePlain(line + 1);
    if (flagMoves) FLines.WritableProp(line).Flagged = true;
    LinesChanged(line, -1);
    // A joined line break is recorded as "\r", where the other branch records the removed
    // character.
    AddUndo(std::make_unique<TDeleteCharUndo>(before, "\r", FCaret, fromBackspace));
  }
}

void TztMemoCore::Backspace() {
  if (HasSelection()) {
    DeleteSelection(true);
    return;
  }
  const TTextPos before = FCaret;
  SetCaretCol(before.Col - 1);
  // At the very start of the text SetCaretCol leaves the caret in place, and without this test the
  // character after it would be deleted.
  if (FCaret != before) DeleteCharAt(before, true);
}

void TztMemoCore::DeleteWordLeft() {
  // The collapse has fixed both selection ends at the old caret. Moving the caret leaves them
  // there, so ExtendSelection spans exactly the stretch to delete; at the start of the text it is
  // empty and nothing happens.
  CollapseSelection();
  PlaceCaret(WordLeftPos());
  ExtendSelection();
  DeleteSelection(true);
}

void TztMemoCore::DeleteLine(int line, std::optional<TTextPos> caret, bool record) {
  if (line < 0 || line >= FLines.Count()) return;
  const TTextPos before = FCaret;
  std::string text = FLines.Get(line);
  const bool emptied = FLines.Count() == 1;
  const bool wasLast = line == FLines.Count() - 1;
  // Deleting a line above makes the caret's index name other text, so the caret leaves its line
  // and the padding there must go first.
  if (line < FCaret.Line) TrimLine(FCaret.Line);
  FLines.DeletePlain(line);
  LinesChanged(wasLast && !emptied ? line - 1 : line, -1);
  const int caretLine = std::min(FCaret.Line, FLines.Count() - 1);
  const int caretCol = std::min(FCaret.Col, Length(FLines.Get(caretLine)));
  // The old caret may lie outside the shortened text, so it is set without hooks or trimming
  // before PlaceCaret or SetCaretCol uses it.
  SetCaretDirect({caretCol, caretLine});
  if (caret)
    PlaceCaret(*caret);
  else
    SetCaretCol(caretCol);
  CollapseSelection();
  if (record)
    AddUndo(std::make_unique<TDeleteLineUndo>(line, std::move(text), before, FCaret, emptied));
}

void TztMemoCore::DeleteSelection(bool repaint) {
  if (!HasSelection()) return;
  const TTextPos before = FCaret;
  const TTextPos start = SelStart();
  const TTextPos end = SelEnd();
  // A caret outside the range is about to leave its line, which no later step would trim.
  if (before.Line < start.Line || before.Line > end.Line) TrimLine(before.Line);
  std::string deleted = SelText();
  std::string text = FLines.Get(start.Line);
  // This cuts the line at the start of the selection, or pads it when the selection begins beyond
  // its end: "ab" with start column 5 gains three blanks.
  text.resize(static_cast<size_t>(start.Col), ' ');
  // What is left of the last line, joined onto nothing, keeps that line's flag.
  const bool flagMoves = end.Line > start.Line &&
                         text.find_first_not_of(' ') == std::string::npos &&
                         !TailOf(end.Line, end.Col).empty() && LineFlagged(end.Line);
  text += TailOf(end.Line, end.Col);
  FLines.Put(start.Line, std::move(text));
  const int removed = std::min(end.Line, FLines.Count() - 1) - start.Line;
  if (removed > 0) FLines.ErasePlain(start.Line + 1, removed);
  if (flagMoves) FLines.WritableProp(start.Line).Flagged = true;
  SetCaretDirect(start);
  FSelStart = FSelEnd = FAnchor = start;
  LinesChanged(start.Line, removed > 0 ? -1 : start.Line);
  SelectionChanged();
  // The line already reaches this column, so nothing is padded; the call is there for the caret
  // hooks that SetCaretDirect skips.
  SetCaretCol(start.Col);
  if (repaint) RepaintLines(start.Line, -1);
  AddUndo(std::make_unique<TDeleteBufUndo>(before, std::move(deleted), start, start, end));
}

void TztMemoCore::InsertText(const std::string& text) {
  // The deletion adds an undo record of its own, so replacing a selection takes two undo steps.
  // With an empty text, only the deletion happens.
  DeleteSelection(false);
  if (text.empty()) return;
  const TTextPos before = FCaret;
  std::vector<std::string> segments = SplitAtLineBreaks(text);
  const std::string line = FLines.Get(before.Line);
  std::string head = line.substr(0, static_cast<size_t>(before.Col));
  const std::string tail = TailOf(before.Line, before.Col);
  TTextPos after;
  if (segments.size() == 1) {
    after = {before.Col + Length(segments[0]), before.Line};
    FLines.Put(before.Line, head + segments[0] + tail);
  } else {
    after = {Length(segments.back()), before.Line + static_cast<int>(segments.size()) - 1};
    // Lines inserted before a line's text leave its flag with the text.
    const bool flagMoves = head.empty() && !tail.empty() && LineFlagged(before.Line);
    FLines.Put(before.Line, head + segments[0]);
    segments.erase(segments.begin());
    segments.back() += tail;
    FLines.InsertPlain(before.Line + 1, std::move(segments));
    if (flagMoves) {
      FLines.WritableProp(before.Line).Flagged = false;
      FLines.WritableProp(after.Line).Flagged = true;
    }
  }
  PlaceCaret(after);
  CollapseSelection();
  LinesChanged(before.Line, after.Line > before.Line ? -1 : before.Line);
  AddUndo(std::make_unique<TPasteUndo>(before, text, after));
}

void TztMemoCore::InsertTemplate(const std::string& text) {
  const std::string& caretText = FLines.Get(FCaret.Line);
  // The indentation is read before the selection is deleted, because that can move the caret to
  // another line. Only blanks left of the caret count.
  const int indent =
      FAutoIndent
          ? LeadingBlanks(std::string_view(caretText).substr(0, static_cast<size_t>(FCaret.Col)))
          : 0;
  const std::string indentText(static_cast<size_t>(indent), ' ');
  DeleteSelection(true);
  CollapseSelection();
  TTextPos target = FCaret;
  bool marked = false;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += kLineBreak;
      out += indentText;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (!marked) target = {indent, target.Line + 1};
    } else if (c == '\a') {
      marked = true;
    } else if (static_cast<unsigned char>(c) >= 32) {
      // The unsigned cast above keeps Windows-1251 letters, whose codes are negative in a signed
      // char. Other control characters, a tab or a lone LF among them, are dropped.
      out += c;
      if (!marked) ++target.Col;
    }
  }
  InsertText(out);
  MoveCaretTo(target.Col, target.Line);
  TakeFocus();
}

bool TztMemoCore::FindText(const std::string& text, TFindOptions options, bool select) {
  if (text.empty()) return false;
  if (HasSelection()) CollapseSelection();
  const auto comparable = [&](const std::string& s) {
    return options.MatchCase ? s : cp1251::ToLower(s);
  };
  const std::string needle = comparable(text);
  // The search runs line by line without wrapping, so a match cannot span lines.
  const int caretCol = FCaret.Col;
  const int caretLine = FCaret.Line;
  std::optional<TTextPos> hit;
  if (options.Down) {
    const std::string part = comparable(TailOf(caretLine, caretCol));
    if (const size_t pos = part.find(needle); pos != std::string::npos)
      hit = TTextPos{caretCol + static_cast<int>(pos), caretLine};
    for (int line = caretLine + 1; !hit && line < FLines.Count(); ++line)
      if (const size_t pos = comparable(FLines.Get(line)).find(needle); pos != std::string::npos)
        hit = TTextPos{static_cast<int>(pos), line};
  } else {
    // Only the text left of the caret is searched, so an upward match must end at or before the
    // caret.
    const std::string part =
        comparable(FLines.Get(caretLine).substr(0, static_cast<size_t>(caretCol)));
    if (const size_t pos = part.rfind(needle); pos != std::string::npos)
      hit = TTextPos{static_cast<int>(pos), caretLine};
    for (int line = caretLine - 1; !hit && line >= 0; --line)
      if (const size_t pos = comparable(FLines.Get(line)).rfind(needle); pos != std::string::npos)
        hit = TTextPos{static_cast<int>(pos), line};
  }
  if (!hit) return false;
  const TTextPos start = *hit;
  const TTextPos end{start.Col + Length(text), start.Line};
  if (!select) {
    PlaceCaret(start);
    return true;
  }
  // The caret goes to the far side of the match in the search direction, and the selection's
  // moving end goes with it. The next search then continues beyond this match, and ExtendSelection
  // can carry on from there.
  PlaceCaret(options.Down ? end : start);
  if (options.Down)
    SetSelection(start, end);
  else
    SetSelection(end, start);
  FAnchor = FCaret;
  return true;
}

void TztMemoCore::Clear() {
  LoadLines({});
}

void TztMemoCore::DropFirstLines(int count) {
  count = std::min(count, FLines.Count() - 1);
  if (count <= 0) return;
  FLines.ErasePlain(0, count);
  const auto up = [count](TTextPos& pos) {
    pos.Line -= count;
    if (pos.Line < 0) pos = TTextPos{};
  };
  up(FCaret);
  up(FSelStart);
  up(FSelEnd);
  up(FAnchor);
  // A mark whose line was removed gets line -1, which means none.
  if (FMark.Line >= 0) FMark.Line = FMark.Line >= count ? FMark.Line - count : -1;
  ClearUndo();
  LinesChanged(0, -1);
  SelectionChanged();
  CaretMoved();
  StatusChanged();
  RepaintLines(0, -1);
}

TTextPos TztMemoCore::WordLeftPos() const {
  TTextPos pos = FCaret;
  if (pos.Col > 0) {
    --pos.Col;
  } else if (pos.Line > 0) {
    --pos.Line;
    pos.Col = Length(FLines.Get(pos.Line));
  } else {
    return pos;
  }
  // Trailing blanks are ignored, and runs of delimiters and of word characters are separate stops:
  // in "foo  bar" the caret goes from 8 to 5, then 3, then 0.
  const std::string text = RightTrimmed(FLines.Get(pos.Line));
  pos.Col = std::min(pos.Col, Length(text));
  while (pos.Col > 0 && DelimiterAt(text, pos.Col - 1) == DelimiterAt(text, pos.Col)) --pos.Col;
  return pos;
}

TTextPos TztMemoCore::WordRightPos() const {
  const std::string text = RightTrimmed(FLines.Get(FCaret.Line));
  TTextPos pos{FCaret.Col + 1, FCaret.Line};
  while (pos.Col < Length(text) && DelimiterAt(text, pos.Col) == DelimiterAt(text, pos.Col - 1))
    ++pos.Col;
  // The end of the line is a stop of its own; only the next step goes to the following line. On
  // the last line the column may lie one or more beyond the text, and placing the caret there pads
  // it.
  if (pos.Col > Length(text) && pos.Line + 1 < FLines.Count()) pos = {0, pos.Line + 1};
  return pos;
}

void TztMemoCore::SetLineStyle(int line, int style) {
  // The line is not checked here, unlike in GetLineStyle, so callers must pass an existing one.
  // Painting is also left to them; ChangeLineStyle asks for it.
  FLines.WritableProp(line).LineStyle = style;
  LineChanged(line);
}

int TztMemoCore::ChangeLineStyle(int line, int style) {
  const int previous = GetLineStyle(line);
  SetLineStyle(line, style);
  RepaintLines(line, line);
  return previous;
}

int TztMemoCore::GetLineStyle(int line) const {
  return line >= 0 && line < FLines.Count() ? FLines.LineStyle(line) : 0;
}

bool TztMemoCore::LineFlagged(int line) const {
  if (line < 0 || line >= FLines.Count()) return false;
  const TLineProp* prop = FLines.PropOf(line);
  return prop && prop->Flagged;
}

void TztMemoCore::SetLineFlagged(int line, bool flagged) {
  // Leaving early on an unchanged flag avoids a needless repaint and a request for a writable
  // property record on a line that has no flag.
  if (line < 0 || line >= FLines.Count() || LineFlagged(line) == flagged) return;
  FLines.WritableProp(line).Flagged = flagged;
  RepaintLines(line, line);
}

std::vector<int> TztMemoCore::FlaggedLines() const {
  std::vector<int> lines;
  for (int line = 0; line < FLines.Count(); ++line)
    if (LineFlagged(line)) lines.push_back(line);
  return lines;
}

void TztMemoCore::MarkChar(int line, int col, int style) {
  // Removing the old mark first gets its row repainted, since FMark is about to forget it.
  UnmarkChar();
  FMark = {line, col, style};
  RepaintLines(line, line);
}

void TztMemoCore::UnmarkChar() {
  const int old = FMark.Line;
  FMark = {};
  if (old >= 0) RepaintLines(old, old);
}

int TztMemoCore::AttrAt(int line, int pos) {
  if (line < 0 || line >= FLines.Count() || pos < 1 || !HasLineAttrs()) return 0;
  EnsureLineAttrs(line);
  const std::string& attrs = FLines.PropOf(line)->Attrs;
  // Position 1 reads the first byte. A position beyond the computed attributes answers 0, and the
  // unsigned cast keeps the result within 0..255.
  return pos <= Length(attrs) ? static_cast<unsigned char>(attrs[static_cast<size_t>(pos - 1)]) : 0;
}

void TztMemoCore::EnsureLineAttrs(int last) {
  if (!HasLineAttrs()) return;
  last = std::min(last, FLines.Count() - 1);
  for (int line = 0; line <= last; ++line) {
    // Lines that are still valid cost just this test, so repeated calls recompute nothing until
    // LinesChanged or LineChanged marks lines invalid.
    if (FLines.AttrsValid(line)) continue;
    std::string attrs;
    GetLineAttrs(line, attrs);
    FLines.SetAttrs(line, std::move(attrs));
  }
}

void TztMemoCore::SetUndoLimit(int limit) {
  FUndo.SetLimit(limit);
}

int TztMemoCore::AddTextLine(const std::string& text) {
  // Must be read before the insertion: an empty memo takes the text as its only line, while
  // otherwise a leading line break opens a new one. Adding "a" and then "b" gives two lines, not
  // three.
  const bool oneEmpty = FLines.Count() == 1 && FLines.Get(0).empty();
  CaretToTextEnd();
  CollapseSelection();
  InsertText(oneEmpty ? text : std::string(kLineBreak) + text);
  return FLines.Count() - 1;
}

void TztMemoCore::InsertTextLine(int index, const std::string& text) {
  if (index >= FLines.Count()) {
    AddTextLine(text);
    return;
  }
  const bool oneEmpty = FLines.Count() == 1 && FLines.Get(0).empty();
  // The text and its line break go in at column 0, pushing the present line down. Collapsing the
  // selection first keeps InsertText from deleting it.
  PlaceCaret({0, index});
  CollapseSelection();
  InsertText(oneEmpty ? text : text + std::string(kLineBreak));
}

void TztMemoCore::DeleteTextLine(int index) {
  DeleteLine(index);
}

void TztMemoCore::ClearText() {
  // Goes through the selection so that the clearing can be undone, which Clear does not offer.
  SelectAll();
  DeleteSelection(true);
}

void TztMemoCore::LoadLines(std::vector<std::string> lines) {
  FLines.Assign(lines);
  // The caret and the selection are reset before any hook runs, as their old positions may not
  // exist in the new lines.
  FCaret = FSelStart = FSelEnd = FAnchor = TTextPos{};
  ClearUndo();
  LinesChanged(0, -1);
  SelectionChanged();
  SetCaretCol(0);
  RepaintLines(0, -1);
}

void TztMemoCore::UpdateEnded() {
  RepaintLines(0, -1);
}

void TztMemoCore::LinesChanged(int first, int last) {
  // An override has to call this version too, or outdated attributes would still count as valid.
  FLines.InvalidateAttrs(first, last);
}

void TztMemoCore::LineChanged(int line) {
  FLines.InvalidateAttrs(line, line);
}

void TztMemoCore::TrimLine(int line) {
  if (line < 0 || line >= FLines.Count()) return;
  const std::string& text = FLines.Get(line);
  if (text.empty() || text.back() != ' ') return;
  // Blanks under the caret are not spared, so callers trim the caret's line only when the caret is
  // at column 0 or is about to be placed anew.
  FLines.Put(line, RightTrimmed(text));
  LineChanged(line);
}

void TztMemoCore::SetCaretDirect(TTextPos pos) {
  // No padding and no hooks: callers follow up with SetCaretCol or PlaceCaret to restore the rule
  // that the line reaches the caret.
  FCaret = {pos.Col, std::clamp(pos.Line, 0, FLines.Count() - 1)};
}

std::string TztMemoCore::TailOf(int line, int col) const {
  const std::string& text = FLines.Get(line);
  return col < Length(text) ? text.substr(static_cast<size_t>(col)) : std::string();
}

// The editing core of the text editor control: the lines, the caret, the
// selection, every editing operation and the undo history, without any window.
//
// TztCustomMemo (ztMemo.h) derives from it and adds the view: scrolling,
// painting, keys and mouse. The protected hooks tell the view what changed;
// their defaults do nothing beyond keeping the lines' attributes honest, so the
// core also works on its own.
//
// Invariants: the line store is never empty; the caret line is a valid index and
// at least CaretCol characters long (it is padded with blanks while the caret
// stands beyond its end); a line the caret has left has no trailing blanks.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/MemoStrings.h"
#include "editor/MemoUndo.h"

// Options of a text search.
struct TFindOptions {
  bool Down = true;        // search towards the end of the text
  bool MatchCase = false;  // compare letters with their case
};

// The character shown in a style of its own; Line -1 means none.
struct TCharMark {
  int Line = -1;
  int Col = -1;
  int Style = -1;
};

class TztMemoCore : public TztMemoStringsHost {
 public:
  TztMemoCore();
  virtual ~TztMemoCore();
  TztMemoCore(const TztMemoCore&) = delete;
  TztMemoCore& operator=(const TztMemoCore&) = delete;

  TztMemoStrings& Lines() { return FLines; }
  const TztMemoStrings& Lines() const { return FLines; }
  // Replaces every line by a copy of the given ones without an undo record. The
  // caret keeps its place as far as the new text reaches (it is not left beyond
  // the end of a line); the selection collapses and the undo history, which no
  // longer fits the text, is dropped.
  void SetLines(const std::vector<std::string>& lines);

  // Caret.
  int CaretCol() const { return FCaret.Col; }
  int CaretLine() const { return FCaret.Line; }
  TTextPos Caret() const { return FCaret; }
  // Caret to a column of its line: a negative column goes to the end of the
  // previous line (column 0 on line 0); a short line is padded with blanks.
  void SetCaretCol(int col);
  // Caret to a line (clamped to the text), keeping its column; the line it
  // leaves is right-trimmed.
  void SetCaretLine(int line);
  // Collapses the selection and puts the caret at (col, line).
  void MoveCaretTo(int col, int line);
  // Caret to a position (line clamped); the line it leaves is right-trimmed and
  // the new line padded up to the column. The selection is not touched.
  void PlaceCaret(TTextPos pos);
  // Caret to the end of the last line (right-trimmed first).
  void CaretToTextEnd();

  // Selection: the range between its start and end; equal means none.
  bool HasSelection() const { return FSelStart != FSelEnd; }
  // The selection's ends in text order.
  TTextPos SelStart() const { return std::min(FSelStart, FSelEnd); }
  TTextPos SelEnd() const { return std::max(FSelStart, FSelEnd); }
  // The caret after the last selection operation.
  TTextPos Anchor() const { return FAnchor; }
  // Sets the selection's two ends (in any order); caret and anchor stay.
  void SetSelection(TTextPos start, TTextPos end);
  // Selects the whole text; the caret stays.
  void SelectAll();
  // Selection start = end = anchor = caret.
  void CollapseSelection();
  // Selection end = anchor = caret.
  void ExtendSelection();
  // The selected text, lines joined by CR LF.
  std::string SelText() const;

  // Editing operations; each records itself in the undo history.
  // Inserts a character at the caret; Tab inserts blanks to the next tab stop.
  void InsertChar(char c);
  // Splits the caret line at the caret (Enter), with auto-indentation.
  void NewLine();
  // Deletes the character at the caret, or joins the next line (Delete).
  void DeleteChar();
  // Deletes the selection, or the character left of the caret.
  void Backspace();
  // Deletes back to the previous word boundary (Ctrl+Backspace).
  void DeleteWordLeft();
  // Removes a whole line (the only line is emptied). The caret goes to the
  // given position, or stays on its line index with its column reduced to the
  // length of that line.
  void DeleteLine(int line, std::optional<TTextPos> caret = std::nullopt, bool record = true);
  // Deletes the selected text.
  void DeleteSelection(bool repaint = true);
  // Replaces the selection by text; CR LF splits lines.
  void InsertText(const std::string& text);
  // Inserts a template: lines separated by CR (or CR LF) continue at the
  // indentation of the caret line, and a BEL (7) marks where the caret ends.
  void InsertTemplate(const std::string& text);
  // Searches from the caret; on a hit moves the caret there (selecting the match
  // when asked) and answers true.
  bool FindText(const std::string& text, TFindOptions options, bool select);
  // One empty line, caret at the start, no history.
  void Clear();
  // Removes the first count lines (never the last one) without an undo
  // record; the caret, the selection and a marked character move up with the
  // text, and the history, which no longer fits it, is dropped.
  void DropFirstLines(int count);

  // Word boundaries left and right of the caret (Ctrl+Left, Ctrl+Right).
  TTextPos WordLeftPos() const;
  TTextPos WordRightPos() const;

  bool AutoIndent() const { return FAutoIndent; }
  void SetAutoIndent(bool on) { FAutoIndent = on; }
  int TabSize() const { return FTabSize; }
  void SetTabSize(int size) { FTabSize = size; }
  bool DelErase() const { return FDelErase; }
  void SetDelErase(bool on) { FDelErase = on; }

  // Line styles and the marked character.
  void SetLineStyle(int line, int style);
  // Sets the line style and answers the previous one.
  int ChangeLineStyle(int line, int style);
  // The line's style, 0 when it has none or does not exist.
  int GetLineStyle(int line) const;
  // A caller's flag on a line (the workbench's breakpoints): it stays with
  // the line's text as lines are inserted or deleted above it, also when a
  // line break is typed at the start of the line.
  bool LineFlagged(int line) const;
  void SetLineFlagged(int line, bool flagged);
  // The flagged lines, first to last.
  std::vector<int> FlaggedLines() const;
  void MarkChar(int line, int col, int style);
  void UnmarkChar();
  const TCharMark& Mark() const { return FMark; }
  // The attribute byte of a line at a 1-based position; 0 out of range.
  int AttrAt(int line, int pos);
  // Computes the attributes of every invalid line from the first up to line last
  // (in order, so that states carried from line to line are right).
  void EnsureLineAttrs(int last);
  // Whether lines get computed attributes (a highlighter); without them every
  // character has style 0.
  virtual bool HasLineAttrs() const { return false; }

  // Undo history.
  void Undo() { FUndo.Undo(); }
  void Redo() { FUndo.Redo(); }
  void ClearUndo() { FUndo.Clear(); }
  bool CanUndo() const { return FUndo.CanUndo(); }
  bool CanRedo() const { return FUndo.CanRedo(); }
  int UndoLimit() const { return FUndo.Limit(); }
  // Clamps to 1..100; a changed limit drops the history.
  void SetUndoLimit(int limit);

  // The line store's editing path.
  int AddTextLine(const std::string& text) override;
  void InsertTextLine(int index, const std::string& text) override;
  void DeleteTextLine(int index) override;
  void ClearText() override;
  void LoadLines(std::vector<std::string> lines) override;
  void UpdateEnded() override;

 protected:
  friend class TztUndoList;

  // Lines first..last changed (last below first: up to the end); their
  // attributes become invalid. Called with "to the end" whenever the number of
  // lines changed, so that carried states are recomputed from there.
  virtual void LinesChanged(int first, int last);
  // One line's attributes or style changed (not its text length).
  virtual void LineChanged(int line);
  virtual void SelectionChanged() {}
  // The caret's column or line changed.
  virtual void StatusChanged() {}
  // The caret was placed; the view scrolls to it and may pull it into the view.
  virtual void CaretMoved() {}
  // Rows first..last need painting (last below first: up to the end).
  virtual void RepaintLines(int /*first*/, int /*last*/) {}
  // The selection was collapsed or extended.
  virtual void DoMoveCursor() {}
  virtual void UndoChanged(bool /*canUndo*/, bool /*canRedo*/) {}
  // The editor should take the keyboard focus.
  virtual void TakeFocus() {}
  // Computes the attribute string of one line (only called when HasLineAttrs).
  virtual void GetLineAttrs(int /*line*/, std::string& /*attrs*/) {}

  void AddUndo(std::unique_ptr<TUndo> record) { FUndo.Add(std::move(record)); }

 private:
  // Deletes the character at the caret; before is the caret before the step.
  void DeleteCharAt(TTextPos before, bool fromBackspace);
  // Removes trailing blanks of a line.
  void TrimLine(int line);
  // Puts the caret at a position whose line is valid, without trimming.
  void SetCaretDirect(TTextPos pos);
  // The text of line from column col on ("" beyond its end).
  std::string TailOf(int line, int col) const;

  TztMemoStrings FLines;
  TztUndoList FUndo;
  TTextPos FCaret;
  TTextPos FSelStart;
  TTextPos FSelEnd;
  TTextPos FAnchor;
  TCharMark FMark;
  bool FAutoIndent = true;
  int FTabSize = 4;
  bool FDelErase = false;
};

// The undo history of the text editor: one record per edit, which reverses and
// repeats itself through the editor's own editing operations, and the bounded
// list of records with its undo index.
//
// Runs of typing (with Enter and Tab) and runs of Delete or Backspace presses at
// one place merge into one record, so that they are undone in one step.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editor/MemoStrings.h"

class TztMemoCore;

// One recorded edit: the caret before and after it and the text it inserted or
// removed (CR stands for a line break).
class TUndo {
 public:
  TUndo(TTextPos before, std::string text, TTextPos after)
      : FBefore(before), FAfter(after), FText(std::move(text)) {}
  virtual ~TUndo() = default;

  // Takes the next record into this one when both are one step; the base never does.
  virtual bool Merge(const TUndo& next);
  // Reverses the edit; the caret stands at the after position.
  virtual void UndoAction() {}
  // Repeats the edit; the caret stands at the before position.
  virtual void RedoAction() {}

  TTextPos Before() const { return FBefore; }
  TTextPos After() const { return FAfter; }
  const std::string& Text() const { return FText; }

 protected:
  friend class TztUndoList;

  TztMemoCore* FOwner = nullptr;
  TTextPos FBefore;
  TTextPos FAfter;
  std::string FText;
};

// Typed characters, the blanks of a Tab, or a line break (CR followed by the
// indentation of the new line).
class TInsertCharUndo : public TUndo {
 public:
  TInsertCharUndo(TTextPos before, std::string text, TTextPos after)
      : TUndo(before, std::move(text), after) {}
  // A line break made at before; stripped is the number of leading blanks the
  // split-off rest of the line lost to the indentation.
  static std::unique_ptr<TInsertCharUndo> LineBreak(TTextPos before, const std::string& indent,
                                                    TTextPos after, int stripped);

  bool Merge(const TUndo& next) override;
  void UndoAction() override;
  void RedoAction() override;

 private:
  // Where each CR of the text split its line, in text order.
  struct TBreak {
    int Col;
    int Stripped;
  };
  std::vector<TBreak> FBreaks;
};

// A character removed by Delete or Backspace, or CR for a joined line.
class TDeleteCharUndo : public TUndo {
 public:
  TDeleteCharUndo(TTextPos before, std::string text, TTextPos after, bool fromBackspace)
      : TUndo(before, std::move(text), after), FFromBackspace(fromBackspace) {}

  bool Merge(const TUndo& next) override;
  void UndoAction() override;
  void RedoAction() override;

 private:
  bool FFromBackspace;
};

// A whole line removed; emptied is set when it was the only line and was
// emptied instead of removed.
class TDeleteLineUndo : public TUndo {
 public:
  TDeleteLineUndo(int line, std::string text, TTextPos before, TTextPos after, bool emptied)
      : TUndo(before, std::move(text), after), FLine(line), FEmptied(emptied) {}

  void UndoAction() override;
  void RedoAction() override;

 private:
  int FLine;
  bool FEmptied;
};

// A record that remembers the selection it acted on (ordered).
class TSelUndo : public TUndo {
 public:
  TSelUndo(TTextPos before, std::string text, TTextPos after, TTextPos selStart, TTextPos selEnd)
      : TUndo(before, std::move(text), after), FSelStart(selStart), FSelEnd(selEnd) {}

 protected:
  TTextPos FSelStart;
  TTextPos FSelEnd;
};

// The text of a deleted selection.
class TDeleteBufUndo : public TSelUndo {
 public:
  using TSelUndo::TSelUndo;

  void UndoAction() override;
  void RedoAction() override;
};

// Inserted text (paste, InsertText, templates).
class TPasteUndo : public TUndo {
 public:
  using TUndo::TUndo;

  void UndoAction() override;
  void RedoAction() override;
};

// The history: records newest first, the number of newest records that are
// currently undone, and the limit on the number of steps.
class TztUndoList {
 public:
  static constexpr int kMaxLimit = 100;

  explicit TztUndoList(TztMemoCore& owner) : FOwner(owner) {}

  // Adds the record of an edit: drops the undone steps, merges into the newest
  // step when it can, and drops the oldest step beyond the limit. Records made
  // while an undo or redo replays are discarded.
  void Add(std::unique_ptr<TUndo> record);
  void Undo();
  void Redo();
  // Drops every record; notify false while the editor is being destroyed.
  void Clear(bool notify = true);

  int Limit() const { return FLimit; }
  // Clamps the limit to 1..100; a new limit clears the history.
  void SetLimit(int limit);
  bool CanUndo() const { return FUndoIndex < static_cast<int>(FItems.size()); }
  bool CanRedo() const { return FUndoIndex > 0; }
  bool Busy() const { return FBusy; }

 private:
  // Runs one replay with auto-indentation off and new records discarded.
  template <typename TAction>
  void Replay(TAction action);
  void Notify();

  TztMemoCore& FOwner;
  std::deque<std::unique_ptr<TUndo>> FItems;
  int FUndoIndex = 0;
  bool FBusy = false;
  int FLimit = kMaxLimit;
};

#include "editor/MemoUndo.h"

#include <algorithm>

#include "editor/MemoCore.h"

namespace {

// The character left of the caret, or 0 in column 0.
char CharLeftOfCaret(const TztMemoCore& memo) {
  const std::string& text = memo.Lines()[memo.CaretLine()];
  const size_t col = static_cast<size_t>(memo.CaretCol());
  return col > 0 && col <= text.size() ? text[col - 1] : '\0';
}

}  // namespace

bool TUndo::Merge(const TUndo&) {
  return false;
}

std::unique_ptr<TInsertCharUndo> TInsertCharUndo::LineBreak(TTextPos before,
                                                            const std::string& indent,
                                                            TTextPos after, int stripped) {
  auto record = std::make_unique<TInsertCharUndo>(before, "\r" + indent, after);
  record->FBreaks.push_back({before.Col, stripped});
  return record;
}

bool TInsertCharUndo::Merge(const TUndo& next) {
  const auto* typed = dynamic_cast<const TInsertCharUndo*>(&next);
  if (!typed || typed->FBefore != FAfter) return false;
  FText += typed->FText;
  FBreaks.insert(FBreaks.end(), typed->FBreaks.begin(), typed->FBreaks.end());
  FAfter = typed->FAfter;
  return true;
}

// Removes the typed characters from the last to the first. A line break is
// joined back at the column where it was made, and the blanks the split-off
// rest lost to the indentation are put back.
void TInsertCharUndo::UndoAction() {
  TztMemoCore& memo = *FOwner;
  size_t breakIndex = FBreaks.size();
  for (size_t i = FText.size(); i-- > 0;) {
    const char c = FText[i];
    if (c == '\r') {
      const TBreak split = FBreaks[--breakIndex];
      if (memo.CaretCol() != 0 || memo.CaretLine() == 0) continue;
      const TTextPos joint{split.Col, memo.CaretLine() - 1};
      memo.PlaceCaret(joint);
      memo.DeleteChar();
      for (int k = 0; k < split.Stripped; ++k) memo.InsertChar(' ');
      memo.PlaceCaret(joint);
    } else if (CharLeftOfCaret(memo) == c) {
      memo.Backspace();
    }
  }
}

// Types the characters again; a line break strips the blanks it stripped then.
void TInsertCharUndo::RedoAction() {
  TztMemoCore& memo = *FOwner;
  size_t breakIndex = 0;
  for (const char c : FText) {
    if (c == '\r') {
      memo.NewLine();
      for (int k = 0; k < FBreaks[breakIndex].Stripped; ++k) memo.DeleteChar();
      ++breakIndex;
    } else {
      memo.InsertChar(c);
    }
  }
}

bool TDeleteCharUndo::Merge(const TUndo& next) {
  const auto* deleted = dynamic_cast<const TDeleteCharUndo*>(&next);
  if (!deleted || deleted->FFromBackspace != FFromBackspace || deleted->FBefore != FAfter)
    return false;
  FText = deleted->FText + FText;
  FAfter = deleted->FAfter;
  return true;
}

// Puts the characters back: Delete-key characters each at the place of the
// deletion, Backspace characters one after another from the caret.
void TDeleteCharUndo::UndoAction() {
  TztMemoCore& memo = *FOwner;
  for (const char c : FText) {
    if (!FFromBackspace) memo.PlaceCaret(FBefore);
    if (c == '\r')
      memo.NewLine();
    else
      memo.InsertChar(c);
  }
}

void TDeleteCharUndo::RedoAction() {
  TztMemoCore& memo = *FOwner;
  for (size_t i = 0; i < FText.size(); ++i) {
    if (FFromBackspace)
      memo.Backspace();
    else
      memo.DeleteChar();
  }
}

// Puts the line back at its own index (after the last line when it was the last).
void TDeleteLineUndo::UndoAction() {
  TztMemoCore& memo = *FOwner;
  memo.CollapseSelection();
  if (FEmptied) {
    memo.PlaceCaret({0, 0});
    memo.InsertText(FText);
  } else if (FLine >= memo.Lines().Count()) {
    memo.CaretToTextEnd();
    memo.InsertText("\r\n" + FText);
  } else {
    memo.PlaceCaret({0, FLine});
    memo.InsertText(FText + "\r\n");
  }
}

void TDeleteLineUndo::RedoAction() {
  FOwner->DeleteLine(FLine, FAfter, false);
}

void TDeleteBufUndo::UndoAction() {
  FOwner->CollapseSelection();
  FOwner->InsertText(FText);
}

void TDeleteBufUndo::RedoAction() {
  FOwner->SetSelection(FSelStart, FSelEnd);
  FOwner->DeleteSelection(true);
}

void TPasteUndo::UndoAction() {
  FOwner->SetSelection(FBefore, FAfter);
  FOwner->DeleteSelection(true);
}

void TPasteUndo::RedoAction() {
  FOwner->CollapseSelection();
  FOwner->InsertText(FText);
}

void TztUndoList::Add(std::unique_ptr<TUndo> record) {
  if (FBusy) return;
  for (; FUndoIndex > 0; --FUndoIndex) FItems.pop_front();
  if (FItems.empty() || !FItems.front()->Merge(*record)) {
    record->FOwner = &FOwner;
    FItems.push_front(std::move(record));
    if (static_cast<int>(FItems.size()) > FLimit) FItems.pop_back();
  }
  Notify();
}

template <typename TAction>
void TztUndoList::Replay(TAction action) {
  // Restores the busy flag and the auto-indentation however the replay ends.
  struct TRestore {
    TztUndoList& List;
    bool AutoIndent;
    ~TRestore() {
      List.FBusy = false;
      List.FOwner.SetAutoIndent(AutoIndent);
    }
  } restore{*this, FOwner.AutoIndent()};
  FOwner.SetAutoIndent(false);
  FBusy = true;
  action();
}

void TztUndoList::Undo() {
  if (!CanUndo()) return;
  TUndo& record = *FItems[static_cast<size_t>(FUndoIndex)];
  Replay([&] {
    FOwner.PlaceCaret(record.After());
    FOwner.CollapseSelection();
    record.UndoAction();
    FOwner.PlaceCaret(record.Before());
    FOwner.CollapseSelection();
  });
  ++FUndoIndex;
  Notify();
}

void TztUndoList::Redo() {
  if (!CanRedo()) return;
  --FUndoIndex;
  TUndo& record = *FItems[static_cast<size_t>(FUndoIndex)];
  Replay([&] {
    FOwner.PlaceCaret(record.Before());
    FOwner.CollapseSelection();
    record.RedoAction();
    FOwner.PlaceCaret(record.After());
    FOwner.CollapseSelection();
  });
  Notify();
}

void TztUndoList::Clear(bool notify) {
  FItems.clear();
  FUndoIndex = 0;
  if (notify) Notify();
}

void TztUndoList::SetLimit(int limit) {
  limit = std::clamp(limit, 1, kMaxLimit);
  if (limit == FLimit) return;
  FLimit = limit;
  Clear();
}

void TztUndoList::Notify() {
  FOwner.UndoChanged(CanUndo(), CanRedo());
}

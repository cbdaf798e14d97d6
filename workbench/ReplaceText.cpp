#include "workbench/ReplaceText.h"

#include "platform/Cp1251.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  kContinueFromTopText = 5430,
  kReplaceSummaryText = 5431,
};

const TStringTableSegment kReplaceStrings{
    {kContinueFromTopText, "Достигнут конец документа. Продолжить поиск сначала?"},
    {kReplaceSummaryText, "Поиск завершен. Выполнено замен: "},
};

// Where a search in the given direction begins the text: its start, or the
// end of its last line when searching upwards.
TTextPos SearchOrigin(const TztMemoCore& editor, bool down) {
  if (down) return {0, 0};
  const int last = editor.Lines().Count() - 1;
  return {static_cast<int>(editor.Lines().Get(last).size()), last};
}

// Whether the selection is an occurrence of the text to find.
bool SelectionMatches(const TztMemoCore& editor, const TReplaceRequest& request) {
  const std::string selected = editor.SelText();
  if (request.Options.MatchCase) return selected == request.Text;
  return cp1251::ToLower(selected) == cp1251::ToLower(request.Text);
}

// Replaces the selection. Searching upwards, the caret goes back to the
// replacement's start, so that the next search never meets the replacement.
void ReplaceSelection(TztMemoCore& editor, const TReplaceRequest& request) {
  const TTextPos start = editor.SelStart();
  editor.InsertTemplate(request.Replacement);
  if (!request.Options.Down) editor.MoveCaretTo(start.Col, start.Line);
}

}  // namespace

std::optional<int> ReplaceCommand(TztMemoCore& editor, const TReplaceRequest& request,
                                  const std::function<bool()>& askFromTop) {
  if (request.Text.empty()) return std::nullopt;
  const bool down = request.Options.Down;
  const bool fromOrigin = editor.Caret() == SearchOrigin(editor, down);
  if (!SelectionMatches(editor, request)) {
    editor.FindText(request.Text, request.Options, true);
    return std::nullopt;
  }
  ReplaceSelection(editor, request);
  if (!request.ReplaceAll) {
    editor.FindText(request.Text, request.Options, true);
    return std::nullopt;
  }
  int count = 1;
  int pass = 1;
  for (;;) {
    if (editor.FindText(request.Text, request.Options, true)) {
      ReplaceSelection(editor, request);
      ++count;
      continue;
    }
    if (fromOrigin) break;
    if (pass == 1 && !askFromTop()) break;
    const TTextPos origin = SearchOrigin(editor, down);
    editor.MoveCaretTo(origin.Col, origin.Line);
    if (pass == 2) break;
    pass = 2;
  }
  return count;
}

std::string ContinueFromTopQuestion() {
  return LoadResString(kContinueFromTopText);
}

std::string ReplaceSummary(int count) {
  return LoadResString(kReplaceSummaryText) + std::to_string(count);
}

// The replace buttons of the replace dialog, over the editing core: replace
// the selected occurrence, or every occurrence ("Заменить все") in up to two
// passes, the second from the other end of the text after the user agreed to
// go on. The window asks the question and shows the summary with the texts
// given here. String-table ids 5430..5439.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/MemoCore.h"

// What the replace dialog asks for (texts in Windows-1251).
struct TReplaceRequest {
  std::string Text;
  std::string Replacement;
  TFindOptions Options;
  bool ReplaceAll = false;
};

// Replaces the selection when it is an occurrence of the text (compared
// without case unless the options match case) and searches for the next
// occurrence; a selection that is none only leads to that search. With
// ReplaceAll every further occurrence in the search direction is replaced as
// well; when the search reaches the end of the text and did not start at the
// beginning (the caret at the start of the text, or at its end when searching
// upwards), askFromTop decides (true for Yes) whether a second pass goes
// through the whole text from the beginning.
//
// Answers the number of replacements when the replace-all summary is due,
// otherwise nullopt. An empty text to find does nothing.
std::optional<int> ReplaceCommand(TztMemoCore& editor, const TReplaceRequest& request,
                                  const std::function<bool()>& askFromTop);

// The question before the second pass (question icon, Yes and No).
std::string ContinueFromTopQuestion();
// The summary after a replace-all (information icon, OK).
std::string ReplaceSummary(int count);

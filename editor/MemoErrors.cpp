/*
 * Builds the editor's exceptions. A factory loads its message by id, fills in the index or file
 * name where the text has a placeholder, and returns the exception by value, leaving the throw to
 * its caller.
 */
#include "editor/MemoErrors.h"

#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  kStyleIndexText = 4000,
  kLineIndexText = 4001,
  kLinkedObjectsText = 4002,
  kMonospaceText = 4003,
  kCannotOpenText = 4004,
};

// Placeholders must match what the factories pass: %d for the two index errors, %s for the file
// name, none for the others.
const TStringTableSegment kMemoStrings{
    {kStyleIndexText, "Incorrect list item index %d"},
    {kLineIndexText, "Incorrect index of list item %d"},
    {kLinkedObjectsText, "Связанные объекты не поддерживаются"},
    {kMonospaceText, "Monospace font required"},
    {kCannotOpenText, "Cannot open file \"%s\""},
};

}  // namespace

EztListError EztListError::StyleIndex(int index) {
  return EztListError(Format(LoadResString(kStyleIndexText), index));
}

EztListError EztListError::LineIndex(int index) {
  return EztListError(Format(LoadResString(kLineIndexText), index));
}

EztInvalidOperation EztInvalidOperation::LinkedObjects() {
  return EztInvalidOperation(LoadResString(kLinkedObjectsText));
}

EztAbort EztAbort::MonospaceRequired() {
  return EztAbort(LoadResString(kMonospaceText));
}

EztFileError EztFileError::CannotOpen(const std::string& fileName) {
  return EztFileError(Format(LoadResString(kCannotOpenText), fileName));
}

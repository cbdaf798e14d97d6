/*
 * Keeps the text as a list of lines, each with an optional property record, and a tally of line
 * lengths beside it. Edits by callers go to the host when there is one; without a host they end in
 * the plain operations, which change the list directly. A change of a line's text has to reach
 * CountLength too, or the longest length comes out wrong. The list starts with one empty line, and
 * Assign and DeletePlain keep at least one, which MaxLength relies on.
 */
#include "editor/MemoStrings.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "editor/MemoErrors.h"
#include "platform/Cp1251.h"

namespace {

// Splits text into lines at CR LF, LF or CR; a final line break adds no line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is cleared before it collects the next
      // line.
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

TztMemoStrings::TztMemoStrings(TztMemoStringsHost* host) : FHost(host) {
  AppendPlain({});
}

void TztMemoStrings::CheckIndex(int index) const {
  // Tests the signed index before callers cast it to size_t, where -1 would become a huge
  // position.
  if (index < 0 || index >= Count()) throw EztListError::LineIndex(index);
}

const std::string& TztMemoStrings::Get(int index) const {
  CheckIndex(index);
  return FLines[static_cast<size_t>(index)].Text;
}

void TztMemoStrings::Put(int index, std::string text) {
  CheckIndex(index);
  TLine& line = FLines[static_cast<size_t>(index)];
  // Both sizes are read before the move below, which replaces the old text and may empty the new
  // one.
  CountLength(line.Text.size(), -1);
  CountLength(text.size(), +1);
  line.Text = std::move(text);
  if (line.Prop) line.Prop->AttrsValid = false;
}

std::vector<std::string> TztMemoStrings::Strings() const {
  std::vector<std::string> out;
  out.reserve(FLines.size());
  for (const TLine& line : FLines) out.push_back(line.Text);
  return out;
}

int TztMemoStrings::MaxLength() const {
  // The map is sorted by length, so its last key is the maximum: with lengths 0, 12, 12 and 40 it
  // is 40, and 12 once the longest line is gone.
  return static_cast<int>(FLengths.rbegin()->first);
}

int TztMemoStrings::Add(const std::string& text) {
  if (FHost) return FHost->AddTextLine(text);
  AppendPlain(text);
  return Count() - 1;
}

int TztMemoStrings::AddObject(const std::string& text, void* object) {
  if (object) throw EztInvalidOperation::LinkedObjects();
  AppendPlain(text);
  return Count() - 1;
}

void TztMemoStrings::Insert(int index, const std::string& text) {
  if (index < 0 || index > Count()) throw EztListError::LineIndex(index);
  if (FHost)
    FHost->InsertTextLine(index, text);
  else
    InsertPlain(index, text);
}

void TztMemoStrings::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  if (FHost)
    FHost->DeleteTextLine(index);
  else
    DeletePlain(index);
}

void TztMemoStrings::Clear() {
  if (FHost)
    FHost->ClearText();
  else
    Assign({});
}

void TztMemoStrings::Assign(const std::vector<std::string>& lines) {
  // The host hears of the refill once, from EndUpdate, and only when no outer update is still
  // open.
  BeginUpdate();
  FLines.clear();
  FLengths.clear();
  FLines.reserve(lines.size());
  for (const std::string& text : lines) AppendPlain(text);
  if (FLines.empty()) AppendPlain({});
  EndUpdate();
}

void TztMemoStrings::LoadFromFile(const std::string& fileName) {
  // Binary mode keeps CR LF as stored, so SplitLines sees the real line ends. A failed open throws
  // before the list is touched.
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw EztFileError::CannotOpen(fileName);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw EztFileError::CannotOpen(fileName);
  std::vector<std::string> lines = SplitLines(cp1251::DecodeFileText(bytes));
  if (FHost)
    FHost->LoadLines(std::move(lines));
  else
    Assign(lines);
}

void* TztMemoStrings::GetObject(int index) const {
  CheckIndex(index);
  const TLineProp* prop = PropOf(index);
  return prop ? prop->UserObject : nullptr;
}

void TztMemoStrings::PutObject(int index, void* object) {
  WritableProp(index).UserObject = object;
}

const TLineProp* TztMemoStrings::PropOf(int index) const {
  CheckIndex(index);
  // The record lives on the heap, so the pointer survives inserts that move the lines, but not the
  // removal of its own line.
  return FLines[static_cast<size_t>(index)].Prop.get();
}

TLineProp& TztMemoStrings::WritableProp(int index) {
  CheckIndex(index);
  std::unique_ptr<TLineProp>& prop = FLines[static_cast<size_t>(index)].Prop;
  if (!prop) prop = std::make_unique<TLineProp>();
  return *prop;
}

int TztMemoStrings::LineStyle(int index) const {
  const TLineProp* prop = PropOf(index);
  return prop ? prop->LineStyle : 0;
}

bool TztMemoStrings::AttrsValid(int index) const {
  const TLineProp* prop = PropOf(index);
  return prop && prop->AttrsValid;
}

void TztMemoStrings::SetAttrs(int index, std::string attrs) {
  TLineProp& prop = WritableProp(index);
  prop.Attrs = std::move(attrs);
  prop.AttrsValid = true;
}

void TztMemoStrings::InvalidateAttrs(int first, int last) {
  if (last < first || last >= Count()) last = Count() - 1;
  for (int i = std::max(first, 0); i <= last; ++i)
    if (TLineProp* prop = FLines[static_cast<size_t>(i)].Prop.get()) prop->AttrsValid = false;
}

void TztMemoStrings::EndUpdate() {
  // A surplus call is ignored, so the counter can't go negative.
  if (FUpdateCount == 0) return;
  if (--FUpdateCount == 0 && FHost) FHost->UpdateEnded();
}

void TztMemoStrings::InsertPlain(int index, std::string text) {
  // The index is not checked here and must lie in 0..Count(). The length is taken before the text
  // is moved away.
  CountLength(text.size(), +1);
  FLines.insert(FLines.begin() + index, TLine{std::move(text), nullptr});
}

void TztMemoStrings::InsertPlain(int index, std::vector<std::string> texts) {
  std::vector<TLine> lines;
  lines.reserve(texts.size());
  for (std::string& text : texts) {
    CountLength(text.size(), +1);
    lines.push_back(TLine{std::move(text), nullptr});
  }
  // TLine holds a unique_ptr and can't be copied, hence the move iterators. One range insert
  // shifts the following lines once, not once per text.
  FLines.insert(FLines.begin() + index, std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
}

void TztMemoStrings::ErasePlain(int first, int count) {
  const auto begin = FLines.begin() + first;
  // The lengths leave the tally while the lines still exist.
  for (auto it = begin; it != begin + count; ++it) CountLength(it->Text.size(), -1);
  FLines.erase(begin, begin + count);
}

void TztMemoStrings::DeletePlain(int index) {
  CheckIndex(index);
  if (Count() == 1) {
    // Going through Put keeps the line's property record and only marks its attributes invalid.
    Put(0, {});
    return;
  }
  CountLength(FLines[static_cast<size_t>(index)].Text.size(), -1);
  FLines.erase(FLines.begin() + index);
}

void TztMemoStrings::AppendPlain(std::string text) {
  CountLength(text.size(), +1);
  FLines.push_back(TLine{std::move(text), nullptr});
}

void TztMemoStrings::CountLength(size_t length, int delta) {
  // A new length starts at 0, and an entry that falls back to 0 is erased, so the last key is a
  // length some line really has. Replacing the only line of 5 characters by one of 3 erases key 5
  // and leaves 3 with count 1.
  const auto it = FLengths.try_emplace(length, 0).first;
  it->second += delta;
  if (it->second == 0) FLengths.erase(it);
}

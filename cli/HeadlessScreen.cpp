#include "cli/HeadlessScreen.h"

#include "platform/Cp1251.h"

EListIndexError::EListIndexError(int index)
    : std::out_of_range("Index " + std::to_string(index) + " is out of bounds") {}

int THeadlessScreen::AddLine(const std::string& text) {
  if (FLines.size() == 1 && FLines[0].empty()) {
    FLines[0] = text;
    return 0;
  }
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    FLines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return LastLine();
}

void THeadlessScreen::AppendToLine(int index, const std::string& text) {
  if (index < 0 || index > LastLine()) throw EListIndexError(index);
  FLines[index] += text;
}

void THeadlessScreen::Clear() {
  FLines.assign(1, std::string());
  if (!FLive) return;
  // The lines already written stay on the terminal; the new screen begins on
  // a fresh line below them.
  if (FLiveBytes > 0 && !FLiveBroken) *FLive << '\n';
  FLiveLine = 0;
  FLiveBytes = 0;
  FLiveBroken = false;
}

int THeadlessScreen::BeginInput() {
  if (!FLines.back().empty()) FLines.emplace_back();
  return LastLine();
}

void THeadlessScreen::SetInputText(int index, const std::string& text) {
  if (index < 0 || index > LastLine()) throw EListIndexError(index);
  FLines[index] = text;
}

std::string THeadlessScreen::Transcript() const {
  std::string text;
  for (size_t i = 0; i < FLines.size(); ++i) {
    if (i + 1 == FLines.size() && FLines[i].empty()) break;
    text += cp1251::ToUtf8(FLines[i]);
    text += '\n';
  }
  return text;
}

void THeadlessScreen::WriteLive() {
  if (!FLive) return;
  for (;;) {
    const std::string& line = FLines[FLiveLine];
    if (line.size() > FLiveBytes) {
      *FLive << cp1251::ToUtf8(std::string_view(line).substr(FLiveBytes));
      FLiveBytes = line.size();
    }
    if (FLiveLine == LastLine()) break;
    if (!FLiveBroken) *FLive << '\n';
    ++FLiveLine;
    FLiveBytes = 0;
    FLiveBroken = false;
  }
  FLive->flush();
}

void THeadlessScreen::MarkEchoed(int index) {
  if (!FLive || index < 0 || index > LastLine()) return;
  FLiveLine = index;
  FLiveBytes = FLines[index].size();
  FLiveBroken = true;
}

void THeadlessScreen::EndLive() {
  if (!FLive) return;
  WriteLive();
  if (FLiveBytes > 0 && !FLiveBroken) *FLive << '\n';
  FLive->flush();
  FLiveBroken = true;
}

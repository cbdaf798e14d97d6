/*
 * Mirrors the console lines to a live stream piece by piece. The position reached is kept as line,
 * bytes and line break, so that each WriteLive sends only what is new.
 */
#include "cli/HeadlessScreen.h"

#include "platform/Cp1251.h"

void THeadlessScreen::Clear() {
  FLines.Clear();
  if (!FLive) return;
  // The lines already written stay on the terminal; the new screen begins on
  // a fresh line below them.
  if (FLiveBytes > 0 && !FLiveBroken) *FLive << '\n';
  FLiveLine = 0;
  FLiveBytes = 0;
  FLiveBroken = false;
}

void THeadlessScreen::WriteLive() {
  if (!FLive) return;
  for (;;) {
    const std::string& line = FLines.Line(FLiveLine);
    // With "ab" written and the line now "abcd", FLiveBytes is 2 and only "cd" goes out. Bytes are
    // counted in Windows-1251, before the conversion.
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
  FLiveBytes = FLines.Line(index).size();
  FLiveBroken = true;
}

void THeadlessScreen::EndLive() {
  if (!FLive) return;
  WriteLive();
  if (FLiveBytes > 0 && !FLiveBroken) *FLive << '\n';
  FLive->flush();
  FLiveBroken = true;
}

// The console screen of a headless run: the lines a program printed and typed,
// kept by the console's own line rules (execution/ConsoleLines.h), and written
// out as the run's transcript.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "execution/ConsoleLines.h"

class THeadlessScreen {
 public:
  // The lines (Windows-1251), kept as TConsoleLineList keeps them: a fresh
  // screen shows one empty line, a text added below the last line becomes one
  // line per CR LF, an index outside the lines raises EListIndexError.
  int AddLine(const std::string& text) { return FLines.AddLine(text); }
  void AppendToLine(int index, const std::string& text) { FLines.AppendToLine(index, text); }
  int BeginInput() { return FLines.BeginInput(); }
  void SetInputText(int index, const std::string& text) { FLines.SetInputText(index, text); }

  // One empty line again.
  void Clear();

  const std::vector<std::string>& Lines() const { return FLines.Lines(); }
  int LastLine() const { return FLines.LastLine(); }

  // What the screen shows, in UTF-8: each line followed by a line break, an
  // empty last line left out.
  std::string Transcript() const { return FLines.Transcript(); }

  // Writes everything that appears on the screen to out as soon as WriteLive
  // is called, for a user who watches the run on a terminal. A clear starts
  // writing again from the top of the screen, below what was written before.
  void SetLive(std::ostream* out) { FLive = out; }

  // Writes to the live stream what it does not show yet.
  void WriteLive();

  // The terminal has already shown line index and the line break after it
  // (the user typed it there); WriteLive writes neither again. Call WriteLive
  // before the typing, so that everything above that line is written.
  void MarkEchoed(int index);

  // Ends the live output: the line break after a non-empty last line.
  void EndLive();

 private:
  TConsoleLineList FLines;
  std::ostream* FLive = nullptr;
  // How far the live stream has got: the line being written, the bytes of it
  // already written, and whether its line break was written.
  int FLiveLine = 0;
  size_t FLiveBytes = 0;
  bool FLiveBroken = false;
};

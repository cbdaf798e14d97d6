// The console screen of a headless run: the lines a program printed and typed,
// kept by the same rules as the workbench's console screen, and written out as
// the run's transcript.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// AppendToLine with an index outside the lines; the message names the index.
class EListIndexError : public std::out_of_range {
 public:
  explicit EListIndexError(int index);
};

class THeadlessScreen {
 public:
  // A fresh screen: one empty line.
  THeadlessScreen() : FLines(1) {}

  // Shows text (Windows-1251) as a new output line and gives its index. On a
  // screen whose only line is empty the text replaces that line; otherwise it
  // goes below the last line, and a text with CR LF becomes several lines.
  int AddLine(const std::string& text);

  // Appends text to line index. Raises EListIndexError outside the lines.
  void AppendToLine(int index, const std::string& text);

  // One empty line again.
  void Clear();

  // Starts an input: the input goes on the last line when it is empty, else
  // on a new line below it. Gives the input line's index.
  int BeginInput();

  // Puts the typed text on the input line that BeginInput gave.
  void SetInputText(int index, const std::string& text);

  const std::vector<std::string>& Lines() const { return FLines; }
  int LastLine() const { return static_cast<int>(FLines.size()) - 1; }

  // What the screen shows, in UTF-8: each line followed by a line break, an
  // empty last line left out.
  std::string Transcript() const;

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
  std::vector<std::string> FLines;
  std::ostream* FLive = nullptr;
  // How far the live stream has got: the line being written, the bytes of it
  // already written, and whether its line break was written.
  int FLiveLine = 0;
  size_t FLiveBytes = 0;
  bool FLiveBroken = false;
};

// Maze files (*.maz): the maze text, one line per row, nothing else.
//
// The writer joins the lines with CR LF and ends the last one with CR LF too;
// the reader splits at CR LF, LF or CR, so a written file reads back as the same
// lines. Files are Windows-1251; a file that is valid UTF-8 with non-ASCII bytes
// is read as UTF-8, so a text whose Windows-1251 bytes would pass for UTF-8 is
// written in UTF-8.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "performers/Maze.h"

// A maze file that cannot be read or written; carries the message to show.
class EMazeFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits a maze text into its lines. A line break after the last line starts no
// further line; an empty text gives no lines.
TMazeLines SplitMazeText(std::string_view text);

// The file content of a maze: every line followed by CR LF.
std::string JoinMazeText(const TMazeLines& lines);

// Reads a maze file; throws EMazeFileError when it cannot be read or holds
// more than ten million cells once padded to at least 10 x 10.
TMazeLines ReadMazeFile(const std::filesystem::path& path);

// Writes a maze file; throws EMazeFileError when it cannot be written.
void WriteMazeFile(const std::filesystem::path& path, const TMazeLines& lines);

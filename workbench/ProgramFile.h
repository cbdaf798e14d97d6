// Program files of the workbench: plain text (*.prg) or an HTML page that
// shows the highlighted program; both are read back into the editor's lines.
//
// Plain files are written in Windows-1251, each line ended by CR LF; on
// reading, lines end at CR LF, LF or CR and a file that is valid UTF-8 with
// non-ASCII bytes is converted from UTF-8. A file whose own name contains
// ".htm" is read as HTML: everything outside the body and every tag is
// dropped, the entities the writer makes are turned back into characters,
// and empty or blank lines are lost.
//
// The writer escapes "&" as "&amp;" where it would otherwise start one of
// the entities it writes ("&nbsp;", "&lt;", "&gt;", "&amp;") and then marks
// the page's head with kEscapeMark; only a marked page has "&amp;" turned
// back into "&". So a program whose text holds "&lt;" reads back as it was
// written, and every page written without the mark reads as it always did.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class TztCustomMemo;

// The head line of a page whose "&" signs are escaped.
inline constexpr const char* kEscapeMark = "<meta name=\"text-escapes\" content=\"amp\">";

// Whether a file is read as HTML: its own name (not its folder) contains
// ".htm", in this letter case.
bool ReadsAsHtml(const QString& path);
// Whether a file is written as HTML: its extension contains ".htm", in this
// letter case.
bool WritesAsHtml(const QString& path);

// The program lines (Windows-1251) of a file, converted from HTML when
// ReadsAsHtml; nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadProgramFile(const QString& path);

// The program text shown by the lines of an HTML page (Windows-1251).
std::vector<std::string> ProgramFromHtml(const std::vector<std::string>& page);

// The HTML page (Windows-1251 lines) showing the editor's program with the
// editor's colours, for a file of the given name.
std::vector<std::string> ProgramToHtml(TztCustomMemo& editor, const QString& path);

// How writing a program file ended.
enum class TProgramSave { Saved, ReadOnly, Failed };

// Writes the editor's program to the file, as HTML when WritesAsHtml,
// otherwise as plain text; a read-only file is left alone.
TProgramSave WriteProgramFile(const QString& path, TztCustomMemo& editor);

// The message (Windows-1251) telling that the file could not be written.
std::string SaveFailureMessage(TProgramSave result, const QString& path);

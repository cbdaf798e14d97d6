// The workbench's two file types for the desktop: programs (*.prg) and
// Robot mazes (*.maz), opened with `robot`.
//
// The installed program ships a freedesktop MIME package and a desktop
// entry (resources/desktop/); a copy started from anywhere else registers
// the same two files in the user's data folder, with the running program's
// path as the command.
#pragma once

#include <QString>

// The desktop id and the MIME package's file name, shared with the install.
inline constexpr char kDesktopFileName[] = "shagateli-robot.desktop";
inline constexpr char kMimePackageName[] = "shagateli-robot.xml";

// The desktop entry's text with its Exec line naming the program (quoted as
// desktop entries require) with the file argument.
QString DesktopEntryFor(const QString& entry, const QString& program);

// Writes the MIME package and the desktop entry into $XDG_DATA_HOME (mime/
// packages/, applications/), each only when it is missing there and no
// system folder has it, and then has the desktop's databases updated
// (without waiting, and only where the update programs exist). Failures are
// silent.
void RegisterFileTypes();

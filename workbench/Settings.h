// The settings store of the workbench: the recent files, the editor font,
// the graphic performers' field size and origin, the performer, the scale
// and the working folders.
//
// They live in "robot.ini" beside the program when that file exists
// (portable mode, for a school network), otherwise in the user's own store,
// a file of the same format in the user's configuration folder (the
// "registry" of this system). Both hold the same groups and keys:
//
//   [FileHistory]  File1 .. File5: recent-file captions as the menu shows them
//   [Font]         Charset, Color (blue-green-red), Height (negative pixels),
//                  Size (points; it wins over Height), Name, Style (1 bold,
//                  2 italic, 4 underline, 8 strike-out)
//   [Parameters]   FieldWidth, FieldHeight, X0, Y0, RobotType (0 Turtle,
//                  1 Drawer, 2 Robot), Scale (0..5), Speed (0 slowest ..
//                  4 no pauses, 2 the performers' own pace), LastProgPath,
//                  LastMazePath, FirstProgPath, FirstMazePath
//
// Reading the ini file gives every missing or unreadable value its default;
// reading the user store leaves the built-in value in place instead. Field
// size and origin are kept within the settings dialog's limits, a scale
// outside 0..5 is 0, a stored folder that does not exist is the home folder,
// and folders end with "/". When robot.ini cannot be written (or is
// read-only) the settings go to the user store, silently; such a user's own
// values are read over the read-only file at the next start. The file is
// written only when the settings are stored, never at exit.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class TIniFile;

// The editor font as Windows describes it.
struct TStoredFont {
  int Charset = 1;               // kept as read; 204 is the Russian set
  int Color = 0;                 // 0x00BBGGRR
  int Height = -16;              // negative: the character height in pixels
  std::optional<int> Size = 12;  // points, applied after the height
  QString Name = QStringLiteral("Courier New");
  int Style = 0;  // 1 bold, 2 italic, 4 underline, 8 strike-out

  bool operator==(const TStoredFont&) const = default;
};

// The limits of the settings dialog, which the stored values are kept in.
inline constexpr int kMinFieldWidth = 100;
inline constexpr int kMaxFieldWidth = 1600;
inline constexpr int kMinFieldHeight = 100;
inline constexpr int kMaxFieldHeight = 1200;
inline constexpr int kMinOrigin = 0;
inline constexpr int kMaxOrigin = 600;
inline constexpr int kFieldStep = 10;

// Everything the settings hold.
struct TSettingsValues {
  QStringList RecentFiles;  // captions ("&1 /home/pupil/a.prg"), in menu order
  TStoredFont Font;
  int FieldWidth = 600;
  int FieldHeight = 600;
  int X0 = 200;
  int Y0 = 200;
  int RobotType = 0;
  int Scale = 0;
  int Speed = 2;  // the run speed (TRunSpeed); 2 is the performers' own pace
  // The working folders, ending with "/". When read: the "First" folder when
  // one is stored, else the "Last" one. When stored: the current folders,
  // written as "Last" and, with "Запомнить рабочие папки", as "First" too.
  QString ProgFolder;
  QString MazeFolder;
};

// The values the program has before the settings are read: field 600 x 600,
// origin (200, 200), the Turtle, scale 100 %, both folders the home folder,
// "Courier New" 15 pixels high in the Russian character set.
TSettingsValues BuiltInSettings();

// How a store is read: the ini file's rules, or the user store's.
enum class TStoreRules { Ini, User };

// The settings read from a store's text over the values given (which the user
// store's rules keep for what is missing).
TSettingsValues ReadSettingsFrom(const TIniFile& ini, TStoreRules rules, TSettingsValues values);
// Writes the settings into a store's text; the "First" folders only when
// firstFolders is set. Recent files are written from the first on; keys of
// entries that no longer exist stay as they were.
void WriteSettingsTo(TIniFile& ini, const TSettingsValues& values, bool firstFolders);

// The folder looked in for robot.ini: the program's folder unless another
// was set; an empty folder sets the program's folder again. (The tests give
// a folder of their own.)
QString SettingsFolder();
void SetSettingsFolder(const QString& folder);
// The portable ini file, and the user store.
QString PortableSettingsPath();
QString UserSettingsPath();
// Whether robot.ini exists, so that it is the store.
bool PortableSettings();

// Reads the settings from the store in use over the built-in values.
TSettingsValues ReadStoredSettings();
// Stores the settings: into robot.ini when it exists and can be written,
// otherwise into the user store.
void WriteStoredSettings(const TSettingsValues& values, bool firstFolders);

// The editor font of the stored description: the height, then the size
// (which wins); an unusable height or size leaves that of the current font.
QFont EditorFontOf(const TStoredFont& stored, const QFont& current);
// The text colour of a stored Windows colour; a system colour is black.
QColor EditorColorOf(int windowsColor);
// The stored description of the editor's font and colour, with the
// character set to keep.
TStoredFont StoredFontOf(const QFont& font, const QColor& color, int charset);

// A folder as the settings hold it: ending with "/".
QString FolderWithSlash(const QString& folder);

// The first-start markers ("Readme", "License"): always in the user store,
// as a group with a value, never in the portable ini.
bool HasStartMarker(const QString& name);
void SetStartMarker(const QString& name);

/*
 * Reads the workbench settings from one of two ini stores and writes them back. Reading starts
 * from the built-in values, picks the portable file or the user store, and passes its text through
 * one common reader whose rules decide what a missing value becomes. Writing loads the chosen file
 * again, replaces the settings' keys and saves the whole, after trying for a named lock. A
 * portable file that cannot be written sends the values to the user store, which is in turn laid
 * over a read-only portable file when reading.
 */
#include "workbench/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "execution/RunSpeed.h"
#include "platform/IniFile.h"
#include "platform/NamedLock.h"
#include "platform/SafeFile.h"
#include "workbench/ResourcePaths.h"

namespace {

constexpr char kFileHistory[] = "FileHistory";
constexpr char kFont[] = "Font";
constexpr char kParameters[] = "Parameters";
constexpr char kStoreName[] = "robot.ini";
constexpr int kRecentCount = 5;
constexpr int kScaleCount = 6;
constexpr int kRussianCharset = 204;
constexpr int kBuiltInFontPixels = 15;
// Windows measures fonts on a screen of 96 pixels per inch.
constexpr int kPixelsPerInch = 96;
// Heights and sizes beyond these are not used.
constexpr int kMaxFontPixels = 400;
constexpr int kMaxFontPoints = 300;
// How long a store waits for another copy of the program to finish writing.
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockRetry = std::chrono::milliseconds(10);

// The one override shared by SettingsFolder and SetSettingsFolder; empty means that none is set.
// As a local static it is built on first use, whatever the order of static initialisation.
QString& SettingsFolderOverride() {
  static QString folder;
  return folder;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

QString HomeFolder() {
  return QDir::homePath() + "/";
}

// A stored folder as the program uses it: ending with "/", the home folder
// when it does not exist.
QString UsableFolder(const QString& folder) {
  return QFileInfo(folder).isDir() ? FolderWithSlash(folder) : HomeFolder();
}

// Reads the values of one store. Missing or unreadable values take the ini
// file's default, or, by the user store's rules, keep the value given.
class TStoreReader {
 public:
  // Only a reference to the ini text is kept, so that text must outlive the reader.
  TStoreReader(const TIniFile& ini, TStoreRules rules) : FIni(ini), FRules(rules) {}

  int Integer(const char* section, const char* key, int iniDefault, int current) const {
    return FIni.ReadInteger(section, key, FRules == TStoreRules::Ini ? iniDefault : current);
  }
  // Keeps "no value" apart from every number: under the user store's rules a missing size stays
  // empty, and the font's height then decides.
  std::optional<int> OptionalInteger(const char* section, const char* key, int iniDefault,
                                     std::optional<int> current) const {
    const std::optional<std::string> text = FIni.Value(section, key);
    // Text that is present but does not parse as a number is treated like a missing key.
    const std::optional<int> value = text ? TIniFile::ParseInteger(*text) : std::nullopt;
    if (value) return value;
    return FRules == TStoreRules::Ini ? std::optional<int>(iniDefault) : current;
  }
  QString String(const char* section, const char* key, const QString& iniDefault,
                 const QString& current) const {
    const std::optional<std::string> value = FIni.Value(section, key);
    // A key that is present wins even when its text is empty; the fallback is for absent keys
    // only.
    if (value) return FromUtf8(*value);
    return FRules == TStoreRules::Ini ? iniDefault : current;
  }

 private:
  const TIniFile& FIni;
  TStoreRules FRules;
};

// Recent files: "File1" .. "File5"; the ini file's list ends at the first
// empty value. An entry counts only when its file still exists.
QStringList ReadRecentFiles(const TIniFile& ini, TStoreRules rules, const QStringList& current) {
  // Without the section the current list stays. With it the list is replaced, even by an empty one
  // when none of the files exists any more.
  if (rules == TStoreRules::User && !ini.HasSection(kFileHistory)) return current;
  QStringList captions;
  for (int k = 1; k <= kRecentCount; ++k) {
    const QString caption = FromUtf8(ini.ReadString(kFileHistory, "File" + std::to_string(k), ""));
    // Under the user store's rules a gap does not end the list: an empty entry fails the length
    // test below and the loop goes on.
    if (caption.isEmpty() && rules == TStoreRules::Ini) break;
    // A caption is three characters of menu prefix and then the path: "&1 /home/pupil/a.prg" is
    // tested as "/home/pupil/a.prg". The length test makes sure that some path is left.
    if (caption.size() > 3 && QFileInfo(caption.mid(3)).isFile()) captions << caption;
  }
  return captions;
}

// The two rules give different fonts when keys are missing. The ini rules fill in 12 points, which
// EditorFontOf turns into 16 pixels; the user rules over the built-in values keep an empty size
// and the height of 15 pixels.
TStoredFont ReadFont(const TStoreReader& store, const TStoredFont& current) {
  const TStoredFont defaults;
  TStoredFont font;
  font.Charset = store.Integer(kFont, "Charset", defaults.Charset, current.Charset);
  font.Color = store.Integer(kFont, "Color", defaults.Color, current.Color);
  font.Height = store.Integer(kFont, "Height", defaults.Height, current.Height);
  font.Size = store.OptionalInteger(kFont, "Size", *defaults.Size, current.Size);
  font.Name = store.String(kFont, "Name", defaults.Name, current.Name);
  font.Style = store.Integer(kFont, "Style", defaults.Style, current.Style);
  return font;
}

// A working folder: "Last", then "First" when it is stored (a fixed folder
// wins).
QString ReadFolder(const TStoreReader& store, const char* lastKey, const char* firstKey,
                   const QString& current) {
  QString folder = current;
  // Both reads fall back to an empty text, so an absent key and an empty one alike leave the
  // earlier choice. Existence is checked only at the end: a "First" folder that is gone gives the
  // home folder, not the "Last" one.
  const QString last = store.String(kParameters, lastKey, QString(), QString());
  if (!last.isEmpty()) folder = last;
  const QString first = store.String(kParameters, firstKey, QString(), QString());
  if (!first.isEmpty()) folder = first;
  return UsableFolder(folder);
}

// Waits a little for the settings lock; the store is written without it
// when it cannot be had.
class TStoreLock {
 public:
  TStoreLock() : FLock("Robot.Settings.Mutex") {
    try {
      const auto until = std::chrono::steady_clock::now() + kLockWait;
      // The lock is tried before the clock is looked at, so at least one attempt is made. After
      // that it is polled every 10 ms for up to two seconds.
      while (!FLock.TryLock() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(kLockRetry);
    } catch (const ENamedLockError&) {
    }
  }

 private:
  TNamedLock FLock;
};

// Rewrites one store file with the settings, keeping its other lines; false
// when it could not be written.
bool WriteStore(const QString& path, const TSettingsValues& values, bool firstFolders) {
  // Must come before the load: the file is read, changed and saved whole, so a store by another
  // copy between the load and the save would be lost.
  TStoreLock lock;
  const std::filesystem::path file = Utf8(path);
  TIniFile ini = TIniFile::Load(file).value_or(TIniFile());
  WriteSettingsTo(ini, values, firstFolders);
  return ini.Save(file);
}

// The user store's text; empty when it does not exist yet.
TIniFile LoadUserStore() {
  return TIniFile::Load(Utf8(UserSettingsPath())).value_or(TIniFile());
}

// Puts the user store's values over those of a read-only ini file; its
// recent files replace the ini file's list whole.
void OverlayUserStore(TIniFile& ini, const TIniFile& user) {
  // The old entries go first. Otherwise a user list of two files over an ini list of five would
  // still show the ini file's File3 to File5.
  if (user.HasSection(kFileHistory))
    for (int k = 1; k <= kRecentCount; ++k) ini.DeleteKey(kFileHistory, "File" + std::to_string(k));
  // Only these three groups are merged, key by key, so the start markers stay out. The value can
  // be dereferenced because its key was just listed from the same store.
  for (const char* section : {kFileHistory, kFont, kParameters})
    for (const std::string& key : user.Keys(section))
      ini.WriteString(section, key, *user.Value(section, key));
}

// Rounds to the nearest integer, halves away from zero: 14 points are 14 * 96 / 72 = 18.67, so 19
// pixels. The divisor must not be zero.
int RoundedDiv(long long value, long long divisor) {
  return static_cast<int>(std::llround(static_cast<double>(value) / static_cast<double>(divisor)));
}

}  // namespace

TSettingsValues BuiltInSettings() {
  TSettingsValues values;
  values.Font.Charset = kRussianCharset;
  values.Font.Height = -kBuiltInFontPixels;
  // The type's own default of 12 points must be cleared here, since a size wins over the height
  // and would give 16 pixels instead of 15.
  values.Font.Size = std::nullopt;
  values.ProgFolder = HomeFolder();
  values.MazeFolder = HomeFolder();
  return values;
}

// The values passed in are the starting point. Under the ini rules most missing keys take the
// type's defaults instead, but the folders fall back to the values passed in under both rules.
TSettingsValues ReadSettingsFrom(const TIniFile& ini, TStoreRules rules, TSettingsValues values) {
  const TStoreReader store(ini, rules);
  const TSettingsValues defaults;
  values.RecentFiles = ReadRecentFiles(ini, rules, values.RecentFiles);
  if (rules == TStoreRules::Ini || ini.HasSection(kFont))
    values.Font = ReadFont(store, values.Font);
  if (rules == TStoreRules::User && !ini.HasSection(kParameters)) return values;

  // Out-of-range numbers move to the nearest limit: a stored width of 5000 becomes 1600, and 20
  // becomes 100.
  values.FieldWidth =
      std::clamp(store.Integer(kParameters, "FieldWidth", defaults.FieldWidth, values.FieldWidth),
                 kMinFieldWidth, kMaxFieldWidth);
  values.FieldHeight = std::clamp(
      store.Integer(kParameters, "FieldHeight", defaults.FieldHeight, values.FieldHeight),
      kMinFieldHeight, kMaxFieldHeight);
  values.X0 =
      std::clamp(store.Integer(kParameters, "X0", defaults.X0, values.X0), kMinOrigin, kMaxOrigin);
  values.Y0 =
      std::clamp(store.Integer(kParameters, "Y0", defaults.Y0, values.Y0), kMinOrigin, kMaxOrigin);
  const int scale = store.Integer(kParameters, "Scale", defaults.Scale, values.Scale);
  // Unlike the sizes, a bad scale is not moved to the nearest limit: 9 becomes 0, not 5.
  values.Scale = scale >= 0 && scale < kScaleCount ? scale : 0;
  // Another performer number changes nothing.
  const int performer =
      store.Integer(kParameters, "RobotType", defaults.RobotType, values.RobotType);
  if (performer >= 0 && performer <= 2) values.RobotType = performer;
  // The run speed: a level number; an unknown one is the performers' own pace.
  const int speed = store.Integer(kParameters, "Speed", defaults.Speed, values.Speed);
  values.Speed = RunSpeedLevel(speed).Speed;
  values.ProgFolder = ReadFolder(store, "LastProgPath", "FirstProgPath", values.ProgFolder);
  values.MazeFolder = ReadFolder(store, "LastMazePath", "FirstMazePath", values.MazeFolder);
  return values;
}

void WriteSettingsTo(TIniFile& ini, const TSettingsValues& values, bool firstFolders) {
  for (int k = 0; k < values.RecentFiles.size() && k < kRecentCount; ++k)
    ini.WriteString(kFileHistory, "File" + std::to_string(k + 1), Utf8(values.RecentFiles[k]));

  const TStoredFont& font = values.Font;
  // Only the low byte is written, here and for the style: 204 stays 204, while 260 would become 4.
  ini.WriteInteger(kFont, "Charset", font.Charset & 0xFF);
  ini.WriteInteger(kFont, "Color", font.Color);
  ini.WriteInteger(kFont, "Height", font.Height);
  if (font.Size) ini.WriteInteger(kFont, "Size", *font.Size);
  ini.WriteString(kFont, "Name", Utf8(font.Name));
  ini.WriteInteger(kFont, "Style", font.Style & 0xFF);

  ini.WriteInteger(kParameters, "FieldWidth", values.FieldWidth);
  ini.WriteInteger(kParameters, "FieldHeight", values.FieldHeight);
  ini.WriteInteger(kParameters, "X0", values.X0);
  ini.WriteInteger(kParameters, "Y0", values.Y0);
  ini.WriteInteger(kParameters, "RobotType", values.RobotType);
  ini.WriteInteger(kParameters, "Scale", values.Scale);
  ini.WriteInteger(kParameters, "Speed", values.Speed);
  ini.WriteString(kParameters, "LastProgPath", Utf8(FolderWithSlash(values.ProgFolder)));
  ini.WriteString(kParameters, "LastMazePath", Utf8(FolderWithSlash(values.MazeFolder)));
  // ReadFolder prefers the "First" keys, so once they are stored, later changes of the "Last" keys
  // do not show at the next reading until "First" is stored again.
  if (firstFolders) {
    ini.WriteString(kParameters, "FirstProgPath", Utf8(FolderWithSlash(values.ProgFolder)));
    ini.WriteString(kParameters, "FirstMazePath", Utf8(FolderWithSlash(values.MazeFolder)));
  }
}

QString SettingsFolder() {
  const QString& folder = SettingsFolderOverride();
  return folder.isEmpty() ? ProgramFolder() : folder;
}

void SetSettingsFolder(const QString& folder) {
  SettingsFolderOverride() = folder;
}

QString PortableSettingsPath() {
  return QDir(SettingsFolder()).filePath(kStoreName);
}

QString UserSettingsPath() {
  return QDir(UserConfigFolder()).filePath(kStoreName);
}

// The disk is asked on each call, so a robot.ini that is added or removed changes the store from
// the next read or write on.
bool PortableSettings() {
  return QFileInfo(PortableSettingsPath()).isFile();
}

TSettingsValues ReadStoredSettings() {
  const TSettingsValues builtIn = BuiltInSettings();
  if (!PortableSettings()) return ReadSettingsFrom(LoadUserStore(), TStoreRules::User, builtIn);
  const std::filesystem::path portable = Utf8(PortableSettingsPath());
  TIniFile ini = TIniFile::Load(portable).value_or(TIniFile());
  // The changes of a user who cannot write the shared file are that user's own.
  if (IsReadOnlyFile(portable)) OverlayUserStore(ini, LoadUserStore());
  // The overlay is merged into the text before this call, so the ini rules cover both stores: a
  // key missing from both takes the ini default, not the built-in value.
  return ReadSettingsFrom(ini, TStoreRules::Ini, builtIn);
}

void WriteStoredSettings(const TSettingsValues& values, bool firstFolders) {
  if (PortableSettings()) {
    const QString portable = PortableSettingsPath();
    if (!IsReadOnlyFile(Utf8(portable)) && WriteStore(portable, values, firstFolders)) return;
  }
  // Reached when there is no portable file, when it is read-only, or when writing it failed. The
  // user's configuration folder may not exist yet, so it is created with its parents first.
  QDir().mkpath(UserConfigFolder());
  WriteStore(UserSettingsPath(), values, firstFolders);
}

QFont EditorFontOf(const TStoredFont& stored, const QFont& current) {
  QFont font(stored.Name);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // Qt reports a pixel size of -1 for a font that was set in points; its size is then converted,
  // 12 points giving 16 pixels.
  int pixels = current.pixelSize() > 0
                   ? current.pixelSize()
                   : RoundedDiv(static_cast<long long>(current.pointSize()) * kPixelsPerInch, 72);
  // The sign is dropped, so -15 and 15 both mean 15 pixels. Zero or more than 400 leaves the
  // current font's size.
  const int height = std::abs(stored.Height);
  if (height >= 1 && height <= kMaxFontPixels) pixels = height;
  // Must follow the height, because the size wins: Height -15 with Size 12 ends at 16 pixels.
  if (stored.Size && *stored.Size >= 1 && *stored.Size <= kMaxFontPoints)
    pixels = RoundedDiv(static_cast<long long>(*stored.Size) * kPixelsPerInch, 72);
  font.setPixelSize(std::max(pixels, 1));
  font.setBold((stored.Style & 1) != 0);
  font.setItalic((stored.Style & 2) != 0);
  font.setUnderline((stored.Style & 4) != 0);
  font.setStrikeOut((stored.Style & 8) != 0);
  return font;
}

QColor EditorColorOf(int windowsColor) {
  if (windowsColor < 0 || windowsColor > 0xFFFFFF) return Qt::black;
  // Red is in the lowest byte and blue in the highest of the three: 0xFF0000 is pure blue,
  // 0x0000FF pure red.
  return QColor(windowsColor & 0xFF, (windowsColor >> 8) & 0xFF, (windowsColor >> 16) & 0xFF);
}

// Fills in both height and size, whichever unit the font uses. A font of 15 pixels gives Height
// -15 and Size 11 (11.25 rounded), which EditorFontOf turns back into 15 pixels (14.67 rounded).
TStoredFont StoredFontOf(const QFont& font, const QColor& color, int charset) {
  TStoredFont stored;
  stored.Charset = charset;
  stored.Color = color.red() | (color.green() << 8) | (color.blue() << 16);
  if (font.pixelSize() > 0) {
    stored.Height = -font.pixelSize();
    stored.Size = RoundedDiv(static_cast<long long>(font.pixelSize()) * 72, kPixelsPerInch);
  } else {
    // The fractional size is used for both values, so the height is not worked out from a rounded
    // one: 10.5 points give Size 11 but Height -14.
    const double points = font.pointSizeF();
    stored.Size = static_cast<int>(std::lround(points));
    stored.Height = -static_cast<int>(std::lround(points * kPixelsPerInch / 72));
  }
  stored.Name = font.family();
  // The bits must match those EditorFontOf tests: bold and italic together are stored as 3.
  stored.Style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                 (font.strikeOut() ? 8 : 0);
  return stored;
}

// The group's presence alone is the marker; the value in it is not looked at.
bool HasStartMarker(const QString& name) {
  return LoadUserStore().HasSection(Utf8(name));
}

void SetStartMarker(const QString& name) {
  // Taken before the load for the same reason as in WriteStore: the whole user store is saved
  // again, settings included.
  TStoreLock lock;
  TIniFile user = LoadUserStore();
  user.WriteInteger(Utf8(name), "Shown", 1);
  QDir().mkpath(UserConfigFolder());
  user.Save(Utf8(UserSettingsPath()));
}

// An empty text becomes "/", the root folder; UsableFolder tests that the folder exists before it
// calls this.
QString FolderWithSlash(const QString& folder) {
  return folder.endsWith('/') ? folder : folder + "/";
}

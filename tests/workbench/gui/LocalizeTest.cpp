// The interface language: the English language file the build makes covers
// every text of the program and leaves the words of the language alone;
// Robot.loc is found beside the program before the user's own; a window made
// after the file is read speaks its language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/Cp1251.h"
#include "platform/LangFile.h"
#include "platform/gui/QtText.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/Localize.h"
#include "workbench/WorkbenchStrings.h"

namespace {

constexpr TStrId kFirstWordId = 65168;
constexpr TStrId kLastWordId = 65327;

bool IsWordOfTheLanguage(TStrId id) {
  return id >= kFirstWordId && id <= kLastWordId;
}

// The English language file of this build.
TLangTable EnglishTable() {
  const char* binary = std::getenv("ROBOT_BINARY_DIR");
  EXPECT_NE(binary, nullptr);
  if (!binary) return {};
  const TLangReadResult read = ReadLangFile(std::string(binary) + "/lang/en/Robot.loc");
  EXPECT_EQ(read.Status, TLangFileStatus::lfLoaded);
  return read.Texts;
}

// A text in the tables' notation, for a message that lists what is missing.
std::string Escaped(const std::string& cp1251Text) {
  std::string out;
  for (char c : cp1251::ToUtf8(cp1251Text)) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

TEST(Localize, TheEnglishFileTranslatesEveryTextButTheWords) {
  const TLangTable english = EnglishTable();
  std::string missing, words, unknown;
  const std::vector<TStrId> registered = RegisteredStringIds();
  for (TStrId id : registered) {
    if (IsWordOfTheLanguage(id)) continue;
    const auto it = english.find(id);
    if (it == english.end() || it->second.empty())
      missing += std::to_string(id) + "\t" + Escaped(LoadBuiltInString(id)) + "\n";
  }
  for (const auto& [id, text] : english) {
    if (IsWordOfTheLanguage(id))
      words += std::to_string(id) + " ";
    else if (!std::binary_search(registered.begin(), registered.end(), id))
      unknown += std::to_string(id) + " ";
  }
  EXPECT_TRUE(missing.empty()) << "texts without an English entry in resources/lang/en/:\n"
                               << missing;
  EXPECT_TRUE(words.empty()) << "the English file must leave the words of the language alone: "
                             << words;
  EXPECT_TRUE(unknown.empty()) << "English entries for ids the program does not have: " << unknown;
}

// Two folders standing for the program's folder and the user's own.
class LanguageFolders : public testing::Test {
 protected:
  ~LanguageFolders() override { SetStringReplacements({}); }

  QString Folder(int i) const { return FDirs[i].path(); }
  void Put(int i, const std::string& bytes) const {
    QFile file(QDir(Folder(i)).filePath("Robot.loc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  QTemporaryDir FDirs[2];
};

TEST_F(LanguageFolders, TheFirstFileTakenWholeWins) {
  const QStringList folders = {Folder(0), Folder(1)};
  EXPECT_EQ(LoadLanguageFile(folders), "");
  EXPECT_FALSE(EnglishInterface());
  EXPECT_EQ(LoadResString(ltLanguageMarker), "RU");

  Put(1, WriteLangFile({{ltLanguageMarker, "EN"}, {wtExitItem, "E&xit"}}));
  EXPECT_EQ(LoadLanguageFile(folders), QDir(Folder(1)).filePath("Robot.loc"));
  EXPECT_TRUE(EnglishInterface());
  EXPECT_EQ(LoadResString(wtExitItem), "E&xit");

  // A damaged file beside the program is passed over.
  SetStringReplacements({});
  Put(0, WriteLangFile({{wtExitItem, "Quit"}}).substr(0, 20));
  EXPECT_EQ(LoadLanguageFile(folders), QDir(Folder(1)).filePath("Robot.loc"));
  EXPECT_EQ(LoadResString(wtExitItem), "E&xit");

  SetStringReplacements({});
  Put(0, WriteLangFile({{wtExitItem, "Quit"}}));
  EXPECT_EQ(LoadLanguageFile(folders), QDir(Folder(0)).filePath("Robot.loc"));
  EXPECT_EQ(LoadResString(wtExitItem), "Quit");
  EXPECT_FALSE(EnglishInterface());
}

// Installs the English file before the window of the test is made.
struct TEnglishTexts {
  TEnglishTexts() { SetStringReplacements(EnglishTable()); }
  ~TEnglishTexts() { SetStringReplacements({}); }
};

class EnglishWindow : public TEnglishTexts, public MainFormTest {};

TEST_F(EnglishWindow, MenusAndTitleAreEnglish) {
  EXPECT_TRUE(EnglishInterface());
  const QList<QAction*> menus = Form().menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  EXPECT_EQ(menus.first()->text(), LoadResQString(wtFileMenu));
  EXPECT_EQ(LoadResQString(wtFileMenu), "&File");
  EXPECT_TRUE(Form().windowTitle().startsWith(LoadResQString(wtWindowTitle)))
      << Form().windowTitle().toStdString();
  for (QAction* menu : menus)
    EXPECT_FALSE(menu->text().contains(QRegularExpression("[А-Яа-я]")))
        << menu->text().toStdString();
}

}  // namespace

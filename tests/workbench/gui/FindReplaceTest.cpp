// Find and replace: the replace buttons' work over the editing core (one
// replacement, replace-all with its passes and its question) and the two
// dialogs driven with real clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "platform/gui/QtText.h"
#include "workbench/FindReplace.h"
#include "workbench/ReplaceText.h"

namespace {

using TText = std::vector<std::string>;

// Windows-1251 text of a UTF-8 literal.
std::string Cp(const char* utf8) {
  return FromQString(QString::fromUtf8(utf8));
}

// An editing core with the given lines, the caret at one end of the
// selection and the selection's other end at anchor.
struct TMemo : TztMemoCore {
  TMemo(const TText& lines, TTextPos anchor, TTextPos caret) {
    SetLines(lines);
    MoveCaretTo(caret.Col, caret.Line);
    SetSelection(anchor, caret);
  }
  TText Text() const { return Lines().Strings(); }
};

// The question's answers: the first call gets the given answer and any later
// call No, so that a loop asking again ends and shows in the count.
struct TAsker {
  bool Answer;
  int Asks = 0;
  bool operator()() { return ++Asks == 1 && Answer; }
};

// What a replace command left: the text, the summary's count, the questions.
struct TResult {
  TText Text;
  std::optional<int> Count;
  int Asks = 0;

  bool operator==(const TResult&) const = default;
};

void PrintTo(const TResult& result, std::ostream* out) {
  *out << "{";
  for (const std::string& line : result.Text) *out << "\"" << line << "\" ";
  *out << "count " << (result.Count ? std::to_string(*result.Count) : "none") << ", asks "
       << result.Asks << "}";
}

// Kinds of request: replace-all unless kOne, down unless kUp, without case
// unless kCase; the first question is answered Yes with kYes.
enum : int { kOne = 1, kUp = 2, kCase = 4, kYes = 8 };

// Runs the replace command on a text with a selection from anchor to caret.
TResult Replace(const TText& lines, TTextPos anchor, TTextPos caret, const std::string& find,
                const std::string& replacement, int kind) {
  TMemo memo(lines, anchor, caret);
  TAsker asker{(kind & kYes) != 0};
  const TFindOptions options{.Down = (kind & kUp) == 0, .MatchCase = (kind & kCase) != 0};
  const std::optional<int> count =
      ReplaceCommand(memo, {find, replacement, options, (kind & kOne) == 0}, std::ref(asker));
  return {memo.Text(), count, asker.Asks};
}

TEST(ReplaceCommand, ReplaceAllRunsAtMostTwoPassesAndAsksOnlyWhenNotStartedAtTheTop) {
  const TText three = {"ab 1", "ab 2", "ab 3"};
  const TText allCd = {"cd 1", "cd 2", "cd 3"};
  const struct {
    const char* Name;
    TTextPos Anchor, Caret;
    int Kind;
    TResult Expected;
  } cases[] = {
      {"from the top, never asks", {2, 0}, {0, 0}, 0, {allCd, 3, 0}},
      {"from the middle, No: pass 1 only", {0, 1}, {2, 1}, 0, {{"ab 1", "cd 2", "cd 3"}, 2, 1}},
      {"from the middle, Yes: pass 2 from the top", {0, 1}, {2, 1}, kYes, {allCd, 3, 1}},
      {"upwards, No", {2, 1}, {0, 1}, kUp, {{"cd 1", "cd 2", "ab 3"}, 2, 1}},
      {"upwards, Yes: pass 2 from the end", {2, 1}, {0, 1}, kUp | kYes, {allCd, 3, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Replace(three, c.Anchor, c.Caret, "ab", "cd", c.Kind), c.Expected) << c.Name;
  // Upwards the top is the end of the text.
  EXPECT_EQ(Replace({"ab 1", "2 ab"}, {2, 1}, {4, 1}, "ab", "cd", kUp),
            (TResult{{"cd 1", "2 cd"}, 2, 0}));
}

TEST(ReplaceCommand, ComparesTheSelectionWithTheTextToFind) {
  // Without match case both sides are lower-cased, Cyrillic letters too.
  EXPECT_EQ(Replace({"ab x Ab", "aB ab"}, {2, 0}, {0, 0}, "AB", "cd", 0),
            (TResult{{"cd x cd", "cd cd"}, 4, 0}));
  EXPECT_EQ(Replace({Cp("Слово и СЛОВО")}, {5, 0}, {0, 0}, Cp("слово"), "x", 0),
            (TResult{{Cp("x и x")}, 2, 0}));
  // With match case only the exact spelling is replaced...
  EXPECT_EQ(Replace({"Ab ab AB ab"}, {3, 0}, {5, 0}, "ab", "cd", kCase),
            (TResult{{"Ab cd AB cd"}, 2, 1}));
  // ...and a selection that differs in case is no occurrence.
  EXPECT_EQ(Replace({"Ab ab"}, {0, 0}, {2, 0}, "ab", "cd", kCase | kYes),
            (TResult{{"Ab ab"}, std::nullopt, 0}));
  // A selection of another text, or none, only leads to a search.
  EXPECT_EQ(Replace({"ab cd ab"}, {3, 0}, {5, 0}, "ab", "cd", kYes),
            (TResult{{"ab cd ab"}, std::nullopt, 0}));
  EXPECT_EQ(Replace({"ab ab"}, {0, 0}, {0, 0}, "ab", "cd", kYes),
            (TResult{{"ab ab"}, std::nullopt, 0}));
  // An empty text to find does nothing; an empty replacement deletes.
  EXPECT_EQ(Replace({"ab"}, {0, 0}, {0, 0}, "", "cd", kYes), (TResult{{"ab"}, std::nullopt, 0}));
  EXPECT_EQ(Replace({"ab-ab"}, {0, 0}, {2, 0}, "ab", "", 0), (TResult{{"-"}, 2, 1}));
  // Replace alone replaces the selection only and gives no summary.
  EXPECT_EQ(Replace({"ab ab"}, {0, 0}, {2, 0}, "ab", "cd", kOne),
            (TResult{{"cd ab"}, std::nullopt, 0}));
}

TEST(ReplaceCommand, ASearchUpwardsNeverMeetsTheReplacementItMade) {
  EXPECT_EQ(Replace({"ab 1", "ab 2", "ab 3"}, {2, 1}, {0, 1}, "ab", "xab", kUp),
            (TResult{{"xab 1", "xab 2", "ab 3"}, 2, 1}));
}

TEST(ReplaceCommand, ReplaceOrADifferingSelectionSelectsTheNextOccurrence) {
  const struct {
    const char* Name;
    TText Lines;
    TTextPos Anchor, Caret;
    std::string Replacement;
    bool Down;
    TText Expected;
    TTextPos SelStart;
  } cases[] = {
      {"down", {"ab ab"}, {0, 0}, {2, 0}, "xab", true, {"xab ab"}, {4, 0}},
      {"up, past the replacement", {"ab ab"}, {5, 0}, {3, 0}, "xab", false, {"ab xab"}, {0, 0}},
      {"a differing selection", {"ab cd ab"}, {3, 0}, {5, 0}, "xab", true, {"ab cd ab"}, {6, 0}},
  };
  for (const auto& c : cases) {
    TMemo memo(c.Lines, c.Anchor, c.Caret);
    const auto never = [] {
      ADD_FAILURE() << "asked without replace-all";
      return false;
    };
    ReplaceCommand(memo, {"ab", c.Replacement, {.Down = c.Down}, false}, never);
    EXPECT_EQ(memo.Text(), c.Expected) << c.Name;
    EXPECT_EQ(memo.SelText(), "ab") << c.Name;
    EXPECT_EQ(memo.SelStart(), c.SelStart) << c.Name;
  }
}

TEST(ReplaceCommand, MessageTexts) {
  EXPECT_EQ(ContinueFromTopQuestion(), Cp("Достигнут конец документа. Продолжить поиск сначала?"));
  EXPECT_EQ(ReplaceSummary(12), Cp("Поиск завершен. Выполнено замен: 12"));
}

// Types text key by key (any characters, not only ASCII).
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                        QString(c), Qt::NoModifier);
}

// A search as a dialog reported it.
struct TSearch {
  std::string Text;
  std::string Replacement;
  bool Down;
  bool MatchCase;
  bool ReplaceAll;

  bool operator==(const TSearch&) const = default;
};

// A dialog shown over an owner window, with every signal it gives recorded.
template <class TDialog>
struct TDialogFixture : ::testing::Test {
  QWidget Owner;
  TDialog Dialog{&Owner};
  std::vector<TSearch> Found;

  void SetUp() override {
    QObject::connect(&Dialog, &TSearchDialog::FindNext,
                     [this](const std::string& text, TFindOptions options) {
                       Found.push_back({text, "", options.Down, options.MatchCase, false});
                     });
    Owner.show();
    Dialog.Execute();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  }
};

using TFindDialogTest = TDialogFixture<TFindDialog>;
using TReplaceDialogTest = TDialogFixture<TReplaceDialog>;

TEST_F(TFindDialogTest, ReportsFindNextFromEnterAndClicksAndKeepsItsState) {
  EXPECT_FALSE(Dialog.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Dialog.DownRB->isChecked());
  EXPECT_FALSE(Dialog.WholeWordCB->isEnabled());
  EXPECT_FALSE(Dialog.FindNextBtn->isEnabled());
  QTest::keyClick(Dialog.FindEdit, Qt::Key_Return);
  EXPECT_TRUE(Found.empty()) << "Enter with an empty text";

  Type(Dialog.FindEdit, QString::fromUtf8("Слово"));
  EXPECT_TRUE(Dialog.FindNextBtn->isEnabled());
  QTest::keyClick(Dialog.FindEdit, Qt::Key_Return);
  QTest::mouseClick(Dialog.UpRB, Qt::LeftButton);
  QTest::mouseClick(Dialog.MatchCaseCB, Qt::LeftButton);
  QTest::mouseClick(Dialog.FindNextBtn, Qt::LeftButton);
  const std::string word = Cp("Слово");
  EXPECT_EQ(Found,
            (std::vector<TSearch>{{word, "", true, false, false}, {word, "", false, true, false}}));

  QTest::keyClick(Dialog.FindEdit, Qt::Key_Escape);
  EXPECT_FALSE(Dialog.isVisible());
  Dialog.Execute();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  EXPECT_EQ(Dialog.FindText(), word);
  EXPECT_EQ(Dialog.FindEdit->selectedText(), Dialog.FindEdit->text());
  EXPECT_FALSE(Dialog.Options().Down);
  EXPECT_TRUE(Dialog.Options().MatchCase);

  QTest::keyClick(Dialog.FindEdit, Qt::Key_Backspace);
  EXPECT_FALSE(Dialog.FindNextBtn->isEnabled());
  QTest::mouseClick(Dialog.CancelBtn, Qt::LeftButton);
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Found.size(), 2u);
}

TEST_F(TReplaceDialogTest, ReportsEachButtonWithTextsAndOptions) {
  QObject::connect(&Dialog, &TReplaceDialog::Replace,
                   [this](const std::string& text, const std::string& replacement,
                          TFindOptions options, bool all) {
                     Found.push_back({text, replacement, options.Down, options.MatchCase, all});
                   });
  QTest::keyClicks(Dialog.ReplaceEdit, "cd");
  for (QPushButton* button : {Dialog.FindNextBtn, Dialog.ReplaceBtn, Dialog.ReplaceAllBtn})
    EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  QTest::keyClicks(Dialog.FindEdit, "ab");
  for (QPushButton* button : {Dialog.FindNextBtn, Dialog.ReplaceBtn, Dialog.ReplaceAllBtn})
    EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();

  QTest::mouseClick(Dialog.ReplaceBtn, Qt::LeftButton);
  QTest::mouseClick(Dialog.MatchCaseCB, Qt::LeftButton);
  QTest::mouseClick(Dialog.ReplaceAllBtn, Qt::LeftButton);
  QTest::mouseClick(Dialog.UpRB, Qt::LeftButton);
  QTest::mouseClick(Dialog.FindNextBtn, Qt::LeftButton);
  // Enter in a text field presses "Найти далее", whichever button was used last.
  QTest::mouseClick(Dialog.ReplaceEdit, Qt::LeftButton);
  QTest::keyClick(Dialog.ReplaceEdit, Qt::Key_Return);
  EXPECT_EQ(Found, (std::vector<TSearch>{{"ab", "cd", true, false, false},
                                         {"ab", "cd", true, true, true},
                                         {"ab", "", false, true, false},
                                         {"ab", "", false, true, false}}));

  QTest::keyClick(&Dialog, Qt::Key_Escape);
  EXPECT_FALSE(Dialog.isVisible());
  Dialog.Execute();
  EXPECT_EQ(Dialog.ReplaceText(), "cd");
}

}  // namespace

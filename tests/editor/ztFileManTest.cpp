// The document file manager's flows: the save question and its answers with
// every outcome of the save that Yes starts, the dialogs and their
// cancellation, extension completion, the proposed name, the question's
// text, and multi-file mode's tabs. The question and the dialogs are
// answered through the injected functions; the default question box is
// answered by clicking its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "editor/ztFileMan.h"
#include "platform/gui/QtText.h"
#include "tests/editor/QtTestApp.h"

namespace {

// A file manager whose owner, question and dialogs are scripted and recorded.
struct TFileManFixture {
  TztFileMan Man;
  // No is the default, so a test that leaves this alone lets every operation go ahead and drops
  // the changes.
  TSaveAnswer Answer = TSaveAnswer::No;
  std::vector<std::string> Questions;
  std::deque<QString> OpenNames;  // what the open dialog answers in turn; "" cancels
  std::deque<QString> SaveNames;  // the same for the save dialog
  std::vector<TFileManDialog> SaveDialogs;
  int OpenDialogs = 0;
  std::deque<bool> SaveResults;  // what OnReadySave answers in turn; true once empty
  // Holds refused names too, since a name is recorded before the result is looked up.
  std::vector<QString> Saved;    // names given to OnReadySave
  std::vector<QString> Opened;
  std::vector<QString> NameChanges;
  // When false, OnReadyOpen still records the name and fills in the data; only its answer changes.
  bool OpenSucceeds = true;
  int Created = 0;

  // The handlers capture this, so a copied fixture would go on recording into the first one. Use
  // each fixture where it was built.
  TFileManFixture() {
    QtTestApp();
    // Given with its mask; the save dialog is expected to get it as the bare suffix "prg".
    Man.DefaultExt = "*.prg";
    Man.Filter = "Programs (*.prg)|*.prg|All (*.*)|*.*";
    Man.InitialDir = "/start";
    Man.SaveTitle = "Save program";
    Man.FilterIndex = 2;
    Man.AskSave = [this](QWidget*, const std::string& text) {
      Questions.push_back(text);
      return Answer;
    };
    Man.ChooseOpenFile = [this](QWidget*, const TFileManDialog&) {
      ++OpenDialogs;
      return Take(OpenNames);
    };
    Man.ChooseSaveFile = [this](QWidget*, const TFileManDialog& dialog) {
      SaveDialogs.push_back(dialog);
      return Take(SaveNames);
    };
    Man.OnReadyCreate = [this](TztFileMan*, QString&) { ++Created; };
    Man.OnReadyOpen = [this](TztFileMan*, const QString& name, QByteArray& data) {
      Opened.push_back(name);
      data = "text of " + name.toUtf8();
      return OpenSucceeds;
    };
    // Results are used up in order and then the answer is true. With {false} the first name is
    // refused and the second accepted.
    Man.OnReadySave = [this](TztFileMan*, const QString& name) {
      Saved.push_back(name);
      if (SaveResults.empty()) return true;
      const bool result = SaveResults.front();
      SaveResults.pop_front();
      return result;
    };
    Man.OnNameChanged = [this](TztFileMan*, const QString& name) { NameChanges.push_back(name); };
  }

  // An empty queue gives a null name, which counts as a cancelled dialog, so a dialog the test did
  // not script ends quietly instead of waiting for a user.
  static QString Take(std::deque<QString>& names) {
    if (names.empty()) return {};
    QString name = names.front();
    names.pop_front();
    return name;
  }

  // A changed document that was opened from a file.
  void OpenChanged(const QString& name) {
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Man.OpenFile(name));
    Man.SetModified();
    // The setup's own opening is forgotten, so whatever the test finds in these lists comes from
    // the operation it checks. Questions needs no clearing, as a fresh unchanged document asks
    // nothing.
    Opened.clear();
    NameChanges.clear();
  }
};

// ---- the save question

enum class TOperation { New, Open, OpenFile, CanClose };

// What the save that Yes starts does: the document's own name is tried
// first, then the save dialog asks for another.
struct TSaveOutcome {
  const char* Name;
  std::deque<bool> Results;         // OnReadySave's answers
  std::deque<QString> DialogNames;  // the save dialog's answers
  // Whether the document ends up written under either name.
  bool Saved;
};

// Runs all 4 operations with 3 answers and 4 outcomes, 48 combinations. The outcome matters only
// for Yes; for No and Cancel it must make no difference.
TEST(FileMan, SaveQuestionAnswersAndSaveOutcomes) {
  const TOperation operations[] = {TOperation::New, TOperation::Open, TOperation::OpenFile,
                                   TOperation::CanClose};
  // In the second row /d/a.prg is refused, the dialog then gives /d/other.prg and that is
  // accepted. In the third the empty name cancels the dialog, so one result is enough.
  const TSaveOutcome outcomes[] = {
      {"saved under its name", {true}, {}, true},
      {"own name fails, saved under another", {false, true}, {"/d/other.prg"}, true},
      {"own name fails, dialog cancelled", {false}, {""}, false},
      {"own name fails, other name fails too", {false, false}, {"/d/other.prg"}, false},
  };
  struct TAnswerCase {
    TSaveAnswer Answer;
    const char* Name;
  };
  const TAnswerCase answers[] = {
      {TSaveAnswer::Yes, "Yes"}, {TSaveAnswer::No, "No"}, {TSaveAnswer::Cancel, "Cancel"}};

  for (const TOperation operation : operations) {
    for (const TAnswerCase& answer : answers) {
      for (const TSaveOutcome& outcome : outcomes) {
        // The operation shows as its number in the enum: 0 New, 1 Open, 2 OpenFile, 3 CanClose.
        SCOPED_TRACE(std::string(answer.Name) + " / " + outcome.Name + " / operation " +
                     std::to_string(static_cast<int>(operation)));
        // A new fixture for each combination, because the queues are used up and the records grow.
        TFileManFixture f;
        f.OpenChanged("/d/a.prg");
        f.Answer = answer.Answer;
        f.SaveResults = outcome.Results;
        f.SaveNames = outcome.DialogNames;
        // Only Open takes this name from the dialog. OpenFile is given the same one directly, so
        // both share the checks below.
        f.OpenNames = {"/d/next.prg"};

        bool result = false;
        switch (operation) {
          case TOperation::New:
            f.Man.New();
            // The result of New is read from OnReadyCreate, which runs only if the question let it
            // go ahead. OpenChanged does not raise it, so the count starts at 0.
            result = f.Created == 1;
            break;
          case TOperation::Open:
            result = f.Man.Open();
            break;
          case TOperation::OpenFile:
            result = f.Man.OpenFile("/d/next.prg");
            break;
          case TOperation::CanClose:
            result = f.Man.CanClose();
            break;
        }
        // Yes whose save did not happen keeps the document, as Cancel does.
        const bool goesAhead = answer.Answer == TSaveAnswer::No ||
                               (answer.Answer == TSaveAnswer::Yes && outcome.Saved);
        // Exactly one question, even when the save fails: a failed save ends the operation and
        // does not ask again.
        EXPECT_EQ(f.Questions.size(), 1u);
        EXPECT_EQ(result, goesAhead);
        EXPECT_EQ(f.Saved.empty(), answer.Answer != TSaveAnswer::Yes);
        if (answer.Answer == TSaveAnswer::Yes) {
          EXPECT_EQ(f.Saved.front(), "/d/a.prg");
        }
        // Only Open and OpenFile read a file, and only after the question has let them through.
        EXPECT_EQ(f.Opened.size(),
                  goesAhead && operation != TOperation::New && operation != TOperation::CanClose
                      ? 1u
                      : 0u);
        // The changed flag and the old name must survive, also when the save under /d/other.prg
        // was tried and failed. No open dialog may have appeared, which shows that the question
        // comes before the choice of a file.
        if (!goesAhead) {
          EXPECT_TRUE(f.Man.Modified());
          EXPECT_EQ(f.Man.FileName(), "/d/a.prg");
          EXPECT_EQ(f.OpenDialogs, 0);
        }
      }
    }
  }
}

// Goes through closing, a new document and opening in one run. After New the document has no name,
// but it is unchanged, so Open does not ask either.
TEST(FileMan, UnchangedDocumentIsReplacedWithoutQuestion) {
  TFileManFixture f;
  ASSERT_TRUE(f.Man.OpenFile("/d/a.prg"));
  EXPECT_TRUE(f.Man.CanClose());
  f.Man.New();
  f.OpenNames = {"/d/b.prg"};
  EXPECT_TRUE(f.Man.Open());
  EXPECT_TRUE(f.Questions.empty());
  EXPECT_EQ(f.Created, 1);
  EXPECT_EQ(f.Man.FileName(), "/d/b.prg");
}

TEST(FileMan, QuestionText) {
  struct TCase {
    const char* Name;
    std::string CheckMsg;
    bool Rename;
    std::string Expected;
  };
  // For the third row the path is cut to prog.prg, the handler turns that into [prog.prg], and the
  // result replaces %s. The dot in the folder work.v2 must not disturb the cut.
  const TCase cases[] = {
      {"without %s the text stands", "Save the changes?", false, "Save the changes?"},
      {"%s is the name without its folder", "Save %s?", false, "Save prog.prg?"},
      {"the owner changes the name", "Save %s?", true, "Save [prog.prg]?"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFileManFixture f;
    f.OpenChanged("/home/pupil/work.v2/prog.prg");
    f.Man.CheckMsg = c.CheckMsg;
    // The handler changes the name in place, and it gets the name after the folder is removed, so
    // the brackets enclose only prog.prg.
    if (c.Rename) f.Man.OnGetFileName = [](TztFileMan*, QString& name) { name = "[" + name + "]"; };
    f.Answer = TSaveAnswer::Cancel;
    EXPECT_FALSE(f.Man.CanClose());
    ASSERT_EQ(f.Questions.size(), 1u);
    EXPECT_EQ(f.Questions.front(), c.Expected);
  }
  // A manager outside the fixture shows the built-in text. It has no %s, so by default the
  // question names no file.
  TztFileMan plain;
  EXPECT_EQ(ToQString(plain.CheckMsg),
            QString::fromUtf8("Текст программы не был записан на диск. Записать?"));
}

// The default question: a warning box titled "Шагатели" with "Да", "Нет"
// and "Отмена", answered by clicking one of them.
TEST(FileMan, DefaultQuestionBox) {
  // There is no fixture here to create the application, and it must exist before any message box.
  QtTestApp();
  const struct {
    const char* Button;
    TSaveAnswer Expected;
  } cases[] = {{"Да", TSaveAnswer::Yes}, {"Нет", TSaveAnswer::No}, {"Отмена", TSaveAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    TztFileMan man;
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // AskSave blocks in the box's own event loop, so the click is queued beforehand and runs once
    // that loop is going. The captured locals stay alive because AskSave returns before they go
    // out of scope.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      icon = box->icon();
      QPushButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        buttons << button->text();
        if (button->text() == QString::fromUtf8(c.Button))
          chosen = qobject_cast<QPushButton*>(button);
      }
      ASSERT_NE(chosen, nullptr);
      // The click closes the box and ends its loop, and AskSave then returns the answer that
      // belongs to this button.
      QTest::mouseClick(chosen, Qt::LeftButton);
    });
    EXPECT_EQ(man.AskSave(nullptr, "question"), c.Expected);
    EXPECT_EQ(title, QString::fromUtf8("Шагатели"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    // The order in which the box lists its buttons is not part of the check, so the texts are
    // sorted to match the expected list, which is already in order.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QString::fromUtf8("Да"), QString::fromUtf8("Нет"),
                                    QString::fromUtf8("Отмена")}));
  }
}

// ---- saving

TEST(FileMan, SaveOfUnnamedDocumentAsksTwiceWhenCancelled) {
  // No save name is scripted, so both dialogs are cancelled. OnReadySave must not be reached, and
  // the document stays changed.
  TFileManFixture f;
  f.Man.New();
  f.Man.SetModified();
  EXPECT_FALSE(f.Man.Save());
  EXPECT_EQ(f.SaveDialogs.size(), 2u);
  EXPECT_TRUE(f.Saved.empty());
  EXPECT_TRUE(f.Man.Modified());
}

TEST(FileMan, SaveFallsBackToSaveAsWhenTheOwnerFails) {
  TFileManFixture f;
  f.OpenChanged("/d/locked.prg");
  // One refusal for /d/locked.prg; the queue is then empty, so /d/free.prg is accepted.
  f.SaveResults = {false};
  f.SaveNames = {"/d/free.prg"};
  EXPECT_TRUE(f.Man.Save());
  EXPECT_EQ(f.Saved, std::vector<QString>({"/d/locked.prg", "/d/free.prg"}));
  EXPECT_EQ(f.SaveDialogs.size(), 1u);
  EXPECT_EQ(f.Man.FileName(), "/d/free.prg");
  // The change of name is reported once, for the name that worked.
  EXPECT_EQ(f.NameChanges, std::vector<QString>({"/d/free.prg"}));
  EXPECT_FALSE(f.Man.Modified());
}

TEST(FileMan, FailedSaveAndOpenChangeNothing) {
  TFileManFixture f;
  f.OpenChanged("/d/a.prg");
  f.SaveResults = {false};
  f.SaveNames = {"/d/b.prg"};
  EXPECT_FALSE(f.Man.SaveAs());
  // Clears the flag so that OpenFile goes straight to OnReadyOpen without a question.
  f.Man.SetModified(false);
  f.OpenSucceeds = false;
  EXPECT_FALSE(f.Man.OpenFile("/d/c.prg"));
  // Neither the refused /d/b.prg nor the unreadable /d/c.prg may become the document's name.
  EXPECT_EQ(f.Man.FileName(), "/d/a.prg");
  EXPECT_TRUE(f.NameChanges.empty());
}

TEST(FileMan, SaveDialogNameAndExtension) {
  struct TCase {
    const char* Name;
    QString Current;
    QString Typed;
    QString Proposed;
    QString SavedAs;
  };
  // An extension is added only if the part after the last slash has no dot: /d/v1.0/new becomes
  // /d/v1.0/new.prg, while /d/new. stays as typed.
  const TCase cases[] = {
      {"a .prg document is proposed without it", "/d/a.prg", "/d/b", "/d/a", "/d/b.prg"},
      {"another extension is proposed as it is", "/d/a.txt", "/d/b.txt", "/d/a.txt", "/d/b.txt"},
      {"a new document proposes nothing", "", "/d/new", "", "/d/new.prg"},
      {"a dot in the folder is no extension", "", "/d/v1.0/new", "", "/d/v1.0/new.prg"},
      {"a name ending in a dot keeps it", "", "/d/new.", "", "/d/new."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFileManFixture f;
    // With an empty Current the manager keeps its first, unnamed document, so there is nothing to
    // propose.
    if (!c.Current.isEmpty()) f.OpenChanged(c.Current);
    f.SaveNames = {c.Typed};
    EXPECT_TRUE(f.Man.SaveAs());
    ASSERT_EQ(f.SaveDialogs.size(), 1u);
    const TFileManDialog& dialog = f.SaveDialogs.front();
    EXPECT_EQ(dialog.FileName, c.Proposed);
    EXPECT_EQ(dialog.Setup.DefaultSuffix, "prg");
    EXPECT_EQ(dialog.Setup.Folder, "/start");
    EXPECT_EQ(dialog.Setup.Title, "Save program");
    EXPECT_EQ(dialog.Setup.Filter, f.Man.Filter);
    EXPECT_EQ(dialog.FilterIndex, 2);
    // The owner gets the completed name, not the typed one, and the document takes the same name.
    EXPECT_EQ(f.Saved, std::vector<QString>({c.SavedAs}));
    EXPECT_EQ(f.Man.FileName(), c.SavedAs);
  }
}

TEST(FileMan, MissingEventsEndTheOperations) {
  TFileManFixture f;
  f.Man.OnReadyCreate = nullptr;
  f.Man.OnReadyOpen = nullptr;
  f.Man.OnReadySave = nullptr;
  f.Man.New();
  f.OpenNames = {"/d/a.prg"};
  EXPECT_FALSE(f.Man.Open());
  // Two names, because Save of an unnamed document can show the dialog twice. Without OnReadySave
  // neither counts as saved.
  f.SaveNames = {"/d/a.prg", "/d/a.prg"};
  EXPECT_FALSE(f.Man.Save());
  EXPECT_TRUE(f.NameChanges.empty());
}

// ---- multi-file mode

struct TMultiFixture : TFileManFixture {
  // Built after the base fixture, whose constructor creates the application that a widget needs,
  // and destroyed before it. So the manager outlives its tab bar in each of these tests.
  std::unique_ptr<QTabBar> Tabs = std::make_unique<QTabBar>();
  int Changing = 0;
  int Change = 0;
  // Counts the tab bar's currentChanged signals. It must stay 0 while the manager itself adds or
  // switches tabs.
  int UserSwitches = 0;

  TMultiFixture() {
    Man.MultiFile = true;
    Man.SetTabControl(Tabs.get());
    Man.OnTabChanging = [this](TztFileMan*) { ++Changing; };
    Man.OnTabChange = [this](TztFileMan*) { ++Change; };
    QObject::connect(Tabs.get(), &QTabBar::currentChanged, [this] { ++UserSwitches; });
  }

  QStringList Captions() const {
    QStringList captions;
    for (int i = 0; i < Tabs->count(); ++i) captions << Tabs->tabText(i);
    return captions;
  }
};

TEST(FileManMultiFile, UntouchedEmptyTabIsReplaced) {
  TMultiFixture f;
  f.Man.New();
  EXPECT_EQ(f.Captions(), QStringList({""}));
  EXPECT_EQ(f.Change, 1);
  // The tab made by New is empty and unchanged, so the file takes its place. No tab is left, hence
  // OnTabChanging stays at 0.
  ASSERT_TRUE(f.Man.OpenFile("/d/a.prg"));
  EXPECT_EQ(f.Captions(), QStringList({"a.prg"}));
  EXPECT_EQ(f.Changing, 0);
  ASSERT_EQ(f.Man.DocumentCount(), 1);
  EXPECT_EQ(f.Man.Document(0).FileName, "/d/a.prg");
  // The handler supplied only "text of /d/a.prg"; the stored data carries a "0" in front of it.
  EXPECT_EQ(f.Man.Document(0).Data, QByteArray("0text of /d/a.prg"));
  EXPECT_EQ(f.UserSwitches, 0);
}

TEST(FileManMultiFile, DocumentsGetTabsAndAnOpenFileOnlySwitches) {
  TMultiFixture f;
  ASSERT_TRUE(f.Man.OpenFile("/d/a.prg"));
  // The change raises no question when b.prg opens, because a.prg keeps its tab and nothing is
  // lost.
  f.Man.SetModified();
  ASSERT_TRUE(f.Man.OpenFile("/d/b.prg"));
  EXPECT_TRUE(f.Questions.empty());
  EXPECT_EQ(f.Changing, 1);
  EXPECT_EQ(f.Captions(), QStringList({"a.prg", "b.prg"}));
  EXPECT_EQ(f.Tabs->currentIndex(), 1);

  f.Opened.clear();
  // False although a.prg becomes current: the file was already open, so it was not read again and
  // only the tab was switched.
  EXPECT_FALSE(f.Man.OpenFile("/d/a.prg"));
  EXPECT_TRUE(f.Opened.empty());
  EXPECT_EQ(f.Tabs->currentIndex(), 0);
  EXPECT_EQ(f.Change, 1);
  // Now a.prg is already current, so there is no switch and OnTabChange is not raised a second
  // time.
  EXPECT_FALSE(f.Man.OpenFile("/d/a.prg"));
  EXPECT_EQ(f.Change, 1);
  EXPECT_EQ(f.Man.DocumentCount(), 2);

  f.Man.New();
  EXPECT_EQ(f.Changing, 2);
  EXPECT_EQ(f.Captions(), QStringList({"a.prg", "b.prg", ""}));
  // The typed /d/c is completed to /d/c.prg, and the empty caption becomes the new name without
  // its folder.
  f.SaveNames = {"/d/c"};
  ASSERT_TRUE(f.Man.Save());
  EXPECT_EQ(f.Captions(), QStringList({"a.prg", "b.prg", "c.prg"}));
  EXPECT_EQ(f.Man.Document(2).FileName, "/d/c.prg");
  EXPECT_EQ(f.UserSwitches, 0);
}

TEST(FileManMultiFile, QuestionNamesTheTabOfAnUnnamedDocument) {
  TMultiFixture f;
  // The name set here becomes the caption of a document that has no file yet, and the question
  // falls back on it.
  f.Man.OnReadyCreate = [](TztFileMan*, QString& name) { name = "Program1"; };
  f.Man.CheckMsg = "Save %s?";
  f.Man.New();
  f.Man.SetModified();
  f.Answer = TSaveAnswer::No;
  EXPECT_TRUE(f.Man.CanClose());
  ASSERT_EQ(f.Questions.size(), 1u);
  EXPECT_EQ(f.Questions.front(), "Save Program1?");
}

TEST(FileManMultiFile, DestroyedTabBarEndsMultiFileMode) {
  TMultiFixture f;
  ASSERT_TRUE(f.Man.OpenFile("/d/a.prg"));
  // Deletes the tab bar while the manager still refers to it; the manager must drop the reference.
  f.Tabs.reset();
  EXPECT_EQ(f.Man.TabControl(), nullptr);
  // MultiFile is still set from the fixture, so the mode also depends on having a tab bar.
  EXPECT_FALSE(f.Man.IsMultiFile());
  f.Man.SetModified();
  f.Answer = TSaveAnswer::Cancel;
  // Without tabs the changed a.prg would be replaced, so the question returns, and Cancel refuses
  // the opening.
  EXPECT_FALSE(f.Man.OpenFile("/d/b.prg"));
  EXPECT_EQ(f.Questions.size(), 1u);
}

}  // namespace

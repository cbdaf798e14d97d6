// The small controls: TztEdit's alignment and hidden caret, TztURLLabel's
// addresses opened by real clicks through an injected opener, and
// TBrowseFolder's name checks, folder creation, file list, status texts and
// OK button, its create button driven through the name box and the error box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor/Bff.h"
#include "editor/ztEdit.h"
#include "editor/ztURLLabel.h"
#include "platform/gui/QtText.h"
#include "tests/editor/QtTestApp.h"

namespace {

// Runs answer on the next modal window of type T once it is up.
template <typename T>
void AnswerNext(std::function<void(T*)> answer) {
  // A modal window blocks the code that opens it, so the answer must be queued beforehand. The
  // timer then fires inside the window's own event loop. Callbacks that capture a test's locals by
  // reference must run before that test returns.
  QTimer::singleShot(20, [answer] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    // No modal window is up yet, or the active one is of another type, so the wait is queued again
    // for another 20 ms.
    if (!window) return AnswerNext<T>(answer);
    answer(window);
  });
}

// ---- TztEdit

TEST(ztEdit, Alignment) {
  QtTestApp();
  struct TCase {
    TAlignment Alignment;
    Qt::Alignment Qt;
  };
  const TCase cases[] = {
      {TAlignment::taLeftJustify, Qt::AlignLeft},
      {TAlignment::taRightJustify, Qt::AlignRight},
      {TAlignment::taCenter, Qt::AlignHCenter},
  };
  TztEdit edit;
  edit.resize(200, 24);
  edit.setText("12");
  for (const TCase& c : cases) {
    edit.SetAlignment(c.Alignment);
    EXPECT_EQ(edit.Alignment(), c.Alignment);
    // The mask removes the vertical part of the alignment, which is not under test.
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, c.Qt);
  }
  edit.SetAlignment(TAlignment::taRightJustify);
  const QImage image = edit.grab().toImage();
  int leftmostInk = image.width();
  // Looks for the leftmost dark pixel. The top and bottom four rows are skipped so that the
  // frame's horizontal edges are not taken for text.
  for (int x = 0; x < image.width(); ++x)
    for (int y = 4; y < image.height() - 4; ++y)
      if (qGray(image.pixel(x, y)) < 100) leftmostInk = std::min(leftmostInk, x);
  // A right-aligned "12" in a field 200 wide has to start in the last quarter; left or centred
  // text would begin well before 150.
  EXPECT_GT(leftmostInk, 150);
}

// Records the keys that reach it.
class TKeySink : public QWidget {
 public:
  std::vector<int> Keys;

 protected:
  // Qt passes a key that the focused child ignores on to its parent. Recording it here shows which
  // keys the edit let through.
  void keyPressEvent(QKeyEvent* event) override { Keys.push_back(event->key()); }
};

TEST(ztEdit, HiddenCaretTakesUpAndDownAndDrawsNoCaret) {
  QtTestApp();
  TKeySink owner;
  auto* edit = new TztEdit(&owner);
  edit->resize(120, 24);
  edit->setText("abc");
  owner.resize(140, 30);
  owner.show();
  owner.activateWindow();
  // Without an active window the edit would not get the keyboard focus, and the picture with a
  // caret would show none.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  edit->setFocus();
  edit->setCursorPosition(1);
  const QImage withCaret = edit->grab().toImage();

  edit->SetHideCaret(true);
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Down);
  // With the caret hidden the edit consumes Up and Down itself: the owner sees neither, and the
  // caret position and text stay as they were.
  EXPECT_TRUE(owner.Keys.empty());
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_EQ(edit->text(), QString("abc"));
  const QImage withoutCaret = edit->grab().toImage();
  EXPECT_NE(withCaret, withoutCaret);
  // Moving the caret away and back makes the edit update its caret, which must not bring it back
  // into view. Ending at position 1 makes the picture comparable with the earlier one.
  edit->setCursorPosition(3);
  edit->setCursorPosition(1);
  EXPECT_EQ(edit->grab().toImage(), withoutCaret);

  edit->SetHideCaret(false);
  QTest::keyClick(edit, Qt::Key_Up);
  // Once the caret is shown again, Up passes through to the owner. The list holds this one key, so
  // the two earlier presses were not merely delayed.
  EXPECT_EQ(owner.Keys, std::vector<int>{Qt::Key_Up});
}

// ---- TztURLLabel

TEST(ztURLLabel, Addresses) {
  struct TCase {
    const char* Caption;
    TInternetProtocol Protocol;
    const char* Address;
  };
  const TCase cases[] = {
      {"me@example.org", TInternetProtocol::ipMail, "mailto:me@example.org"},
      {"mailto:me@example.org", TInternetProtocol::ipMail, "mailto:me@example.org"},
      {"example.org", TInternetProtocol::ipWWW, "http://example.org"},
      {"http://example.org", TInternetProtocol::ipWWW, "http://example.org"},
      {"https://example.org", TInternetProtocol::ipWWW, "https://example.org"},
      {"ftp.example.org", TInternetProtocol::ipFTP, "ftp://ftp.example.org"},
      {"ftp://ftp.example.org", TInternetProtocol::ipFTP, "ftp://ftp.example.org"},
      {"/tmp/a.txt", TInternetProtocol::ipFILE, "file:/tmp/a.txt"},
      {"file:/tmp/a.txt", TInternetProtocol::ipFILE, "file:/tmp/a.txt"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TztURLLabel::AddressOf(c.Caption, c.Protocol), QString(c.Address)) << c.Caption;
}

TEST(ztURLLabel, ClickOpensWhenEnabled) {
  QtTestApp();
  TztURLLabel label;
  EXPECT_EQ(label.Protocol(), TInternetProtocol::ipWWW);
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
  std::vector<QUrl> opened;
  // The injected opener collects the addresses, so no browser or mail program is started by the
  // test.
  label.SetOpener([&opened](const QUrl& url) { opened.push_back(url); });
  label.setText("example.org/robot");
  label.resize(150, 20);
  label.show();
  QTest::mouseClick(&label, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("http://example.org/robot"));
  // The address is worked out from the protocol and text in force at the click, so changing both
  // on the same label turns the second click into a mailto address.
  label.SetProtocol(TInternetProtocol::ipMail);
  label.setText("robot@example.org");
  QTest::mouseClick(&label, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], QUrl("mailto:robot@example.org"));
  label.setEnabled(false);
  QTest::mouseClick(&label, Qt::LeftButton);
  QTest::mouseClick(&label, Qt::RightButton);
  EXPECT_EQ(opened.size(), 2u);
}

// ---- TBrowseFolder

std::string Cp(const char* utf8) {
  // Expected texts are written in UTF-8 here and converted to the single-byte form in which the
  // checked functions return their messages.
  return FromQString(QString::fromUtf8(utf8));
}

TEST(BrowseFolder, FolderNameChecks) {
  // The "p" inside the fourth word is a Latin letter in the message as well. Retyping it as the
  // Cyrillic look-alike would make these comparisons fail.
  const std::string badChars = Cp("Имя папки не должно содеpжать символов: \\ / : * ? \" < > |");
  struct TCase {
    const char* Name;
    std::string Message;
  };
  const TCase cases[] = {
      {"", Cp("Неверное имя папки ")},
      {".hidden", Cp("Неверное имя папки .hidden")},
      {"..", Cp("Неверное имя папки ..")},
      {"a\\b", badChars},
      {"a/b", badChars},
      {"a:b", badChars},
      {"a*", badChars},
      {"a?", badChars},
      {"a\"b", badChars},
      {"<a", badChars},
      {"a>", badChars},
      {"a|b", badChars},
      {"programs", ""},
      {"my.files", ""},
      {"\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB", ""},
  };
  // An empty result means the name is accepted. A bad first dot or an empty name is reported with
  // the name appended, which for the empty one leaves a trailing blank, while a forbidden
  // character gives one fixed text.
  for (const TCase& c : cases) EXPECT_EQ(CheckFolderName(c.Name), c.Message) << c.Name;
  // The message keeps its Latin "p".
  EXPECT_NE(badChars.find("\xF1\xEE\xE4\xE5p\xE6"), std::string::npos);
}

TEST(BrowseFolder, CreateFolder) {
  QTemporaryDir temp;
  QString made;
  EXPECT_EQ(CreateFolder(temp.path(), "new", &made), "");
  EXPECT_EQ(made, temp.path() + "/new");
  EXPECT_TRUE(QDir(made).exists());
  // The same call again must report the existing folder instead of quietly succeeding.
  EXPECT_EQ(CreateFolder(temp.path(), "new", &made),
            Cp("Папка ") + FromQString(temp.path()) + Cp("/new уже существует."));
  // Only the last level is created; a missing parent is an error and is not made on the way.
  EXPECT_EQ(CreateFolder(temp.path() + "/missing", "x", &made),
            Cp("Не удалось создать папку ") + FromQString(temp.path()) + "/missing/x");
  // The name check applies here too. Comparing 8 bytes is enough to recognise its message, and
  // that is exactly the length of the expected beginning, at one byte per letter.
  EXPECT_EQ(CreateFolder(temp.path(), "a:b", &made).substr(0, 8), Cp("Имя папк"));
}

// A folder with two programs, a text and an empty subfolder.
struct TFolderFixture {
  // QTemporaryDir deletes the folder and its contents when the fixture goes out of scope,
  // including folders that a test creates inside it.
  QTemporaryDir Temp;
  QString Empty;
  TFolderFixture() {
    // The tests using this fixture build widgets right after it, and Qt needs the application
    // object to exist first.
    QtTestApp();
    for (const char* name : {"a.prg", "B.PRG", "notes.txt"}) {
      QFile file(Temp.filePath(name));
      // Opening for writing is enough to create an empty file, since only the names matter; the
      // QFile closes itself at the end of each round.
      file.open(QIODevice::WriteOnly);
    }
    QDir(Temp.path()).mkdir("empty");
    Empty = Temp.filePath("empty");
  }
};

QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

TEST(BrowseFolder, FileListStatusAndOk) {
  TFolderFixture fixture;
  TBrowseFolder browse;
  EXPECT_EQ(browse.FilesName, Cp("Файлы"));
  EXPECT_EQ(browse.CreateBtnName, Cp("Создать..."));
  // Patterns are separated by semicolons and a file needs to match just one. Matching ignores
  // case, so "B.PRG" is listed too.
  browse.FileMask = "*.prg;*.none";
  std::vector<std::string> asked;
  browse.GetStatus = [&asked](int& enable, const std::string& path) {
    asked.push_back(path);
    // The flag arrives as 1, so a callback that does not touch it leaves OK enabled; refusing a
    // folder takes an explicit 0.
    EXPECT_EQ(enable, 1);
    return std::string("ready");
  };
  TBrowseFolderDlg dialog(browse, "Choose");
  EXPECT_EQ(dialog.OkButton()->text(), QString("OK"));
  EXPECT_EQ(dialog.CancelButton()->text(), QString("Отмена"));
  dialog.SelectFolder(fixture.Temp.path());
  EXPECT_EQ(dialog.PathLine()->text(), fixture.Temp.path());
  EXPECT_EQ(Items(dialog.FileList()), (QStringList{"a.prg", "B.PRG"}));
  EXPECT_EQ(dialog.StatusLine()->text(), QString("ready"));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  // Exactly one call is expected, for the selected folder, so building the dialog must not ask
  // about any folder by itself.
  EXPECT_EQ(asked, std::vector<std::string>{FromQString(fixture.Temp.path())});

  dialog.SelectFolder(fixture.Empty);
  EXPECT_TRUE(Items(dialog.FileList()).isEmpty());
  // With no matching file the dialog shows its own text and blocks OK, but a folder can still be
  // created there.
  EXPECT_EQ(dialog.StatusLine()->text(), QString("В этой папке нет нужных файлов."));
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  EXPECT_TRUE(dialog.CreateButton()->isEnabled());

  // The dialog is already open, so it must read the callback and the mask from browse at each
  // selection and not keep copies from its construction. For the same reason browse has to outlive
  // the dialog.
  browse.GetStatus = [](int& enable, const std::string&) {
    enable = 0;
    return std::string("refused");
  };
  dialog.SelectFolder(fixture.Temp.path());
  EXPECT_EQ(dialog.StatusLine()->text(), QString("refused"));
  EXPECT_FALSE(dialog.OkButton()->isEnabled());

  browse.GetStatus = nullptr;
  // With the mask "*.*" an empty folder is a valid choice: no warning appears and OK stays
  // enabled.
  browse.FileMask = "*.*";
  dialog.SelectFolder(fixture.Empty);
  EXPECT_TRUE(dialog.StatusLine()->text().isEmpty());
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  dialog.SelectFolder(fixture.Temp.path());
  // The order ignores case; sorting by character code would put "B.PRG" before "a.prg".
  EXPECT_EQ(Items(dialog.FileList()), (QStringList{"a.prg", "B.PRG", "notes.txt"}));
}

TEST(BrowseFolder, CreateButtonAsksAndReportsErrors) {
  TFolderFixture fixture;
  TBrowseFolder browse;
  TBrowseFolderDlg dialog(browse, "Choose");
  dialog.show();
  dialog.SelectFolder(fixture.Temp.path());

  QString title;
  QString text;
  AnswerNext<QInputDialog>([&](QInputDialog* input) {
    input->setTextValue("bad|name");
    // The answer to the error box is queued before the name is accepted, because the box opens as
    // a result of accept and then waits for a click.
    AnswerNext<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    input->accept();
  });
  // The click returns only after both windows have been closed, so title and text are already
  // filled in on the next lines.
  QTest::mouseClick(dialog.CreateButton(), Qt::LeftButton);
  EXPECT_EQ(title, QString("Ошибка при создании папки"));
  EXPECT_EQ(text, QString("Имя папки не должно содеpжать символов: \\ / : * ? \" < > |"));

  AnswerNext<QInputDialog>([](QInputDialog* input) {
    input->setTextValue("fresh");
    input->accept();
  });
  QTest::mouseClick(dialog.CreateButton(), Qt::LeftButton);
  EXPECT_TRUE(QDir(fixture.Temp.filePath("fresh")).exists());
  // Success also moves the selection: the new folder becomes the current one and the path line
  // follows.
  EXPECT_EQ(dialog.Folder(), fixture.Temp.filePath("fresh"));
  EXPECT_EQ(dialog.PathLine()->text(), fixture.Temp.filePath("fresh"));
}

TEST(BrowseFolder, ExecuteGivesTheChosenFolderOrNothing) {
  TFolderFixture fixture;
  TBrowseFolder browse;
  // Queued first because Execute blocks until the dialog closes; the click then comes from inside
  // that wait.
  AnswerNext<TBrowseFolderDlg>(
      [](TBrowseFolderDlg* dialog) { QTest::mouseClick(dialog->OkButton(), Qt::LeftButton); });
  // The second argument is the folder selected at the start, so pressing OK at once must return
  // it, and Directory must hold it as well.
  EXPECT_EQ(browse.Execute("Choose", fixture.Empty), fixture.Empty);
  EXPECT_EQ(browse.Directory, fixture.Empty);
  AnswerNext<TBrowseFolderDlg>(
      [](TBrowseFolderDlg* dialog) { QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton); });
  // Cancel is reported by an empty string, which callers must test for before using the result as
  // a path.
  EXPECT_EQ(browse.Execute("Choose"), QString());
}

}  // namespace

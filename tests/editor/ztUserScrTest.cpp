// The console screen as the workbench configures it, driven by real key and
// mouse events while its blocking reads wait in their nested event loop.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor/EditorConfig.h"
#include "editor/MemoErrors.h"
#include "editor/ztUserScr.h"
#include "platform/Cp1251.h"
#include "tests/editor/KeySteps.h"
#include "tests/editor/QtTestApp.h"

namespace {

using TText = std::vector<std::string>;

// Each read blocks inside an event loop of its own, so a test queues its key presses or its stop
// before it calls the read, and the queued step runs once that loop turns. The tests then look at
// the returned value, the lines and their styles, and the input mode. A read whose steps neither
// press Enter, set the stop flag nor destroy the screen would wait forever.
class UserScreen : public testing::Test {
 protected:
  // Runs before the first fixture object is built, because the fixture has widget members and Qt
  // needs its application object before any widget.
  static void SetUpTestSuite() { QtTestApp(); }

  UserScreen() {
    ConfigureConsoleScreen(*screen);
    window.resize(420, 240);
    screen->setGeometry(0, 0, 420, 200);
    other->setGeometry(0, 205, 420, 30);
    window.show();
    window.activateWindow();
    // An EXPECT, since a fatal ASSERT cannot be used in a constructor. The window has to be active
    // for the focus checks to mean anything.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  TText Text() const { return screen->Lines().Strings(); }

  // Presses the keys on the screen.
  void Press(const std::vector<TStep>& steps) { PressSteps(*screen, steps); }

  // Runs the read while the steps are pressed from inside its event loop;
  // then (unless the steps end the read) Enter is pressed.
  template <typename TRead>
  bool Read(TRead read, const std::vector<TStep>& steps, bool pressEnter = true) {
    // A zero timer fires only when an event loop runs, which here is the one inside read(), so the
    // input mode must already be set. The steps are copied into the lambda, and with the screen as
    // context the timer is dropped if the screen goes first.
    QTimer::singleShot(0, screen, [this, steps, pressEnter] {
      EXPECT_NE(screen->InputMode(), TInputMode::None);
      Press(steps);
      if (pressEnter) Press({K(Qt::Key_Return)});
    });
    return read();
  }
  bool ReadInteger(const std::vector<TStep>& steps, int& value) {
    // Capturing by reference is enough: Read calls the lambda before it returns, so value outlives
    // it.
    return Read([&] { return screen->ReadInteger(value, stop); }, steps);
  }
  bool ReadReal(const std::vector<TStep>& steps, double& value) {
    return Read([&] { return screen->ReadReal(value, stop); }, steps);
  }
  bool ReadString(const std::vector<TStep>& steps, std::string& value) {
    return Read([&] { return screen->ReadString(value, stop); }, steps);
  }

  // Declared first because the two widgets below take its address as their parent. It also deletes
  // them, so the raw pointers need no delete.
  QWidget window;
  TztUserScreen* screen = new TztUserScreen(&window);
  QLineEdit* other = new QLineEdit(&window);
  // Handed to each read by reference and set from inside the read's event loop. A read clears it
  // on starting, so setting it before the call has no effect.
  std::atomic<bool> stop = false;
};

// Line indexes count from 0. The first AddLine takes over the blank line of the empty screen
// instead of going below it, while a later empty string does add a line. Plain output has style 0.
TEST_F(UserScreen, TheFirstLineFillsTheEmptyScreenAndLaterLinesFollow) {
  screen->AddLine("first");
  EXPECT_EQ(Text(), (TText{"first"}));
  screen->AddLine("second");
  screen->AppendToLine(1, " and more");
  EXPECT_EQ(Text(), (TText{"first", "second and more"}));
  EXPECT_EQ(screen->CaretLine(), 1);
  screen->AddLine("");
  EXPECT_EQ(Text(), (TText{"first", "second and more", ""}));
  for (int line = 0; line < 3; ++line) EXPECT_EQ(screen->GetLineStyle(line), 0);
}

TEST_F(UserScreen, AppendingOutsideTheLinesRaisesAListErrorNamingTheIndex) {
  screen->AddLine("only");
  // With one line the only valid index is 0, so -1 and 1 are its nearest neighbours on both sides.
  for (int index : {-1, 1}) {
    try {
      screen->AppendToLine(index, "x");
      ADD_FAILURE() << "no error for " << index;
    } catch (const EztListError& e) {
      EXPECT_EQ(std::string(e.what()), "Index " + std::to_string(index) + " is out of bounds");
    }
  }
  EXPECT_EQ(Text(), (TText{"only"}));
}

struct TIntegerRead {
  std::vector<TStep> Steps;
  bool Ok;
  // What the read leaves in the variable, on failure too: then it is kBadIntegerInput and not the
  // earlier value.
  int Value;
  const char* Line;  // the input line as the screen shows it
};

class IntegerReads : public UserScreen, public testing::WithParamInterface<TIntegerRead> {};

TEST_P(IntegerReads, FilterAndConvertTheTypedLine) {
  const TIntegerRead& c = GetParam();
  // None of the converted numbers in the table is -1, so a read that stored nothing would show up.
  int value = -1;
  EXPECT_EQ(ReadInteger(c.Steps, value), c.Ok);
  EXPECT_EQ(value, c.Value);
  EXPECT_EQ(Text(), TText{cp1251::FromUtf8(c.Line)});
  // Typed input carries the user style, which is how it differs from output. After the read,
  // failed or not, the mode is None again and the caret is hidden.
  EXPECT_EQ(screen->GetLineStyle(0), screen->UserStyleIndex());
  EXPECT_EQ(screen->InputMode(), TInputMode::None);
  EXPECT_TRUE(screen->HiddenCaret());
}

// The filter looks at single characters and the conversion at the whole line. In "1-2" the minus
// comes after a digit and is dropped, giving 12. The eleven digits of 99999999999 all pass the
// filter, but the number exceeds 2147483647, so the read fails and the line stays on the screen as
// typed.
INSTANTIATE_TEST_SUITE_P(
    Keys, IntegerReads,
    testing::Values(
        TIntegerRead{{T("-12")}, true, -12, "-12"},
        // A sign only at the start; letters are dropped as typed.
        TIntegerRead{{T("1-2")}, true, 12, "12"}, TIntegerRead{{T("4ы2x")}, true, 42, "42"},
        // The keys that would leave the input line are dropped.
        TIntegerRead{{T("12"), K(Qt::Key_Left), K(Qt::Key_Home), T("3"), K(Qt::Key_Up),
                      K(Qt::Key_End), T("4")},
                     true,
                     1234,
                     "1234"},
        // Backspace at the start deletes nothing but lets a sign in.
        TIntegerRead{{T("5"), K(Qt::Key_Backspace), K(Qt::Key_Backspace), T("-7")}, true, -7, "-7"},
        TIntegerRead{{}, false, kBadIntegerInput, ""},
        TIntegerRead{{T("99999999999")}, false, kBadIntegerInput, "99999999999"}));

TEST_F(UserScreen, PastedTextIsNotFilteredAndFailsToConvert) {
  QGuiApplication::clipboard()->setText("12ab");
  int value = 0;
  // Shift+Insert pastes. The letters that the filter would drop one by one when typed arrive with
  // the text, so the conversion of "12ab" fails.
  EXPECT_FALSE(ReadInteger({K(Qt::Key_Insert, Qt::ShiftModifier)}, value));
  EXPECT_EQ(value, kBadIntegerInput);
  EXPECT_EQ(Text(), (TText{"12ab"}));
}

TEST_F(UserScreen, RealReadsTakeOneSeparator) {
  double value = 0;
  // Only the first point is kept: the second one and the one after the 5 are dropped, leaving
  // "3.5".
  EXPECT_TRUE(ReadReal({T("3..5.")}, value));
  EXPECT_DOUBLE_EQ(value, 3.5);
  // The next read uses this empty last line and does not start another, hence two lines at the end
  // and not three.
  screen->AddLine("");
  // Deleting the separator makes room for a new one: "-2." becomes "-2", and ".25" then completes
  // -2.25.
  EXPECT_TRUE(ReadReal({T("-2."), K(Qt::Key_Backspace), T(".25")}, value));
  EXPECT_DOUBLE_EQ(value, -2.25);
  EXPECT_EQ(Text(), (TText{"3.5", "-2.25"}));
}

TEST_F(UserScreen, StringReadsKeepBlanksAndExpandTabs) {
  std::string value;
  EXPECT_TRUE(ReadString({T(" a b"), K(Qt::Key_Tab), T("c  ")}, value));
  // The tab typed after four characters comes out as four blanks. The leading blank and the two
  // trailing ones are part of the value.
  EXPECT_EQ(value, " a b    c  ");
}

TEST_F(UserScreen, InputStartsOnANewLineBelowUnfinishedOutput) {
  screen->AddLine("");
  screen->AppendToLine(0, cp1251::FromUtf8("Сколько? "));
  int value = 0;
  EXPECT_TRUE(ReadInteger({T("3")}, value));
  // The prompt loses its trailing blank once input starts below it.
  EXPECT_EQ(Text(), (TText{cp1251::FromUtf8("Сколько?"), "3"}));
  EXPECT_EQ(screen->GetLineStyle(0), 0);
  EXPECT_EQ(screen->GetLineStyle(1), screen->UserStyleIndex());
  // Output after the input goes below it; appended to the input line it
  // takes that line's style.
  screen->AddLine("");
  screen->AppendToLine(2, "next");
  EXPECT_EQ(Text(), (TText{cp1251::FromUtf8("Сколько?"), "3", "next"}));
  EXPECT_EQ(screen->GetLineStyle(2), 0);
}

TEST_F(UserScreen, AStopEndsTheReadWithTheStopValues) {
  // Only queues the change. The flag is set inside the read's loop, after the read has cleared it.
  // It has to be called again before each read, as one call gives one stop.
  auto stopSoon = [this] { QTimer::singleShot(0, screen, [this] { stop = true; }); };
  int integer = -1;
  double real = -1;
  // The starting values differ from the stop values 0, 0.0 and "", so each check proves that the
  // read wrote its result.
  std::string text = "old";
  stopSoon();
  EXPECT_FALSE(screen->ReadInteger(integer, stop));
  EXPECT_EQ(integer, 0);
  stopSoon();
  EXPECT_FALSE(screen->ReadReal(real, stop));
  EXPECT_EQ(real, 0.0);
  stopSoon();
  EXPECT_FALSE(screen->ReadString(text, stop));
  EXPECT_EQ(text, "");
  EXPECT_EQ(screen->InputMode(), TInputMode::None);
  EXPECT_TRUE(screen->HiddenCaret());
}

TEST_F(UserScreen, AStoppedReadLeavesThePartlyTypedLineAndTheNextReadClearsTheFlag) {
  std::string text;
  // No Enter is sent, so only the flag can end this read.
  QTimer::singleShot(0, screen, [this] {
    Press({T("part")});
    stop = true;
  });
  EXPECT_FALSE(screen->ReadString(text, stop));
  EXPECT_EQ(Text(), (TText{"part"}));
  EXPECT_EQ(screen->GetLineStyle(0), screen->UserStyleIndex());
  QTimer::singleShot(0, screen, [this] {
    // The flag was still true when the second read was called; seeing it false here shows that the
    // read itself cleared it.
    EXPECT_FALSE(stop);
    Press({T("5"), K(Qt::Key_Return)});
  });
  int value = 0;
  EXPECT_TRUE(screen->ReadInteger(value, stop));
  EXPECT_EQ(value, 5);
  EXPECT_EQ(Text(), (TText{"part", "5"}));
}

TEST_F(UserScreen, IdleScreenIgnoresKeysButSelectsWithTheMouse) {
  screen->AddLine("hello world");
  screen->setFocus();
  Press({T("x"), K(Qt::Key_Backspace), K(Qt::Key_Return), K(Qt::Key_Delete)});
  EXPECT_EQ(Text(), (TText{"hello world"}));
  const QRect text = screen->TextRect();
  // One pixel into the first character and three down into the first row, so that five character
  // widths to the right select the five letters of "hello".
  const QPoint start(text.left() + 1, text.top() + 3);
  const QPoint end(start.x() + 5 * screen->CharWidth(), start.y());
  QTest::mousePress(screen, Qt::LeftButton, {}, start);
  QTest::mouseMove(screen, end);
  QTest::mouseRelease(screen, Qt::LeftButton, {}, end);
  EXPECT_EQ(screen->SelText(), "hello");
}

// A selection made while idle stays in the output: a paste into the input
// line does not replace it.
TEST_F(UserScreen, AReadIgnoresTheMouseAndASelectionLeftFromBefore) {
  screen->AddLine("output line");
  screen->AddLine("");
  screen->SetSelection({0, 0}, {6, 0});
  QGuiApplication::clipboard()->setText("zz");
  const QRect text = screen->TextRect();
  const QPoint onOutput(text.left() + 2 * screen->CharWidth(), text.top() + 3);
  std::string value;
  QTimer::singleShot(0, screen, [&] {
    // If the click were heeded the caret would go to column 2 of the output, and the paste would
    // land there. Ignored, it leaves "zz" and "abc" less its last letter on the input line:
    // "zzab".
    QTest::mouseClick(screen, Qt::LeftButton, {}, onOutput);
    Press(
        {K(Qt::Key_Insert, Qt::ShiftModifier), T("abc"), K(Qt::Key_Backspace), K(Qt::Key_Return)});
  });
  EXPECT_TRUE(screen->ReadString(value, stop));
  EXPECT_EQ(value, "zzab");
  EXPECT_EQ(Text(), (TText{"output line", "zzab"}));
}

TEST_F(UserScreen, AWaitingReadTakesTheKeyboardBack) {
  int value = 0;
  QTimer::singleShot(0, screen, [&] {
    EXPECT_TRUE(screen->hasFocus());
    other->setFocus();
    EXPECT_FALSE(screen->hasFocus());
    // qWaitFor handles events while it checks, so the focus may return a little later and not at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->hasFocus(); }, 5000));
    Press({T("8"), K(Qt::Key_Return)});
  });
  EXPECT_TRUE(screen->ReadInteger(value, stop));
  EXPECT_EQ(value, 8);
}

// A screen destroyed while its read waits (its window closed) ends the read.
TEST_F(UserScreen, AScreenDestroyedDuringAReadEndsIt) {
  auto* doomed = new TztUserScreen(&window);
  std::string value = "old";
  // The window is the timer's context, so the deletion does not destroy the receiver of the call
  // that is running. ReadString is still on the stack of the deleted screen and must return
  // without using its members; value belongs to the caller and can still be cleared.
  QTimer::singleShot(0, &window, [doomed] { delete doomed; });
  EXPECT_FALSE(doomed->ReadString(value, stop));
  EXPECT_EQ(value, "");
}

// Whether the row of a console line holds dark ink (text), whatever its glyphs.
bool RowHasInk(const QImage& image, const TztUserScreen& screen, int line) {
  const QRect text = screen.TextRect();
  const int top = text.top() + (line - screen.TopLine()) * screen.LineHeight();
  for (int y = top; y < top + screen.LineHeight(); ++y)
    for (int x = text.left(); x <= text.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

// The console with output, an answered input and an input being typed: each
// on its own line (the second prompt's input below it), nothing below them.
// The picture is kept for a look by eye.
TEST_F(UserScreen, SnapshotShowsOutputAndInputOnTheirLines) {
  screen->AddLine(cp1251::FromUtf8("Программа складывает числа."));
  screen->AddLine("");
  screen->AppendToLine(1, cp1251::FromUtf8("Первое число: "));
  int value = 0;
  EXPECT_TRUE(ReadInteger({T("17")}, value));
  screen->AddLine("");
  screen->AppendToLine(3, cp1251::FromUtf8("Второе число: "));
  // The Read helper does not fit here, as the picture has to be taken between the typing and the
  // Enter.
  QTimer::singleShot(0, screen, [&] {
    Press({T("-25")});
    QApplication::processEvents();
    const QImage image = screen->grab().toImage();
    for (int line = 0; line <= 4; ++line) EXPECT_TRUE(RowHasInk(image, *screen, line)) << line;
    EXPECT_FALSE(RowHasInk(image, *screen, 5));
    EXPECT_FALSE(RowHasInk(image, *screen, 6));
    // The picture is written only when the variable is set; the pixel checks above do not depend
    // on it. mkpath also succeeds when the folder is already there.
    if (qEnvironmentVariableIsSet("ROBOT_BINARY_DIR")) {
      const QString folder = qEnvironmentVariable("ROBOT_BINARY_DIR") + "/snapshots";
      QDir().mkpath(folder);
      EXPECT_TRUE(window.grab().toImage().save(folder + "/console.png"));
    }
    Press({K(Qt::Key_Return)});
  });
  EXPECT_TRUE(screen->ReadInteger(value, stop));
}

}  // namespace

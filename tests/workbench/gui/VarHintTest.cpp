// The value hint: the word under the mouse, the hint window's size, place and
// painting, and the request a resting mouse leaves for the run host.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "editor/ztMemo.h"
#include "platform/gui/QtText.h"
#include "workbench/VarHint.h"

namespace {

// Windows-1251 text of a UTF-8 literal.
std::string Cp(const char* utf8) {
  return FromQString(QString::fromUtf8(utf8));
}

TEST(HintWordAt, FindsTheWordAroundTheColumn) {
  const std::string cyrillic = Cp("x := сумма_2.а + 1");
  const struct {
    std::string Line;
    int Column;
    std::string Word;
  } cases[] = {
      {"a[i]", 0, "a"},
      {"a[i]", 2, "i"},
      {"a[i]", 1, ""},
      {"a[i]", 3, ""},
      {"a[i]", 4, ""},
      {"a[i]", 40, ""},
      {"a[i]", -1, ""},
      {"", 0, ""},
      {cyrillic, 5, Cp("сумма_2.а")},
      {cyrillic, 13, Cp("сумма_2.а")},
      {cyrillic, 2, ":"},
      {"if x&y|z!w:v#q$r then", 3, "x&y|z!w:v#q$r"},
      {"a\tb\x7f"
       "c",
       0,
       "a\tb\x7f"
       "c"},
      {"  total  ", 4, "total"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HintWordAt(c.Line, c.Column), c.Word) << c.Line << " at " << c.Column;
}

TEST(HintWordAt, EachOfTheTwentyDelimitersEndsAWord) {
  const std::string delimiters = " \"%'()*+,-/;<=>[]^{}";
  for (const char d : delimiters) {
    const std::string line = std::string("ab") + d + "cd";
    EXPECT_EQ(HintWordAt(line, 1), "ab") << d;
    EXPECT_EQ(HintWordAt(line, 2), "") << d;
    EXPECT_EQ(HintWordAt(line, 3), "cd") << d;
  }
  for (int code = 1; code < 256; ++code) {
    const char c = static_cast<char>(code);
    if (delimiters.find(c) != std::string::npos) continue;
    const std::string line = std::string("a") + c + "b";
    EXPECT_EQ(HintWordAt(line, 1), line) << code;
  }
}

// A hint window over a plain widget standing in for the editor.
struct THintFixture : ::testing::Test {
  QWidget Editor;
  TVarHintForm Hint{&Editor};

  int LineHeight() const { return QFontMetrics(Hint.font()).height(); }
};

TEST_F(THintFixture, HeightFollowsTheWrappedTextAndTheTopStaysBelow30) {
  const std::string one = "x = 1";
  Hint.ShowHint(one, {200, 300});
  EXPECT_TRUE(Hint.isVisible());
  EXPECT_EQ(Hint.Text(), one);
  const int oneLine = Hint.height();
  EXPECT_EQ(Hint.width(), 154);
  EXPECT_NEAR(oneLine, LineHeight() + 6, 1);
  EXPECT_EQ(Hint.geometry().topLeft(), QPoint(200, 300 - oneLine));

  const std::string two = Cp("Целая переменная\r\nx = 1");
  Hint.ShowHint(two, {200, 300});
  EXPECT_EQ(Hint.Text(), two);
  EXPECT_NEAR(Hint.height() - oneLine, LineHeight(), 1);

  // Wrapped between words, and inside a word longer than a line.
  std::string numbers = "a = {1";
  for (int i = 2; i <= 30; ++i) numbers += " " + std::to_string(i);
  Hint.ShowHint(numbers + "}", {200, 300});
  EXPECT_GE(Hint.height() - oneLine, 3 * LineHeight() - 1);
  Hint.ShowHint("s = '" + std::string(60, 'w') + "'", {200, 300});
  EXPECT_GE(Hint.height() - oneLine, 3 * LineHeight() - 1);

  Hint.ShowHint(one, {50, 40});
  EXPECT_EQ(Hint.geometry().topLeft(), QPoint(50, 30));
  Hint.ShowHint(one, {50, 30 + oneLine});
  EXPECT_EQ(Hint.geometry().topLeft(), QPoint(50, 30));
}

TEST_F(THintFixture, PaintsANavyFrameAroundYellowWithTheTextInside) {
  Hint.ShowHint(Cp("Целый массив\r\na[3] = {10 20 30}"), {200, 300});
  const QImage image = Hint.grab().toImage();
  const int w = image.width();
  const int h = image.height();
  ASSERT_EQ(QSize(w, h), Hint.size());
  for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                         QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2)})
    EXPECT_EQ(QColor(image.pixel(p)), TVarHintForm::kFrame) << p.x() << "," << p.y();
  EXPECT_EQ(QColor(image.pixel(1, 1)), TVarHintForm::kBackground);
  EXPECT_EQ(QColor(image.pixel(w - 2, h - 2)), TVarHintForm::kBackground);
  // The text lies inside the text area, and its last line reaches near its bottom.
  const QRect area = TVarHintForm::TextArea(Hint.size());
  int lowestInk = -1;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        EXPECT_TRUE(area.contains(x, y)) << x << "," << y;
        lowestInk = std::max(lowestInk, y);
      }
  EXPECT_GT(lowestInk, area.bottom() - LineHeight() / 2);
}

// The program editor with a hint requester on a run control of its own.
struct TRequesterFixture : ::testing::Test {
  TztCustomMemo Editor;
  TRunControl Control;
  TVarHintForm Hint{&Editor};
  TValueHintRequester Requester{Editor, Control, Hint};
  QTimer* HintTimer = nullptr;

  void SetUp() override {
    Editor.SetLines({"a[i] := 1;", Cp("  сумма = \"b c\";")});
    Editor.resize(400, 200);
    Editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor));
    HintTimer = Requester.findChild<QTimer*>("HintTimer");
    ASSERT_NE(HintTimer, nullptr);
    // Qt drops a move to where the pointer already is; two moves on the frame
    // make sure that the first move of a test reaches the editor.
    QTest::mouseMove(&Editor, {1, 2});
    QTest::mouseMove(&Editor, {1, 1});
  }

  // The middle of a text cell, in editor coordinates.
  QPoint CellPoint(int col, int line) const {
    const QRect text = Editor.TextRect();
    return {text.left() + col * Editor.CharWidth() + Editor.CharWidth() / 2,
            text.top() + line * Editor.LineHeight() + Editor.LineHeight() / 2};
  }

  // Moves the mouse there with a real mouse event and waits for the timer.
  void RestAt(QPoint point) {
    QSignalSpy fired(HintTimer, &QTimer::timeout);
    QTest::mouseMove(&Editor, point);
    ASSERT_TRUE(fired.wait(5000)) << "the hint timer did not fire";
  }

  bool Signalled() const { return (Control.PendingBits() & TRunControl::BitOf(reVarHint)) != 0; }
};

TEST_F(TRequesterFixture, NothingWhileNoRunIsInProgress) {
  RestAt(CellPoint(0, 0));
  EXPECT_FALSE(Signalled());
  THintRequest request;
  EXPECT_FALSE(Requester.TakeRequest(request));
}

TEST_F(TRequesterFixture, ARestingMouseStoresTheWordAndSignals) {
  Control.RunCount = 1;
  const struct {
    QPoint Point;
    std::string Word;  // empty: no request
    int Line;
  } cases[] = {
      {CellPoint(0, 0), "a", 0},
      {CellPoint(2, 0), "i", 0},
      {CellPoint(1, 0), "", 0},
      {CellPoint(5, 1), Cp("сумма"), 1},
      {CellPoint(11, 1), "b", 1},
      {CellPoint(12, 1), "", 1},
      {CellPoint(30, 0), "", 0},
      {CellPoint(3, 5), "", 5},
      {QPoint(0, CellPoint(0, 0).y()), "", 0},
  };
  for (const auto& c : cases) {
    Control.Reset(reVarHint);
    RestAt(c.Point);
    THintRequest request;
    const bool stored = Requester.TakeRequest(request);
    EXPECT_EQ(stored, !c.Word.empty()) << c.Point.x() << "," << c.Point.y();
    EXPECT_EQ(Signalled(), stored);
    if (!stored) continue;
    EXPECT_TRUE(Control.Events()[reVarHint].Wait(std::chrono::milliseconds(0)));
    EXPECT_EQ(request.Word, c.Word);
    EXPECT_EQ(request.Line, c.Line);
    EXPECT_EQ(QPoint(request.X, request.Y), Editor.mapToGlobal(c.Point));
    EXPECT_FALSE(Requester.TakeRequest(request)) << "a request is given once";
  }
}

TEST_F(TRequesterFixture, AMoveToAnotherPointHidesTheHint) {
  Control.RunCount = 1;
  QTest::mouseMove(&Editor, CellPoint(0, 0));
  Hint.ShowHint("x", Editor.mapToGlobal(CellPoint(0, 0)));
  ASSERT_TRUE(Hint.isVisible());
  QTest::mouseMove(&Editor, CellPoint(1, 1));
  EXPECT_FALSE(Hint.isVisible());
  EXPECT_TRUE(HintTimer->isActive());
}

}  // namespace

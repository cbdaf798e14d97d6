// Breakpoints set in the window's gutter and the run-speed box: a click in
// the gutter or Ctrl+F8 sets one, F9 pauses there, removing it while paused
// lets F9 run to the end, and the speed box sets the run's pace.
#include <QTest>

#include "editor/ztSyntMemo.h"
#include "editor/ztXPComboBox.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/Breakpoints.h"
#include "workbench/RunSpeedBox.h"

namespace {

// Lines:                  0           1          2                                   3
const char* const kLoop = "int s, i;\nmain {\n  for (i = 0; i < 3; i = i + 1) {\n    s = s + i;\n"
                          "  }\n}";
//                          4     5

class Breakpoints : public MainFormTest {
 protected:
  // Clicks the gutter beside a line (the text starts at the top).
  void ClickGutter(int line) {
    const QPoint at(TztCustomMemo::kFrame + Editor().GutterWidth() / 2,
                    Editor().TextRect().top() + line * Editor().LineHeight() +
                        Editor().LineHeight() / 2);
    QTest::mouseClick(&Editor(), Qt::LeftButton, {}, at);
  }
  std::vector<int> MarkedLines() {
    std::vector<int> lines;
    for (int i = 0; i < Editor().Lines().Count(); ++i)
      if (Editor().GetLineStyle(i) == Form().MarkStyles().CurrentLineStyle) lines.push_back(i);
    return lines;
  }
};

TEST_F(Breakpoints, AGutterClickSetsOneThatPausesEveryPassOfTheLoop) {
  SetProgram(kLoop);
  ClickGutter(3);
  EXPECT_EQ(Editor().FlaggedLines(), std::vector<int>{3});
  Press(Qt::Key_F9);
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(WaitForPause()) << pass;
    EXPECT_EQ(MarkedLines(), std::vector<int>{3});
    Press(Qt::Key_F9);
    // The next pause has taken the Run signal back (a breakpoint resets it).
    ASSERT_TRUE(WaitFor([&] {
      return Control().RunCount == 0 || Paused();
    }));
  }
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Boxes.back().Text, "Выполнение программы завершено успешно.");
}

TEST_F(Breakpoints, RemovedWhilePausedTheRunGoesToTheEnd) {
  SetProgram(kLoop);
  Editor().MoveCaretTo(0, 3);
  Press(Qt::Key_F8, Qt::ControlModifier);
  EXPECT_EQ(Editor().FlaggedLines(), std::vector<int>{3});
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForPause());
  ClickGutter(3);
  EXPECT_TRUE(Editor().FlaggedLines().empty());
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Boxes.back().Text, "Выполнение программы завершено успешно.");
}

TEST_F(Breakpoints, OneMovesWithItsLineAndTheMenuClearsThemAll) {
  SetProgram(kLoop);
  Form().Breakpoints->Toggle(3);
  Form().Breakpoints->Toggle(1);
  Editor().MoveCaretTo(0, 0);
  Editor().InsertText("// a comment\r\n");
  EXPECT_EQ(Editor().FlaggedLines(), (std::vector<int>{2, 4}));
  // Run to the moved breakpoint: the run pauses at the statement of line 4.
  Form().Breakpoints->Toggle(2);
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForPause());
  EXPECT_EQ(MarkedLines(), std::vector<int>{4});
  Form().Breakpoints->ClearAct->trigger();
  EXPECT_TRUE(Editor().FlaggedLines().empty());
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
}

TEST_F(Breakpoints, TheSpeedBoxSetsTheRunsPace) {
  TztXPComboBox& box = *Form().RunSpeed->SpeedCB;
  EXPECT_EQ(box.currentText(), "Обычная скорость");
  EXPECT_EQ(Control().Speed.load(), rsNormal);
  ASSERT_EQ(box.count(), 5);
  box.setCurrentIndex(0);
  emit box.activated(0);
  EXPECT_EQ(Control().Speed.load(), rsSlowest);
  Form().RunSpeed->SetSpeed(rsNoPauses);
  EXPECT_EQ(box.currentText(), "Без пауз");
  EXPECT_EQ(Control().Speed.load(), rsNoPauses);
  Form().RunSpeed->SetSpeed(rsNormal);
}

}  // namespace

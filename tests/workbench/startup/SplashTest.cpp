// The splash window: its count and its bar as the timer and the main window
// move them, when it closes, and what it looks like.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "workbench/Splash.h"

namespace {

// A splash window that is shown, as the start shows it.
class SplashTest : public testing::Test {
 protected:
  SplashTest() : FSplash(new TSplashForm) { FSplash->ShowNow(); }
  ~SplashTest() override { delete FSplash; }

  TSplashForm& Splash() { return *FSplash; }
  bool Closed() const { return !FSplash || !FSplash->isVisible(); }

 private:
  QPointer<TSplashForm> FSplash;
};

TEST_F(SplashTest, ProgressFromOutsideSetsTheCountRounded) {
  // The values the main window reports, with the count each gives.
  const struct {
    int Progress, Count;
  } cases[] = {{0, 0},   {6, 2},   {12, 4},  {18, 5},  {24, 7},   {30, 9},   {36, 11},
               {40, 12}, {50, 15}, {70, 21}, {80, 24}, {100, 30}, {150, 30}, {-5, 0}};
  for (const auto& c : cases) {
    Splash().SetProgress(c.Progress);
    EXPECT_EQ(Splash().Count(), c.Count) << c.Progress;
    EXPECT_EQ(Splash().Position(), std::clamp(c.Progress, 0, 100)) << c.Progress;
  }
}

TEST_F(SplashTest, EachTickCountsOnAndMovesTheBarUntilThirty) {
  // From the start: count k puts the bar at k x 100 / 30, rounded.
  const int expected[] = {3,  7,  10, 13, 17, 20, 23, 27, 30, 33, 37, 40, 43, 47, 50,
                          53, 57, 60, 63, 67, 70, 73, 77, 80, 83, 87, 90, 93, 97, 100};
  for (int k = 1; k <= 30; ++k) {
    Splash().TimerTick();
    EXPECT_EQ(Splash().Count(), k);
    EXPECT_EQ(Splash().Position(), expected[k - 1]) << k;
    EXPECT_FALSE(Closed()) << k;
  }
  // The tick that finds the count at 30 closes the window.
  Splash().TimerTick();
  EXPECT_TRUE(Closed());
}

TEST_F(SplashTest, ClosesOnTheSeventhTickAfterTheWindowReportsEighty) {
  SetSplashProgress(50);
  SetSplashProgress(70);
  SetSplashProgress(80);
  EXPECT_EQ(Splash().Count(), 24);
  for (int tick = 1; tick <= 6; ++tick) {
    Splash().TimerTick();
    ASSERT_FALSE(Closed()) << tick;
  }
  EXPECT_EQ(Splash().Position(), 100);
  Splash().TimerTick();
  EXPECT_TRUE(Closed());
  // Once closed, the reports of the start reach nothing.
  SetSplashProgress(10);
  EXPECT_EQ(Splash().Count(), 30);
}

TEST_F(SplashTest, IsABorderlessWindowOnTopInTheMiddleOfTheScreen) {
  EXPECT_EQ(Splash().size(), QSize(344, 201));
  EXPECT_TRUE(Splash().windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(Splash().windowFlags() & Qt::WindowStaysOnTopHint);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((Splash().geometry().center() - screen.center()).manhattanLength(), 1);
}

TEST_F(SplashTest, BarIsNavyOnBlueInsideItsStrip) {
  Splash().SetProgress(50);
  const QImage shot = Splash().grab().toImage();
  const int filled = TSplashForm::FilledWidth(50);
  EXPECT_EQ(filled, 147);
  const int y = 157 + 3;
  EXPECT_EQ(QColor(shot.pixel(26, y)), QColor(0, 0, 128));
  EXPECT_EQ(QColor(shot.pixel(26 + filled - 1, y)), QColor(0, 0, 128));
  const QColor left(shot.pixel(26 + filled, y));
  EXPECT_NE(left, QColor(0, 0, 128));
  EXPECT_GT(left.blue(), 200);
  EXPECT_EQ(QColor(shot.pixel(26 + 293, y)), left);
  // The strip's frame around the bar, and the picture outside it.
  EXPECT_EQ(QColor(shot.pixel(25, y)), QColor(shot.pixel(320, y)));
  EXPECT_NE(QColor(shot.pixel(26, 156)), QColor(0, 0, 128));
  EXPECT_NE(QColor(shot.pixel(26, 164)), QColor(0, 0, 128));
}

TEST(SplashProgress, WithoutASplashReportsAreIgnored) {
  SetSplashProgress(80);
  TSplashForm splash;
  EXPECT_EQ(splash.Count(), 0);
}

}  // namespace

// The recovery copy: where it lives, that changes get written (again after
// each further change) and read back byte for byte, and that a save or a
// clean exit removes it. The interval is made short; the tests wait for the
// copy to appear, never for a time.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "platform/gui/QtText.h"
#include "workbench/Recovery.h"

namespace {

using TLines = std::vector<std::string>;

class Recovery : public testing::Test {
 protected:
  Recovery() { QFile::remove(TRecovery::FilePath()); }
  ~Recovery() override { QFile::remove(TRecovery::FilePath()); }

  // Waits until the pending copy holds the lines.
  static bool CopyBecomes(const TLines& lines) {
    return QTest::qWaitFor([&] { return TRecovery::Pending() == lines; }, 10000);
  }

  TLines Text;
  TRecovery Copy{[this] { return Text; }, 5};
};

TEST_F(Recovery, LivesInTheUsersDataFolder) {
  EXPECT_EQ(TRecovery::FilePath(), QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
                                       QString::fromUtf8("/Шагатели/recovery.prg"));
  EXPECT_EQ(TRecovery::Pending(), std::nullopt);
  EXPECT_EQ(ToQString(TRecovery::Question()),
            QString::fromUtf8("Программа не была сохранена при прошлом завершении работы. "
                              "Восстановить её текст?"));
}

TEST_F(Recovery, ChangesAreWrittenAndReadBackAsTheyWere) {
  // Every Windows-1251 byte but the line break, and an empty last line.
  std::string bytes;
  for (int c = 1; c < 256; ++c)
    if (c != '\n') bytes += static_cast<char>(c);
  Text = {"first", bytes, ""};
  Copy.SetChanged(true);
  EXPECT_TRUE(CopyBecomes(Text));

  Text = {"second"};
  Copy.SetChanged(true);
  EXPECT_TRUE(CopyBecomes(Text));
}

TEST_F(Recovery, SaveAndCleanExitRemoveTheCopy) {
  Text = {"x"};
  Copy.SetChanged(true);
  ASSERT_TRUE(CopyBecomes(Text));
  Copy.SetChanged(false);
  EXPECT_EQ(TRecovery::Pending(), std::nullopt);

  Copy.SetChanged(true);
  ASSERT_TRUE(CopyBecomes(Text));
  Copy.Discard();
  EXPECT_EQ(TRecovery::Pending(), std::nullopt);
}

}  // namespace

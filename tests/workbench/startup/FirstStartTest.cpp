// The first start: which of the readme and the licence are opened, in which
// order, from which folder, and which markers are left for the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "workbench/FirstStart.h"
#include "workbench/Settings.h"

namespace {

class FirstStartTest : public testing::Test {
 protected:
  FirstStartTest() {
    // No start has happened yet.
    QFile::remove(UserSettingsPath());
    QDir().mkpath(Program());
    QDir().mkpath(Shared());
  }

  QString Program() const { return FRoot.path() + "/bin"; }
  QString Shared() const { return FRoot.path() + "/share"; }
  QStringList Folders() const { return {Program(), Shared()}; }
  static void Put(const QString& folder, const QString& name) {
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  // One start: opens what it opens, each open answered as given.
  QStringList StartOnce(bool opens = true) {
    QStringList opened;
    OpenFirstStartFiles(Folders(), [&](const QString& path) {
      opened << QDir(FRoot.path()).relativeFilePath(path);
      return opens;
    });
    return opened;
  }

 private:
  QTemporaryDir FRoot;
};

TEST_F(FirstStartTest, ReadmeThenLicenceOnceAndNeverAgain) {
  Put(Program(), "readme.txt");
  Put(Program(), "license.txt");
  EXPECT_EQ(StartOnce(), QStringList({"bin/readme.txt", "bin/license.txt"}));
  EXPECT_TRUE(HasStartMarker("Readme"));
  EXPECT_TRUE(HasStartMarker("License"));
  EXPECT_EQ(StartOnce(), QStringList());
}

TEST_F(FirstStartTest, FilesAreFoundInTheFirstFolderThatHasThem) {
  Put(Shared(), "readme.txt");
  Put(Program(), "license.txt");
  Put(Shared(), "license.txt");
  EXPECT_EQ(StartOnce(), QStringList({"share/readme.txt", "bin/license.txt"}));
}

TEST_F(FirstStartTest, MissingFileLeavesNoMarker) {
  // Without the readme the licence is still opened, and the next start looks
  // for the readme again (but not for the licence, which was shown).
  Put(Program(), "license.txt");
  EXPECT_EQ(StartOnce(), QStringList({"bin/license.txt"}));
  EXPECT_FALSE(HasStartMarker("Readme"));
  EXPECT_TRUE(HasStartMarker("License"));
  EXPECT_EQ(StartOnce(), QStringList());
  Put(Program(), "readme.txt");
  EXPECT_EQ(StartOnce(), QStringList({"bin/readme.txt"}));
  EXPECT_TRUE(HasStartMarker("Readme"));
}

TEST_F(FirstStartTest, FileTheDesktopCouldNotOpenIsTriedAgain) {
  Put(Program(), "readme.txt");
  Put(Program(), "license.txt");
  EXPECT_EQ(StartOnce(false).size(), 2);
  EXPECT_FALSE(HasStartMarker("Readme"));
  EXPECT_FALSE(HasStartMarker("License"));
  EXPECT_EQ(StartOnce(true).size(), 2);
}

TEST_F(FirstStartTest, ShownReadmeEndsTheFirstStartEvenWithoutTheLicence) {
  // The licence appears only after the readme was shown: the first start is
  // over by then.
  Put(Program(), "readme.txt");
  EXPECT_EQ(StartOnce(), QStringList({"bin/readme.txt"}));
  Put(Program(), "license.txt");
  EXPECT_EQ(StartOnce(), QStringList());
  EXPECT_FALSE(HasStartMarker("License"));
}

}  // namespace

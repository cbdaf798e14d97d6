// Safe writes: the content replaces the file whole, the mode and symbolic
// links are kept, and a write that cannot happen leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/SafeFile.h"

namespace {

namespace fs = std::filesystem;

class SafeFile : public testing::Test {
 protected:
  // The process number and test name keep tests that run at the same time out of each other's
  // folders.
  SafeFile() {
    FDir = fs::temp_directory_path() /
           ("safefile-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDir);
  }
  ~SafeFile() override { fs::remove_all(FDir); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static mode_t Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    return info.st_mode & 07777;
  }
  // The names in the folder (a temporary file left behind shows here).
  size_t Entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(FDir), {}));
  }

  fs::path FDir;
};

TEST_F(SafeFile, ReplacesTheWholeContentAndKeepsTheMode) {
  const fs::path file = FDir / "a.prg";
  ASSERT_TRUE(WriteFileSafely(file, "first version, rather long\r\n"));
  EXPECT_EQ(Read(file), "first version, rather long\r\n");
  ::chmod(file.c_str(), 0640);
  // The second text is shorter on purpose: writing over the old bytes without cutting the file
  // would leave the tail of the first.
  ASSERT_TRUE(WriteFileSafely(file, "second\r\n"));
  EXPECT_EQ(Read(file), "second\r\n");
  EXPECT_EQ(Mode(file), 0640u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeFile, ALinkKeepsPointingAtTheFileItNames) {
  const fs::path file = FDir / "real.maz";
  const fs::path link = FDir / "link.maz";
  ASSERT_TRUE(WriteFileSafely(file, "old"));
  fs::create_symlink(file, link);
  // Renaming a temporary file onto the link's own path would turn the link into a plain file, so
  // the write has to go to the link's target.
  ASSERT_TRUE(WriteFileSafely(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(file), "new");
  // The two entries are the file and its link, with no temporary file beside them.
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(SafeFile, AWriteThatCannotHappenChangesNothing) {
  EXPECT_FALSE(WriteFileSafely(FDir / "no-such-folder" / "a.prg", "text"));
  fs::create_directory(FDir / "folder");
  EXPECT_FALSE(WriteFileSafely(FDir / "folder", "text"));
  EXPECT_TRUE(fs::is_directory(FDir / "folder"));
  // Only "folder" exists: the first call may not create the missing parent, and the second may not
  // leave a temporary file next to the directory it could not replace.
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeFile, AFileWithoutTheOwnersWritePermissionIsReadOnly) {
  const fs::path file = FDir / "a.prg";
  ASSERT_TRUE(WriteFileSafely(file, "text"));
  EXPECT_FALSE(IsReadOnlyFile(file));
  ::chmod(file.c_str(), 0444);
  EXPECT_TRUE(IsReadOnlyFile(file));
  // A missing file is not read-only, so a caller cannot use this answer to learn whether the file
  // exists.
  EXPECT_FALSE(IsReadOnlyFile(FDir / "missing.prg"));
}

}  // namespace

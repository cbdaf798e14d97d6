/*
 * Checks that a lock taken by name excludes other holders, both inside one process and across
 * processes, and that its file name cannot leave the lock folder. The fixture points
 * XDG_RUNTIME_DIR at a fresh temporary folder before each test, so TNamedLock objects must be
 * created after SetUp. Cross-process cases fork a child that tries the same name and reports
 * through its exit status. TearDown puts the environment back before it deletes the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/NamedLock.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a runtime folder of its own and restores the real one.
class NamedLock : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) FOldRuntime = old;
    std::string pattern = (fs::temp_directory_path() / "lock-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    FFolder = pattern;
    setenv("XDG_RUNTIME_DIR", FFolder.c_str(), 1);
  }
  void TearDown() override {
    if (FOldRuntime) {
      setenv("XDG_RUNTIME_DIR", FOldRuntime->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    fs::remove_all(FFolder);
  }

  // Tries the lock from a child process; true when the child got it. When
  // keep is set the child ends without unlocking.
  static bool ChildTakes(const std::string& name, bool keep = false) {
    const pid_t child = fork();
    if (child == 0) {
      TNamedLock lock(name);
      const bool taken = lock.TryLock();
      // _exit runs no destructors, so the lock is still held when the process ends and the child
      // never enters the parent's fixture cleanup.
      if (keep && taken) _exit(0);  // the system has to release it
      lock.Unlock();
      _exit(taken ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as not having got the lock.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Empty when the variable was not set at all, which TearDown must restore by unsetting it rather
  // than by setting an empty value.
  std::optional<std::string> FOldRuntime;
  fs::path FFolder;
};

TEST_F(NamedLock, ExcludesASecondHolderInThisProcess) {
  TNamedLock first("Executor.Run.Mutex");
  TNamedLock second("Executor.Run.Mutex");
  TNamedLock other("Other.Mutex");
  EXPECT_TRUE(first.TryLock());
  EXPECT_TRUE(first.TryLock());  // holding it already
  EXPECT_FALSE(second.TryLock());
  EXPECT_TRUE(other.TryLock());
  first.Unlock();
  EXPECT_FALSE(first.Locked());
  EXPECT_TRUE(second.TryLock());
  EXPECT_TRUE(second.Locked());
}

TEST_F(NamedLock, ExcludesAnotherProcessUntilReleased) {
  {
    TNamedLock lock("Executor.Run.Mutex");
    ASSERT_TRUE(lock.TryLock());
    EXPECT_FALSE(ChildTakes("Executor.Run.Mutex"));
  }
  // The block above has destroyed the holder without calling Unlock, so this passes only if the
  // destructor releases the lock.
  EXPECT_TRUE(ChildTakes("Executor.Run.Mutex"));
}

TEST_F(NamedLock, EndsWithItsHolderProcess) {
  EXPECT_TRUE(ChildTakes("Executor.Run.Mutex", true));
  TNamedLock lock("Executor.Run.Mutex");
  EXPECT_TRUE(lock.TryLock());
}

TEST_F(NamedLock, EveryNameStaysInsideTheFolderAndNamesDoNotShareFiles) {
  // "a/b" and "a%2Fb" form the critical pair: a slash is written as %2F, so the percent sign of
  // the second name has to be changed too or both would get one file.
  const char* const names[] = {"Executor.Run.Mutex",
                               "../../etc/passwd",
                               "a/b",
                               "a%2Fb",
                               "a_b",
                               "",
                               ".",
                               "..",
                               "/absolute",
                               "имя",
                               "tab\there"};
  std::set<std::string> files;
  for (const char* name : names) {
    TNamedLock lock(name);
    EXPECT_EQ(lock.Path().parent_path(), FFolder) << name;
    files.insert(lock.Path().filename().string());
    ASSERT_TRUE(lock.TryLock()) << name;
    EXPECT_TRUE(fs::is_regular_file(lock.Path())) << name;
  }
  EXPECT_EQ(files.size(), std::size(names));
  EXPECT_EQ(TNamedLock::FileNameOf("Executor.Run.Mutex"), "robot-Executor.Run.Mutex.lock");
  EXPECT_EQ(TNamedLock::FileNameOf("../a b"), "robot-..%2Fa%20b.lock");
}

TEST_F(NamedLock, WithoutARuntimeFolderUsesAPrivateFolderInTmp) {
  unsetenv("XDG_RUNTIME_DIR");
  const fs::path folder = TNamedLock::Folder();
  EXPECT_EQ(folder, fs::path("/tmp/" + std::to_string(getuid()) + "-robot"));
  struct stat info;
  // lstat does not follow links, so a symbolic link at this path would fail the directory check
  // below.
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 077, 0u);
}

}  // namespace

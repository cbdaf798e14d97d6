// A lock that one holder at a time owns across the whole system, other
// processes of the same user included ("Executor.Run.Mutex" keeps a second
// copy of the program from starting a run while one is in progress).
//
// Backed by flock on a file in the user's runtime folder: $XDG_RUNTIME_DIR,
// or else a private folder /tmp/<uid>-robot. The system releases the lock
// when its holder ends, however it ends. The name is encoded into one file
// name of that folder, so no name leads outside it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The lock's file or folder could not be used.
class ENamedLockError : public std::runtime_error {
 public:
  explicit ENamedLockError(const std::string& message) : std::runtime_error(message) {}
};

class TNamedLock {
 public:
  // A lock of that name, not yet held.
  explicit TNamedLock(std::string name);

  // Releases the lock if held.
  ~TNamedLock();

  TNamedLock(const TNamedLock&) = delete;
  TNamedLock& operator=(const TNamedLock&) = delete;

  // Takes the lock without waiting: true when this object holds it now,
  // false when another holder has it. Raises ENamedLockError when the lock
  // file cannot be made or opened.
  bool TryLock();

  // Releases the lock; nothing happens when it is not held.
  void Unlock();

  bool Locked() const { return FHandle >= 0; }
  const std::string& Name() const { return FName; }

  // The file that stands for the lock.
  std::filesystem::path Path() const;

  // The folder of the lock files, made private to the user when it is the
  // fallback under /tmp. Raises ENamedLockError when it cannot be made or
  // is not safe to use.
  static std::filesystem::path Folder();

  // The name as a file name: letters, digits, ".", "-" and "_" as they
  // are, every other byte as "%" and two hex digits, with a prefix and the
  // ".lock" extension, so that different names never share a file.
  static std::string FileNameOf(std::string_view name);

 private:
  std::string FName;
  int FHandle = -1;  // the open lock file while the lock is held
};

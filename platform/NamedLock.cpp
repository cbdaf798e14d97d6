/*
 * Implements a lock that never waits, using flock on a file whose name is derived from the lock's
 * name. Folder chooses the place, FileNameOf the file, and TryLock opens and locks it. The
 * descriptor is stored only after the lock is won, so FHandle also serves as the held flag. A lock
 * held elsewhere gives false, while other failures raise ENamedLockError.
 */
#include "platform/NamedLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

constexpr TStrId kCannotMakeFolder = 10410;
constexpr TStrId kUnsafeFolder = 10411;
constexpr TStrId kCannotOpenFile = 10412;
constexpr TStrId kCannotLock = 10413;

const TStringTableSegment kNamedLockStrings{
    {kCannotMakeFolder, "Cannot create the lock folder '%s': %s"},
    {kUnsafeFolder, "The lock folder '%s' is not a private folder of this user"},
    {kCannotOpenFile, "Cannot open the lock file '%s': %s"},
    {kCannotLock, "Cannot lock '%s': %s"},
};

bool IsPlainNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// Makes the fallback folder under /tmp, or checks the one that is there: it
// must be a real folder (not a link), owned by this user, closed to others.
void EnsurePrivateFolder(const std::string& folder) {
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw ENamedLockError(Format(LoadResString(kCannotMakeFolder), folder, std::strerror(errno)));
  }
  struct stat info;
  if (lstat(folder.c_str(), &info) != 0) {
    throw ENamedLockError(Format(LoadResString(kCannotMakeFolder), folder, std::strerror(errno)));
  }
  // The mask 077 picks the group and other permissions: mode 0700 leaves 0 and passes, 0750 leaves
  // 050 and is refused.
  if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) {
    throw ENamedLockError(Format(LoadResString(kUnsafeFolder), folder));
  }
}

}  // namespace

TNamedLock::TNamedLock(std::string name) : FName(std::move(name)) {}

TNamedLock::~TNamedLock() {
  Unlock();
}

std::filesystem::path TNamedLock::Folder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && std::filesystem::is_directory(runtime)) {
    return runtime;
  }
  const std::string folder = "/tmp/" + std::to_string(getuid()) + "-robot";
  EnsurePrivateFolder(folder);
  return folder;
}

std::string TNamedLock::FileNameOf(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string file = "robot-";
  for (const char c : name) {
    // The percent sign is not a plain character and becomes %25 itself, which keeps the encoding
    // unambiguous. The name "a b" gives "robot-a%20b.lock".
    if (IsPlainNameChar(c)) {
      file += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      file += '%';
      file += kHex[byte >> 4];
      file += kHex[byte & 15];
    }
  }
  return file + ".lock";
}

// Asking for the path can create the fallback folder, and can raise ENamedLockError.
std::filesystem::path TNamedLock::Path() const {
  return Folder() / FileNameOf(FName);
}

bool TNamedLock::TryLock() {
  // Holds are not counted: after repeated calls, one Unlock releases the lock.
  if (Locked()) return true;
  const std::string path = Path().string();
  // Close-on-exec keeps a program started from this one from inheriting the descriptor and with it
  // the lock.
  const int handle = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (handle < 0) {
    throw ENamedLockError(Format(LoadResString(kCannotOpenFile), path, std::strerror(errno)));
  }
  int result;
  do {
    result = flock(handle, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    FHandle = handle;
    return true;
  }
  // Saved first because close may change errno.
  const int error = errno;
  close(handle);
  if (error == EWOULDBLOCK) return false;
  throw ENamedLockError(Format(LoadResString(kCannotLock), path, std::strerror(error)));
}

// The file stays on disk. Deleting it could let two holders lock different files under the same
// name.
void TNamedLock::Unlock() {
  if (!Locked()) return;
  flock(FHandle, LOCK_UN);
  close(FHandle);
  FHandle = -1;
}

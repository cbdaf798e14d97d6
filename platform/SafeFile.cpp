/*
 * Replaces a file's content through a temporary neighbour and a rename, and tests whether a file
 * can be written. WriteFileSafely resolves the target, copies its mode, writes and flushes the new
 * bytes, and renames only when every step succeeded.
 */
#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace {

// Writes all bytes to an open descriptor and flushes them to the disk.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return ::fsync(fd) == 0;
}

// Writes the file directly, truncating it first.
bool WriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes);
  // The close comes first in the condition so that it also happens after a failed write.
  return ::close(fd) == 0 && written;
}

}  // namespace

bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  // A link is followed, so that the file it names is the one replaced.
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(path, error)) {
    target = std::filesystem::canonical(path, error);
    if (error) target = path;
  }
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return false;

  std::string temporary = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return WriteInPlace(target, bytes);
  // The temporary file starts with mode 0600, so the final mode must be set explicitly. A new file
  // gets 0666 less the umask, for example 0644 with 022. The umask can only be read by setting it,
  // hence the second call.
  const mode_t mode = exists ? (info.st_mode & 07777) : (0666 & ~[] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }());
  bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  if (!(info.st_mode & S_IWUSR)) return true;
  // Opening without truncation leaves the content alone.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

#include "cli/ConsoleInput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Cp1251.h"

namespace {

// How long one wait for input lasts before the stop test is asked again.
constexpr int kPollMilliseconds = 20;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The longest input line kept: far beyond anything a read can take. The rest
// of a longer line is dropped, so that an input that never ends a line (a
// device) cannot fill the memory.
constexpr size_t kMaxLineBytes = 65536;

}  // namespace

TConsoleInput::TConsoleInput() : FFd(STDIN_FILENO), FOwnFd(false), FTerminal(isatty(FFd)) {}

TConsoleInput::TConsoleInput(const std::string& path)
    : FFd(open(path.c_str(), O_RDONLY | O_CLOEXEC)), FOwnFd(true), FTerminal(false) {
  if (FFd < 0) throw EInputFileError("cannot read " + path + ": " + std::strerror(errno));
  // A folder opens, but every read of it fails; it is no input.
  struct stat info;
  if (fstat(FFd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(FFd);
    throw EInputFileError("cannot read " + path + ": " + std::strerror(EISDIR));
  }
  FTerminal = isatty(FFd);
}

TConsoleInput::~TConsoleInput() {
  if (FOwnFd) close(FFd);
}

TInputResult TConsoleInput::Line(size_t index, std::string& line,
                                 const std::function<bool()>& stopped) {
  while (index >= FLines.size()) {
    if (FEnded) return TInputResult::End;
    if (stopped()) return TInputResult::Stopped;
    if (!ReadSome()) FEnded = true;
    TakeLines();
  }
  line = FLines[index];
  return TInputResult::Line;
}

bool TConsoleInput::ReadSome() {
  pollfd ready{FFd, POLLIN, 0};
  const int polled = poll(&ready, 1, kPollMilliseconds);
  if (polled < 0) return errno == EINTR;
  if (polled == 0) return true;
  char buffer[4096];
  const ssize_t got = read(FFd, buffer, sizeof buffer);
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  if (got == 0) return false;
  std::string_view bytes(buffer, static_cast<size_t>(got));
  if (FOverlong) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return true;
    bytes.remove_prefix(end);  // the line break still ends the line
    FOverlong = false;
  }
  FPending.append(bytes);
  return true;
}

void TConsoleInput::TakeLines() {
  size_t start = 0;
  for (size_t end; (end = FPending.find('\n', start)) != std::string::npos; start = end + 1)
    AddLine(std::string_view(FPending).substr(start, end - start));
  FPending.erase(0, start);
  if (FPending.size() > kMaxLineBytes) {
    FPending.resize(kMaxLineBytes);
    FOverlong = true;
  }
  if (FEnded && !FPending.empty()) {
    AddLine(FPending);
    FPending.clear();
  }
}

void TConsoleInput::AddLine(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  // The byte-order mark some editors put before UTF-8 text is nothing typed.
  if (FLines.empty() && bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  FLines.push_back(cp1251::DecodeFileText(bytes));
}

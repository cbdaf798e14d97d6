/*
 * Holds one process-wide flag, seeded from the environment on first use and replaceable
 * afterwards.
 */
#include "execution/RunPath.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool>& Plain() {
  static std::atomic<bool> plain = [] {
    const char* value = std::getenv("ROBOT_PLAIN_RUN");
    // Unset, empty or exactly "0" gives false; "00" gives true.
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
  }();
  return plain;
}

}  // namespace

bool PlainRunPath() {
  return Plain().load(std::memory_order_relaxed);
}

void SetPlainRunPath(bool plain) {
  Plain().store(plain, std::memory_order_relaxed);
}

#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then everything
# again under address and undefined-behaviour sanitizers (the windows' tests
# on the offscreen platform too).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
robot_install_packages clang

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROBOT_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROBOT_SANITIZE=ON -DROBOT_TESTS=ON
cmake --build build-asan -j "$jobs"
# Qt and the font libraries keep caches for the life of the process; only
# leaks in our own code count.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs"

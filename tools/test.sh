#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the core
# (translator, execution, performers) again under address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
robot_install_packages clang

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROBOT_SANITIZE=ON -DROBOT_WITH_QT=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

#!/usr/bin/env bash
# Builds the workbench and starts it; arguments go to the program (a program
# or maze file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
robot_install_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROBOT_TESTS=OFF
cmake --build build -j "$(nproc)"
if [ -x build/workbench/robot ]; then
  exec build/workbench/robot "$@"
fi
echo "The workbench is not built yet; the headless runner is build/cli/robot-run." >&2
exec build/cli/robot-run --help

#!/usr/bin/env bash
# Builds the workbench and starts it; arguments go to the program (a program
# or maze file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
robot_install_packages

# The folder is the one tools/test.sh uses: leave its test setting as it is and
# build only the two programs, so that the tests stay configured either way.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(robot-run)
if ninja -C build -t query robot >/dev/null 2>&1; then targets+=(robot); fi
cmake --build build -j "$(nproc)" --target "${targets[@]}"
if [ -x build/workbench/robot ]; then
  exec build/workbench/robot "$@"
fi
echo "The workbench is not built yet; the headless runner is build/cli/robot-run." >&2
exec build/cli/robot-run --help

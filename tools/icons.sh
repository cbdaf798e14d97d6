#!/usr/bin/env bash
# Draws the program's icon at the sizes a desktop asks for, from its SVG
# (resources/icons/shagateli-robot.svg), with librsvg's converter. The PNGs
# are kept in the tree, so that a build needs no SVG renderer; run this after
# changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
robot_install_packages librsvg2-bin
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" resources/icons/shagateli-robot.svg \
    -o "resources/icons/shagateli-robot-$size.png"
done

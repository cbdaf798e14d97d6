/*
 * Finds a speed's level by searching a fixed table.
 */
#include "execution/RunSpeed.h"

#include <array>

namespace {

constexpr std::array<TRunSpeedLevel, 5> kLevels{{
    {rsSlowest, 400, 1000},
    {rsSlow, 200, 250},
    {rsNormal, 100, 0},
    {rsFast, 25, 0},
    {rsNoPauses, 0, 0},
}};

}  // namespace

std::span<const TRunSpeedLevel> RunSpeedLevels() {
  return kLevels;
}

const TRunSpeedLevel& RunSpeedLevel(int speed) {
  for (const TRunSpeedLevel& level : kLevels)
    if (level.Speed == speed) return level;
  // Used as an index, rsNormal (2) requires its level to stay third; speed 7 ends here.
  return kLevels[rsNormal];
}

#include "platform/gui/FloodFill.h"

#include <cstdint>
#include <vector>

namespace {

// The scan-line fill: the region's pixels are found a run at a time; each run
// seeds the runs next to it in the rows above and below.
class TScanFill {
 public:
  TScanFill(const TPixels& pixels, QRgb colour, TFillStyle style)
      : FPixels(pixels),
        FColour(colour),
        FSurface(style == TFillStyle::Surface),
        FDone(static_cast<size_t>(pixels.Width()) * pixels.Height(), 0) {}

  // Fills from (x, y), which must lie in the picture.
  void Run(int x, int y, const std::function<void(int, int, int)>& paint) {
    if (!Open(x, y)) return;
    FSeeds.push_back({x, y});
    while (!FSeeds.empty()) {
      const TSeed seed = FSeeds.back();
      FSeeds.pop_back();
      if (!Open(seed.X, seed.Y)) continue;
      int left = seed.X, right = seed.X;
      while (left > 0 && Open(left - 1, seed.Y)) --left;
      while (right < FPixels.Width() - 1 && Open(right + 1, seed.Y)) ++right;
      uint8_t* done = DoneRow(seed.Y);
      for (int i = left; i <= right; ++i) done[i] = 1;
      paint(seed.Y, left, right);
      if (seed.Y > 0) SeedRow(seed.Y - 1, left, right);
      if (seed.Y < FPixels.Height() - 1) SeedRow(seed.Y + 1, left, right);
    }
  }

 private:
  struct TSeed {
    int X, Y;
  };

  uint8_t* DoneRow(int y) { return FDone.data() + static_cast<size_t>(y) * FPixels.Width(); }

  // True for a pixel of the region that no run holds yet.
  bool Open(int x, int y) {
    if (DoneRow(y)[x]) return false;
    return (FPixels.At(x, y) == FColour) == FSurface;
  }

  // Pushes one seed for each stretch of open pixels of row y within left..right.
  void SeedRow(int y, int left, int right) {
    bool inStretch = false;
    for (int x = left; x <= right; ++x) {
      const bool open = Open(x, y);
      if (open && !inStretch) FSeeds.push_back({x, y});
      inStretch = open;
    }
  }

  const TPixels& FPixels;
  const QRgb FColour;
  const bool FSurface;
  std::vector<uint8_t> FDone;
  std::vector<TSeed> FSeeds;
};

}  // namespace

void FloodFillRegion(const TPixels& pixels, int x, int y, QRgb colour, TFillStyle style,
                     const std::function<void(int, int, int)>& paint) {
  if (!pixels.Contains(x, y)) return;
  TScanFill fill(pixels, colour & 0xFFFFFF, style);
  fill.Run(x, y, paint);
}

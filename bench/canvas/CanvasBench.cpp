// Times the canvas's flood fill on 1600 x 1200 pictures: an empty one, a
// spiral corridor through the whole picture and a maze, in both fill modes and
// with a hatched brush, and compares it with a plain fill that visits one
// pixel at a time from a queue (checking that both give the same picture).
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/Canvas.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kCell = 4;  // a maze cell: 3 x 3 free pixels and a one-pixel wall
constexpr int kColumns = kWidth / kCell;
constexpr int kRows = kHeight / kCell;
constexpr int kRuns = 15;

const TColor kFillColour = RgbColor(255, 51, 51);

// A picture of walls whose cells are joined where the pairs say: each pair of
// neighbouring cells (column, row) has its wall opened.
QImage CellPicture(const std::vector<std::pair<QPoint, QPoint>>& openings) {
  TBitmap bitmap(kWidth, kHeight);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clBlack);
  canvas.FillRect(QRect(0, 0, kWidth, kHeight));
  canvas.Brush().SetColor(clWhite);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      canvas.FillRect(QRect(column * kCell + 1, row * kCell + 1, kCell - 1, kCell - 1));
  for (const auto& [a, b] : openings) {
    const QPoint from(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    if (a.y() == b.y())
      canvas.FillRect(QRect(from.x() * kCell + kCell, from.y() * kCell + 1, 1, kCell - 1));
    else
      canvas.FillRect(QRect(from.x() * kCell + 1, from.y() * kCell + kCell, kCell - 1, 1));
  }
  return bitmap.Image();
}

// One corridor that visits every cell, winding inwards along the edges.
QImage SpiralPicture() {
  std::vector<std::pair<QPoint, QPoint>> openings;
  int left = 0, top = 0, right = kColumns - 1, bottom = kRows - 1;
  QPoint at(0, 0);
  auto step = [&](int dx, int dy) {
    const QPoint next(at.x() + dx, at.y() + dy);
    openings.push_back({at, next});
    at = next;
  };
  for (int leg = 0; left <= right && top <= bottom; ++leg) {
    switch (leg % 4) {
      case 0:
        while (at.x() < right) step(1, 0);
        ++top;
        break;
      case 1:
        while (at.y() < bottom) step(0, 1);
        --right;
        break;
      case 2:
        while (at.x() > left) step(-1, 0);
        --bottom;
        break;
      default:
        while (at.y() > top) step(0, -1);
        ++left;
        break;
    }
  }
  return CellPicture(openings);
}

// A maze: a random spanning tree of the cells, grown depth first.
QImage MazePicture() {
  std::mt19937 random(20240531);
  std::vector<char> seen(static_cast<size_t>(kColumns) * kRows, 0);
  std::vector<std::pair<QPoint, QPoint>> openings;
  std::vector<QPoint> path{QPoint(0, 0)};
  seen[0] = 1;
  while (!path.empty()) {
    const QPoint at = path.back();
    QPoint choices[4];
    int count = 0;
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next = at + d;
      if (next.x() < 0 || next.y() < 0 || next.x() >= kColumns || next.y() >= kRows) continue;
      if (!seen[static_cast<size_t>(next.y()) * kColumns + next.x()]) choices[count++] = next;
    }
    if (count == 0) {
      path.pop_back();
      continue;
    }
    const QPoint next = choices[random() % count];
    seen[static_cast<size_t>(next.y()) * kColumns + next.x()] = 1;
    openings.push_back({at, next});
    path.push_back(next);
  }
  return CellPicture(openings);
}

// The plain fill: one pixel at a time from a queue, surface mode, solid colour.
void QueueFill(QImage& image, int x, int y, QRgb colour) {
  auto at = [&](int px, int py) -> QRgb& {
    return reinterpret_cast<QRgb*>(image.scanLine(py))[px];
  };
  const QRgb target = at(x, y);
  if (target == colour) return;
  std::deque<QPoint> queue{QPoint(x, y)};
  at(x, y) = colour;
  while (!queue.empty()) {
    const QPoint p = queue.front();
    queue.pop_front();
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint q = p + d;
      if (q.x() < 0 || q.y() < 0 || q.x() >= image.width() || q.y() >= image.height()) continue;
      if (at(q.x(), q.y()) != target) continue;
      at(q.x(), q.y()) = colour;
      queue.push_back(q);
    }
  }
}

struct TTiming {
  double Best;
  double Median;
};

// Runs fill on a fresh copy of the picture kRuns times; the copying is not timed.
TTiming Time(const QImage& picture, int runs, const std::function<void(TBitmap&)>& fill) {
  std::vector<double> times;
  TBitmap bitmap(picture.width(), picture.height());
  for (int i = 0; i < runs; ++i) {
    bitmap.Canvas().Draw(0, 0, TBitmap(picture));
    const auto start = TClock::now();
    fill(bitmap);
    times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2]};
}

// Times our fill in one mode and with one brush, and prints the result.
TTiming Report(const std::string& name, const QImage& picture, TFillStyle style,
               TBrushStyle brush) {
  const TTiming t = Time(picture, kRuns, [&](TBitmap& bitmap) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(kFillColour);
    canvas.Brush().SetStyle(brush);
    canvas.FloodFill(2, 2, style == TFillStyle::Surface ? clWhite : clBlack, style);
  });
  std::printf("%-44s best %7.2f ms   median %7.2f ms\n", name.c_str(), t.Best, t.Median);
  return t;
}

// Our surface fill against the queue fill on one picture, with the same result.
void Compare(const std::string& name, const QImage& picture) {
  const TTiming ours =
      Report(name + ", surface, solid", picture, TFillStyle::Surface, TBrushStyle::Solid);
  double queueBest = 0;
  QImage queued;
  for (int i = 0; i < 5; ++i) {
    queued = picture.convertToFormat(QImage::Format_RGB32);
    const auto start = TClock::now();
    QueueFill(queued, 2, 2, ToQRgb(kFillColour));
    const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    queueBest = i == 0 ? ms : std::min(queueBest, ms);
  }
  TBitmap filled(picture);
  filled.Canvas().Brush().SetColor(kFillColour);
  filled.Canvas().FloodFill(2, 2, clWhite, TFillStyle::Surface);
  std::printf("%-44s best %7.2f ms   ratio %5.1fx   same picture: %s\n",
              (name + ", pixel-queue fill").c_str(), queueBest, queueBest / ours.Best,
              filled.Image() == queued ? "yes" : "NO");
}

}  // namespace

int main() {
  std::printf("flood fill of %d x %d pictures, %d runs each\n", kWidth, kHeight, kRuns);
  TBitmap empty(kWidth, kHeight);
  const QImage spiral = SpiralPicture();
  const QImage maze = MazePicture();
  Compare("empty", empty.Image());
  Report("empty, surface, diagonal-cross hatch", empty.Image(), TFillStyle::Surface,
         TBrushStyle::DiagCross);
  Compare("spiral corridor", spiral);
  Report("spiral corridor, border", spiral, TFillStyle::Border, TBrushStyle::Solid);
  Compare("maze", maze);
  Report("maze, border", maze, TFillStyle::Border, TBrushStyle::Solid);
  Report("maze, surface, vertical hatch", maze, TFillStyle::Surface, TBrushStyle::Vertical);
  return 0;
}

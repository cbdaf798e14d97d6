// Real programs drawn by robot-run --png, with the pixels they must leave
// written beside them.
//
// Each programs/NAME.pixels names what to run and what the picture must show,
// one expectation a line ("#" starts a comment; colours are RRGGBB):
//   program FILE            the program (default NAME.prg)
//   args ARG...             more options for robot-run; files are in programs/
//   scales N...             run once per Robot scale (--scale N)
//   status N                the exit status (default 0)
//   error TEXT              standard error holds this text
//   size W H                the picture's size
//   cells COLS ROWS         the Robot field's size in cells at the scale
//   pixel X Y RRGGBB        the colour of a pixel
//   count RRGGBB N [X Y W H]    exactly N pixels of the colour (in an area)
//   atleast RRGGBB N [X Y W H]  at least N of them
//   ink X Y W H             every pixel that is not white lies in the area
//   shows turtle ENTRY X Y  the Turtle's picture ENTRY with its hot spot on (X, Y)
//   shows drawer down|up X Y    the Drawer's picture likewise
//   cell KIND X Y [robot D] the Robot field's cell (X, Y) shows KIND (free,
//                           target, painted, base, wallK, none) with the
//                           Robot looking in direction D over it
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "performers/CellPictures.h"
#include "performers/PerformerPictures.h"
#include "tests/cli/RunBinary.h"
#include "tests/performers/gui/GraphTestSupport.h"

namespace {

namespace fs = std::filesystem;

// One line of an expectation file, split into words.
struct TLine {
  int Number = 0;
  std::vector<std::string> Words;
};

struct TExpectations {
  fs::path Program;
  std::vector<std::string> Args;
  std::vector<int> Scales;
  int Status = 0;
  std::string Error;
  std::vector<TLine> Checks;
};

// Reads an expectation file.
TExpectations ReadExpectations(const fs::path& file) {
  TExpectations e;
  e.Program = file;
  e.Program.replace_extension(".prg");
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    TLine line{number, {}};
    for (std::string word; words >> word;) line.Words.push_back(word);
    if (line.Words.empty()) continue;
    const std::string& key = line.Words[0];
    if (key == "program") {
      e.Program = file.parent_path() / line.Words.at(1);
    } else if (key == "args") {
      for (size_t i = 1; i < line.Words.size(); ++i) {
        const fs::path beside = file.parent_path() / line.Words[i];
        e.Args.push_back(fs::exists(beside) ? beside.string() : line.Words[i]);
      }
    } else if (key == "scales") {
      for (size_t i = 1; i < line.Words.size(); ++i) e.Scales.push_back(std::stoi(line.Words[i]));
    } else if (key == "status") {
      e.Status = std::stoi(line.Words.at(1));
    } else if (key == "error") {
      e.Error = text.substr(text.find(' ') + 1);
    } else {
      e.Checks.push_back(std::move(line));
    }
  }
  return e;
}

// A colour written RRGGBB.
TColor ColourOf(const std::string& hex) {
  const int v = std::stoi(hex, nullptr, 16);
  return RgbColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// The area of words first .. first + 3, or the whole picture when absent.
QRect AreaOf(const std::vector<std::string>& w, size_t first, const TBitmap& picture) {
  if (w.size() < first + 4) return QRect(0, 0, picture.Width(), picture.Height());
  return QRect(std::stoi(w[first]), std::stoi(w[first + 1]), std::stoi(w[first + 2]),
               std::stoi(w[first + 3]));
}

// The cell picture of a kind at a scale; nullptr for "none".
const TBitmap* CellOf(const std::string& kind, int scale) {
  const TCellPictures& p = CellPicturesAt(scale);
  if (kind == "free") return &p.Empty();
  if (kind == "target") return &p.Target();
  if (kind == "painted") return &p.Painted();
  if (kind == "base") return &p.Base();
  if (kind.rfind("wall", 0) == 0) return &p.Wall(std::stoi(kind.substr(4)));
  return nullptr;
}

// True when the picture shows `image` (without its transparent pixels) with
// its top-left corner at (left, top).
bool ShowsAt(const TBitmap& picture, const TBitmap& image, int left, int top) {
  const TColor key = image.TransparentColor() & 0xFFFFFF;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const TColor c = PixelAt(image, x, y);
      if (image.Transparent() && c == key) continue;
      if (PixelAt(picture, left + x, top + y) != c) return false;
    }
  return true;
}

// Checks one expectation on the picture drawn at a scale.
void Check(const TLine& line, const TBitmap& picture, int scale) {
  const std::vector<std::string>& w = line.Words;
  SCOPED_TRACE("line " + std::to_string(line.Number));
  const std::string& key = w[0];
  if (key == "size") {
    EXPECT_EQ(picture.Width(), std::stoi(w.at(1)));
    EXPECT_EQ(picture.Height(), std::stoi(w.at(2)));
  } else if (key == "cells") {
    const int cell = CellSizeAt(scale);
    EXPECT_EQ(picture.Width(), std::stoi(w.at(1)) * cell + 1);
    EXPECT_EQ(picture.Height(), std::stoi(w.at(2)) * cell + 1);
  } else if (key == "pixel") {
    EXPECT_EQ(PixelAt(picture, std::stoi(w.at(1)), std::stoi(w.at(2))), ColourOf(w.at(3)));
  } else if (key == "count" || key == "atleast") {
    const int n = CountPixels(picture, ColourOf(w.at(1)), AreaOf(w, 3, picture));
    if (key == "count")
      EXPECT_EQ(n, std::stoi(w.at(2)));
    else
      EXPECT_GE(n, std::stoi(w.at(2)));
  } else if (key == "ink") {
    const QRect ink = InkBounds(picture);
    EXPECT_TRUE(AreaOf(w, 1, picture).contains(ink))
        << "ink " << ink.x() << " " << ink.y() << " " << ink.width() << " " << ink.height();
  } else if (key == "shows") {
    const int x = std::stoi(w.at(3)), y = std::stoi(w.at(4));
    if (w.at(1) == "turtle")
      EXPECT_TRUE(
          ShowsAt(picture, TurtlePicture(std::stoi(w.at(2))), x - kTurtleHot, y - kTurtleHot));
    else
      EXPECT_TRUE(
          ShowsAt(picture, DrawerPicture(w.at(2) == "down"), x - kDrawerHotX, y - kDrawerHotY));
  } else if (key == "cell") {
    const int cell = CellSizeAt(scale);
    const int left = std::stoi(w.at(2)) * cell, top = std::stoi(w.at(3)) * cell + 1;
    const TBitmap* kind = CellOf(w.at(1), scale);
    const bool robot = w.size() >= 6 && w[4] == "robot";
    TBitmap expected(cell, cell);
    expected.Canvas().Brush().SetColor(clBlack);
    expected.Canvas().FillRect(QRect(0, 0, cell, cell));
    if (kind) expected.Canvas().Draw(0, 0, *kind);
    if (robot) expected.Canvas().Draw(0, 0, CellPicturesAt(scale).Robot(std::stoi(w[5])));
    EXPECT_TRUE(ShowsAt(picture, expected, left, top)) << w[1];
  } else {
    ADD_FAILURE() << "unknown expectation " << key;
  }
}

class ProgramPixels : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramPixels, DrawsWhatIsExpected) {
  const fs::path file = fs::path(PROGRAMS_DIR) / (GetParam() + ".pixels");
  const TExpectations e = ReadExpectations(file);
  const fs::path scratch = fs::temp_directory_path() / ("pixels_" + GetParam());
  fs::create_directories(scratch);
  std::vector<int> scales = e.Scales;
  if (scales.empty()) scales.push_back(-1);
  for (int scale : scales) {
    SCOPED_TRACE(scale < 0 ? std::string("drawing") : "scale " + std::to_string(scale));
    const fs::path png = scratch / "field.png";
    fs::remove(png);
    std::vector<std::string> args = e.Args;
    if (scale >= 0) args.insert(args.end(), {"--scale", std::to_string(scale)});
    args.insert(args.end(), {"--png", png.string(), e.Program.string()});
    const TRunResult run = RunRobotRun(args, scratch);
    EXPECT_EQ(run.Status, e.Status) << run.Err;
    if (!e.Error.empty()) {
      EXPECT_NE(run.Err.find(e.Error), std::string::npos) << run.Err;
    }
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull()) << "no picture written: " << run.Err;
    const TBitmap picture(image.convertToFormat(QImage::Format_RGB32));
    for (const TLine& line : e.Checks) Check(line, picture, std::max(scale, 0));
    const std::string name =
        "program_" + GetParam() + (scale >= 0 ? "_scale" + std::to_string(scale) : "");
    EXPECT_TRUE(KeepSnapshot(picture, name));
  }
  fs::remove_all(scratch);
}

// Every expectation file of the folder.
std::vector<std::string> ExpectationFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(PROGRAMS_DIR))
    if (entry.path().extension() == ".pixels") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPixels, ::testing::ValuesIn(ExpectationFiles()),
                         [](const auto& info) { return info.param; });

}  // namespace

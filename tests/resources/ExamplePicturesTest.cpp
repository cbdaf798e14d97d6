// The Drawer and Turtle examples of resources/examples: each runs to its end
// and draws, pixel for pixel, the picture kept beside it. A picture that
// differs is written to the build folder, so that it can be looked at and,
// when the change is meant, copied over the kept one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>

#include "tests/cli/RunBinary.h"
#include "tests/resources/ResourceFiles.h"

namespace {

namespace fs = std::filesystem;

// Every example that draws.
std::vector<TExampleFiles> DrawingExamples() {
  std::vector<TExampleFiles> all = Examples("drawer");
  const std::vector<TExampleFiles> turtle = Examples("turtle");
  all.insert(all.end(), turtle.begin(), turtle.end());
  return all;
}

// The picture in a form where two pictures compare pixel by pixel.
QImage Pixels(const fs::path& png) {
  return QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
}

class DrawingExample : public testing::TestWithParam<TExampleFiles> {
 protected:
  fs::path FScratch;

  void SetUp() override {
    FScratch = fs::temp_directory_path() / ("robot-pictures-" + std::to_string(getpid()) + "-" +
                                            GetParam().Kind + "-" + GetParam().Name);
    fs::create_directories(FScratch);
  }
  void TearDown() override { fs::remove_all(FScratch); }
};

TEST_P(DrawingExample, DrawsItsPicture) {
  const TExampleFiles& example = GetParam();
  const fs::path kept = fs::path(example.Program).replace_extension(".png");
  const fs::path drawn = FScratch / "drawn.png";
  const TRunResult r = RunRobotRun(
      {"--performer", example.Kind, "--png", drawn.string(), example.Program.string()}, FScratch);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "Выполнение программы завершено успешно.\n");

  const QImage expected = Pixels(kept);
  const QImage actual = Pixels(drawn);
  ASSERT_FALSE(expected.isNull()) << "no picture " << kept;
  ASSERT_FALSE(actual.isNull()) << "robot-run wrote no picture";
  int differing = 0;
  QPoint first(-1, -1);
  if (expected.size() == actual.size()) {
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x)
        if (expected.pixel(x, y) != actual.pixel(x, y)) {
          if (differing++ == 0) first = QPoint(x, y);
        }
  }
  if (expected.size() == actual.size() && differing == 0) return;

  const fs::path keep = fs::path(PICTURES_OUT_DIR) / (example.Kind + "-" + example.Name + ".png");
  fs::create_directories(keep.parent_path());
  fs::copy_file(drawn, keep, fs::copy_options::overwrite_existing);
  EXPECT_EQ(expected.width(), actual.width()) << "the picture drawn is in " << keep;
  EXPECT_EQ(expected.height(), actual.height()) << "the picture drawn is in " << keep;
  EXPECT_EQ(differing, 0) << "pixels differ, the first at (" << first.x() << ", " << first.y()
                          << "); the picture drawn is in " << keep;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawingExample, testing::ValuesIn(DrawingExamples()),
                         [](const testing::TestParamInfo<TExampleFiles>& info) {
                           return info.param.Kind + "_" + TestName(info.param.Name);
                         });

}  // namespace

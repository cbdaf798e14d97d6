// A drawing compared pixel for pixel with its expected picture, a PNG file
// kept beside the test. The drawings compared this way use no font and no
// random numbers, so the same code draws the same pixels everywhere.
//
// On a difference the test fails with the number of differing pixels and the
// first of them, and the drawing is written to $ROBOT_BINARY_DIR/snapshots/
// (or the temporary folder) for a look. With ROBOT_UPDATE_PICTURES=1 the
// drawing is written as the new expected picture instead: look at it before
// it is committed.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <string>

// Expects the image to equal <folder>/<name>.png.
inline void ExpectPicture(const QImage& drawn, const std::string& folder, const std::string& name) {
  const QString expectedPath =
      QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name) + ".png");
  const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariable("ROBOT_UPDATE_PICTURES") == "1") {
    QDir().mkpath(QString::fromStdString(folder));
    EXPECT_TRUE(actual.save(expectedPath, "PNG")) << expectedPath.toStdString();
    return;
  }
  const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "no expected picture " << expectedPath.toStdString();
  int differing = 0;
  QPoint first;
  if (expected.size() == actual.size()) {
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x)
        if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    if (differing == 0) return;
  }
  const QString folderOut =
      QDir(qEnvironmentVariable("ROBOT_BINARY_DIR", QDir::tempPath())).filePath("snapshots");
  QDir().mkpath(folderOut);
  const QString actualPath = QDir(folderOut).filePath(QString::fromStdString(name) + ".png");
  actual.save(actualPath, "PNG");
  if (expected.size() != actual.size()) {
    ADD_FAILURE() << name << ": drawn " << actual.width() << "x" << actual.height() << ", expected "
                  << expected.width() << "x" << expected.height() << "; the drawing is "
                  << actualPath.toStdString();
    return;
  }
  ADD_FAILURE() << name << ": " << differing << " pixels differ, the first at (" << first.x()
                << ", " << first.y() << "): drawn #" << std::hex << (actual.pixel(first) & 0xFFFFFF)
                << ", expected #" << (expected.pixel(first) & 0xFFFFFF) << std::dec
                << "; the drawing is " << actualPath.toStdString();
}

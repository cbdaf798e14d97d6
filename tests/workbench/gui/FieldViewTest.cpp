// The field view in the real window: at 100 % it shows, pixel for pixel, the
// picture robot-run writes for the same program; at the other scales the
// drawing is stretched and the Robot's field is composed at the cell size.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "performers/FieldPicture.h"
#include "platform/gui/QtText.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/FieldView.h"

namespace {

const QString kPrograms =
    qEnvironmentVariable("ROBOT_SOURCE_DIR") + "/tests/performers/gui/programs/";

class FieldView : public MainFormTest {
 protected:
  // Reads a program of the performer tests into the editor.
  void OpenProgram(const QString& name) {
    QFile file(kPrograms + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    std::string text = QString::fromUtf8(file.readAll()).toStdString();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    SetProgram(text);
  }
  // The picture robot-run writes for the program.
  QImage RobotRunPicture(const QStringList& options, const QString& program) {
    QTemporaryDir scratch;
    const QString png = scratch.path() + "/field.png";
    QProcess::execute(qEnvironmentVariable("ROBOT_BINARY_DIR") + "/cli/robot-run",
                      options + QStringList{"--png", png, kPrograms + program});
    return QImage(png).convertToFormat(QImage::Format_RGB32);
  }
  // What the field view shows now.
  QImage Shown() { return Form().Field->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(FieldView, AtFullScaleTheViewIsThePictureRobotRunWrites) {
  struct TCase {
    QString Program;
    TPerformerKind Performer;
    QStringList Options;
  };
  for (const TCase& c : std::vector<TCase>{
           {"turtle_shown.prg", pkTurtle, {"--performer", "turtle"}},
           {"turtle_fill.prg", pkTurtle, {"--performer", "turtle"}},
           {"drawer_house.prg", pkDrawer, {"--performer", "drawer"}},
           {"canvas_text.prg", pkDrawer, {"--performer", "drawer"}},
           {"robot_walk.prg", pkRobot, {"--maze", kPrograms + "cells.maz"}},
       }) {
    SCOPED_TRACE(c.Program.toStdString());
    Form().PerformerBtnClick(c.Performer);
    if (c.Performer == pkRobot) {
      QFile maze(kPrograms + "cells.maz");
      ASSERT_TRUE(maze.open(QIODevice::ReadOnly));
      std::vector<std::string> lines;
      for (const QByteArray& line : maze.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) lines.push_back(line.trimmed().toStdString());
      LoadMaze(lines);
    }
    OpenProgram(c.Program);
    Press(Qt::Key_F9);
    ASSERT_TRUE(WaitForIdle());
    const QImage expected = RobotRunPicture(c.Options, c.Program);
    ASSERT_FALSE(expected.isNull());
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown == expected);
  }
}

TEST_F(FieldView, AtHalfScaleTheDrawingIsStretchedAndTheRobotsFieldHasSmallerCells) {
  OpenProgram("turtle_fill.prg");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  const QImage& picture = SharedFieldPicture().FieldPicture.Image();
  Form().ScaleCBChange(3);
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), picture.size() / 2);
  // Every view pixel is one of the four picture pixels it stands for.
  int off = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb v = shown.pixel(x, y);
      bool found = false;
      for (int dy = 0; dy < 2 && !found; ++dy)
        for (int dx = 0; dx < 2 && !found; ++dx) found = picture.pixel(2 * x + dx, 2 * y + dy) == v;
      off += !found;
    }
  EXPECT_EQ(off, 0);

  // The Robot's field of 10 x 11 cells at 50 %: cells of 20 pixels, copied 1:1.
  Form().PerformerBtnClick(pkRobot);
  LoadMaze({"2........."});
  Form().ScaleCBChange(3);
  EXPECT_EQ(Form().Field->size(), QSize(201, 221));
  EXPECT_TRUE(Shown() ==
              SharedFieldPicture().FieldPicture.Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace

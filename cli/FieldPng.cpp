#include "cli/FieldPng.h"

#include <QImage>
#include <QString>

#include "performers/FieldPicture.h"

std::string WriteFieldPng(const std::string& path, int scale, TPerformerKind performer,
                          TRobotField& field) {
  const QString file = QString::fromStdString(path);
  bool written = false;
  if (performer == pkRobot) {
    // The Robot's run kept only the model; its picture is drawn now, as the
    // field view would show the field at that scale.
    TFieldPicture picture;
    picture.ScaleIndex = scale;
    field.SetPainter(&picture);
    field.RedrawAll(false, false);
    field.SetPainter(nullptr);
    written = picture.FieldPicture.Image().save(file, "PNG");
  } else {
    written = SharedFieldPicture().FieldPicture.Image().save(file, "PNG");
  }
  return written ? std::string() : "cannot write the picture '" + path + "'";
}

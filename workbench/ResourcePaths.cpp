/*
 * Finds folders from the executable's place and the platform's standard locations; installed
 * resources win when their folder exists, otherwise a path fixed at build time is used.
 */
#include "workbench/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

QString ResourcesFolder() {
  const QDir program(ProgramFolder());
  const QString installed = program.absoluteFilePath("../share/shagateli/resources");
  if (QFileInfo(installed).isDir()) return QDir(installed).canonicalPath();
  return QStringLiteral(ROBOT_SOURCE_RESOURCES);
}

QString UserConfigFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/shagateli";
}

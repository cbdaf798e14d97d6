#include "workbench/FileTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "workbench/ResourcePaths.h"

namespace {

// A path as one argument of a desktop entry's Exec line: in double quotes,
// with the quoting's own characters escaped, a literal "%" doubled, and
// then every backslash doubled by the escaping of the entry's strings.
QString ExecArgument(const QString& path) {
  QString quoted;
  for (const QChar c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  quoted = '"' + quoted + '"';
  return quoted.replace('\\', QStringLiteral("\\\\"));
}

QByteArray ReadShipped(const QString& name) {
  QFile file(ResourcesFolder() + "/desktop/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a data folder of the system (not the user's own) has the file.
bool SystemHas(const QString& dataHome, const QString& relative) {
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (folder != dataHome && QFileInfo::exists(folder + "/" + relative)) return true;
  return false;
}

// Writes the user's copy of a file unless it or a system one exists; true
// when it was written.
bool WriteMissing(const QString& dataHome, const QString& relative, const QByteArray& content) {
  const QString path = dataHome + "/" + relative;
  if (content.isEmpty() || QFileInfo::exists(path) || SystemHas(dataHome, relative)) return false;
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const bool written = file.write(content) == content.size();
  file.close();
  if (!written) file.remove();
  return written;
}

// Starts an update program of the desktop on a folder, if it is installed.
void StartUpdate(const QString& program, const QString& folder) {
  const QString found = QStandardPaths::findExecutable(program);
  if (!found.isEmpty()) QProcess::startDetached(found, {folder});
}

}  // namespace

QString DesktopEntryFor(const QString& entry, const QString& program) {
  QStringList lines = entry.split('\n');
  for (QString& line : lines)
    if (line.startsWith(QStringLiteral("Exec="))) {
      line = "Exec=" + ExecArgument(program) + " %f";
      break;
    }
  return lines.join('\n');
}

void RegisterFileTypes() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dataHome.isEmpty()) return;
  if (WriteMissing(dataHome, QStringLiteral("mime/packages/") + kMimePackageName,
                   ReadShipped(kMimePackageName)))
    StartUpdate(QStringLiteral("update-mime-database"), dataHome + "/mime");
  const QString entry = QString::fromUtf8(ReadShipped(kDesktopFileName));
  if (!entry.isEmpty() &&
      WriteMissing(dataHome, QStringLiteral("applications/") + kDesktopFileName,
                   DesktopEntryFor(entry, QCoreApplication::applicationFilePath()).toUtf8()))
    StartUpdate(QStringLiteral("update-desktop-database"), dataHome + "/applications");
}

/*
 * Keeps a copy of unsaved text on disk and reads it back at the next start. SetChanged(true) arms
 * a one-shot timer, whose timeout runs WriteCopy; that fetches the lines through FText at that
 * moment, so the copy holds the latest text. SetChanged(false) ends in Discard.
 */
#include "workbench/Recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/SafeFile.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  idRestoreQuestion = 5620,
};

const TStringTableSegment kRecoveryStrings{
    {idRestoreQuestion,
     "Программа не была сохранена при прошлом завершении работы. Восстановить её текст?"},
};

// The copy keeps the lines as they are in the editor, each ended by LF, so
// that it reads back byte for byte whatever the letters.
std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + '\n';
  return bytes;
}

// The lines of a copy.
std::vector<std::string> Split(const QByteArray& bytes) {
  std::vector<std::string> lines;
  qsizetype start = 0;
  for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', start)) {
    lines.emplace_back(bytes.constData() + start, static_cast<size_t>(end - start));
    start = end + 1;
  }
  // Keeps a last line that has no LF: "a\nb" gives two lines, as "a\nb\n" does, while an empty
  // file gives none.
  if (start < bytes.size())
    lines.emplace_back(bytes.constData() + start, static_cast<size_t>(bytes.size() - start));
  return lines;
}

}  // namespace

TRecovery::TRecovery(std::function<std::vector<std::string>()> text, int intervalMs,
                     QObject* parent)
    : QObject(parent), FText(std::move(text)) {
  FTimer.setSingleShot(true);
  FTimer.setInterval(intervalMs);
  connect(&FTimer, &QTimer::timeout, this, &TRecovery::WriteCopy);
}

void TRecovery::SetChanged(bool changed) {
  // An edit while the timer runs does not restart it, so steady typing cannot keep putting the
  // copy off.
  if (!changed)
    Discard();
  else if (!FTimer.isActive())
    FTimer.start();
}

void TRecovery::Discard() {
  // Stopped first, or a pending timeout would write the removed copy again.
  FTimer.stop();
  QFile::remove(FilePath());
}

QString TRecovery::FilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Шагатели/recovery.prg");
}

std::optional<std::vector<std::string>> TRecovery::Pending() {
  QFile file(FilePath());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return Split(file.readAll());
}

std::string TRecovery::Question() {
  return LoadResString(idRestoreQuestion);
}

void TRecovery::WriteCopy() {
  const QString path = FilePath();
  // The folder may not exist before the first copy.
  QDir().mkpath(QFileInfo(path).absolutePath());
  WriteFileSafely(QFile::encodeName(path).toStdString(), Joined(FText()));
}

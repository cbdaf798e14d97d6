// The recovery copy of the program being edited: while the document has
// unsaved changes, its text is written at a fixed interval to one file per
// user in the user's data folder, so that the text survives a crash or a
// power cut. A save or a clean exit removes the copy; at the next start a
// copy that is still there means the last session ended with unsaved work,
// and the window offers to restore it (Pending and Question).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TRecovery : public QObject {
 public:
  static constexpr int kDefaultInterval = 30000;  // milliseconds

  // text gives the document's lines (Windows-1251) when a copy is written.
  explicit TRecovery(std::function<std::vector<std::string>()> text,
                     int intervalMs = kDefaultInterval, QObject* parent = nullptr);

  // The document has unsaved changes (call on every edit: the first change
  // after a copy starts the interval), or has none any more (after a save or
  // a new or opened document: the copy is removed).
  void SetChanged(bool changed);
  // Removes the copy and stops writing it (a clean exit, or the user did not
  // want the copy restored).
  void Discard();

  // Where the copy is kept.
  static QString FilePath();
  // The lines of a copy left by an earlier session; nothing when there is none.
  static std::optional<std::vector<std::string>> Pending();
  // The question asked at start when a copy is pending (Windows-1251).
  static std::string Question();

 private:
  // Writes the copy now.
  void WriteCopy();

  std::function<std::vector<std::string>()> FText;
  QTimer FTimer;
};

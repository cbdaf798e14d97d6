// The open and save dialogs of the workbench: Qt's own file dialog (so it
// behaves alike on every desktop and speaks Russian), with filters written
// as "description|pattern|description|pattern", masks that match regardless
// of letter case, and "*.*" meaning every file.
#pragma once

#include <QString>
#include <string>

class QWidget;

// What a dialog shows and starts with.
struct TFileDialogSetup {
  std::string Title;   // Windows-1251
  std::string Filter;  // Windows-1251, "description|pattern|..."
  QString DefaultSuffix;  // added to a name typed without one ("maz")
  QString Folder;         // where the dialog starts
  QString FileName = {};  // the name proposed, without its folder (may be empty)
  int FilterIndex = 1;    // the filter entry shown first, from 1
};

// Asks for an existing file; an empty name when cancelled.
QString ChooseFileToOpen(QWidget* parent, const TFileDialogSetup& setup);

// Asks for a file name to save under, asking before replacing a file; an
// empty name when cancelled.
QString ChooseFileToSave(QWidget* parent, const TFileDialogSetup& setup);

// The filter as Qt writes it: "description (patterns)" per entry, ";;" between.
QString QtNameFilters(const std::string& filter);

/*
 * Runs one modal Qt file dialog for opening or saving. Both entry points build the dialog on the
 * stack, let SetUp apply the caller's setup, then set the accept and file modes that tell them
 * apart, and Chosen turns the outcome into a path. Cancelling gives an empty string, which callers
 * must take as "no file".
 */
#include "editor/ztFileDialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/gui/QtText.h"

namespace {

// Makes the dialog as both kinds share it.
void SetUp(QFileDialog& dialog, const TFileDialogSetup& setup) {
  dialog.setWindowTitle(ToQString(setup.Title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(QtNameFilters(setup.Filter).split(";;"));
  // Masks match "A.MAZ" as well as "a.maz".
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setDefaultSuffix(setup.DefaultSuffix);
  if (!setup.Folder.isEmpty()) dialog.setDirectory(setup.Folder);
  const QStringList filters = dialog.nameFilters();
  // FilterIndex counts from 1, so entry 2 is filters[1]; an index out of range leaves Qt's own
  // choice selected.
  if (setup.FilterIndex >= 1 && setup.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[setup.FilterIndex - 1]);
  if (!setup.FileName.isEmpty()) dialog.selectFile(setup.FileName);
  dialog.setSizeGripEnabled(true);
}

QString Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

QString QtNameFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList entries;
  // Parts are read in pairs, and a last description without a pattern is dropped. "Maze
  // (*.maz)|*.maz;*.txt" becomes "Maze (*.maz *.txt)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // In Qt "*.*" matches only names that contain a dot; "*" also matches names without one.
    if (patterns == "*.*") patterns = "*";
    QString description = parts[i];
    // The description already names its patterns; Qt reads them from the
    // last parentheses, which must hold the patterns it filters by.
    const qsizetype open = description.lastIndexOf('(');
    if (open >= 0) description = description.left(open).trimmed();
    entries << description + " (" + patterns + ")";
  }
  return entries.join(";;");
}

QString ChooseFileToOpen(QWidget* parent, const TFileDialogSetup& setup) {
  QFileDialog dialog(parent);
  SetUp(dialog, setup);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Chosen(dialog);
}

QString ChooseFileToSave(QWidget* parent, const TFileDialogSetup& setup) {
  QFileDialog dialog(parent);
  SetUp(dialog, setup);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  return Chosen(dialog);
}

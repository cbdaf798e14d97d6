// Program documents in the main window: the file manager's events (new,
// open, save), the File menu with its recent files, the title, files given on
// the command line or dropped on the window, printing, and the recovery copy
// of unsaved text.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "editor/ztFileMan.h"
#include "editor/ztPreview.h"
#include "editor/ztSyntMemo.h"
#include "platform/gui/QtText.h"
#include "workbench/Main.h"
#include "workbench/MessageBox.h"
#include "workbench/ProgramFile.h"
#include "workbench/ProgramPrint.h"
#include "workbench/RecentFiles.h"
#include "workbench/Recovery.h"
#include "workbench/WorkbenchStrings.h"

namespace {

// The new-program template: the caret mark (BEL) stands where typing begins.
std::string NewProgramTemplate() {
  // Carriage returns part the template into four lines: the program word, the opening brace, the
  // line with the caret mark, and the closing brace.
  return WText(wtProgramWord) + "\r  {\r  \a\r  }";
}

}  // namespace

// Hooks the window into the file manager, which then calls back for the content of documents. The
// handlers use FRecentFiles and FRecovery, which are made further down, so no document may be
// created or opened before this method is done. CreateFileMenu needs FRecentFiles too.
void TMainForm::CreateDocuments() {
  FileMan1 = new TztFileMan(this);
  FileMan1->CheckMsg = WText(wtCheckSave);
  FileMan1->DefaultExt = "*.prg";
  FileMan1->Filter = WText(wtProgramFilter);
  FileMan1->FilterIndex = 1;
  FileMan1->InitialDir = QDir::homePath();
  FileMan1->OpenTitle = WText(wtOpenTitle);
  FileMan1->SaveTitle = WText(wtSaveTitle);
  FileMan1->OpenOptions = foOverwritePrompt | foPathMustExist | foFileMustExist | foEnableSizing;
  // Unlike opening, saving does not demand an existing file, since it may create a new one.
  FileMan1->SaveOptions = foOverwritePrompt | foHideReadOnly | foPathMustExist | foEnableSizing;
  FileMan1->AskSave = [](QWidget* parent, const std::string& text) {
    switch (ShowMessageBox(parent, text, TBoxIcon::Warning, TBoxButtons::YesNoCancel)) {
      case TBoxAnswer::Yes:
        return TSaveAnswer::Yes;
      case TBoxAnswer::No:
        return TSaveAnswer::No;
      // Any answer but Yes or No counts as Cancel, so unsaved text is not given up by accident.
      default:
        return TSaveAnswer::Cancel;
    }
  };
  FileMan1->OnReadyCreate = [this](TztFileMan*, QString&) { FileMan1ReadyCreate(); };
  FileMan1->OnReadyOpen = [this](TztFileMan*, const QString& name, QByteArray&) {
    return FileMan1ReadyOpen(name);
  };
  FileMan1->OnReadySave = [this](TztFileMan*, const QString& name) {
    return FileMan1ReadySave(name);
  };
  FileMan1->OnNameChanged = [this](TztFileMan*, const QString& name) {
    // An untitled document has an empty name and gets the no-name text; "/work/sum.prg" gives
    // "sum.prg".
    FShortName = name.isEmpty() ? WQText(wtNoName) : QFileInfo(name).fileName();
    UpdateTitle();
  };
  FRecentFiles = std::make_unique<TRecentFiles>();
  // The recovery gets a function rather than a copy of the text, so each call yields the editor's
  // lines of that moment.
  FRecovery = new TRecovery([this] { return Editor->Lines().Strings(); },
                            TRecovery::kDefaultInterval, this);
  Preview = new TztPreviewDialog(this);
  Preview->Title = WText(wtPreviewTitle);
  setAcceptDrops(true);
}

void TMainForm::CreateFileMenu() {
  FileMenu->addAction(NewAct);
  FileMenu->addAction(OpenAct);
  FileMenu->addAction(SaveAct);
  FileMenu->addAction(SaveAsAct);
  FileMenu->addSeparator();
  FileMenu->addAction(PrintAct);
  FRecentMenu = new TRecentFilesMenu(*FRecentFiles, FileMenu,
                                     [this](const QString& path) { OpenRecentFile(path); });
  FileMenu->addSeparator();
  FileMenu->addAction(ExitAct);
}

// FLoading is up while the template goes in, so that these changes do not count as edits. Undo is
// cleared so that it cannot lead back into the previous document, and the modified mark is reset
// last.
void TMainForm::FileMan1ReadyCreate() {
  FLoading = true;
  Editor->Clear();
  Editor->InsertTemplate(NewProgramTemplate());
  Editor->ClearUndo();
  FLoading = false;
  FileMan1->SetModified(false);
  FRecovery->Discard();
}

bool TMainForm::FileMan1ReadyOpen(const QString& name) {
  FLoading = true;
  // The file is read before the editor is touched: if reading fails, the old text, the recent
  // files and the recovery copy stay as they were and the answer is false.
  const std::optional<std::vector<std::string>> lines = ReadProgramFile(name);
  if (lines) {
    Editor->SetLines(*lines);
    Editor->MoveCaretTo(0, 0);
    FRecentFiles->MoveToTop(name);
    FileMan1->InitialDir = QFileInfo(name).absolutePath();
    FRecovery->Discard();
    StoreSettings();
  }
  FLoading = false;
  return lines.has_value();
}

bool TMainForm::FileMan1ReadySave(const QString& name) {
  const TProgramSave result = WriteProgramFile(name, *Editor);
  // A failed save returns before the recovery copy is discarded, so the unsaved text keeps its
  // backup.
  if (result != TProgramSave::Saved) {
    ShowMessageBox(this, SaveFailureMessage(result, name), TBoxIcon::Error);
    return false;
  }
  FHtmlWritten = WritesAsHtml(name);
  FRecentFiles->MoveToTop(name);
  FileMan1->InitialDir = QFileInfo(name).absolutePath();
  FRecovery->Discard();
  StoreSettings();
  return true;
}

void TMainForm::SaveBtnClick() {
  FHtmlWritten = false;
  FileMan1->Save();
}

void TMainForm::SaveAsClick() {
  // Read before SaveAs, as a save may reset the mark. A changed program written as a web page is
  // marked modified again afterwards; an unchanged one is not. FHtmlWritten is cleared first
  // because only a successful FileMan1ReadySave sets it.
  const bool changed = FileMan1->Modified();
  FHtmlWritten = false;
  // Saved as a web page, the program itself is still unsaved.
  if (FileMan1->SaveAs() && changed && FHtmlWritten) FileMan1->SetModified();
}

void TMainForm::OpenRecentFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    ShowMessageBox(this, FileNotFoundMessage(path), TBoxIcon::Error);
    return;
  }
  if (FileMan1->OpenFile(path)) FRecentFiles->MoveToTop(path);
}

void TMainForm::OpenProgramFile(QString path) {
  // "sum" becomes "sum.prg", while "sum.txt" is left alone.
  if (QFileInfo(path).suffix().isEmpty()) path += ".prg";
  if (!QFileInfo::exists(path)) ShowMessageBox(this, FileNotFoundMessage(path), TBoxIcon::Error);
  FileMan1->OpenFile(QFileInfo(path).absoluteFilePath());
}

void TMainForm::PrintBtnClick() {
  TProgramPrintout printout;
  printout.Lines = Editor->Lines().Strings();
  printout.FontName = FromQString(Editor->Font().family());
  // Qt gives -1 as the point size of a font sized in pixels; 10 is used then.
  printout.FontSize = Editor->Font().pointSize() > 0 ? Editor->Font().pointSize() : 10;
  // Bit 1 is bold and bit 2 italic, so a bold italic font gives 3.
  printout.FontStyle = (Editor->Font().bold() ? 1 : 0) | (Editor->Font().italic() ? 2 : 0);
  printout.ShortName = FromQString(FShortName);
  TProgramPages pages(printout);
  // The pages are a local object, so the preview must be finished with them when this call
  // returns.
  PreviewProgram(*Preview, this, pages);
}

void TMainForm::OfferRecovery() {
  const std::optional<std::vector<std::string>> text = TRecovery::Pending();
  if (!text) return;
  if (ShowMessageBox(this, TRecovery::Question(), TBoxIcon::Question, TBoxButtons::YesNo) !=
      TBoxAnswer::Yes) {
    FRecovery->Discard();
    return;
  }
  // New goes first because FileMan1ReadyCreate puts in the template, clears the modified mark and
  // discards the recovery copy. The text is already held here, and the marks set below make it
  // count as unsaved again.
  FileMan1->New();
  Editor->SetLines(*text);
  FileMan1->SetModified();
  FRecovery->SetChanged(true);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // Accepts anything with addresses; whether one is a local file is decided only at the drop.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  if (OpenDroppedFiles(event->mimeData()->urls())) event->acceptProposedAction();
}

bool TMainForm::OpenDroppedFiles(const QList<QUrl>& urls) {
  // Of a drop only the first local file counts.
  for (const QUrl& url : urls) {
    // Addresses that are not local are passed over: a web address followed by two files opens the
    // first file. The answer true means that a local file was found, not that it was opened.
    if (!url.isLocalFile()) continue;
    FileMan1->OpenFile(url.toLocalFile());
    return true;
  }
  return false;
}

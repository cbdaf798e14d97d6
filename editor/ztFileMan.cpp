/*
 * Takes a document through new, open, save and close, leaving its content to the owner's
 * callbacks. An operation settles unsaved changes or obtains a name, calls the owner, and only
 * then clears FModified and announces the name through SetFileName, so a cancelled dialog or a
 * failed callback returns before those last steps. In multi-file mode tab i and FDocuments[i]
 * stand for the same document, and New and Open skip the save question because the current
 * document stays in its tab.
 */
#include "editor/ztFileMan.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include "platform/Format.h"
#include "platform/StrTable.h"
#include "platform/gui/QtText.h"

namespace {

enum : TStrId {
  idCheckMsg = 4200,
  idBoxTitle = 4201,
  idYes = 4202,
  idNo = 4203,
  idCancel = 4204,
};

const TStringTableSegment kFileManStrings{
    {idCheckMsg, "Текст программы не был записан на диск. Записать?"},
    {idBoxTitle, "Шагатели"},
    {idYes, "Да"},
    {idNo, "Нет"},
    {idCancel, "Отмена"},
};

// A document's data block before any content: the byte '0'.
const QByteArray kDataMark("0");

// The save question as a warning box with Russian buttons; closing the box
// answers Cancel.
TSaveAnswer AskInBox(QWidget* parent, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, ToQString(LoadResString(idBoxTitle)), ToQString(text),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  // Only the caption is replaced; the button stays a standard one, so standardButton below can
  // still map the clicked button to Yes, No or Cancel.
  box.addButton(QMessageBox::Yes)->setText(ToQString(LoadResString(idYes)));
  box.addButton(QMessageBox::No)->setText(ToQString(LoadResString(idNo)));
  box.addButton(QMessageBox::Cancel)->setText(ToQString(LoadResString(idCancel)));
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return TSaveAnswer::Yes;
    case QMessageBox::No:
      return TSaveAnswer::No;
    default:
      return TSaveAnswer::Cancel;
  }
}

// The dialog's start folder: the folder of the proposed name when there is
// one, otherwise the set folder.
TFileDialogSetup StartingSetup(const TFileManDialog& dialog) {
  TFileDialogSetup setup = dialog.Setup;
  // The outer FilterIndex wins over the one inside Setup, which DialogSetup leaves at its default.
  setup.FilterIndex = dialog.FilterIndex;
  if (!dialog.FileName.isEmpty()) {
    const QFileInfo proposed(dialog.FileName);
    // A folder that no longer exists is ignored and the dialog starts in the set folder, but the
    // file name is still proposed.
    if (proposed.dir().exists()) setup.Folder = proposed.absolutePath();
    setup.FileName = proposed.fileName();
  }
  return setup;
}

}  // namespace

QString FileNamePart(const QString& path) {
  // Without a "/" lastIndexOf gives -1, so mid(0) returns the whole string.
  return path.mid(path.lastIndexOf('/') + 1);
}

QString FileExtension(const QString& path) {
  // The folder is cut off first so that a dot in it does not count: "/a.b/maze" has no extension,
  // "/a.b/maze.prg" has ".prg".
  const QString name = FileNamePart(path);
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot);
}

TztFileMan::TztFileMan(QObject* parent)
    : QObject(parent),
      CheckMsg(LoadResString(idCheckMsg)),
      AskSave(AskInBox),
      ChooseOpenFile([](QWidget* owner, const TFileManDialog& dialog) {
        return ChooseFileToOpen(owner, StartingSetup(dialog));
      }),
      ChooseSaveFile([](QWidget* owner, const TFileManDialog& dialog) {
        return ChooseFileToSave(owner, StartingSetup(dialog));
      }) {}

TztFileMan::~TztFileMan() = default;

void TztFileMan::SetTabControl(QTabBar* tabs) {
  FTabControl = tabs;
}

QWidget* TztFileMan::DialogParent() const {
  // Null when the parent is not a widget; the question and the dialogs then open without a parent.
  return qobject_cast<QWidget*>(parent());
}

TSaveAnswer TztFileMan::CheckSave() {
  // An unmodified document answers No without asking, which callers treat as leave to go on.
  if (!FModified) return TSaveAnswer::No;
  std::string text = CheckMsg;
  if (CheckMsg.find("%s") != std::string::npos) {
    QString name = FileNamePart(FFileName);
    // A document without a name is shown by its tab caption; OnGetFileName still has the last
    // word.
    if (IsMultiFile() && name.isEmpty() && FTabControl->currentIndex() >= 0)
      name = FTabControl->tabText(FTabControl->currentIndex());
    if (OnGetFileName) OnGetFileName(this, name);
    text = Format(CheckMsg, FromQString(name));
  }
  const TSaveAnswer answer = AskSave(DialogParent(), text);
  // A document the user wanted saved is never dropped unsaved.
  if (answer == TSaveAnswer::Yes && !Save()) return TSaveAnswer::Cancel;
  return answer;
}

TFileManDialog TztFileMan::DialogSetup(const std::string& title, TFileDialogOptions options) const {
  TFileManDialog dialog;
  // "*.prg" gives ".prg" and then "prg", the form without a dot that the dialog's default suffix
  // takes.
  QString suffix = FileExtension(DefaultExt);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.Setup = {title, Filter, suffix, InitialDir};
  dialog.FilterIndex = FilterIndex;
  dialog.HelpContext = HelpContext;
  dialog.Options = options;
  return dialog;
}

void TztFileMan::LeaveCurrentDocument() {
  if (FDocuments.empty()) return;
  // One unnamed, unmodified document is dropped with its tab; in other cases the owner is told to
  // store the document before the tab changes.
  if (FDocuments.size() > 1 || !FFileName.isEmpty() || FModified) {
    if (OnTabChanging) OnTabChanging(this);
    return;
  }
  const QSignalBlocker blocker(FTabControl);
  FDocuments.clear();
  if (FTabControl->count() > 0) FTabControl->removeTab(0);
}

void TztFileMan::AddDocument(const QString& fileName, const QString& caption,
                             const QByteArray& content) {
  // The document and its tab are both appended at the end, which keeps their indexes equal.
  FDocuments.push_back({fileName, kDataMark + content});
  const QSignalBlocker blocker(FTabControl);
  const int tab = FTabControl->addTab(caption);
  FTabControl->setCurrentIndex(tab);
}

void TztFileMan::SetFileName(const QString& fileName) {
  FFileName = fileName;
  if (OnNameChanged) OnNameChanged(this, FFileName);
}

void TztFileMan::New() {
  const bool multi = IsMultiFile();
  if (!multi && CheckSave() == TSaveAnswer::Cancel) return;
  if (!OnReadyCreate) return;
  if (multi) LeaveCurrentDocument();
  // FNewDocName keeps its value between calls, so the owner receives the name left by the previous
  // New and may change it.
  OnReadyCreate(this, FNewDocName);
  if (multi) {
    AddDocument(QString(), FNewDocName, QByteArray());
    if (OnTabChange) OnTabChange(this);
  }
  // Cleared after the callbacks, so that edits the owner reports while filling its editor do not
  // mark the new document as modified.
  FModified = false;
  SetFileName(FNewDocName);
}

bool TztFileMan::Open() {
  return DoOpen(QString());
}

bool TztFileMan::OpenFile(const QString& fileName) {
  return fileName.isEmpty() ? false : DoOpen(fileName);
}

bool TztFileMan::DoOpen(QString fileName) {
  const bool multi = IsMultiFile();
  if (!multi && CheckSave() == TSaveAnswer::Cancel) return false;
  if (fileName.isEmpty()) {
    fileName = ChooseOpenFile(DialogParent(), DialogSetup(OpenTitle, OpenOptions));
    if (fileName.isEmpty()) return false;
  }
  if (!OnReadyOpen) return false;
  if (multi) {
    for (size_t i = 0; i < FDocuments.size(); ++i) {
      // A file that is already open is not loaded again: its tab is made current, and the result
      // is false because nothing was opened.
      if (FDocuments[i].FileName != fileName) continue;
      const int tab = static_cast<int>(i);
      if (FTabControl->currentIndex() != tab) {
        {
          const QSignalBlocker blocker(FTabControl);
          FTabControl->setCurrentIndex(tab);
        }
        if (OnTabChange) OnTabChange(this);
      }
      return false;
    }
    LeaveCurrentDocument();
  }
  QByteArray content;
  if (!OnReadyOpen(this, fileName, content)) return false;
  if (multi) AddDocument(fileName, FileNamePart(fileName), content);
  FModified = false;
  SetFileName(fileName);
  return true;
}

bool TztFileMan::SaveFile(bool useCurrent) {
  TFileManDialog dialog = DialogSetup(SaveTitle, SaveOptions);
  dialog.FileName = FFileName;
  const QString defaultExt = FileExtension(DefaultExt);
  // A name with the default extension is proposed without it: with "*.prg", "level.prg" is shown
  // as "level", and the extension is completed again after the choice.
  if (!defaultExt.isEmpty() && FileExtension(FFileName) == defaultExt)
    dialog.FileName = FFileName.left(FFileName.lastIndexOf('.'));
  QString name = FFileName;
  if (!useCurrent || FFileName.isEmpty()) {
    name = ChooseSaveFile(DialogParent(), dialog);
    if (name.isEmpty()) return false;
  }
  if (!OnReadySave) return false;
  // Completed before OnReadySave, so the owner writes to the same name that the tab and FFileName
  // receive afterwards.
  if (FileExtension(name).isEmpty()) name += defaultExt;
  if (!OnReadySave(this, name)) return false;
  if (IsMultiFile()) {
    const int tab = FTabControl->currentIndex();
    if (tab >= 0 && tab < DocumentCount()) {
      FTabControl->setTabText(tab, FileNamePart(name));
      FDocuments[static_cast<size_t>(tab)].FileName = name;
    }
  }
  FModified = false;
  SetFileName(name);
  return true;
}

bool TztFileMan::Save() {
  // When saving under the current name fails, the user is asked for another one.
  return SaveFile(true) || SaveAs();
}

bool TztFileMan::SaveAs() {
  return SaveFile(false);
}

bool TztFileMan::CanClose() {
  return CheckSave() != TSaveAnswer::Cancel;
}

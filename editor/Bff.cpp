/*
 * Lets the user choose a folder from a tree, with the files that match a mask listed beside it,
 * and create a new folder on the way. TBrowseFolder holds the captions and options and remembers
 * the last folder accepted; its Execute runs a TBrowseFolderDlg modally. In the dialog each change
 * of the tree's current item leads to SelectionChanged, which refills the list and sets the status
 * line and the buttons. The free functions do the checking and creating without the window; those
 * that can refuse return the message to show, or an empty string for success.
 */
#include "editor/Bff.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/StrTable.h"
#include "platform/gui/QtText.h"

namespace {

// The ids count up from 4280, so one inserted in the middle shifts those after it. Each has its
// text in kBrowseStrings.
enum TBrowseText : TStrId {
  btFiles = 4280,
  btOk,
  btCancel,
  btCreate,
  btNotFixed,
  btNoFiles,
  btBadName,
  btBadChars,
  btFolderWord,
  btExists,
  btNotMade,
  btErrorTitle,
  btNewFolderTitle,
  btNewFolderPrompt,
};

// "содеpжать" keeps its Latin "p", as the message has always read.
const TStringTableSegment kBrowseStrings{
    {btFiles, "Файлы"},
    {btOk, "OK"},
    {btCancel, "Отмена"},
    {btCreate, "Создать..."},
    {btNotFixed, "Можно выбирать каталоги только на жестких дисках"},
    {btNoFiles, "В этой папке нет нужных файлов."},
    {btBadName, "Неверное имя папки "},
    {btBadChars, "Имя папки не должно содеpжать символов: "},
    {btFolderWord, "Папка "},
    {btExists, " уже существует."},
    {btNotMade, "Не удалось создать папку "},
    {btErrorTitle, "Ошибка при создании папки"},
    {btNewFolderTitle, "Новая папка"},
    {btNewFolderPrompt, "Имя папки:"},
};

// Used both to test a name and to build the list shown in the refusal, so the two agree.
constexpr char kBadChars[] = "\\/:*?\"<>|";

// The nine characters a folder name may not hold, separated by blanks.
std::string BadCharList() {
  // The blank goes before each character but the first, so none trails at the end.
  std::string list;
  for (const char* c = kBadChars; *c; ++c) {
    if (!list.empty()) list += ' ';
    list += *c;
  }
  return list;
}

}  // namespace

// Asks only whether the path names an existing folder; the kind of drive plays no part.
bool IsFixedDrive(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isDir();
}

// The mask holds patterns separated by semicolons, with blanks around them ignored: "*.a; *.b"
// gives "*.a" and "*.b".
QStringList MatchingFiles(const QString& folder, const std::string& mask) {
  QStringList patterns;
  for (const QString& pattern : ToQString(mask).split(';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    // To QDir "*.*" demands a dot in the name, so files without an extension would be missed; "*"
    // matches them too.
    patterns << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  // QDir takes an empty pattern list as no filter and would give every file, whereas an empty mask
  // here means no files.
  if (patterns.isEmpty()) return {};
  QDir dir(folder);
  return dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System,
                       QDir::Name | QDir::IgnoreCase);
}

std::string CheckFolderName(const std::string& name) {
  // The test for a leading dot also keeps out "." and "..", which would name existing folders
  // rather than a new one.
  if (name.empty() || name.front() == '.') return LoadResString(btBadName) + name;
  // With both slashes refused, the name stays a single step below the parent.
  if (name.find_first_of(kBadChars) != std::string::npos)
    return LoadResString(btBadChars) + BadCharList();
  return {};
}

std::string CreateFolder(const QString& parent, const std::string& name, QString* made) {
  const std::string refused = CheckFolderName(name);
  if (!refused.empty()) return refused;
  const QString path = QDir(parent).filePath(ToQString(name));
  // Tested before mkdir, which reports only that it failed, so that the user learns the reason.
  if (QFileInfo::exists(path))
    return LoadResString(btFolderWord) + FromQString(path) + LoadResString(btExists);
  if (!QDir().mkdir(path)) return LoadResString(btNotMade) + FromQString(path);
  // Set only on success, so the caller may use it only after an empty result; the pointer may be
  // null.
  if (made) *made = path;
  return {};
}

// ---- the component

TBrowseFolder::TBrowseFolder(QObject* parent)
    : QObject(parent),
      FilesName(LoadResString(btFiles)),
      OKBtnName(LoadResString(btOk)),
      CancelBtnName(LoadResString(btCancel)),
      CreateBtnName(LoadResString(btCreate)) {}

QString TBrowseFolder::Execute(const std::string& title, const QString& initialFolder,
                               QWidget* parent) {
  TBrowseFolderDlg dialog(*this, title, parent);
  // The folder passed in goes first, then the one accepted last time; with neither, the tree opens
  // with nothing selected by this code.
  const QString start = initialFolder.isEmpty() ? Directory : initialFolder;
  if (!start.isEmpty()) dialog.SelectFolder(start);
  // A cancelled dialog gives an empty path and leaves Directory as it was.
  if (dialog.exec() != QDialog::Accepted) return {};
  Directory = dialog.Folder();
  return Directory;
}

// ---- the window

TBrowseFolderDlg::TBrowseFolderDlg(const TBrowseFolder& options, const std::string& title,
                                   QWidget* parent)
    : QDialog(parent), FOptions(options) {
  setWindowTitle(ToQString(title));
  FModel = new QFileSystemModel(this);
  FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // The model loads nothing until a root path is set.
  FModel->setRootPath(QStringLiteral("/"));
  FTree = new QTreeView(this);
  FTree->setModel(FModel);
  // Column 0 holds the name; the other columns the model offers are hidden.
  for (int column = 1; column < FModel->columnCount(); ++column) FTree->hideColumn(column);
  FTree->header()->hide();
  FTree->setMinimumSize(260, 300);
  FTree->expand(FModel->index(QStringLiteral("/")));

  FFileList = new QListWidget(this);
  FFileList->setFixedWidth(135);
  FFileList->setSelectionMode(QAbstractItemView::NoSelection);
  auto* filesLabel = new QLabel(ToQString(options.FilesName), this);
  FPathLine = new QLabel(this);
  FPathLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FStatusLine = new QLabel(this);
  FStatusLine->setWordWrap(true);
  FOkButton = new QPushButton(ToQString(options.OKBtnName), this);
  FCancelButton = new QPushButton(ToQString(options.CancelBtnName), this);
  FCreateButton = new QPushButton(ToQString(options.CreateBtnName), this);
  FCreateButton->setVisible(options.CanCreate);
  FOkButton->setDefault(true);
  FOkButton->setEnabled(false);

  auto* files = new QVBoxLayout;
  files->addWidget(filesLabel);
  files->addWidget(FFileList, 1);
  auto* panes = new QHBoxLayout;
  panes->addWidget(FTree, 1);
  panes->addLayout(files);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FCreateButton);
  buttons->addStretch(1);
  buttons->addWidget(FOkButton);
  buttons->addWidget(FCancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addWidget(FPathLine);
  layout->addWidget(FStatusLine);
  layout->addLayout(buttons);

  // Must follow setModel, which gives the view a new selection model; a connection to an earlier
  // one would hear nothing.
  connect(FTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { SelectionChanged(); });
  connect(FOkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(FCreateButton, &QPushButton::clicked, this, [this] { CreateBtnClick(); });
  // No signal has come yet, so the first state of the list and buttons is set by hand, once all
  // the widgets it touches exist.
  SelectionChanged();
}

void TBrowseFolderDlg::SelectFolder(const QString& path) {
  const QModelIndex index = FModel->index(QDir::cleanPath(path));
  // A path the model does not know leaves the current selection alone.
  if (!index.isValid()) return;
  // Opens every folder above the target, as a row inside a closed branch is not visible.
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) FTree->expand(up);
  FTree->setCurrentIndex(index);
  FTree->scrollTo(index);
}

QString TBrowseFolderDlg::Folder() const {
  const QModelIndex index = FTree->currentIndex();
  // Empty when no item is current; the callers take that as no folder chosen.
  return index.isValid() ? FModel->filePath(index) : QString();
}

void TBrowseFolderDlg::SelectionChanged() {
  const QString path = Folder();
  FPathLine->setText(path);
  const bool fixed = IsFixedDrive(path);
  const QStringList files = fixed ? MatchingFiles(path, FOptions.FileMask) : QStringList();
  FFileList->clear();
  FFileList->addItems(files);
  int enable = fixed ? 1 : 0;
  std::string status;
  bool canCreate = fixed;
  // With a GetStatus callback, OK needs an existing folder that holds matching files, and the
  // callback is asked only then, with enable at 1. Without one, a selected path is enough and the
  // status line stays empty.
  if (FOptions.GetStatus) {
    if (!fixed) {
      status = LoadResString(btNotFixed);
      canCreate = false;
    } else if (files.isEmpty()) {
      status = LoadResString(btNoFiles);
      // Only OK is turned off; a new folder can still be created inside one without matching
      // files.
      enable = 0;
    } else {
      status = FOptions.GetStatus(enable, FromQString(path));
    }
  } else {
    enable = path.isEmpty() ? 0 : 1;
  }
  FStatusLine->setText(ToQString(status));
  FOkButton->setEnabled(enable != 0);
  FCreateButton->setEnabled(canCreate);
}

void TBrowseFolderDlg::CreateBtnClick() {
  const QString parent = Folder();
  if (parent.isEmpty()) return;
  bool ok = false;
  const QString name =
      QInputDialog::getText(this, LoadResQString(btNewFolderTitle),
                            LoadResQString(btNewFolderPrompt), QLineEdit::Normal, {}, &ok);
  // Cancel ends here. An empty name confirmed with OK goes on, and CheckFolderName refuses it.
  if (!ok) return;
  QString made;
  const std::string failure = CreateFolder(parent, FromQString(name), &made);
  if (!failure.empty()) {
    QMessageBox box(QMessageBox::Critical, LoadResQString(btErrorTitle), ToQString(failure),
                    QMessageBox::Ok, this);
    box.exec();
    return;
  }
  SelectFolder(made);
  // SelectFolder reaches this through the signal only if the current item changes; the direct call
  // refreshes the list and buttons in either case.
  SelectionChanged();
}

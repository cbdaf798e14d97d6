// TBrowseFolder: the folder chooser of the workbench.
//
// The dialog shows the folder tree rooted at "/", the path of the selected
// folder, the plain files of that folder that match FileMask (masks
// separated by ";", matched regardless of letter case, "*.*" meaning every
// file), a status line and a button that creates a subfolder. Every local
// folder counts as one on a fixed drive. With a GetStatus handler a folder
// is acceptable only when it holds matching files and the handler leaves
// Enable set; without one every folder is. OK is enabled only for an
// acceptable folder.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

// The non-visual component; its texts are Windows-1251.
class TBrowseFolder : public QObject {
  Q_OBJECT

 public:
  // Tells the status line's text for an acceptable folder with matching
  // files; setting Enable to 0 makes the folder unacceptable.
  using TGetStatusEvent = std::function<std::string(int& enable, const std::string& path)>;

  explicit TBrowseFolder(QObject* parent = nullptr);

  QString Directory;  // the folder chosen last
  std::string FilesName;
  std::string OKBtnName;
  std::string CancelBtnName;
  std::string CreateBtnName;
  std::string FileMask = "*.*";
  TGetStatusEvent GetStatus;
  bool CanCreate = true;

  // Shows the chooser modally with the title, selecting the initial folder
  // (Directory when none is given); the chosen folder, or an empty string
  // when the user cancels.
  QString Execute(const std::string& title, const QString& initialFolder = {},
                  QWidget* parent = nullptr);
};

// The chooser's window; Execute shows one, tests drive it directly.
class TBrowseFolderDlg : public QDialog {
  Q_OBJECT

 public:
  TBrowseFolderDlg(const TBrowseFolder& options, const std::string& title,
                   QWidget* parent = nullptr);

  // Selects a folder in the tree, opening its parents.
  void SelectFolder(const QString& path);
  // The selected folder's path; empty when none is selected.
  QString Folder() const;

  QTreeView* Tree() const { return FTree; }
  QListWidget* FileList() const { return FFileList; }
  QLabel* PathLine() const { return FPathLine; }
  QLabel* StatusLine() const { return FStatusLine; }
  QPushButton* OkButton() const { return FOkButton; }
  QPushButton* CancelButton() const { return FCancelButton; }
  QPushButton* CreateButton() const { return FCreateButton; }

 private:
  // Shows the selected folder's path, files and status and enables OK.
  void SelectionChanged();
  // Asks for a name and creates that subfolder of the selected folder.
  void CreateBtnClick();

  const TBrowseFolder& FOptions;
  QFileSystemModel* FModel = nullptr;
  QTreeView* FTree = nullptr;
  QListWidget* FFileList = nullptr;
  QLabel* FPathLine = nullptr;
  QLabel* FStatusLine = nullptr;
  QPushButton* FOkButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  QPushButton* FCreateButton = nullptr;
};

// Whether a folder lies on a fixed drive: every existing local folder does.
bool IsFixedDrive(const QString& path);
// The names of the plain files of a folder that match any of the masks
// (Windows-1251, separated by ";"), sorted.
QStringList MatchingFiles(const QString& folder, const std::string& mask);
// The message that refuses a new folder's name (Windows-1251), or an empty
// string for an acceptable name.
std::string CheckFolderName(const std::string& name);
// Creates the subfolder name (Windows-1251) of parent; the message that
// tells why it failed, or an empty string when it was made (its path in
// made).
std::string CreateFolder(const QString& parent, const std::string& name, QString* made);

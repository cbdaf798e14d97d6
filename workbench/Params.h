// TParamForm: the settings dialog "Настройка параметров".
//
// Its spin boxes hold the graphic performers' field size and origin, its two
// read-only fields the working folders for programs and for the Robot's
// mazes, each chosen with a folder chooser. "Запомнить рабочие папки" makes
// the two folders the current ones at once and fixes them in the settings
// (OnStoreFolders); the rest takes effect with OK (TMainForm::ParamActClick).
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TBrowseFolder;

class TParamForm : public QDialog {
 public:
  explicit TParamForm(QWidget* parent = nullptr);

  QGroupBox* SizeGroup = nullptr;
  QSpinBox* WEdit = nullptr;
  QSpinBox* HEdit = nullptr;
  QGroupBox* OriginGroup = nullptr;
  QSpinBox* X0Edit = nullptr;
  QSpinBox* Y0Edit = nullptr;
  QGroupBox* FoldersGroup = nullptr;
  QLineEdit* ProgPathEdit = nullptr;
  QToolButton* ProgPathBtn = nullptr;
  QLineEdit* MazePathEdit = nullptr;
  QToolButton* MazePathBtn = nullptr;
  QPushButton* StoreBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  TBrowseFolder* BrowseFolder = nullptr;

  // "Запомнить рабочие папки": called with the two fields' folders.
  std::function<void(const QString& progFolder, const QString& mazeFolder)> OnStoreFolders;

  // The browse buttons: a folder chooser for the field beside the button,
  // starting at the field's folder; a chosen folder goes into the field
  // with a "/" at its end.
  void PathBtnClick(QToolButton* sender);
  void StoreBtnClick();
};

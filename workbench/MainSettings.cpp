// The settings in the main window: the "&Настройка" menu with the font
// command and the settings dialog, reading the stored settings into the
// window's parts and storing them back from there.
#include <QAction>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

#include "editor/MemoErrors.h"
#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztXPComboBox.h"
#include "performers/FieldPicture.h"
#include "platform/StrTable.h"
#include "workbench/FieldView.h"
#include "workbench/FileTypes.h"
#include "workbench/Glyphs.h"
#include "workbench/HelpContext.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "workbench/MessageBox.h"
#include "workbench/Params.h"
#include "workbench/RecentFiles.h"
#include "workbench/RunSpeedBox.h"
#include "workbench/Settings.h"
#include "workbench/SettingsStrings.h"

namespace {

constexpr int kFontHelp = 9026;
constexpr int kParamHelp = 9027;

}  // namespace

void TMainForm::CreateSettingsMenu() {
  const auto make = [this](TSettingsText caption, TGlyph glyph, int help, auto handler) {
    auto* action = new QAction(PQText(caption), this);
    const QString tip = PQText(caption).remove('&');
    action->setToolTip(tip);
    action->setStatusTip(tip);
    action->setIcon(GlyphIcon(glyph));
    action->setShortcutContext(Qt::WindowShortcut);
    SetHelpContext(action, help);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    SettingsMenu->addAction(action);
    return action;
  };
  FontAct = make(psFontItem, glFont, kFontHelp, [this] { FontActClick(); });
  ParamAct = make(psParamItem, glSettings, kParamHelp, [this] { ParamActClick(); });
  ParamAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

  ParamForm = new TParamForm(this);
  ParamForm->OnStoreFolders = [this](const QString& progFolder, const QString& mazeFolder) {
    SetWorkFolders(progFolder, mazeFolder);
    StoreSettings(true);
  };
}

QString TMainForm::ProgFolder() const {
  return FolderWithSlash(FileMan1->InitialDir);
}

QString TMainForm::MazeFolder() const {
  return FolderWithSlash(MazeEditor->Folder());
}

void TMainForm::SetWorkFolders(const QString& progFolder, const QString& mazeFolder) {
  FileMan1->InitialDir = progFolder;
  MazeEditor->SetFolder(mazeFolder);
}

void TMainForm::ReadSettings() {
  const TSettingsValues values = ReadStoredSettings();
  for (int i = 0; i < values.RecentFiles.size() && i < TRecentFiles::kCount; ++i) {
    FRecentFiles->SetItem(i, values.RecentFiles[i], true);
    FRecentFiles->SetSeparatorVisible(true);
  }

  // A face that is not of fixed pitch is refused: the editor keeps its font.
  try {
    Editor->SetFont(EditorFontOf(values.Font, Editor->Font()));
  } catch (const EztAbort&) {
  }
  Editor->SetFontColor(EditorColorOf(values.Font.Color));
  FFontCharset = values.Font.Charset;

  FPicture.FieldWidth = values.FieldWidth;
  FPicture.FieldHeight = values.FieldHeight;
  FPicture.X0 = values.X0;
  FPicture.Y0 = values.Y0;
  FPicture.ScaleIndex = values.Scale;
  ScaleCB->setCurrentIndex(values.Scale);
  FControl.PerformerKind = static_cast<TPerformerKind>(values.RobotType);
  RunSpeed->SetSpeed(values.Speed);
  SetWorkFolders(values.ProgFolder, values.MazeFolder);

  // A copy that keeps its settings in the user's store makes its files known
  // to the desktop; a portable one leaves the computer alone.
  if (!PortableSettings()) RegisterFileTypes();
}

void TMainForm::StoreSettings(bool firstFolders) {
  TSettingsValues values;
  for (int i = 0; i < TRecentFiles::kCount && FRecentFiles->Visible(i); ++i)
    values.RecentFiles << FRecentFiles->Caption(i);
  values.Font = StoredFontOf(Editor->Font(), Editor->Styles().TextColor(0), FFontCharset);
  values.FieldWidth = FPicture.FieldWidth;
  values.FieldHeight = FPicture.FieldHeight;
  values.X0 = FPicture.X0;
  values.Y0 = FPicture.Y0;
  values.RobotType = static_cast<int>(FControl.PerformerKind);
  values.Scale = FPicture.ScaleIndex;
  values.Speed = RunSpeed->Speed();
  values.ProgFolder = ProgFolder();
  values.MazeFolder = MazeFolder();
  WriteStoredSettings(values, firstFolders);
}

void TMainForm::FontActClick() {
  // The dialog lists installed faces: it starts at the face that stands in
  // for the editor's, in points.
  QFont current = Editor->Font();
  const QFontInfo shown(current);
  current.setFamily(shown.family());
  current.setStyleName(shown.styleName());
  if (Editor->Font().pixelSize() > 0)
    current.setPointSize(StoredFontOf(Editor->Font(), Qt::black, FFontCharset).Size.value_or(12));
  QFontDialog dialog(current, this);
  dialog.setObjectName("FontDialog");
  dialog.setWindowTitle(PQText(psFontTitle));
  dialog.setOptions(QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
  if (dialog.exec() == QDialog::Accepted) {
    try {
      Editor->SetFont(dialog.selectedFont());
      Editor->update();
      StoreSettings();
    } catch (const EztAbort&) {
      // Some faces pass for fixed-pitch in the dialog's list and are not.
      ShowMessageBox(this, LoadResString(psNotFixedPitch), TBoxIcon::Warning);
    }
  }
  Editor->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ParamActClick() {
  ParamForm->WEdit->setValue(FPicture.FieldWidth);
  ParamForm->HEdit->setValue(FPicture.FieldHeight);
  ParamForm->X0Edit->setValue(FPicture.X0);
  ParamForm->Y0Edit->setValue(FPicture.Y0);
  ParamForm->ProgPathEdit->setText(ProgFolder());
  ParamForm->MazePathEdit->setText(MazeFolder());
  if (ParamForm->exec() != QDialog::Accepted) return;

  FPicture.FieldWidth = ParamForm->WEdit->value();
  FPicture.FieldHeight = ParamForm->HEdit->value();
  // The Robot's field keeps its size; the drawing surface takes the new one
  // with a white brush.
  if (FControl.PerformerKind != pkRobot) FPicture.SizeForDrawing();
  FPicture.X0 = ParamForm->X0Edit->value();
  FPicture.Y0 = ParamForm->Y0Edit->value();
  SetWorkFolders(ParamForm->ProgPathEdit->text(), ParamForm->MazePathEdit->text());
  StoreSettings();
  Field->FieldPaint();
}

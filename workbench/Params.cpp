/*
 * Builds the settings dialog and handles its folder controls. The constructor makes all the
 * widgets; after that the browse buttons write the folder fields through one shared chooser, and
 * the store button hands both fields to OnStoreFolders. OK and Cancel only end the dialog: nothing
 * here applies the values, so whoever opens it fills the public fields before and reads them
 * after.
 */
#include "workbench/Params.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/Bff.h"
#include "platform/StrTable.h"
#include "workbench/HelpContext.h"
#include "workbench/Settings.h"
#include "workbench/SettingsStrings.h"

namespace {

// Help contexts of the dialog's parts.
constexpr int kSizeHelp = 9053;
constexpr int kOriginHelp = 9054;
constexpr int kFoldersHelp = 9055;
constexpr int kDialogHelp = 9056;
constexpr int kButtonHelp = 402;

constexpr int kPathFieldWidth = 260;

// The box has no parent yet; it gets one when AddSpinBoxes puts it into a group's layout. The step
// governs the arrows and keys only, so any number within the range can still be typed.
QSpinBox* NewSpinBox(int minimum, int maximum) {
  auto* box = new QSpinBox;
  box->setRange(minimum, maximum);
  box->setSingleStep(kFieldStep);
  box->setAlignment(Qt::AlignRight);
  return box;
}

// Two spin boxes with their labels, side by side.
void AddSpinBoxes(QGroupBox* group, TSettingsText firstLabel, QSpinBox* first,
                  TSettingsText secondLabel, QSpinBox* second) {
  // Installing the layout on the group makes the group the parent, and so the owner, of every
  // widget added below.
  auto* layout = new QGridLayout(group);
  int column = 0;
  // The first pair takes columns 0 and 1, the second 2 and 3, which is why the stretch goes to
  // columns 1 and 3: the boxes widen and the labels do not.
  for (const auto& [label, box] : {std::pair{firstLabel, first}, std::pair{secondLabel, second}}) {
    auto* caption = new QLabel(PQText(label));
    caption->setBuddy(box);
    layout->addWidget(caption, 0, column++);
    layout->addWidget(box, 0, column++);
  }
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(3, 1);
}

// The folder part of a field's text: up to and with its last "/".
QString FolderPart(const QString& text) {
  // "/home/a/b" gives "/home/a/", and a text ending in "/" comes back whole. Without a "/"
  // lastIndexOf gives -1, so left(0) returns an empty string.
  return text.left(text.lastIndexOf('/') + 1);
}

}  // namespace

TParamForm::TParamForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ParamForm");
  setWindowTitle(PQText(psParamCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetHelpContext(this, kDialogHelp);

  SizeGroup = new QGroupBox(PQText(psSizeGroup));
  WEdit = NewSpinBox(kMinFieldWidth, kMaxFieldWidth);
  HEdit = NewSpinBox(kMinFieldHeight, kMaxFieldHeight);
  WEdit->setObjectName("WEdit");
  HEdit->setObjectName("HEdit");
  AddSpinBoxes(SizeGroup, psWidthLabel, WEdit, psHeightLabel, HEdit);
  for (QObject* part : {static_cast<QObject*>(SizeGroup), static_cast<QObject*>(WEdit),
                        static_cast<QObject*>(HEdit)})
    SetHelpContext(part, kSizeHelp);

  OriginGroup = new QGroupBox(PQText(psOriginGroup));
  X0Edit = NewSpinBox(kMinOrigin, kMaxOrigin);
  Y0Edit = NewSpinBox(kMinOrigin, kMaxOrigin);
  X0Edit->setObjectName("X0Edit");
  Y0Edit->setObjectName("Y0Edit");
  AddSpinBoxes(OriginGroup, psX0Label, X0Edit, psY0Label, Y0Edit);
  SetHelpContext(OriginGroup, kOriginHelp);

  FoldersGroup = new QGroupBox(PQText(psFoldersGroup));
  SetHelpContext(FoldersGroup, kFoldersHelp);
  auto* folders = new QGridLayout(FoldersGroup);
  // The edit and button parameters are references to the form's members, so each call fills in two
  // of them. Folder number row takes two grid rows: the label in row * 2, the field and its button
  // in the next.
  const auto addFolder = [&](int row, TSettingsText label, QLineEdit*& edit, QToolButton*& button,
                             const char* name) {
    edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(kPathFieldWidth);
    button = new QToolButton;
    button->setText(QStringLiteral("..."));
    button->setToolTip(PQText(psBrowseHint));
    button->setStatusTip(PQText(psBrowseHint));
    button->setAccessibleName(PQText(psBrowseHint));
    auto* caption = new QLabel(PQText(label));
    caption->setBuddy(edit);
    folders->addWidget(caption, row * 2, 0, 1, 2);
    folders->addWidget(edit, row * 2 + 1, 0);
    folders->addWidget(button, row * 2 + 1, 1);
    // The capture copies the pointer itself, so the handler does not depend on the reference
    // parameter, which is gone once addFolder returns.
    connect(button, &QToolButton::clicked, this, [this, button] { PathBtnClick(button); });
  };
  addFolder(0, psProgPathLabel, ProgPathEdit, ProgPathBtn, "ProgPathEdit");
  addFolder(1, psMazePathLabel, MazePathEdit, MazePathBtn, "MazePathEdit");
  StoreBtn = new QPushButton(PQText(psStoreButton));
  StoreBtn->setObjectName("StoreBtn");
  // Push buttons in a dialog are auto-default, so with the focus here Enter would store the
  // folders; now it goes to the default button, OK.
  StoreBtn->setAutoDefault(false);
  auto* storeRow = new QHBoxLayout;
  storeRow->addStretch(1);
  storeRow->addWidget(StoreBtn);
  // The two folders fill grid rows 0 to 3, so this row is the first free one; a third folder would
  // have to move it.
  folders->addLayout(storeRow, 4, 0, 1, 2);
  connect(StoreBtn, &QPushButton::clicked, this, [this] { StoreBtnClick(); });

  OKBtn = new QPushButton(PQText(psOkButton));
  CancelBtn = new QPushButton(PQText(psCancelButton));
  OKBtn->setObjectName("OKBtn");
  CancelBtn->setObjectName("CancelBtn");
  OKBtn->setDefault(true);
  SetHelpContext(OKBtn, kButtonHelp);
  SetHelpContext(CancelBtn, kButtonHelp);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SizeGroup);
  layout->addWidget(OriginGroup);
  layout->addWidget(FoldersGroup);
  layout->addLayout(buttons);
  // A fixed dialog border: the dialog keeps the size its parts need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  BrowseFolder = new TBrowseFolder(this);
}

void TParamForm::PathBtnClick(QToolButton* sender) {
  // Any sender other than ProgPathBtn counts as the maze button.
  const bool programs = sender == ProgPathBtn;
  QLineEdit* field = programs ? ProgPathEdit : MazePathEdit;
  // The chooser is shared by both buttons, so the mask and CanCreate are set anew before each
  // Execute; otherwise the settings of the previous use would remain.
  BrowseFolder->FileMask = programs ? "*.prg" : "*.maz";
  BrowseFolder->CanCreate = programs;
  const QString chosen =
      BrowseFolder->Execute(LoadResString(programs ? psProgFolderTitle : psMazeFolderTitle),
                            FolderPart(field->text()), this);
  // An empty result leaves the field as it was.
  if (chosen.isEmpty()) return;
  // The closing "/" matters to the next browse: FolderPart cuts after the last one, so "/a/b"
  // would start the chooser at "/a/", while "/a/b/" starts it at the folder itself.
  field->setText(chosen.endsWith('/') ? chosen : chosen + "/");
}

void TParamForm::StoreBtnClick() {
  // Passes the fields as they stand now, while the dialog stays open; a later Cancel does not call
  // back to undo it. Without a handler the click does nothing.
  if (OnStoreFolders) OnStoreFolders(ProgPathEdit->text(), MazePathEdit->text());
}

// The main window's parts and how they sit: the editor on the left, the
// field area and the console on the right, the status bar below.
#include <QAccessible>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/MemoAccessible.h"
#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztToolButton.h"
#include "editor/ztUserScr.h"
#include "editor/ztXPToolBar.h"
#include "performers/FieldPicture.h"
#include "performers/PerformerPictures.h"
#include "performers/RobotField.h"
#include "workbench/Breakpoints.h"
#include "workbench/FieldView.h"
#include "workbench/FindReplace.h"
#include "workbench/HelpCommands.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "workbench/RecentFiles.h"
#include "workbench/Recovery.h"
#include "workbench/RunSpeedBox.h"
#include "workbench/Splash.h"
#include "workbench/TaskMenus.h"
#include "workbench/Templates.h"
#include "workbench/VarHint.h"
#include "workbench/Vars.h"
#include "workbench/WindowHost.h"
#include "workbench/WindowKeys.h"
#include "workbench/WorkbenchStrings.h"

namespace {

// The editor's starting width: room for lines of about fifty characters
// beside a field of 600 pixels on a screen 1280 pixels wide.
constexpr int kEditorWidth = 440;
constexpr int kConsoleHeight = 89;  // the console's height at design time
constexpr int kSplitterWidth = 3;
constexpr int kMazePanelHeight = 24;
constexpr int kTaskPaneHeight = 150;  // the task statement under the header
constexpr int kDesignButtonSize = 20;
constexpr int kCaretPanelWidth = 70;
constexpr int kHintPanelWidth = 150;
constexpr int kCaretInterval = 100;  // ms between updates of the caret panel
constexpr int kRunWatchInterval = 20;

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent),
      FControl(SharedRunControl()),
      FRobotField(SharedRobotField()),
      FPicture(SharedFieldPicture()) {
  InstallMemoAccessibility();
  FHost = std::make_unique<TWindowRunHost>(*this);
  // The performers' pictures are drawn now, while the splash counts to 50.
  LoadPerformerPictures(SetSplashProgress);
  SetSplashProgress(50);
  CreateLayout();
  CreateDocuments();
  CreateActions();
  CreateMenus();
  CreateToolBar();
  Breakpoints = new TBreakpointGutter(*this);
  RunSpeed = new TRunSpeedBox(*this);
  TaskMenus = new TTaskMenus(*this);
  // Help stands last in the menu bar, after the tasks and the examples.
  HelpMenu = menuBar()->addMenu(WQText(wtHelpMenu));
  // The template groups of "&Шаблоны" and of the editor's pop-up menu; the
  // command language is Russian at every start.
  Templates = new TTemplateMenus(*this);
  ApplyCommandLanguage(true);
  FWindowKeys = std::make_unique<TWindowKeys>(*this);

  // The performer the window starts with: the Turtle, on a white field,
  // unless the stored settings name another.
  FRobotField.SetPainter(&FPicture);
  FControl.PerformerKind = pkTurtle;
  ReadSettings();
  if (FControl.PerformerKind == pkRobot) {
    FRobotField.RedrawAll(true, false);
  } else {
    FPicture.SizeForDrawing();
    FPicture.ClearField();
  }
  ApplyPerformerControls();
  // The window's parts and the settings are in place.
  SetSplashProgress(70);

  // The window starts with the new-program template.
  FileMan1->New();

  // Help comes last: its items follow everyone's in the menus and the
  // editor's pop-up.
  Help = new THelpCommands(*this);

  connect(&FCaretTimer, &QTimer::timeout, this, [this] { ShowCaretPosition(); });
  FCaretTimer.start(kCaretInterval);
  FRunWatch.setInterval(kRunWatchInterval);
  connect(&FRunWatch, &QTimer::timeout, this, [this] { WatchRun(); });
  UpdateTitle();
  Editor->setFocus(Qt::OtherFocusReason);
  SetSplashProgress(80);
}

TMainForm::~TMainForm() {
  // The children that go with the window must not reach back into it.
  Field->removeEventFilter(MazeEditor);
  delete FRecentMenu;  // it watches the recent files, which go first
  FRobotField.SetPainter(nullptr);
}

void TMainForm::CreateLayout() {
  Editor = new TztSyntaxMemo;
  Editor->setObjectName("Editor");
  Editor->setAccessibleName(WQText(wtEditorHint));
  FMarkStyles = ConfigureProgramEditor(*Editor);
  Editor->OnChange = [this](TztCustomMemo*) { EditorChange(); };
  Editor->OnKeyDown = [this](TztCustomMemo*, int& key, Qt::KeyboardModifiers) {
    EditorKeyDown(key);
  };
  EditorPopup = new QMenu(this);
  Editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Editor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { EditorPopup->popup(Editor->mapToGlobal(at)); });
  Editor->OnUndoChange = [this](TztCustomMemo*, bool canUndo, bool canRedo) {
    UndoAct->setEnabled(canUndo);
    RedoAct->setEnabled(canRedo);
  };

  // The header of the Robot's task, with the maze editor's button.
  MazePanel = new QWidget;
  MazePanel->setObjectName("MazePanel");
  MazePanel->setFixedHeight(kMazePanelHeight);
  MazePanel->setAutoFillBackground(true);
  QPalette navy = MazePanel->palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 0x80));
  navy.setColor(QPalette::WindowText, Qt::white);
  MazePanel->setPalette(navy);
  MazeCaption = new QLabel(WQText(wtMazePanel));
  QFont bold = MazeCaption->font();
  bold.setBold(true);
  MazeCaption->setFont(bold);
  MazeCaption->setAlignment(Qt::AlignCenter);
  auto* mazeLayout = new QHBoxLayout(MazePanel);
  mazeLayout->setContentsMargins(2, 2, 2, 2);
  mazeLayout->addWidget(MazeCaption, 1);
  DesignBtn = new TztToolButton;
  DesignBtn->setObjectName("DesignBtn");
  DesignBtn->setFixedSize(kDesignButtonSize, kDesignButtonSize);
  mazeLayout->addWidget(DesignBtn);

  ScrollBox1 = new TFieldScrollBox(FPicture);
  ScrollBox1->setObjectName("ScrollBox1");
  Field = new TFieldPaintBox(FPicture);
  Field->setObjectName("Field");
  Field->setAccessibleName(WQText(wtFieldHint));
  ScrollBox1->setWidget(Field);

  FieldArea = new QWidget;
  auto* fieldLayout = new QVBoxLayout(FieldArea);
  fieldLayout->setContentsMargins(0, 0, 0, 0);
  fieldLayout->setSpacing(0);
  fieldLayout->addWidget(MazePanel);
  TaskPane = new QTextBrowser;
  TaskPane->setObjectName("TaskPane");
  TaskPane->setReadOnly(true);
  TaskPane->setMaximumHeight(kTaskPaneHeight);
  TaskPane->hide();
  fieldLayout->addWidget(TaskPane);
  fieldLayout->addWidget(ScrollBox1, 1);
  MazeEditor = new TMazeEditor(*this);
  fieldLayout->insertWidget(2, MazeEditor->DesignToolBar);
  DesignBtn->setDefaultAction(MazeEditor->DesignAct);

  UserScreen = new TztUserScreen;
  UserScreen->setObjectName("UserScreen");
  UserScreen->setAccessibleName(WQText(wtConsoleHint));
  ConfigureConsoleScreen(*UserScreen);

  ConsoleSplitter = new QSplitter(Qt::Vertical);
  ConsoleSplitter->setHandleWidth(kSplitterWidth);
  ConsoleSplitter->setChildrenCollapsible(true);
  ConsoleSplitter->addWidget(FieldArea);
  ConsoleSplitter->addWidget(UserScreen);
  ConsoleSplitter->setStretchFactor(0, 1);
  ConsoleSplitter->setStretchFactor(1, 0);
  ConsoleSplitter->setSizes({400, kConsoleHeight});

  EditorSplitter = new QSplitter(Qt::Horizontal);
  EditorSplitter->setHandleWidth(kSplitterWidth);
  EditorSplitter->setChildrenCollapsible(false);
  EditorSplitter->addWidget(Editor);
  EditorSplitter->addWidget(ConsoleSplitter);
  EditorSplitter->setStretchFactor(0, 0);
  EditorSplitter->setStretchFactor(1, 1);
  EditorSplitter->setSizes({kEditorWidth, 600});
  connect(EditorSplitter, &QSplitter::splitterMoved, this, [this] { Field->FieldPaint(); });
  // The toolbar goes above the splitter (CreateToolBar).
  auto* client = new QWidget;
  auto* clientLayout = new QVBoxLayout(client);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->setSpacing(0);
  clientLayout->addWidget(EditorSplitter, 1);
  setCentralWidget(client);

  CaretPanel = new QLabel;
  CaretPanel->setFixedWidth(kCaretPanelWidth);
  HintPanel = new QLabel;
  HintPanel->setMinimumWidth(kHintPanelWidth);
  statusBar()->setSizeGripEnabled(true);
  statusBar()->addWidget(CaretPanel);
  statusBar()->addWidget(HintPanel, 1);

  VarForm = new TVarForm(this);
  VarHintForm = new TVarHintForm(Editor);
  FHintRequester = new TValueHintRequester(*Editor, FControl, *VarHintForm);
  FHintRequester->setParent(this);
}

bool TMainForm::event(QEvent* event) {
  // The status bar's second panel shows the long hint of the control under
  // the mouse.
  if (event->type() == QEvent::StatusTip) {
    HintPanel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TMainForm::ShowCaretPosition() {
  CaretPanel->setText(
      QStringLiteral("  %1 : %2").arg(Editor->CaretLine() + 1).arg(Editor->CaretCol() + 1));
}

void TMainForm::UpdateTitle() {
  setWindowTitle(WQText(wtWindowTitle) + " - " + WQText(wtProgramWord).toLower() + " " +
                 (FShortName.isEmpty() ? WQText(wtNoName) : FShortName));
}

void TMainForm::ShowTaskStatement(const QString& markdown) {
  TaskPane->setMarkdown(markdown);
  TaskPane->setVisible(!markdown.isEmpty() && FControl.PerformerKind == pkRobot);
}

void TMainForm::LoadProgramText(const std::vector<std::string>& lines) {
  FLoading = true;
  Editor->SetLines(lines);
  Editor->MoveCaretTo(0, 0);
  Editor->ClearUndo();
  FLoading = false;
  FileMan1->SetModified(false);
}

bool TMainForm::Changed() const {
  return FileMan1->Modified();
}

bool TMainForm::FieldAreaShown() const {
  return !FieldArea->isHidden();
}

int TMainForm::ConsoleHeight() const {
  return ConsoleSplitter->sizes().value(1);
}

void TMainForm::SetConsoleHeight(int height) {
  const QList<int> sizes = ConsoleSplitter->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (FieldArea->isHidden()) return;
  height = std::clamp(height, 0, total);
  ConsoleSplitter->setSizes({total - height, height});
}

void TMainForm::HideFieldArea() {
  if (FieldArea->isHidden()) return;
  FSavedConsoleHeight = ConsoleHeight();
  FieldArea->hide();
}

void TMainForm::ShowFieldArea() {
  if (!FieldArea->isHidden()) return;
  FieldArea->show();
  SetConsoleHeight(FSavedConsoleHeight);
  Field->FieldPaint();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The maze editor finishes first; choosing to stay in it keeps the window.
  if (!FClosing && (!MazeEditor->FinishEditing() || !FileMan1->CanClose())) {
    event->ignore();
    return;
  }
  if (FControl.RunCount > 0) {
    // The window goes at once; the run is stopped, and the window closes
    // for good when the thread has ended.
    FClosing = true;
    FHost->SetQuiet(true);
    hide();
    FControl.RequestStop();
    if (!FRunWatch.isActive()) FRunWatch.start();
    event->ignore();
    return;
  }
  // A clean exit leaves no recovery copy behind.
  FRecovery->Discard();
  event->accept();
}

// TMainForm: the learner's workbench window.
//
// It holds the program editor, the performer field, the console screen, the
// menus and the toolbar, and it is the only place where a run is started or
// steered: Run, Step, Trace into and Run to cursor hand the editor's lines
// to the translator, start the execution thread with the translated program
// and then pass each further debugging command to that thread through the
// run control's events. The thread reaches the window only through the run
// host (TWindowRunHost), whose calls run on the main thread.
//
// The components are public, named as the window's parts are named, so that
// the windows around a run and the tests reach them as the window does.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

#include "editor/EditorConfig.h"
#include "execution/RunControl.h"
#include "platform/Event.h"
#include "translator/Vocabulary.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class TFieldPaintBox;
class TFieldPicture;
class TFieldScrollBox;
class TBreakpointGutter;
class TFindDialog;
class TRunSpeedBox;
class THelpCommands;
class TMazeEditor;
class TParamForm;
class TTaskMenus;
class TTemplateMenus;
class QTextBrowser;
class TRecentFiles;
class TRecentFilesMenu;
class TRecovery;
class TztFileMan;
class TztPreviewDialog;
class TReplaceDialog;
class TRobotField;
class TValueHintRequester;
class TVarForm;
class TVarHintForm;
class TWindowKeys;
class TWindowRunHost;
class TztSyntaxMemo;
class TztToolButton;
class TztUserScreen;
class TztXPComboBox;
class TztXPToolBar;
struct TFindOptions;

class TMainForm : public QMainWindow {
 public:
  // The window over the program's shared run control, maze field and field
  // picture.
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The window's parts.
  TztSyntaxMemo* Editor = nullptr;
  TztUserScreen* UserScreen = nullptr;
  TztXPToolBar* MainToolBar = nullptr;
  TztXPComboBox* ScaleCB = nullptr;
  QWidget* MazePanel = nullptr;
  QLabel* MazeCaption = nullptr;
  TztToolButton* DesignBtn = nullptr;
  QWidget* FieldArea =
      nullptr;  // MazePanel and the scroll box: what a program without a performer hides
  TFieldScrollBox* ScrollBox1 = nullptr;
  TFieldPaintBox* Field = nullptr;
  QSplitter* EditorSplitter = nullptr;   // editor | right-hand panel
  QSplitter* ConsoleSplitter = nullptr;  // field area / console
  QLabel* CaretPanel = nullptr;
  QLabel* HintPanel = nullptr;
  TVarForm* VarForm = nullptr;
  TVarHintForm* VarHintForm = nullptr;
  TFindDialog* FindDialog = nullptr;
  TMazeEditor* MazeEditor = nullptr;  // the maze commands and the maze editor
  TztFileMan* FileMan1 = nullptr;     // the program document
  TztPreviewDialog* Preview = nullptr;
  TTaskMenus* TaskMenus = nullptr;   // the shipped tasks and examples
  QTextBrowser* TaskPane = nullptr;  // the statement of the task opened from the collection
  TReplaceDialog* ReplaceDialog = nullptr;

  // Commands: the menu items and the toolbar buttons share them.
  QAction* NewAct = nullptr;
  QAction* OpenAct = nullptr;
  QAction* SaveAct = nullptr;
  QAction* SaveAsAct = nullptr;
  QAction* PrintAct = nullptr;
  QAction* ExitAct = nullptr;
  QAction* CutAct = nullptr;
  QAction* CopyAct = nullptr;
  QAction* PasteAct = nullptr;
  QAction* UndoAct = nullptr;
  QAction* RedoAct = nullptr;
  QAction* SelectAllAct = nullptr;
  QAction* OrderAct = nullptr;
  QAction* FindAct = nullptr;
  QAction* ReplaceAct = nullptr;
  QAction* TurtleAct = nullptr;
  QAction* DrawerAct = nullptr;
  QAction* RobotAct = nullptr;
  QAction* ReloadAct = nullptr;
  QAction* RunAct = nullptr;
  QAction* StepAct = nullptr;
  QAction* TraceAct = nullptr;
  QAction* RunToAct = nullptr;
  QAction* VarAct = nullptr;
  QAction* StopAct = nullptr;
  QActionGroup* PerformerGroup = nullptr;
  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* SettingsMenu = nullptr;   // "&Настройка": font and parameters
  QMenu* TemplatesMenu = nullptr;  // "&Шаблоны": the template groups and the language item
  QMenu* MazeMenu = nullptr;
  QMenu* HelpMenu = nullptr;     // "&?": help, context help, About, author
  QMenu* EditorPopup = nullptr;  // the editor's pop-up menu: the template groups again

  // The template menus and the command language (Templates.cpp, CommandLanguage.cpp).
  TTemplateMenus* Templates = nullptr;
  // Sets the main menu's captions from the string table, and the template
  // captions and the language item in the Russian or the English words.
  void ApplyCommandLanguage(bool russian);

  // Help: the "&?" menu, the help buttons, context help, the help window and
  // the About and author boxes (HelpCommands.cpp); made last, after every
  // menu and toolbar. The recent files' menu items carry help contexts too.
  THelpCommands* Help = nullptr;
  TRecentFilesMenu* RecentMenu() const { return FRecentMenu; }

  // The debugging aids: breakpoints in the editor's gutter and the run-speed
  // box on the toolbar (Breakpoints.cpp, RunSpeedBox.cpp).
  TBreakpointGutter* Breakpoints = nullptr;
  TRunSpeedBox* RunSpeed = nullptr;

  // The settings (MainSettings.cpp): read once while the window is made,
  // stored after each change that is worth keeping; the font command and
  // the settings dialog of the "&Настройка" menu.
  QAction* FontAct = nullptr;   // "&Шрифт ..."
  QAction* ParamAct = nullptr;  // "&Параметры ..." (Ctrl+R)
  TParamForm* ParamForm = nullptr;
  void FontActClick();
  void ParamActClick();
  // Gives the window the stored settings: recent files, editor font, field
  // size and origin, scale, performer and the working folders.
  void ReadSettings();
  // Stores the settings, with the "First" folders when firstFolders is set.
  void StoreSettings(bool firstFolders = false);
  // The working folders, where the program and the maze dialogs start,
  // ending with "/".
  QString ProgFolder() const;
  QString MazeFolder() const;
  void SetWorkFolders(const QString& progFolder, const QString& mazeFolder);

  // The marking styles of the editor (error line and character, current line).
  const TEditorMarkStyles& MarkStyles() const { return FMarkStyles; }
  // The run host the execution thread reaches the window through.
  TWindowRunHost& Host() { return *FHost; }
  // The value hints' requests from the editor's mouse moves.
  TValueHintRequester& HintRequester() { return *FHintRequester; }
  // The window's own keys.
  TWindowKeys& WindowKeys() { return *FWindowKeys; }

  // Debugging commands, each for the state the run is in.
  void RunBtnClick();
  void StepBtnClick();
  void TraceBtnClick();
  void RunToBtnClick();
  void VarBtnClick();
  void StopBtnClick();
  // Chooses the performer (the three performer buttons).
  void PerformerBtnClick(TPerformerKind kind);
  // Resets the working maze from the loaded one and repaints the field.
  void ReloadBtnClick();
  // Formats the program (F6).
  void OrderBtnClick();
  // Clears the console, and the graphic field unless the performer is the
  // Robot (F12); only while no program runs.
  void ClearScreens();
  // F5: the variables while a run waits, otherwise the task reloaded.
  void VariablesOrReload();

  // The window title for the current document.
  void UpdateTitle();
  // The editor's text was changed since it was loaded or saved.
  bool Changed() const;
  // The recent files of the File menu.
  TRecentFiles& RecentFiles() { return *FRecentFiles; }
  // The document commands.
  void SaveBtnClick();
  void SaveAsClick();
  void PrintBtnClick();
  void OpenRecentFile(const QString& path);
  // Opens a program named on the command line: ".prg" added to a name
  // without an extension, a missing file reported.
  void OpenProgramFile(QString path);
  // Opens the first local file of a drop as the program; false when the drop
  // holds none.
  bool OpenDroppedFiles(const QList<QUrl>& urls);
  // Shows a task's statement (Markdown) under the task's header; an empty
  // text hides the pane.
  void ShowTaskStatement(const QString& markdown);
  // Puts a program's lines into the editor as an unchanged document.
  void LoadProgramText(const std::vector<std::string>& lines);
  // Offers the text of a session that ended without saving it.
  void OfferRecovery();
  // Whether the field area (MazePanel and the scroll box) is shown.
  bool FieldAreaShown() const;
  // The console's height in the right-hand panel.
  int ConsoleHeight() const;

  // Applies the scale entry chosen in ScaleCB.
  void ScaleCBChange(int index);
  // Enables and shows what belongs to the performer.
  void ApplyPerformerControls();
  // Opens what the command line names: a maze file (".maz") loads the
  // Robot's task.
  void OpenCommandLine(const QStringList& arguments);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The layout and the commands (MainLayout.cpp, MainCommands.cpp).
  void CreateLayout();
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  // Each change of the editor's text: the document is changed and a run stops.
  void EditorChange();
  // Keys typed into the editor during a run: Backspace, Enter and Delete stop it.
  void EditorKeyDown(int key);
  // The caret panel of the status bar (every 100 ms).
  void ShowCaretPosition();

  // Starting a run (RunStart.cpp): translates the program and starts the
  // thread with the first event; false when the start was abandoned.
  bool StartProgram(TRunEvent first);
  // Marks a translation error, shows it and puts the caret there.
  void ShowTranslationError(int line, int column, const std::string& message);
  // Shows or hides the field area and sizes the console for the program.
  void ArrangeForRun(bool performerUsed, bool usesConsole);
  // Shows a hidden field area again with the console's saved height.
  void ShowFieldArea();
  void HideFieldArea();
  void SetConsoleHeight(int height);
  // Looks at the end of the run in progress.
  void WatchRun();

  // Documents (MainDocuments.cpp).
  void CreateDocuments();
  void CreateFileMenu();
  void FileMan1ReadyCreate();
  bool FileMan1ReadyOpen(const QString& name);
  bool FileMan1ReadySave(const QString& name);

  // Find and replace (MainFind.cpp).
  void FindActClick();
  void ReplaceActClick();
  void FindNext(const std::string& text, const TFindOptions& options);

  TRunControl& FControl;
  TRobotField& FRobotField;
  TFieldPicture& FPicture;
  TEditorMarkStyles FMarkStyles;
  std::unique_ptr<TWindowRunHost> FHost;
  std::unique_ptr<TWindowKeys> FWindowKeys;
  TValueHintRequester* FHintRequester = nullptr;
  QTimer FCaretTimer;
  QTimer FRunWatch;  // while a run is in progress: has it ended?
  std::optional<TEvent> FRunFinished;
  std::unique_ptr<TRecentFiles> FRecentFiles;
  TRecentFilesMenu* FRecentMenu = nullptr;
  TRecovery* FRecovery = nullptr;
  QString FShortName;         // the document's name without its folder, for the title
  bool FHtmlWritten = false;  // the last save wrote a web page
  bool FLoading = false;      // a document is being loaded: changes are not edits
  bool FClosing = false;      // the window closes once the run has ended
  int FSavedConsoleHeight = 89;
  // The settings (MainSettings.cpp).
  void CreateSettingsMenu();
  int FFontCharset = 204;  // the stored font's character set, kept as read
};

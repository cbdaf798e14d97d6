// Screenshots of the workbench as a learner uses it. The tool starts the
// workbench as `robot` does (RunWorkbench: the application, its style, the
// decimal point, Qt's Russian texts, the main thread's side of the runs and
// the maximised main window), then plays scenes on the real window with real
// keys and mouse moves, and saves the whole screen (message boxes, the
// variables window and the value hint included) at the scenes' moments.
//
//   workbench_shots [--suffix TEXT] [SCENE...]
//
// Every scene is played unless some are named; a picture is saved as
// docs/screenshots/NAME+TEXT.png of the source tree. The tool wants an X server
// with a window manager, so that the window is maximised and has its title;
// from the build folder, with SHOTS for tools/workbench_shots/workbench_shots:
//
//   xvfb-run -a -s "-screen 0 1280x800x24" sh -c 'openbox & sleep 1; SHOTS'
//
// and at 200 %, on a screen of 2560x1600x24 with QT_SCALE_FACTOR=2 set,
// "SHOTS --suffix -200 turtle".
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztUserScr.h"
#include "editor/ztXPComboBox.h"
#include "execution/RunControl.h"
#include "performers/RobotField.h"
#include "platform/Cp1251.h"
#include "workbench/FindReplace.h"
#include "workbench/Main.h"
#include "workbench/Startup.h"
#include "workbench/VarHint.h"

namespace {

// What a step waits for before it acts. Every moment but Now must hold
// without a break for kSettleMs, so that the window has painted it.
enum class TMoment {
  Now,       // at once
  Idle,      // no run is in progress and no modal window is open
  Paused,    // the run waits for a debugging command
  PausedAt,  // the run waits with the line Count (0-based) marked as current
  Read,      // the console waits for the learner's input
  Box,       // a message box is open
  Window,    // a modal window other than a message box (the variables) is open
  Hint,      // the value hint is shown
  Dialog,    // the replace dialog is open and active
  Popup,     // a popup (the scale list) is open
  Planted,   // the Robot has planted Count garden beds
};

// A moment with its number, where it has one.
struct TWhen {
  TMoment Moment;
  int Count = 0;
  TWhen(TMoment moment, int count = 0) : Moment(moment), Count(count) {}
};

// What a step does.
enum class TAct {
  Key,    // presses the key Arg with the modifiers Mods
  Type,   // types Text key by key ("\n" is Enter)
  Rest,   // the mouse rests over the word Text of the editor's line Arg
  Click,  // clicks the window's part named Text
  Shoot,  // saves the screen as the picture Text
};

// A step: its moment, its act and what the act needs. Keys, typing and
// clicks go to the widget that has the keyboard (a popup, a modal window, the
// active window's focused part).
struct TStep {
  TWhen When;
  TAct Act;
  int Arg = 0;
  const char* Text = "";
  Qt::KeyboardModifiers Mods = {};
};

// A scene: the performer, the program (UTF-8), the maze (the Robot's only)
// and the steps played from an idle window.
struct TScene {
  const char* Name;
  TPerformerKind Performer;
  const char* Program;
  std::vector<std::string> Maze;
  std::vector<TStep> Steps;
};

using enum TMoment;
using enum TAct;

constexpr int kTickMs = 10;
constexpr int kSettleMs = 250;
constexpr int kStepTimeoutMs = 30000;

// A flower of twelve squares in changing colours.
const char* const kFlower = R"(// Цветок из двенадцати квадратов.
главная {
  целые c;
  Перо(0, 0, 2);
  покажись;
  в_точку(100, -100);
  опусти_перо;
  c = 0;
  повтори (12) {
    цветRGB(c, 60, 240 - c);
    квадрат(110);
    вправо(30);
    c = c + 20;
  }
  подними_перо;
  вперед(180);
  выводстр "Цветок готов!";
}

// Квадрат со стороной a; Черепаха
// кончает там, где начала.
квадрат(дробные a) {
  повтори (4) {
    вперед(a);
    вправо(90);
  }
}
)";

// Three rows of garden beds in a snake-shaped corridor, the base at its end.
const char* const kGarden = R"(// Робот засаживает три ряда
// грядок и возвращается на базу.
главная {
  ряд;
  направо;
  вперед(2);
  направо;
  ряд;
  налево;
  вперед(2);
  налево;
  ряд;
  направо;
  вперед(2);
  направо;
  ряд;
}

// Идёт до стены и сажает цветы
// на каждой грядке по пути.
ряд {
  пока (не впереди_стена) {
    вперед(1);
    если (грядка) посади;
  }
}
)";

const std::vector<std::string> kGardenMaze = {
    "wwwwwwwwwwww",  //
    "w2.xxxxxx..w",  //
    "wwwwwwwwww.w",  //
    "w..xxxxxx..w",  //
    "w.wwwwwwwwww",  //
    "w..xxxxxx..w",  //
    "wwwwwwwwww.w",  //
    "wb.........w",  //
    "w.p.p..p.p.w",  //
    "wwwwwwwwwwww",
};

// Asks for two numbers and prints their sum.
const char* const kSum = R"(// Сложение двух чисел.
главная {
  целые a, b;
  вывод "Первое число: ";
  ввод a;
  вывод "Второе число: ";
  ввод b;
  выводстр "Сумма: ", a + b;
}
)";

// A procedure that fills a local array: stepped into and paused inside.
const char* const kSquares = R"(// Сумма квадратов чисел от 1 до n.
целые n = 5;
дробные среднее;

главная {
  целые сумма;
  сумма = квадраты(n);
  среднее = сумма / n;
  выводстр "Сумма: ", сумма;
  выводстр "Среднее: ", среднее;
}

// Складывает квадраты чисел от 1 до k.
целые квадраты(целые k) {
  целые i, s, a[5];
  цикл (i = 0; i < k; i = i + 1) {
    a[i] = (i + 1) * (i + 1);
    s = s + a[i];
  }
  возврат s;
}
)";

// A misspelt command.
const char* const kTypo = R"(// Треугольник.
главная {
  опусти_перо;
  повтори (3) {
    вперед(150);
    впрво(120);
  }
}
)";

// A house with a window, a door and the sun over a lawn.
const char* const kHouse = R"(// Домик на лужайке и солнце.
главная {
  в_точку(-180, -380);
  коробка(560, 80);   // лужайка
  в_точку(-20, -300);
  коробка(240, 160);  // стены
  в_точку(10, -250);
  коробка(70, 60);    // окно
  в_точку(130, -300);
  коробка(60, 100);   // дверь
  в_точку(-40, -140);
  опусти_перо;        // крыша
  вектор(140, 100);
  вектор(140, -100);
  вектор(-280, 0);
  подними_перо;
  в_точку(300, 100);
  цветRGB(255, 150, 0);
  опусти_перо;
  окружность(40);     // солнце
  залей(14);
  в_точку(0, -340);
  залей(10);
  в_точку(0, -280);
  залей(14);
  в_точку(100, -100);
  залей(12);
  в_точку(45, -220);
  залей(11);
  в_точку(160, -250);
  залей(6);
  в_точку(-190, 190);
  опусти_перо;        // небо
  закрасьRGB(200, 230, 255);
  подними_перо;
  в_точку(320, -40);
  покажись;
}

// Прямоугольник w на h с углом там,
// где стоит Чертёжник.
коробка(целые w, целые h) {
  опусти_перо;
  вектор(w, 0);
  вектор(0, h);
  вектор(-w, 0);
  вектор(0, -h);
  подними_перо;
}

// Закрашивает область вокруг
// Чертёжника цветом номер c.
залей(целые c) {
  опусти_перо;
  закрась(c);
  подними_перо;
}
)";

// The steps of several lists, one list after another.
std::vector<TStep> Join(std::initializer_list<std::vector<TStep>> parts) {
  std::vector<TStep> steps;
  for (const std::vector<TStep>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

// Enters kSquares' procedure with F8 and F7 and steps through its loop with
// F8 until it waits at "s = s + a[i];" (line 17) with i = 2.
const std::vector<TStep> kIntoSquares = {
    {Now, Key, Qt::Key_F8},    {Paused, Key, Qt::Key_F7}, {Paused, Key, Qt::Key_F8},
    {Paused, Key, Qt::Key_F8}, {Paused, Key, Qt::Key_F8}, {Paused, Key, Qt::Key_F8},
    {Paused, Key, Qt::Key_F8}, {Paused, Key, Qt::Key_F8}, {Paused, Key, Qt::Key_F8},
    {Paused, Key, Qt::Key_F8}, {Paused, Key, Qt::Key_F8},
};
// Stops a run from a pause and answers the box that tells so.
const std::vector<TStep> kStopFromPause = {
    {Paused, Key, Qt::Key_Escape},
    {Box, Key, Qt::Key_Return},
};

const std::vector<TScene>& Scenes() {
  static const std::vector<TScene> scenes = {
      {"turtle",
       pkTurtle,
       kFlower,
       {},
       {{Now, Key, Qt::Key_F9}, {Box, Shoot, 0, "turtle"}, {Box, Key, Qt::Key_Return}}},
      {"robot",
       pkRobot,
       kGarden,
       kGardenMaze,
       {{Now, Key, Qt::Key_F9},
        {{Planted, 9}, Shoot, 0, "robot"},
        {Now, Key, Qt::Key_Escape},
        {Box, Key, Qt::Key_Return}}},
      {"console",
       pkTurtle,
       kSum,
       {},
       {{Now, Key, Qt::Key_F9},
        {Read, Type, 0, "12\n"},
        {Read, Type, 0, "30"},
        {Read, Shoot, 0, "console"},
        {Read, Key, Qt::Key_Return},
        {Box, Key, Qt::Key_Return}}},
      {"step",
       pkTurtle,
       kSquares,
       {},
       Join({kIntoSquares, {{{PausedAt, 17}, Shoot, 0, "step"}}, kStopFromPause})},
      {"variables",
       pkTurtle,
       kSquares,
       {},
       Join({kIntoSquares,
             {{{PausedAt, 17}, Key, Qt::Key_F5},
              {Window, Shoot, 0, "variables"},
              {Window, Key, Qt::Key_Escape}},
             kStopFromPause})},
      {"hint",
       pkTurtle,
       kSquares,
       {},
       Join({kIntoSquares,
             {{{PausedAt, 17}, Rest, 17, "a"}, {Hint, Shoot, 0, "hint"}},
             kStopFromPause})},
      {"translation-error",
       pkTurtle,
       kTypo,
       {},
       {{Now, Key, Qt::Key_F9}, {Box, Shoot, 0, "translation-error"}, {Box, Key, Qt::Key_Return}}},
      {"drawer",
       pkDrawer,
       kHouse,
       {},
       {{Now, Key, Qt::Key_F9},
        {Box, Key, Qt::Key_Return},
        {Idle, Shoot, 0, "drawer"},
        {Idle, Click, 0, "ScaleCB"},
        {Popup, Key, Qt::Key_Down},
        {Popup, Key, Qt::Key_Down},
        {Popup, Key, Qt::Key_Down},
        {Popup, Key, Qt::Key_Return},
        {Idle, Shoot, 0, "drawer-50"}}},
      {"find-replace",
       pkTurtle,
       kFlower,
       {},
       {{Now, Key, Qt::Key_H, "", Qt::ControlModifier},
        {Dialog, Type, 0, "вперед"},
        {Dialog, Click, 0, "ReplaceEdit"},
        {Dialog, Type, 0, "назад"},
        {Dialog, Key, Qt::Key_Return},
        {Dialog, Shoot, 0, "find-replace"},
        {Dialog, Key, Qt::Key_Escape}}},
  };
  return scenes;
}

// The program's lines in Windows-1251.
std::vector<std::string> ProgramLines(const char* utf8) {
  std::vector<std::string> lines;
  std::string text = utf8;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  size_t from = 0;
  for (;;) {
    const size_t end = text.find('\n', from);
    lines.push_back(cp1251::FromUtf8(text.substr(from, end - from)));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

// Plays the scenes on the main window, one step at a time from a timer, so
// that steps go on inside the nested event loops of message boxes, the
// variables window and console reads.
class TScenePlayer : public QObject {
 public:
  TScenePlayer(TMainForm& form, std::vector<const TScene*> scenes, QString suffix, int& failures)
      : QObject(&form),
        FForm(form),
        FScenes(std::move(scenes)),
        FSuffix(std::move(suffix)),
        FFailures(failures) {
    connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
    FTimer.start(kTickMs);
    FStepClock.start();
  }

 private:
  // Waits for the current step's moment, then carries the step out.
  void Tick();
  // Whether the moment holds now.
  bool Holds(const TWhen& when) const;
  // Sets the window up for a scene: performer, maze, program, scale, empty
  // console and field.
  void BeginScene(const TScene& scene);
  // Carries a step out.
  void Act(const TStep& step);
  // The widget that has the keyboard now.
  QWidget* KeyTarget() const;
  // A part of the window that a scene clicks, by name; null when it is not
  // there.
  QWidget* Part(const std::string& name) const;
  // Gives up a scene that did not reach a moment: closes what is open, stops
  // the run, goes on with the next scene.
  void Abandon();
  // The line of the editor marked as current, or -1.
  int CurrentLine() const;
  // The garden beds planted since the maze was loaded.
  int PlantedBeds() const;

  TMainForm& FForm;
  std::vector<const TScene*> FScenes;
  QString FSuffix;
  int& FFailures;
  QTimer FTimer;
  size_t FScene = 0;
  int FStep = -1;        // -1: the scene has not begun
  bool FActing = false;  // a step is posted and has not begun yet
  bool FAbandoning = false;
  QElapsedTimer FHeld;       // since when the moment holds
  QElapsedTimer FStepClock;  // since when the step waits
};

void TScenePlayer::Tick() {
  if (FActing) return;
  if (FAbandoning) {
    Abandon();
    return;
  }
  if (FScene == FScenes.size()) {
    FTimer.stop();
    // The scenes' programs are not to be kept: no save question at the end.
    FForm.FileMan1->SetModified(false);
    FForm.close();
    return;
  }
  const TScene& scene = *FScenes[FScene];
  if (FStep == static_cast<int>(scene.Steps.size())) {
    ++FScene;
    FStep = -1;
    FStepClock.start();
    return;
  }
  // A scene begins on an idle window, as a step whose moment is Idle.
  const TWhen when = FStep < 0 ? TWhen(Idle) : scene.Steps[FStep].When;
  if (!Holds(when)) {
    FHeld.invalidate();
    if (FStepClock.elapsed() > kStepTimeoutMs) {
      if (FStep < 0)
        std::fprintf(stderr, "workbench_shots: scene %s: the window did not become idle\n",
                     scene.Name);
      else
        std::fprintf(stderr, "workbench_shots: scene %s, step %d: the moment did not come\n",
                     scene.Name, FStep + 1);
      ++FFailures;
      FAbandoning = true;
    }
    return;
  }
  if (!FHeld.isValid()) FHeld.start();
  if (when.Moment != Now && FHeld.elapsed() < kSettleMs) return;
  FHeld.invalidate();
  FStepClock.start();
  const int step = FStep++;
  // The step runs from the event loop, not from this timer, so that a nested
  // loop it opens (a box, a read) leaves the timer free to play the next step.
  FActing = true;
  QTimer::singleShot(0, this, [this, &scene, step] {
    FActing = false;
    if (step < 0)
      BeginScene(scene);
    else
      Act(scene.Steps[step]);
  });
}

bool TScenePlayer::Holds(const TWhen& when) const {
  const TRunControl& control = SharedRunControl();
  QWidget* modal = QApplication::activeModalWidget();
  const bool paused = control.WaitCount > 0 && !modal;
  switch (when.Moment) {
    case Now:
      return true;
    case Idle:
      return control.RunCount == 0 && !modal && !QApplication::activePopupWidget();
    case Paused:
      return paused;
    case PausedAt:
      return paused && CurrentLine() == when.Count;
    case Read:
      return FForm.UserScreen->InputMode() != TInputMode::None && !modal;
    case Box:
      return qobject_cast<QMessageBox*>(modal) != nullptr;
    case Window:
      return modal && !qobject_cast<QMessageBox*>(modal);
    case Hint:
      return FForm.VarHintForm->isVisible();
    case Dialog:
      return FForm.ReplaceDialog && FForm.ReplaceDialog->isVisible() &&
             FForm.ReplaceDialog->isActiveWindow();
    case Popup:
      return QApplication::activePopupWidget() != nullptr;
    case Planted:
      return PlantedBeds() >= when.Count;
  }
  return false;
}

void TScenePlayer::BeginScene(const TScene& scene) {
  for (QWidget* dialog :
       {static_cast<QWidget*>(FForm.FindDialog), static_cast<QWidget*>(FForm.ReplaceDialog)})
    if (dialog) dialog->hide();
  FForm.VarHintForm->hide();
  FForm.ScaleCB->setCurrentIndex(0);
  FForm.ScaleCBChange(0);
  FForm.PerformerBtnClick(scene.Performer);
  if (scene.Performer == pkRobot) {
    TRobotField& field = SharedRobotField();
    field.Maze.MazeLoaded = scene.Maze;
    field.RedrawAll(true, false);
  }
  FForm.ClearScreens();
  FForm.Editor->SetLines(ProgramLines(scene.Program));
  FForm.Editor->MoveCaretTo(0, 0);
  FForm.Editor->setFocus(Qt::OtherFocusReason);
  FForm.activateWindow();
}

void TScenePlayer::Act(const TStep& step) {
  switch (step.Act) {
    case Key:
      QTest::keyClick(KeyTarget(), static_cast<Qt::Key>(step.Arg), step.Mods);
      break;
    case Type:
      for (const QChar c : QString::fromUtf8(step.Text)) {
        if (c == '\n')
          QTest::keyClick(KeyTarget(), Qt::Key_Return);
        else
          QTest::sendKeyEvent(QTest::Click, KeyTarget(),
                              static_cast<Qt::Key>(c.toUpper().unicode()), c, Qt::NoModifier);
      }
      break;
    case Rest: {
      TztSyntaxMemo& editor = *FForm.Editor;
      const std::string& line = editor.Lines()[step.Arg];
      const size_t col = line.find(cp1251::FromUtf8(step.Text));
      if (col == std::string::npos) break;
      const QRect text = editor.TextRect();
      const QPoint point(text.left() +
                             (static_cast<int>(col) - editor.LeftCol()) * editor.CharWidth() +
                             editor.CharWidth() / 2,
                         text.top() + (step.Arg - editor.TopLine()) * editor.LineHeight() +
                             editor.LineHeight() / 2);
      // Qt drops a move to where the pointer already is: come from beside it.
      QTest::mouseMove(&editor, point + QPoint(0, editor.LineHeight()));
      QTest::mouseMove(&editor, point);
      break;
    }
    case Click:
      if (QWidget* part = Part(step.Text)) QTest::mouseClick(part, Qt::LeftButton);
      break;
    case Shoot: {
      const QString file = QStringLiteral(ROBOT_SOURCE_DIR "/docs/screenshots/") +
                           QString::fromUtf8(step.Text) + FSuffix + ".png";
      if (QGuiApplication::primaryScreen()->grabWindow(0).save(file)) {
        std::printf("%s\n", qPrintable(QDir::cleanPath(file)));
      } else {
        std::fprintf(stderr, "workbench_shots: cannot write %s\n", qPrintable(file));
        ++FFailures;
      }
      break;
    }
  }
}

QWidget* TScenePlayer::KeyTarget() const {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal->focusWidget() ? modal->focusWidget() : modal;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* focus = FForm.focusWidget()) return focus;
  return FForm.Editor;
}

QWidget* TScenePlayer::Part(const std::string& name) const {
  if (name == "ScaleCB") return FForm.ScaleCB;
  if (name == "ReplaceEdit" && FForm.ReplaceDialog) return FForm.ReplaceDialog->ReplaceEdit;
  return nullptr;
}

void TScenePlayer::Abandon() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    return;
  }
  if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    modal->reject();
    return;
  }
  TRunControl& control = SharedRunControl();
  if (control.RunCount > 0) {
    control.RequestStop();
    return;
  }
  FAbandoning = false;
  ++FScene;
  FStep = -1;
  FStepClock.start();
}

int TScenePlayer::CurrentLine() const {
  const TztSyntaxMemo& editor = *FForm.Editor;
  for (int i = 0; i < editor.Lines().Count(); ++i)
    if (editor.GetLineStyle(i) == FForm.MarkStyles().CurrentLineStyle) return i;
  return -1;
}

int TScenePlayer::PlantedBeds() const {
  const TMazeState& maze = SharedRobotField().Maze;
  int planted = 0;
  for (size_t row = 0; row < maze.MazeWorking.size() && row < maze.MazeLoaded.size(); ++row)
    for (size_t col = 0; col < maze.MazeWorking[row].size(); ++col)
      if (maze.MazeWorking[row][col] == 'p' && col < maze.MazeLoaded[row].size() &&
          maze.MazeLoaded[row][col] != 'p')
        ++planted;
  return planted;
}

}  // namespace

int main(int argc, char** argv) {
  QString suffix;
  std::vector<const TScene*> chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--suffix" && i + 1 < argc) {
      suffix = QString::fromLocal8Bit(argv[++i]);
      continue;
    }
    const TScene* found = nullptr;
    for (const TScene& scene : Scenes())
      if (arg == scene.Name) found = &scene;
    if (!found) {
      std::fprintf(stderr, "workbench_shots: no scene named %s\n", argv[i]);
      return 2;
    }
    chosen.push_back(found);
  }
  if (chosen.empty())
    for (const TScene& scene : Scenes()) chosen.push_back(&scene);

  // The workbench's settings and locks stay in a folder of the tool's own.
  QTemporaryDir home;
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    qputenv(name, home.path().toLocal8Bit());

  int failures = 0;
  TStartHooks hooks;
  hooks.OnFirstPaint = [&](TMainForm& form) { new TScenePlayer(form, chosen, suffix, failures); };
  char* args[] = {argv[0], nullptr};
  const int status = RunWorkbench(1, args, hooks);
  return failures > 0 ? 1 : status;
}

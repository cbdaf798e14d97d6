// The settings: what the window stores survives a restart in either store;
// hand-written and damaged files read with their defaults and limits and are
// not rewritten until something is stored; a read-only robot.ini sends the
// changes to the user's store; the settings dialog with its limits, folder
// choosers and "Запомнить рабочие папки"; the font command; the file types
// a copy without robot.ini registers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "editor/Bff.h"
#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztXPComboBox.h"
#include "execution/RunControl.h"
#include "performers/FieldPicture.h"
#include "performers/RobotField.h"
#include "platform/Cp1251.h"
#include "platform/IniFile.h"
#include "workbench/FileTypes.h"
#include "workbench/Main.h"
#include "workbench/MainThreadBridge.h"
#include "workbench/MazeEditor.h"
#include "workbench/Params.h"
#include "workbench/RecentFiles.h"
#include "workbench/ResourcePaths.h"
#include "workbench/RunSpeedBox.h"
#include "workbench/Settings.h"

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

TIniFile ReadIni(const QString& path) {
  return TIniFile(ReadBytes(path).toStdString());
}

// The desktop files a copy of the program registers for the user.
QString UserDataFile(const QString& relative) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + relative;
}

// Windows, started and restarted over one "program folder" of the test's
// own (where robot.ini may be put) and the user store of the test binary.
class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    QFile::remove(UserSettingsPath());
    QDir().mkpath(ProgramDir());
    SetSettingsFolder(ProgramDir());
    SharedRobotField().Maze = TMazeState{};
    FModalWatch.setInterval(5);
    QObject::connect(&FModalWatch, &QTimer::timeout, [this] { AnswerModal(); });
    FModalWatch.start();
  }
  ~SettingsTest() override {
    FModalWatch.stop();
    FForm.reset();
    SetSettingsFolder({});
    QFile::remove(UserSettingsPath());
  }

  QString ProgramDir() const { return FTemp.path() + "/program"; }
  QString Portable() const { return ProgramDir() + "/robot.ini"; }
  // A folder (or file) of the test, made when it is a folder.
  QString Folder(const QString& name) const {
    const QString path = FTemp.path() + "/" + name;
    QDir().mkpath(path);
    return path + "/";
  }
  QString File(const QString& name, const QByteArray& content = "Программа\r\n{\r\n}\r\n") const {
    const QString path = FTemp.path() + "/" + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
  }

  // Starts the program (again): a new main window reads the settings.
  TMainForm& Start() {
    FForm.reset();
    FForm = std::make_unique<TMainForm>();
    FForm->resize(900, 650);
    FForm->show();
    FForm->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    return *FForm;
  }
  TMainForm& Form() { return *FForm; }

  // Saves the program under a name, as "Сохранить как" with the name chosen.
  void SaveProgramAs(const QString& path) {
    Form().FileMan1->ChooseSaveFile = [path](QWidget*, const TFileManDialog&) { return path; };
    ASSERT_TRUE(Form().FileMan1->SaveAs());
  }

  // The settings dialog, with what the test does in it before it closes.
  void RunParamDialog(const std::function<void(TParamForm&)>& inDialog) {
    FInParamForm = inDialog;
    Form().ParamAct->trigger();
    FInParamForm = nullptr;
  }

  // Called with each modal window but a message box and the settings
  // dialog (the folder chooser, the font dialog); it must close it.
  std::function<void(QWidget&)> OnModal;
  std::vector<std::string> Boxes;

 private:
  void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || FAnswering.contains(modal)) return;
    // Answered from the event loop, not from this timer's call: the settings
    // dialog's answer opens the folder chooser, whose answer comes from this
    // timer again.
    FAnswering.insert(modal);
    QMetaObject::invokeMethod(
        modal, [this, modal] { Answer(modal); }, Qt::QueuedConnection);
  }

  void Answer(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Boxes.push_back(box->text().toStdString());
      box->escapeButton() ? box->escapeButton()->click() : box->reject();
    } else if (auto* form = dynamic_cast<TParamForm*>(modal); form && FInParamForm) {
      FInParamForm(*form);
      if (form->isVisible()) form->reject();
    } else if (OnModal) {
      OnModal(*modal);
    } else {
      ADD_FAILURE() << "an unexpected modal window: " << modal->metaObject()->className();
      modal->close();
    }
    FAnswering.remove(modal);
  }

  QTemporaryDir FTemp;
  TMainThreadBridge FBridge;
  std::unique_ptr<TMainForm> FForm;
  QTimer FModalWatch;
  QSet<QWidget*> FAnswering;  // the modal windows being answered
  std::function<void(TParamForm&)> FInParamForm;
};

// ---- surviving a restart

class SettingsInEitherStore : public SettingsTest, public testing::WithParamInterface<bool> {};

TEST_P(SettingsInEitherStore, WhatTheWindowStoresSurvivesARestart) {
  const bool portable = GetParam();
  if (portable) WriteBytes(Portable(), "");
  const QString mazes = Folder("Лабиринты");
  Start();
  Form().PerformerBtnClick(pkDrawer);
  Form().ScaleCBChange(2);
  Form().RunSpeed->SpeedCB->setCurrentIndex(rsSlow);
  emit Form().RunSpeed->SpeedCB->activated(rsSlow);
  Form().MazeEditor->SetFolder(mazes);
  RunParamDialog([](TParamForm& dialog) {
    dialog.WEdit->setValue(1600);
    dialog.HEdit->setValue(1200);
    dialog.X0Edit->setValue(300);
    dialog.Y0Edit->setValue(100);
    dialog.OKBtn->click();
  });
  OnModal = [](QWidget& modal) {
    auto* dialog = qobject_cast<QFontDialog*>(&modal);
    ASSERT_TRUE(dialog);
    QFont font("Liberation Mono", 14);
    font.setBold(true);
    dialog->setCurrentFont(font);
    dialog->accept();
  };
  Form().FontAct->trigger();
  OnModal = nullptr;
  const QString program = File("Мои программы/квадрат.prg");
  SaveProgramAs(program);

  Start();
  EXPECT_EQ(SharedRunControl().PerformerKind, pkDrawer);
  EXPECT_TRUE(Form().DrawerAct->isChecked());
  EXPECT_EQ(Form().ScaleCB->currentIndex(), 2);
  EXPECT_EQ(Form().RunSpeed->Speed(), rsSlow);
  EXPECT_EQ(SharedRunControl().Speed.load(), rsSlow);
  const TFieldPicture& picture = SharedFieldPicture();
  EXPECT_EQ(picture.ScaleIndex, 2);
  EXPECT_EQ(picture.FieldWidth, 1600);
  EXPECT_EQ(picture.FieldHeight, 1200);
  EXPECT_EQ(picture.FieldPicture.Width(), 1600);
  EXPECT_EQ(picture.X0, 300);
  EXPECT_EQ(picture.Y0, 100);
  EXPECT_EQ(Form().Editor->Font().family(), "Liberation Mono");
  EXPECT_EQ(Form().Editor->Font().pixelSize(), 19);  // 14 points
  EXPECT_TRUE(Form().Editor->Font().bold());
  EXPECT_EQ(Form().RecentFiles().Caption(0), "&1 " + program);
  EXPECT_TRUE(Form().RecentFiles().Visible(0));
  EXPECT_EQ(Form().ProgFolder(), QFileInfo(program).path() + "/");
  EXPECT_EQ(Form().MazeFolder(), mazes);

  // The store that was used, and only that one.
  const QString used = portable ? Portable() : UserSettingsPath();
  const QByteArray text = ReadBytes(used);
  EXPECT_TRUE(text.contains("[Parameters]\r\nFieldWidth=1600\r\nFieldHeight=1200\r\n"))
      << text.data();
  EXPECT_TRUE(text.contains("\r\nLastMazePath=" + mazes.toUtf8() + "\r\n")) << text.data();
  EXPECT_TRUE(text.contains("\r\nHeight=-19\r\nSize=14\r\nName=Liberation Mono\r\nStyle=1\r\n"))
      << text.data();
  EXPECT_EQ(QFileInfo::exists(UserSettingsPath()), !portable);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsInEitherStore, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Portable" : "UserStore";
                         });

// ---- reading what someone else wrote

TEST_F(SettingsTest, AHandWrittenWindowsIniReadsWithLimitsAndIsNotRewritten) {
  const QString programs = Folder("Программы");
  const QString maze = File("Лабиринты/a.maz", "....\r\n.0..\r\n");
  // Windows-1251, CR LF, values outside the limits and garbage.
  const QByteArray ini = QByteArray(
                             "[Font]\r\n"
                             "Name=Courier New\r\n"
                             "Size=9\r\n"
                             "Color=255\r\n"
                             "Style=2\r\n"
                             "[Parameters]\r\n"
                             "FieldWidth=5000\r\n"
                             "FieldHeight=50\r\n"
                             "X0=abc\r\n"
                             "Y0=-5\r\n"
                             "Scale=9\r\n"
                             "RobotType=2\r\n"
                             "LastProgPath=") +
                         QByteArray::fromStdString(cp1251::FromUtf8(programs.toStdString())) +
                         "\r\nLastMazePath=/no/such/folder/\r\n";
  WriteBytes(Portable(), ini);
  Start();
  const TFieldPicture& picture = SharedFieldPicture();
  EXPECT_EQ(picture.FieldWidth, 1600);
  EXPECT_EQ(picture.FieldHeight, 100);
  EXPECT_EQ(picture.X0, 200);
  EXPECT_EQ(picture.Y0, 0);
  EXPECT_EQ(picture.ScaleIndex, 0);
  EXPECT_EQ(Form().Editor->Font().pixelSize(), 12);  // 9 points win over the default height
  EXPECT_TRUE(Form().Editor->Font().italic());
  EXPECT_EQ(Form().Editor->Styles().TextColor(0), QColor(255, 0, 0));
  EXPECT_EQ(Form().ProgFolder(), programs);
  EXPECT_EQ(Form().MazeFolder(), QDir::homePath() + "/");
  // The Robot, with the task's header and the maze menu.
  EXPECT_EQ(SharedRunControl().PerformerKind, pkRobot);
  EXPECT_TRUE(Form().RobotAct->isChecked());
  EXPECT_FALSE(Form().MazePanel->isHidden());
  EXPECT_TRUE(Form().MazeMenu->menuAction()->isVisible());
  // Reading changed nothing, nor did loading a maze.
  Form().MazeEditor->LoadMazeFile(maze, true);
  Start();
  EXPECT_EQ(ReadBytes(Portable()), ini);

  // Storing rewrites it as UTF-8, the folder kept.
  Form().ScaleCBChange(1);
  const TIniFile written = ReadIni(Portable());
  EXPECT_EQ(written.Value("Parameters", "LastProgPath"), programs.toStdString());
  EXPECT_EQ(written.Value("Parameters", "Scale"), "1");
  EXPECT_EQ(written.Value("Parameters", "FieldHeight"), "100");
}

TEST_F(SettingsTest, MissingKeysTakeTheIniDefaultsOrKeepTheBuiltInValues) {
  // The same text in either store: an ini file gives the defaults of the
  // table (a 12-point font), the user store keeps the built-in values (the
  // editor's 15 pixels) and ignores a garbage value.
  const QByteArray text = "[Font]\r\nStyle=1\r\n[Parameters]\r\nFieldWidth=800\r\nX0=junk\r\n";
  struct TCase {
    bool Portable;
    int FontPixels;
    int X0;
  };
  for (const TCase& c : {TCase{true, 16, 200}, TCase{false, 15, 200}}) {
    QFile::remove(Portable());
    WriteBytes(c.Portable ? Portable() : UserSettingsPath(), text);
    Start();
    EXPECT_EQ(Form().Editor->Font().pixelSize(), c.FontPixels) << c.Portable;
    EXPECT_TRUE(Form().Editor->Font().bold()) << c.Portable;
    EXPECT_EQ(SharedFieldPicture().FieldWidth, 800) << c.Portable;
    EXPECT_EQ(SharedFieldPicture().FieldHeight, 600) << c.Portable;
    EXPECT_EQ(SharedFieldPicture().X0, c.X0) << c.Portable;
    EXPECT_EQ(SharedRunControl().PerformerKind, pkTurtle) << c.Portable;
  }
}

TEST_F(SettingsTest, RecentFilesThatAreGoneAreSkippedKeepingTheirDigits) {
  const QString a = File("a.prg"), b = File("b.prg"), c = File("c.prg"), d = File("d.prg");
  const auto history = [&](const QString& second) {
    return ("[FileHistory]\r\nFile1=&1 " + a + "\r\nFile2=" + second + "\r\nFile3=&3 " + c +
            "\r\nFile4=&4 " + d + "\r\n")
        .toUtf8();
  };
  QFile::remove(b);
  WriteBytes(UserSettingsPath(), history("&2 " + b));
  Start();
  const TRecentFiles& recent = Form().RecentFiles();
  EXPECT_EQ(recent.Caption(0), "&1 " + a);
  EXPECT_EQ(recent.Caption(1), "&3 " + c);
  EXPECT_EQ(recent.Caption(2), "&4 " + d);
  EXPECT_FALSE(recent.Visible(3));
  EXPECT_TRUE(recent.SeparatorVisible());
  // The ini file's list ends at its first empty entry.
  WriteBytes(Portable(), history(""));
  Start();
  EXPECT_EQ(Form().RecentFiles().Caption(0), "&1 " + a);
  EXPECT_FALSE(Form().RecentFiles().Visible(1));
}

// ---- where the settings go

TEST_F(SettingsTest, WithRobotIniNothingButTheMarkersGoesToTheUserStore) {
  QFile::remove(UserDataFile("applications/shagateli-robot.desktop"));
  QFile::remove(UserDataFile("mime/packages/shagateli-robot.xml"));
  WriteBytes(Portable(), "; shared\r\n");
  Start();
  Form().PerformerBtnClick(pkRobot);
  SaveProgramAs(File("p.prg"));
  SetStartMarker("Readme");
  EXPECT_TRUE(HasStartMarker("Readme"));
  EXPECT_FALSE(HasStartMarker("License"));
  const TIniFile user = ReadIni(UserSettingsPath());
  EXPECT_EQ(user.Sections(), std::vector<std::string>{"Readme"});
  const TIniFile portable = ReadIni(Portable());
  EXPECT_FALSE(portable.HasSection("Readme"));
  EXPECT_EQ(portable.Value("Parameters", "RobotType"), "2");
  EXPECT_TRUE(ReadBytes(Portable()).startsWith("; shared\r\n"));
  EXPECT_FALSE(QFileInfo::exists(UserDataFile("applications/shagateli-robot.desktop")));
  EXPECT_FALSE(QFileInfo::exists(UserDataFile("mime/packages/shagateli-robot.xml")));
}

TEST_F(SettingsTest, AReadOnlyRobotIniSendsTheChangesToTheUsersOwnStore) {
  const QString fixed = Folder("Общие программы");
  const QByteArray shared = ("[Parameters]\r\nFirstProgPath=" + fixed + "\r\nScale=3\r\n").toUtf8();
  WriteBytes(Portable(), shared);
  ::chmod(Portable().toLocal8Bit().constData(), 0444);
  Start();
  EXPECT_EQ(SharedFieldPicture().ScaleIndex, 3);
  Form().PerformerBtnClick(pkDrawer);
  SaveProgramAs(File("свои/p.prg"));
  EXPECT_EQ(ReadBytes(Portable()), shared);
  EXPECT_EQ(ReadIni(UserSettingsPath()).Value("Parameters", "RobotType"), "1");
  // The next start reads the user's changes over the shared file, whose
  // fixed folder still wins over the user's last one.
  Start();
  EXPECT_EQ(SharedRunControl().PerformerKind, pkDrawer);
  EXPECT_EQ(SharedFieldPicture().ScaleIndex, 3);
  EXPECT_EQ(Form().ProgFolder(), fixed);
  ::chmod(Portable().toLocal8Bit().constData(), 0644);
}

TEST_F(SettingsTest, FileTypesAreRegisteredOnceWithTheRunningProgram) {
  const QString entry = UserDataFile("applications/shagateli-robot.desktop");
  const QString package = UserDataFile("mime/packages/shagateli-robot.xml");
  QFile::remove(entry);
  QFile::remove(package);
  Start();
  const QString text = QString::fromUtf8(ReadBytes(entry));
  EXPECT_TRUE(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\" %f\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("\nMimeType=text/x-shagateli-program;text/x-shagateli-maze;\n"));
  EXPECT_EQ(ReadBytes(package), ReadBytes(ResourcesFolder() + "/desktop/shagateli-robot.xml"));
  // An entry that exists is left alone.
  WriteBytes(entry, "[Desktop Entry]\nExec=mine\n");
  Start();
  EXPECT_EQ(ReadBytes(entry), "[Desktop Entry]\nExec=mine\n");
}

TEST(DesktopEntry, TheProgramIsQuotedAsDesktopEntriesRequire) {
  const QString entry = "[Desktop Entry]\nName=Шагатели\nExec=robot %f\nIcon=shagateli-robot\n";
  EXPECT_EQ(DesktopEntryFor(entry, "/opt/робот/robot"),
            "[Desktop Entry]\nName=Шагатели\nExec=\"/opt/робот/robot\" %f\nIcon=shagateli-robot\n");
  // Inside the quotes " ` $ \ take a backslash, which the entry's string
  // escaping doubles; a literal % is doubled.
  EXPECT_EQ(DesktopEntryFor("Exec=robot %f", "/a b/\"q\"$`x\\y%z"),
            "Exec=\"/a b/\\\\\"q\\\\\"\\\\$\\\\`x\\\\\\\\y%%z\" %f");
}

// ---- the settings dialog

TEST_F(SettingsTest, TheDialogOffersTheLimitsInStepsOfTen) {
  Start();
  RunParamDialog([](TParamForm& dialog) {
    EXPECT_EQ(dialog.WEdit->value(), 600);
    EXPECT_EQ(dialog.X0Edit->value(), 200);
    dialog.WEdit->setValue(1590);
    dialog.WEdit->stepBy(1);
    EXPECT_EQ(dialog.WEdit->value(), 1600);
    dialog.WEdit->stepBy(1);  // 1610 is not offered
    EXPECT_EQ(dialog.WEdit->value(), 1600);
    dialog.HEdit->setValue(1210);
    EXPECT_EQ(dialog.HEdit->value(), 1200);
    dialog.X0Edit->setValue(610);
    EXPECT_EQ(dialog.X0Edit->value(), 600);
    dialog.Y0Edit->stepBy(-3);
    EXPECT_EQ(dialog.Y0Edit->value(), 170);
    dialog.OKBtn->click();
  });
  EXPECT_EQ(SharedFieldPicture().FieldPicture.Width(), 1600);
  EXPECT_EQ(SharedFieldPicture().FieldPicture.Height(), 1200);
  EXPECT_EQ(SharedFieldPicture().Y0, 170);
  // Cancel changes nothing and stores nothing more.
  const QByteArray stored = ReadBytes(UserSettingsPath());
  RunParamDialog([](TParamForm& dialog) {
    dialog.WEdit->setValue(100);
    dialog.CancelBtn->click();
  });
  EXPECT_EQ(SharedFieldPicture().FieldWidth, 1600);
  EXPECT_EQ(ReadBytes(UserSettingsPath()), stored);
}

TEST_F(SettingsTest, TheRobotsFieldKeepsItsSizeWhenTheDrawingSurfaceChanges) {
  Start();
  Form().PerformerBtnClick(pkRobot);
  const int width = SharedFieldPicture().FieldPicture.Width();
  RunParamDialog([](TParamForm& dialog) {
    dialog.WEdit->setValue(1000);
    dialog.OKBtn->click();
  });
  EXPECT_EQ(SharedFieldPicture().FieldWidth, 1000);
  EXPECT_EQ(SharedFieldPicture().FieldPicture.Width(), width);
  Form().PerformerBtnClick(pkTurtle);
  EXPECT_EQ(SharedFieldPicture().FieldPicture.Width(), 1000);
}

TEST_F(SettingsTest, FixedWorkingFoldersWinAfterEveryStart) {
  const QString fixed = Folder("Класс/программы"), fixedMazes = Folder("Класс/лабиринты");
  Start();
  RunParamDialog([&](TParamForm& dialog) {
    dialog.ProgPathEdit->setText(fixed);
    dialog.MazePathEdit->setText(fixedMazes);
    dialog.StoreBtn->click();
    // The folders are the window's at once, before OK.
    EXPECT_EQ(Form().ProgFolder(), fixed);
    dialog.CancelBtn->click();
  });
  EXPECT_EQ(Form().MazeFolder(), fixedMazes);
  // Working elsewhere stores another last folder.
  Form().FileMan1->OpenFile(File("elsewhere/p.prg"));
  EXPECT_EQ(ReadIni(UserSettingsPath()).Value("Parameters", "LastProgPath"),
            Folder("elsewhere").toStdString());
  Start();
  EXPECT_EQ(Form().ProgFolder(), fixed);
  EXPECT_EQ(Form().MazeFolder(), fixedMazes);
  Start();
  EXPECT_EQ(Form().ProgFolder(), fixed);
}

TEST_F(SettingsTest, TheBrowseButtonsChooseAFolderWithItsFiles) {
  const QString programs = Folder("выбор/программы");
  File("выбор/программы/a.prg");
  File("выбор/программы/b.PRG");
  File("выбор/программы/c.maz");
  Start();
  std::vector<std::string> titles;
  QStringList files;
  bool canCreate = false;
  RunParamDialog([&](TParamForm& dialog) {
    for (QToolButton* button : {dialog.ProgPathBtn, dialog.MazePathBtn}) {
      EXPECT_EQ(button->toolTip(), "Выбрать папку");
      OnModal = [&](QWidget& modal) {
        auto* chooser = dynamic_cast<TBrowseFolderDlg*>(&modal);
        ASSERT_TRUE(chooser);
        titles.push_back(chooser->windowTitle().toStdString());
        chooser->SelectFolder(programs);
        files.clear();
        for (int i = 0; i < chooser->FileList()->count(); ++i)
          files << chooser->FileList()->item(i)->text();
        canCreate = !chooser->CreateButton()->isHidden();
        EXPECT_TRUE(chooser->OkButton()->isEnabled());
        chooser->OkButton()->click();
      };
      button->click();
      if (button == dialog.ProgPathBtn) {
        EXPECT_EQ(files, (QStringList{"a.prg", "b.PRG"}));
        EXPECT_TRUE(canCreate);
      } else {
        EXPECT_EQ(files, QStringList{"c.maz"});
        EXPECT_FALSE(canCreate);
      }
    }
    EXPECT_EQ(dialog.ProgPathEdit->text(), programs);
    EXPECT_EQ(dialog.MazePathEdit->text(), programs);
    dialog.OKBtn->click();
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"Выбор папки для хранения программ",
                                              "Выбор папки c лабиринтами"}));
  EXPECT_EQ(Form().MazeFolder(), programs);
}

// ---- the font command

TEST_F(SettingsTest, TheFontDialogOffersFixedPitchFacesAndGivesTheFocusBack) {
  Start();
  Form().Editor->setFocus();
  QFontDialog::FontDialogOptions options;
  OnModal = [&](QWidget& modal) {
    auto* dialog = qobject_cast<QFontDialog*>(&modal);
    ASSERT_TRUE(dialog);
    options = dialog->options();
    // Focus elsewhere while the dialog is open.
    Form().ScaleCB->setFocus();
    dialog->reject();
  };
  Form().FontAct->trigger();
  EXPECT_TRUE(options.testFlag(QFontDialog::MonospacedFonts));
  EXPECT_EQ(Form().focusWidget(), Form().Editor);
  EXPECT_FALSE(QFileInfo::exists(UserSettingsPath()));  // cancelled: nothing stored
  EXPECT_EQ(Form().FontAct->shortcut(), QKeySequence());
  EXPECT_EQ(Form().ParamAct->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(Form().SettingsMenu->actions(), (QList<QAction*>{Form().FontAct, Form().ParamAct}));
}

}  // namespace

// Program documents through the real window: the template of a new program,
// saving and opening again with the title and the recent files, the save
// question before a document is replaced or the window closes, a failed
// save that loses nothing, a program named on the command line or dropped
// on the window.
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "editor/ztFileMan.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/RecentFiles.h"

namespace {

class Documents : public MainFormTest {
 protected:
  QString Path(const QString& name) const { return FDir.filePath(name); }
  QByteArray Read(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Title() { return Form().windowTitle(); }

  QTemporaryDir FDir;
};

TEST_F(Documents, ANewProgramIsTheTemplateAndSavingNamesIt) {
  EXPECT_EQ(ProgramLines(), (std::vector<std::string>{"Программа", "  {", "  ", "  }"}));
  EXPECT_EQ(Editor().CaretLine(), 2);
  EXPECT_FALSE(Form().Changed());
  Type(&Editor(), "x = 1;");
  EXPECT_TRUE(Form().Changed());
  Files = {Path("first")};
  Press(Qt::Key_F2);
  EXPECT_EQ(DialogTitles, std::vector<std::string>{"Сохранить программу"});
  EXPECT_EQ(Read(Path("first.prg")).toStdString(),
            cp1251::FromUtf8("Программа\r\n  {\r\n  x = 1;\r\n  }\r\n"));
  EXPECT_FALSE(Form().Changed());
  EXPECT_EQ(Title().toStdString(), "Система \"Шагатели\" - программа first.prg");
  EXPECT_EQ(Form().RecentFiles().Path(0), Path("first.prg"));
}

TEST_F(Documents, TheQuestionComesBeforeANewDocumentAndCancelKeepsTheText) {
  Type(&Editor(), "x");
  Answers = {QMessageBox::Cancel};
  Press(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Текст программы не был записан на диск. Записать?");
  EXPECT_EQ(Boxes[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(ProgramLines()[2], "  x");
  // Yes, then a cancelled save dialog: nothing is replaced either.
  Answers = {QMessageBox::Yes};
  Form().NewAct->trigger();
  EXPECT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(DialogTitles.size(), 2u) << "the save dialog, then Save As's";
  EXPECT_EQ(ProgramLines()[2], "  x");
  // No: the new template replaces the text.
  Answers = {QMessageBox::No};
  Form().NewAct->trigger();
  EXPECT_EQ(ProgramLines()[2], "  ");
}

TEST_F(Documents, AFailedSaveIsReportedAndTheDocumentStaysChanged) {
  QFile locked(Path("locked.prg"));
  ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
  locked.write("main { }\r\n");
  locked.close();
  ::chmod(Path("locked.prg").toLocal8Bit().constData(), 0444);
  Type(&Editor(), "y");
  // The dialog's own question before replacing the file: yes.
  Files = {Path("locked.prg")};
  Answers = {QMessageBox::Yes};
  Form().SaveAsAct->trigger();
  std::vector<std::string> errors;
  for (const TSeenBox& box : Boxes)
    if (box.Icon == QMessageBox::Critical) errors.push_back(box.Text);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("существует и доступен только для чтения."), std::string::npos);
  EXPECT_EQ(Read(Path("locked.prg")), "main { }\r\n");
  EXPECT_TRUE(Form().Changed());
  EXPECT_EQ(Title().toStdString(), "Система \"Шагатели\" - программа без имени");
}

TEST_F(Documents, OpenedProgramsComeFromTheDialogTheCommandLineAndADrop) {
  for (const char* name : {"a.prg", "b.prg"}) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("main {\r\n  print \"") + name + "\";\r\n}\r\n");
  }
  Files = {Path("a.prg")};
  Press(Qt::Key_F3);
  EXPECT_EQ(DialogTitles, std::vector<std::string>{"Загрузить программу"});
  EXPECT_EQ(ProgramLines()[1], "  print \"a.prg\";");
  EXPECT_FALSE(Form().Changed()) << "loading is no edit";
  // A name without an extension gets ".prg"; a missing file is reported.
  Form().OpenCommandLine({Path("b")});
  EXPECT_EQ(ProgramLines()[1], "  print \"b.prg\";");
  Form().OpenCommandLine({Path("missing")});
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back().Text, "Файл ''" + Path("missing.prg").toStdString() + "'' не найден.");
  EXPECT_EQ(ProgramLines()[1], "  print \"b.prg\";");
  EXPECT_EQ(Form().RecentFiles().Path(0), Path("b.prg"));
  EXPECT_EQ(Form().RecentFiles().Path(1), Path("a.prg"));
  // A dropped file opens as the program.
  EXPECT_TRUE(Form().OpenDroppedFiles(
      {QUrl("https://example.org/x.prg"), QUrl::fromLocalFile(Path("a.prg"))}));
  EXPECT_EQ(ProgramLines()[1], "  print \"a.prg\";");
}

}  // namespace

// Program files: plain reading in both encodings and every line-break
// convention, CR LF writing, the HTML page of a highlighted program, the
// round trip through HTML (also of texts that look like entities), which
// names are read and written as HTML, and the failures of writing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/EditorConfig.h"
#include "editor/ztSyntMemo.h"
#include "platform/gui/QtText.h"
#include "workbench/ProgramFile.h"

namespace {

using TLines = std::vector<std::string>;

// Windows-1251 text of a UTF-8 literal.
std::string Cp(const char* utf8) {
  return FromQString(QString::fromUtf8(utf8));
}

// Gives each test a folder of its own and an editor set up as for programs. The editor matters
// beyond holding lines: the HTML page takes its colours and styles from the highlighting, so an
// editor without the configuration would give other pages. Program lines are kept in Windows-1251,
// which is why Russian literals pass through Cp.
class ProgramFile : public testing::Test {
 protected:
  ProgramFile() { ConfigureProgramEditor(Editor); }

  QString Path(const QString& name) const { return Dir.filePath(name); }

  // Makes the folders on the way, so a test may name a path in a new one. A failed ASSERT here
  // leaves only this helper; the test that called it goes on.
  void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // A file that cannot be opened gives the same empty result as an empty one, so compare with
  // expected bytes that are not empty.
  static QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The page as one text, lines joined by LF.
  static std::string Joined(const TLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  QTemporaryDir Dir;
  TztSyntaxMemo Editor;
};

// The caller never names the encoding: the same word stored either way must come back as the same
// Windows-1251 lines. A final line break ends the last line and does not add an empty one.
TEST_F(ProgramFile, ReadsPlainTextInBothEncodingsAndEveryLineBreak) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    TLines Lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF, CR and no final break", "a\nb\rc", {"a", "b", "c"}},
      {"an empty line stays", "a\r\n\r\nb", {"a", "", "b"}},
      {"Windows-1251", QByteArray::fromStdString(Cp("Программа\r\n  {")), {Cp("Программа"), "  {"}},
      {"UTF-8", QString::fromUtf8("Программа\n  ёж").toUtf8(), {Cp("Программа"), Cp("  ёж")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(Path("p.prg"), c.Bytes);
    EXPECT_EQ(ReadProgramFile(Path("p.prg")), c.Lines);
  }
  EXPECT_EQ(ReadProgramFile(Path("missing.prg")), std::nullopt);
  // A folder, like a missing file, gives no value at all, which a caller can tell from an empty
  // program.
  EXPECT_EQ(ReadProgramFile(Dir.path()), std::nullopt);
}

TEST_F(ProgramFile, WritesPlainTextInWindows1251WithCrLf) {
  Editor.SetLines({Cp("Программа"), "  {", "", "  }"});
  ASSERT_EQ(WriteProgramFile(Path("p.prg"), Editor), TProgramSave::Saved);
  // Each line is followed by CR LF, the last one too, and the empty line is a bare CR LF.
  EXPECT_EQ(ReadBytes(Path("p.prg")),
            QByteArray::fromStdString(Cp("Программа") + "\r\n  {\r\n\r\n  }\r\n"));
  EXPECT_EQ(ReadProgramFile(Path("p.prg")), Editor.Lines().Strings());
}

TEST_F(ProgramFile, HtmlPageOfAHighlightedProgram) {
  Editor.SetLines({"if (a<b) x = 1;", "", Cp("  вперед(1); // шаг")});
  // Only the file's own name reaches the title, with its extension changed: "/home/pupil/my.html"
  // becomes "my.prg".
  const std::string page = Joined(ProgramToHtml(Editor, "/home/pupil/my.html"));
  const std::string blue = "<font color=#0000FF>";
  const std::string expected =
      "<html>\n<head>\n<title>" + Cp("Программа") +
      " my.prg</title>\n</head>\n"
      "<body background=#FFFFFF text=#000000 style=\"font-family: Courier\">\n" +
      blue + "if</font>&nbsp;" + blue + "(</font>a" + blue + "&lt;</font>b" + blue +
      ")</font>&nbsp;x&nbsp;" + blue + "=</font>&nbsp;<font color=#000080>1</font>" + blue +
      ";</font><br>\n"
      "<br>\n"
      "&nbsp;&nbsp;<font color=#CC0000><b>" +
      Cp("вперед") + "</font></b>" + blue + "(</font><font color=#000080>1</font>" + blue +
      ");</font>&nbsp;<font color=#C0C0C0><i>//&nbsp;" + Cp("шаг") +
      "</font></i><br>\n"
      "</body>\n</html>\n";
  // The whole page is compared, so the order of the tags counts as well: the font closes before
  // the bold or italic it encloses. Neighbouring signs of one style share a tag, as ");" does, and
  // plain names such as x get none.
  EXPECT_EQ(page, expected);
}

TEST_F(ProgramFile, ColoursAreTwoUpperCaseHexDigitsEach) {
  // The values 10 and 0 need a leading zero, "0A" and "00"; without it the colour would be shorter
  // than six digits.
  Editor.SetBkColor(QColor(10, 0, 255));
  Editor.SetFontColor(QColor(0xAB, 0xCD, 0x0E));
  const TLines page = ProgramToHtml(Editor, "a.htm");
  EXPECT_EQ(page.at(4), "<body background=#0A00FF text=#ABCD0E style=\"font-family: Courier\">");
  EXPECT_EQ(page.at(2), "<title>" + Cp("Программа") + " a.prg</title>");
}

// Every non-blank line comes back as it was, also texts that look like the
// page's entities; blank lines are lost.
TEST_F(ProgramFile, HtmlRoundTrip) {
  // Holds the hard cases: entities typed as program text, a lone "&", a tag inside a comment,
  // spaces at a line's end and two blank lines, one of them made of spaces.
  const TLines program{Cp("Программа"),
                       "  {",
                       "",
                       "    if (a<b) x = 1; // a > b?",
                       "   ",
                       "    s = 'a&nbsp;b &lt;c&gt; &amp; & &&lt; &x';",
                       "    t = \"tail&\";  ",
                       Cp("    вывод('ёЁ'); /* <body> */"),
                       "  }"};
  // What should come back: 7 of the 9 lines, since both blank ones are lost. Spaces at the ends of
  // the others are kept.
  TLines kept;
  for (const std::string& line : program)
    if (line.find_first_not_of(' ') != std::string::npos) kept.push_back(line);
  for (const char* name : {"x.html", "x.htm"}) {
    SCOPED_TRACE(name);
    Editor.SetLines(program);
    ASSERT_EQ(WriteProgramFile(Path(name), Editor), TProgramSave::Saved);
    // The indentation written as entities shows that a page was saved; plain text would pass the
    // comparison below as well.
    EXPECT_TRUE(ReadBytes(Path(name)).contains("&nbsp;&nbsp;&nbsp;&nbsp;"));
    EXPECT_EQ(ReadProgramFile(Path(name)), kept);
  }
}

// A program with no "&" that could be taken for an entity gets the page
// without the escape mark; pages without the mark read as they always did,
// so "&amp;" there stays as it is.
TEST_F(ProgramFile, EscapeMarkOnlyWhereNeeded) {
  // Neither "& " nor "&x;" is an entity the page uses, so both can be written as they are and read
  // back unchanged.
  Editor.SetLines({"a & b; c &x;"});
  const TLines plainPage = ProgramToHtml(Editor, "p.html");
  EXPECT_EQ(std::count(plainPage.begin(), plainPage.end(), kEscapeMark), 0);
  EXPECT_EQ(Joined(plainPage).find("&amp;"), std::string::npos);

  Editor.SetLines({"s = '&lt;';"});
  const TLines escapedPage = ProgramToHtml(Editor, "p.html");
  // The mark goes between the title and the end of the head, which moves from index 3 to 4. Being
  // in the head, it never reads as a program line.
  EXPECT_EQ(escapedPage.at(3), kEscapeMark);
  EXPECT_EQ(ProgramFromHtml(escapedPage), TLines({"s = '&lt;';"}));
  TLines unmarked = escapedPage;
  // With the mark gone the same page is read by the old rule: "&amp;" is left alone, so the text
  // gains an "amp;" it did not have.
  unmarked.erase(unmarked.begin() + 3);
  EXPECT_EQ(ProgramFromHtml(unmarked), TLines({"s = '&amp;lt;';"}));

  // The body tag is in capitals here and must still be found.
  const TLines oldPage{"<html>",
                       "<head>",
                       "<title>x</title>",
                       "</head>",
                       "<BODY bgcolor=#FFFFFF>",
                       "a&nbsp;&amp;&nbsp;&lt;b&gt;<br>",
                       "&amp;lt;<br>",
                       "</body>",
                       "</html>"};
  EXPECT_EQ(ProgramFromHtml(oldPage), TLines({"a &amp; <b>", "&amp;lt;"}));
}

TEST_F(ProgramFile, HtmlReadingDropsHeadTagsAndBlankLines) {
  // The body tag is split over two lines, so the text starts only after its ">". A line break in
  // the page ends a program line even inside a font tag, which makes "multi" and "line tag" two
  // lines. Lines left with only tags or spaces are dropped.
  const TLines page{"<html><head><title>Title</title></head>",
                    "<body",
                    " text=#000000>kept<br>",
                    "<p>",
                    "&nbsp;&nbsp;<br>",
                    "<font color=#0000FF>multi",
                    "line</font> tag<br>",
                    "</body></html>"};
  EXPECT_EQ(ProgramFromHtml(page), TLines({"kept", "multi", "line tag"}));
  // Without a body tag nothing counts as program text.
  EXPECT_EQ(ProgramFromHtml({"no body here<br>"}), TLines());
}

// ".htm" counts only in this letter case: in the file's own name when
// reading, in its extension when writing.
TEST_F(ProgramFile, WhichNamesAreHtml) {
  // Reading looks for ".htm" anywhere in the file's name, writing only in its last extension. So
  // "x.htm.prg" is read as a page but written as plain text, and a folder called "x.htm.files"
  // decides nothing.
  const struct {
    const char* Path;
    bool Reads;
    bool Writes;
  } cases[] = {
      {"/d/x.html", true, true},
      {"/d/x.htm", true, true},
      {"/d/x.HTML", false, false},
      {"/d/x.htm.files/a.prg", false, false},
      {"/d/x.htm.prg", true, false},
      {"/d/x.prg", false, false},
      {"/d/x.htm.files/a.html", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(ReadsAsHtml(c.Path), c.Reads);
    EXPECT_EQ(WritesAsHtml(c.Path), c.Writes);
  }

  Editor.SetLines({"if (a<b) x = 1;"});
  ASSERT_EQ(WriteProgramFile(Path("prog.HTML"), Editor), TProgramSave::Saved);
  EXPECT_EQ(ReadBytes(Path("prog.HTML")), QByteArray("if (a<b) x = 1;\r\n"));

  // The tag and the entity come back as typed, so the folder's name did not turn this into a page.
  WriteBytes(Path("x.htm.files/a.prg"), "<b>x</b> &lt;\r\n");
  EXPECT_EQ(ReadProgramFile(Path("x.htm.files/a.prg")), TLines({"<b>x</b> &lt;"}));
}

TEST_F(ProgramFile, WriteFailuresLeaveTheFileAlone) {
  Editor.SetLines({"new"});
  WriteBytes(Path("locked.prg"), "old\r\n");
  // Checked at once, because on a file still open to writing the next save would succeed and
  // replace "old".
  ASSERT_EQ(::chmod(QFile::encodeName(Path("locked.prg")).constData(), 0444), 0);
  EXPECT_EQ(WriteProgramFile(Path("locked.prg"), Editor), TProgramSave::ReadOnly);
  EXPECT_EQ(ReadBytes(Path("locked.prg")), QByteArray("old\r\n"));
  // Saving does not create missing folders; it reports a failure other than the read-only one, so
  // the user gets a different message.
  EXPECT_EQ(WriteProgramFile(Path("no/such/folder/p.prg"), Editor), TProgramSave::Failed);

  // The name stands between doubled apostrophes, not quotation marks, and the message is in
  // Windows-1251 like the program text.
  EXPECT_EQ(SaveFailureMessage(TProgramSave::ReadOnly, "/d/a.prg"),
            Cp("Файл ''/d/a.prg'' существует и доступен только для чтения. Попробуйте "
               "сохранить его в другом месте или с другим именем."));
  EXPECT_EQ(SaveFailureMessage(TProgramSave::Failed, "/d/a.prg"),
            Cp("Не удалось сохранить файл с именем ''/d/a.prg''. Попробуйте сохранить его в "
               "другом месте или с другим именем."));
}

}  // namespace

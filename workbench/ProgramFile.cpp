/*
 * Reads and writes programs as plain lines or as an HTML page, the file name deciding which.
 * Writing turns each editor line into coloured markup, joins the lines into one byte string and
 * hands that to WriteFileSafely; reading strips the tags and turns the entities back. The two
 * directions are tied by kEscapeMark, which the writer puts into the head only when it had to
 * escape an ampersand and which tells the reader how to unescape. A change to the entities or the
 * mark must therefore be made on both sides.
 */
#include "workbench/ProgramFile.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string_view>

#include "editor/MemoErrors.h"
#include "editor/MemoStrings.h"
#include "editor/ztFileMan.h"
#include "editor/ztMemo.h"
#include "platform/Cp1251.h"
#include "platform/Format.h"
#include "platform/SafeFile.h"
#include "platform/gui/QtText.h"
#include "workbench/WorkbenchStrings.h"

namespace {

enum : TStrId {
  idReadOnly = 5600,
  idCannotSave = 5601,
  idTryElsewhere = 5602,
};

const TStringTableSegment kProgramFileStrings{
    {idReadOnly, "Файл ''%s'' существует и доступен только для чтения."},
    {idCannotSave, "Не удалось сохранить файл с именем ''%s''."},
    {idTryElsewhere, "Попробуйте сохранить его в другом месте или с другим именем."},
};

// The entities the writer makes, with the character each stands for.
struct TEntity {
  std::string_view Text;
  char Char;
};
constexpr std::array<TEntity, 4> kEntities{
    {{"&nbsp;", ' '}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};

// The entity starting at position i of the text, or nullptr.
const TEntity* EntityAt(std::string_view text, size_t i) {
  // Near the end substr gives a shorter piece, which simply fails to match; i must not exceed the
  // text's size, or substr throws. The match is case-sensitive.
  for (const TEntity& entity : kEntities)
    if (text.substr(i, entity.Text.size()) == entity.Text) return &entity;
  return nullptr;
}

// The text with every occurrence of from replaced by to.
std::string ReplaceAll(const std::string& text, std::string_view from, char to) {
  // The text put in is not scanned again. The searched string must not be empty: it would match
  // everywhere without moving i on.
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, from.size(), from) == 0) {
      out += to;
      i += from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The text of a page line with the entities turned back into characters:
// the three of a page without the escape mark one after the other, or all
// four in one pass over a marked page.
std::string Unescape(const std::string& text, bool ampEscaped) {
  // Here "&amp;" stays as it is, since a page without the mark has no ampersand escaped by the
  // writer.
  if (!ampEscaped)
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&nbsp;", ' '), "&lt;", '<'), "&gt;", '>');
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (const TEntity* entity = text[i] == '&' ? EntityAt(text, i) : nullptr) {
      out += entity->Char;
      // The loop's own ++i steps over the entity's last character. So "&amp;lt;" gives "&" and
      // then a plain "lt;", that is the program's literal "&lt;".
      i += entity->Text.size() - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Whether the line is empty or holds only blanks and control characters.
bool IsBlank(const std::string& line) {
  // Where char is signed, Cyrillic letters in Windows-1251 are negative; without the cast they
  // would count as blanks and their lines would be dropped.
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// A colour as "#RRGGBB" with upper-case hex digits.
std::string HtmlColor(const QColor& color) {
  return QStringLiteral("#%1%2%3")
      .arg(color.red(), 2, 16, QLatin1Char('0'))
      .arg(color.green(), 2, 16, QLatin1Char('0'))
      .arg(color.blue(), 2, 16, QLatin1Char('0'))
      .toUpper()
      .toStdString();
}

// One editor line as page text: a font span per run of characters of one
// style other than 0, and the characters the page would take as markup as
// entities.
std::string HtmlLine(TztCustomMemo& editor, int lineNo, bool& ampEscaped) {
  // Sets ampEscaped when it escapes an ampersand but never clears it, so one flag can gather the
  // result over all lines.
  const std::string& line = editor.Lines()[lineNo];
  const TStyleList& styles = editor.Styles();
  std::string out;
  // -1 means that no run has begun. Neither it nor style 0 has a span to close, hence the test for
  // <= 0.
  int previous = -1;
  const auto close = [&] {
    if (previous <= 0) return;
    out += "</font>";
    if (styles.Style(previous) & fsItalic) out += "</i>";
    if (styles.Style(previous) & fsBold) out += "</b>";
  };
  for (size_t i = 0; i < line.size(); ++i) {
    // AttrAt counts columns from 1, the string from 0.
    const int style = editor.AttrAt(lineNo, static_cast<int>(i) + 1);
    // With styles 0, 0, 2, 2, 0 a span opens before the third character and closes before the
    // fifth.
    if (style != previous) {
      close();
      if (style != 0) {
        out += "<font color=" + HtmlColor(styles.TextColor(style)) + ">";
        if (styles.Style(style) & fsBold) out += "<b>";
        if (styles.Style(style) & fsItalic) out += "<i>";
      }
      previous = style;
    }
    switch (line[i]) {
      case ' ':
        out += "&nbsp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        // Only an ampersand that begins one of the four entities is escaped: "a&b" stays as it is,
        // while a literal "&lt;" becomes "&amp;lt;" and calls for the mark.
        if (EntityAt(line, i)) {
          out += "&amp;";
          ampEscaped = true;
        } else {
          out += '&';
        }
        break;
      default:
        out += line[i];
    }
  }
  close();
  return out + "<br>";
}

// The path as the file functions take it.
std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

bool ReadsAsHtml(const QString& path) {
  return FileNamePart(path).contains(QLatin1String(".htm"));
}

bool WritesAsHtml(const QString& path) {
  return FileExtension(path).contains(QLatin1String(".htm"));
}

// A missing file, a path that is no ordinary file and a failed load all give nullopt, so the
// caller cannot tell them apart.
std::optional<std::vector<std::string>> ReadProgramFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  TztMemoStrings lines;
  try {
    lines.LoadFromFile(QFile::encodeName(path).toStdString());
  } catch (const EztFileError&) {
    return std::nullopt;
  }
  if (ReadsAsHtml(path)) return ProgramFromHtml(lines.Strings());
  return lines.Strings();
}

std::vector<std::string> ProgramFromHtml(const std::vector<std::string>& page) {
  // The mark counts only as a whole line of its own, which is how ProgramToHtml writes it.
  const bool ampEscaped = std::find(page.begin(), page.end(), kEscapeMark) != page.end();
  std::vector<std::string> program;
  // Counts the "<" not yet closed. It is kept from line to line, so a tag may be broken over
  // several lines.
  int depth = 0;
  bool inBody = false;
  for (const std::string& line : page) {
    const size_t bodyAt = cp1251::ToLower(line).find("<body");
    std::string kept;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '<') {
        ++depth;
        // Text counts from the "<" of the body tag on, and inBody then stays set. The depth is
        // already 1 here, so the tag's own attributes are dropped too. On a line without the tag
        // bodyAt is npos, which i never equals.
        if (!inBody) inBody = i == bodyAt;
      } else if (line[i] == '>') {
        --depth;
      } else if (depth == 0 && inBody) {
        kept += line[i];
      }
    }
    // Unescaped only after the tags are gone, or a program's own "<" would be taken for a tag.
    // "<font color=#0000FF>x</font>&lt;1<br>" keeps "x&lt;1" and gives "x<1".
    program.push_back(Unescape(kept, ampEscaped));
  }
  // Head and markup lines leave nothing behind and go here, as do blank lines of the body.
  std::erase_if(program, IsBlank);
  return program;
}

std::vector<std::string> ProgramToHtml(TztCustomMemo& editor, const QString& path) {
  QString title = FileNamePart(path);
  // Only the last extension is replaced: "a.b.htm" gives "a.b.prg", and a name without a dot just
  // gains ".prg".
  const qsizetype dot = title.lastIndexOf('.');
  title = (dot < 0 ? title : title.left(dot)) + ".prg";
  bool ampEscaped = false;
  std::vector<std::string> body;
  // The body is made before the head, because only after the last line is it known whether the
  // head needs the mark.
  for (int i = 0; i < editor.Lines().Count(); ++i) body.push_back(HtmlLine(editor, i, ampEscaped));

  std::vector<std::string> page{
      "<html>", "<head>",
      "<title>" + LoadResString(wtProgramWord) + " " + FromQString(title) + "</title>"};
  if (ampEscaped) page.push_back(kEscapeMark);
  page.push_back("</head>");
  // The colours of style 0 are set for the whole page, so HtmlLine writes no span for that style.
  page.push_back(Format("<body background=%s text=%s style=\"font-family: Courier\">",
                        HtmlColor(editor.Styles().BkColor(0)),
                        HtmlColor(editor.Styles().TextColor(0))));
  page.insert(page.end(), body.begin(), body.end());
  page.push_back("</body>");
  page.push_back("</html>");
  return page;
}

TProgramSave WriteProgramFile(const QString& path, TztCustomMemo& editor) {
  const std::filesystem::path target = LocalPath(path);
  if (IsReadOnlyFile(target)) return TProgramSave::ReadOnly;
  const std::vector<std::string> lines =
      WritesAsHtml(path) ? ProgramToHtml(editor, path) : editor.Lines().Strings();
  std::string bytes;
  // The last line gets its CR LF too; a program without lines gives an empty file.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return WriteFileSafely(target, bytes) ? TProgramSave::Saved : TProgramSave::Failed;
}

// Meant for a failed save: any result but ReadOnly, even Saved, gets the general message.
std::string SaveFailureMessage(TProgramSave result, const QString& path) {
  const TStrId id = result == TProgramSave::ReadOnly ? idReadOnly : idCannotSave;
  return Format(LoadResString(id), FromQString(path)) + " " + LoadResString(idTryElsewhere);
}

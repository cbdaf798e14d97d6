/*
 * Sorts the translator's table entries into highlighter word groups and applies styles, colours
 * and behaviour to the program editor and the console screen. The word functions choose entries by
 * code or result type and load their spellings by string id. ConfigureProgramEditor adds a style
 * for each group and passes its index to the editor with the words. Three more styles get no
 * words; their indices go back to the caller.
 */
#include "editor/EditorConfig.h"

#include <QFont>

#include "editor/MemoErrors.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztUserScr.h"
#include "platform/Cp1251.h"
#include "translator/Vocabulary.h"

namespace {

const QColor kBlue(0, 0, 0xFF);
const QColor kNavy(0, 0, 0x80);
const QColor kDarkRed(204, 0, 0);
const QColor kFuchsia(0xFF, 0, 0xFF);
const QColor kGreen(0, 0x80, 0);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kYellow(0xFF, 0xFF, 0);
const QColor kRed(0xFF, 0, 0);

// The operators the editor shows in the colour of the statement words.
const std::vector<std::string> kOperatorSymbols = {">=", "<=", "<>", ">>", "<<", "&", "|", "!"};

// Appends the current texts of a table's names and synonyms.
void AddNames(std::vector<std::string>& words, std::span<const TProcSignature> table) {
  // A Synonym of 0 means the entry has none, so no string is loaded for it. Callers that filter a
  // table pass one entry at a time as a span of length 1.
  for (const TProcSignature& sig : table) {
    words.push_back(LoadResString(sig.Name));
    if (sig.Synonym != 0) words.push_back(LoadResString(sig.Synonym));
  }
}

// "Courier New" at a character height in pixels, or a fixed-pitch stand-in.
QFont CourierNew(int pixels) {
  QFont font("Courier New");
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

// Gives the control the font unless it is refused as proportional; the
// control then keeps its own fixed-pitch font.
void SetFontIfFixed(TztCustomMemo& memo, const QFont& font) {
  // Only EztAbort is swallowed, so a refused font does not stop the settings that follow the call;
  // other exceptions still reach the caller.
  try {
    memo.SetFont(font);
  } catch (const EztAbort&) {
  }
}

}  // namespace

// An operator is taken when it equals its lower-case form and differs from its upper-case form:
// "and" would pass, "AND" fails the first test and "+" fails the second.
std::vector<std::string> StatementWords() {
  std::vector<std::string> words;
  for (const TKeywordSpelling& spelling : KeywordSpellings())
    words.push_back(LoadResString(spelling.Id));
  // The entry with code ccClrScr sits in the built-in function table but is coloured as a
  // statement; BuiltInWords leaves out the same code, so the two conditions must change together.
  for (const TProcSignature& sig : BuiltInFunctions())
    if (sig.Code == ccClrScr) AddNames(words, {&sig, 1});
  // The operator table holds each operator word in lower and upper case; the
  // editor shows the lower-case spellings.
  for (const TOperatorEntry& entry : Operators())
    if (entry.Text == cp1251::ToLower(entry.Text) && entry.Text != cp1251::ToUpper(entry.Text))
      words.push_back(entry.Text);
  for (const TLiteralWord& literal : LiteralWords()) words.push_back(LoadResString(literal.Id));
  return words;
}

std::vector<std::string> BuiltInWords() {
  std::vector<std::string> words;
  for (const TProcSignature& sig : BuiltInFunctions())
    if (sig.Code != ccClrScr) AddNames(words, {&sig, 1});
  AddNames(words, DrawingCommands());
  return words;
}

std::vector<std::string> PerformerCommandWords() {
  std::vector<std::string> words;
  AddNames(words, GraphicCommands());
  AddNames(words, TurtleCommands());
  AddNames(words, DrawerCommands());
  // The Robot's table is split by result: dkVoid entries go here and dkLogical ones to
  // SensorWords. An entry with any other result would land in neither group.
  for (const TProcSignature& sig : RobotCommands())
    if (sig.Result == dkVoid) AddNames(words, {&sig, 1});
  return words;
}

std::vector<std::string> SensorWords() {
  std::vector<std::string> words;
  for (const TProcSignature& sig : RobotCommands())
    if (sig.Result == dkLogical) AddNames(words, {&sig, 1});
  return words;
}

// Each call appends eight styles and removes none, so a second call on the same editor would add
// eight more. If the list holds just entry 0 beforehand, the word groups get 1 to 4, the string
// literals 5 and the marking styles 6 to 8.
TEditorMarkStyles ConfigureProgramEditor(TztSyntaxMemo& editor) {
  TStyleList& styles = editor.Styles();
  // The index is kept because the statement words and the operator symbols share this one entry.
  const int statements = styles.AddStyle(kBlue, Qt::white, {});
  editor.AddWords(statements, StatementWords());
  editor.AddSpecials(statements, kOperatorSymbols);
  editor.AddWords(styles.AddStyle(kNavy, Qt::white, fsBold), BuiltInWords());
  editor.AddWords(styles.AddStyle(kDarkRed, Qt::white, fsBold), PerformerCommandWords());
  editor.AddWords(styles.AddStyle(kFuchsia, Qt::white, fsBold), SensorWords());
  editor.AddBrackets(styles.AddStyle(kGreen, Qt::white, {}), {"\"\""});

  TEditorMarkStyles marks;
  marks.ErrorLineStyle = styles.AddStyle(kYellow, kRed, fsBold);
  marks.ErrorCharStyle = styles.AddStyle(Qt::black, kYellow, fsBold);
  marks.CurrentLineStyle = styles.AddStyle(Qt::white, kGreen, {});

  editor.SetLineComment("//");
  editor.SetMultiCommentLeft("/*");
  editor.SetMultiCommentRight("*/");
  editor.SetDelimiterStyle({kBlue, Qt::white, {}});
  editor.SetCommentStyle({kSilver, Qt::white, fsItalic});
  editor.SetNumberStyle({kNavy, Qt::white, {}});
  editor.SetCaseSensitive(true);
  editor.SetAutoIndent(true);
  editor.SetScrollMode(TScrollMode::smStrict);
  editor.SetUndoLimit(100);
  editor.SetDelErase(true);
  editor.SetTabSize(4);
  editor.SetGutterWidth(0);
  SetFontIfFixed(editor, CourierNew(15));
  editor.SetFontColor(Qt::black);
  editor.SetBkColor(Qt::white);
  editor.SetSelColor(Qt::white);
  editor.SetSelBkColor(kNavy);
  return marks;
}

void ConfigureConsoleScreen(TztUserScreen& screen) {
  screen.SetSysStyle({Qt::black, Qt::white, {}});
  screen.SetUserStyle({kNavy, Qt::white, fsBold});
  screen.SetScrollBars(TScrollStyle::ssVertical);
  SetFontIfFixed(screen, CourierNew(16));
  screen.SetBkColor(Qt::white);
  screen.SetSelColor(Qt::white);
  screen.SetSelBkColor(kNavy);
  screen.SetHiddenCaret(true);
  screen.SetTabSize(4);
  screen.SetGutterWidth(0);
  // The read-only flag stays off here; TMemoAccessible judges this screen by its InputMode
  // instead.
  screen.SetReadOnly(false);
  screen.Clear();
}

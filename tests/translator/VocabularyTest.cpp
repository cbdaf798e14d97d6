/*
 * Checks how words of a program's text are recognised: keywords and literal words, operators at a
 * column, synonyms of built-in names, and the procedures each performer offers. The tables hold
 * Windows-1251 text, so words written here in UTF-8 pass through W before a lookup. The expected
 * spellings are the built-in ones, so these tests need to run with no string replacements in
 * force.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Cp1251.h"
#include "translator/Values.h"
#include "translator/Vocabulary.h"

namespace {

std::string W(const char* utf8) {
  return cp1251::FromUtf8(utf8);
}

TEST(Vocabulary, EverySpellingOfEveryKeywordInAnyCase) {
  struct TCase {
    const char* Text;
    TKeywordCode Code;
  };
  // Several spellings may share one code, as int and integer do. The mixed and upper case entries
  // show that case is ignored for Cyrillic letters as well as Latin ones.
  const TCase cases[] = {
      {"void", kwVoid},
      {"логические", kwLogical},
      {"Boolean", kwLogical},
      {"LOGICAL", kwLogical},
      {"символы", kwChar},
      {"char", kwChar},
      {"ЦЕЛЫЕ", kwInt},
      {"int", kwInt},
      {"integer", kwInt},
      {"дробные", kwReal},
      {"float", kwReal},
      {"Real", kwReal},
      {"повтори", kwRepeat},
      {"repeat", kwRepeat},
      {"пока", kwWhile},
      {"while", kwWhile},
      {"цикл", kwFor},
      {"for", kwFor},
      {"вывод", kwPrint},
      {"печать", kwPrint},
      {"print", kwPrint},
      {"выводстр", kwPrintln},
      {"ПечатьСтр", kwPrintln},
      {"println", kwPrintln},
      {"ввод", kwInput},
      {"input", kwInput},
      {"возврат", kwReturn},
      {"return", kwReturn},
      {"ЕСЛИ", kwIf},
      {"If", kwIf},
      {"иначе", kwElse},
      {"else", kwElse},
      {"прервать", kwBreak},
      {"break", kwBreak},
      {"продолжить", kwContinue},
      {"continue", kwContinue},
      {"cin", kwCin},
      {"COUT", kwCout},
      {"coutln", kwCoutln},
  };
  for (const TCase& c : cases) {
    const TKeywordMatch match = LookupKeyword(W(c.Text));
    EXPECT_EQ(match.Kind, TKeywordMatch::Keyword) << c.Text;
    EXPECT_EQ(match.Code, c.Code) << c.Text;
  }
}

TEST(Vocabulary, LiteralWordsAndOtherWords) {
  for (const char* text : {"истина", "True", "ИСТИНА"}) {
    const TKeywordMatch match = LookupKeyword(W(text));
    EXPECT_EQ(match.Kind, TKeywordMatch::Literal) << text;
    EXPECT_TRUE(match.Value) << text;
  }
  for (const char* text : {"ложь", "FALSE"}) {
    const TKeywordMatch match = LookupKeyword(W(text));
    EXPECT_EQ(match.Kind, TKeywordMatch::Literal) << text;
    EXPECT_FALSE(match.Value) << text;
  }
  // Operator words and procedure names are not keywords; other tables recognise them. The word iff
  // shows that a keyword must match as a whole, not as a beginning.
  for (const char* text : {"главная", "x", "и", "not", "trunc", "вперед", "iff"})
    EXPECT_EQ(LookupKeyword(W(text)).Kind, TKeywordMatch::None) << text;
}

TEST(Vocabulary, OperatorTableOrderAndWords) {
  const auto& ops = Operators();
  ASSERT_EQ(ops.size(), 31u);
  EXPECT_EQ(ops[0].Text, ">>");
  EXPECT_EQ(ops[9].Text, "=");
  EXPECT_EQ(ops[18].Text, "&");
  // These twelve fill the end of the table, from 19 to 30. Each word stands there in lower and in
  // upper case only, as separate entries.
  const char* words[] = {"not", "NOT", "не",  "НЕ",  "or", "OR",
                         "или", "ИЛИ", "and", "AND", "и",  "И"};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(ops[19 + i].Text, W(words[i]));
    EXPECT_TRUE(ops[19 + i].NeedsBlank);
  }
  // Every longer symbol precedes its prefix, so the first match is the longest.
  for (size_t i = 0; i < ops.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(ops[i].Text.size() > ops[j].Text.size() &&
                   ops[i].Text.compare(0, ops[j].Text.size(), ops[j].Text) == 0)
          << ops[i].Text << " after " << ops[j].Text;
}

TEST(Vocabulary, OperatorMatchAtAColumn) {
  // Columns count from 1 in characters: the sign <= starts at 2, the word и is at 6 and the bar at
  // 9.
  const std::string line = W("a<=b и c|d");
  EXPECT_EQ(MatchOperator(line, 1), nullptr);
  ASSERT_NE(MatchOperator(line, 2), nullptr);
  // Both < and <= fit here; the longer one must win, or a stray = would be left over.
  EXPECT_EQ(MatchOperator(line, 2)->Code, opLessEqual);
  EXPECT_EQ(MatchOperator(line, 6)->Code, opAnd);
  // A single bar is not an operator.
  EXPECT_EQ(MatchOperator(line, 9), nullptr);
  // A word operator also matches when the line ends right after it, with no blank following.
  EXPECT_EQ(MatchOperator(W("x и"), 3)->Code, opAnd);
}

TEST(Vocabulary, PrioritiesOfTheOperatorStack) {
  // The chain runs from the lowest priority to the highest, with the open parenthesis below opOr.
  // Note that opNot ranks above opMinus but below opRemainder.
  EXPECT_LT(kOpenParenPriority, OperatorPriority(opOr));
  EXPECT_LT(OperatorPriority(opOr), OperatorPriority(opAnd));
  EXPECT_LT(OperatorPriority(opAnd), OperatorPriority(opLess));
  EXPECT_LT(OperatorPriority(opLess), OperatorPriority(opMinus));
  EXPECT_LT(OperatorPriority(opMinus), OperatorPriority(opNot));
  EXPECT_LT(OperatorPriority(opNot), OperatorPriority(opRemainder));
  EXPECT_LT(OperatorPriority(opRemainder), OperatorPriority(opPower));
}

TEST(Vocabulary, CanonicalNamesAndDrawingNames) {
  struct TCase {
    const char* Text;
    const char* Canonical;
  };
  // Unlike keywords, synonyms are matched with their letter case, so ДЛИНА stays as it is. A name
  // that is already canonical, or is no synonym at all, also comes back unchanged.
  const TCase cases[] = {
      {"длина", "length"},     {"фрагмент", "copy"},   {"позиция", "pos"}, {"вставить", "insert"},
      {"удалить", "delete"},   {"очистить", "clrscr"}, {"Линия", "Line"},  {"Заливка", "Fill"},
      {"ЗаливкаДо", "FillTo"}, {"Шрифт", "Font"},      {"Дуга", "Arc"},    {"length", "length"},
      {"ДЛИНА", "ДЛИНА"},      {"вперед", "вперед"},
  };
  for (const TCase& c : cases) {
    std::string text = W(c.Text);
    ToCanonicalName(text);
    EXPECT_EQ(text, W(c.Canonical)) << c.Text;
  }
  int drawingNames = 0;
  for (const TProcSignature& sig : DrawingCommands()) {
    // The built-in strings are taken here, not the ones a replacement may have changed.
    EXPECT_TRUE(IsDrawingName(LoadBuiltInString(sig.Name)));
    EXPECT_TRUE(IsDrawingName(LoadBuiltInString(sig.Synonym)));
    drawingNames += 2;
  }
  // Fifteen commands, each with a name and a synonym.
  EXPECT_EQ(drawingNames, 30);
  EXPECT_FALSE(IsDrawingName("line"));
  EXPECT_FALSE(IsDrawingName(W("домой")));
}

TEST(Vocabulary, SystemProcedureListPerPerformer) {
  struct TCase {
    TPerformerKind Performer;
    int Count;
    int32_t Last;
  };
  // Each case gives the length of the list and the code of its last entry. The entries checked at
  // 0 and 31 are the same for all three performers, while the lengths differ.
  for (const TCase& c :
       {TCase{pkTurtle, 63, 2112}, TCase{pkDrawer, 59, 2112}, TCase{pkRobot, 53, 4022}}) {
    TProcList list;
    BuildSystemProcedures(c.Performer, list);
    ASSERT_EQ(list.Count(), c.Count);
    EXPECT_EQ(list[0].Name, "trunc");
    EXPECT_EQ(list[31].Code, 2114);
    EXPECT_EQ(list[c.Count - 1].Code, c.Last);
    std::set<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.insert(list[i].Name);
    // A set drops repeats, so equal sizes mean no name occurs twice. Otherwise a search by name
    // could reach only one of the two.
    EXPECT_EQ(names.size(), static_cast<size_t>(c.Count)) << "names are unique";
  }
  TProcList turtle, robot;
  BuildSystemProcedures(pkTurtle, turtle);
  BuildSystemProcedures(pkRobot, robot);
  // The same word is a different procedure for each performer: code 3001 with a real argument for
  // the Turtle, code 4001 with an integer one for the Robot.
  const TProcedure& turtleForward = turtle[turtle.IndexOf(W("вперед"))];
  const TProcedure& robotForward = robot[robot.IndexOf(W("вперед"))];
  EXPECT_EQ(turtleForward.Code, 3001);
  EXPECT_EQ(turtleForward.Variables[0].Type, dkReal);
  EXPECT_EQ(robotForward.Code, 4001);
  EXPECT_EQ(robotForward.Variables[0].Type, dkInt);
  EXPECT_EQ(robot[robot.IndexOf(W("база"))].Result.Type, dkLogical);
  // Drawing commands are left out of the Robot's list.
  EXPECT_EQ(robot.IndexOf("Line"), -1);
  const TProcedure& insert = turtle[turtle.IndexOf("insert")];
  EXPECT_EQ(insert.ArgCount, 3);
  EXPECT_EQ(insert.Variables[0].Type, dkCharArray);
  EXPECT_EQ(insert.Result.Type, dkCharArray);
  EXPECT_EQ(turtle[turtle.IndexOf("pi")].ArgCount, 0);
}

TEST(Vocabulary, SpellingsOfTheTemplatesAreTagged) {
  int russian = 0, english = 0;
  for (const TKeywordSpelling& s : KeywordSpellings()) {
    EXPECT_FALSE(LoadResString(s.Id).empty());
    (s.Spelling == spRussian ? russian : english)++;
  }
  // The totals cover keyword spellings only, not the literal words. Adding a spelling to the table
  // changes one of them.
  EXPECT_EQ(russian, 18);
  EXPECT_EQ(english, 22);
}

}  // namespace

// A language file may rename the words of the language: a renamed keyword or
// built-in name takes effect, while the operator words and the drawing names,
// read before the language file, keep their own texts.
#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "platform/LangFile.h"
#include "translator/Compile.h"
#include "translator/Vocabulary.h"

namespace {

std::string W(const char* utf8) {
  return cp1251::FromUtf8(utf8);
}

// The error of a translation for the Turtle, UTF-8; empty when it succeeds.
std::string TranslationError(std::vector<std::string> utf8Lines) {
  for (auto& line : utf8Lines) line = cp1251::FromUtf8(line);
  TPseudoCode code(pkTurtle);
  TCompiler compiler;
  try {
    compiler.Compile(utf8Lines, code);
  } catch (const ECompileException& e) {
    return cp1251::ToUtf8(e.what());
  }
  return "";
}

class LangWords : public testing::Test {
 protected:
  LangWords() {
    // Through the file format, as the workbench receives it.
    TLangReadResult file = ParseLangFile(WriteLangFile({
        {65287, W("когда")},   // "если"
        {65291, W("также")},   // "и"
        {65293, W("либо")},    // "или"
        {65240, "GoTo"},       // "MoveTo", a drawing name
        {65239, W("размер")},  // "длина", the Russian name of length
    }));
    EXPECT_EQ(file.Status, TLangFileStatus::lfLoaded);
    SetStringReplacements(std::move(file.Texts));
  }
  ~LangWords() override { SetStringReplacements({}); }
};

TEST_F(LangWords, AReplacedKeywordOrBuiltInNameTakesEffect) {
  EXPECT_EQ(LookupKeyword(W("когда")).Code, kwIf);
  EXPECT_EQ(LookupKeyword(W("КОГДА")).Code, kwIf);
  EXPECT_EQ(LookupKeyword(W("если")).Kind, TKeywordMatch::None);
  EXPECT_EQ(LookupKeyword("if").Code, kwIf);
  EXPECT_EQ(TranslationError({"main {", "  когда (1 < 2) { print 1; }", "}"}), "");
  EXPECT_NE(TranslationError({"main {", "  если (1 < 2) { print 1; }", "}"}), "");
  std::string name = W("размер");
  ToCanonicalName(name);
  EXPECT_EQ(name, "length");
}

TEST_F(LangWords, OperatorWordsAndDrawingNamesKeepTheirOwnTexts) {
  const TOperatorEntry* both = MatchOperator(W("a и b"), 3);
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->Code, opAnd);
  EXPECT_EQ(MatchOperator(W("a также b"), 3), nullptr);
  EXPECT_EQ(MatchOperator(W("a либо b"), 3), nullptr);
  EXPECT_EQ(TranslationError({"main {", "  if (1 < 2 и 2 < 3 или 1 > 2) { print 1; }", "}"}), "");
  EXPECT_TRUE(IsDrawingName("MoveTo"));
  EXPECT_FALSE(IsDrawingName("GoTo"));
}

}  // namespace

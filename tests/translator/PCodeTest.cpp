/*
 * Checks the pseudo-code block that the compiler fills, from single words up to a whole compiled
 * program. Emitting and reading move one shared Position, so a test that reads back what it wrote
 * calls ClearPosition first. The opcode table gives the meaning and the operand kinds of each
 * code, and the last test uses it to walk through compiled code instruction by instruction.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Cp1251.h"
#include "translator/Compile.h"
#include "translator/PCode.h"

namespace {

TEST(PCode, OpcodeTableHoldsEveryCodeOnce) {
  std::set<int32_t> codes;
  for (const TOpcodeInfo& info : Opcodes()) {
    EXPECT_TRUE(codes.insert(info.Code).second) << info.Name;
    // The result must point at the table's own entry, not at a copy or at another entry with the
    // same code.
    EXPECT_EQ(FindOpcode(info.Code), &info);
    EXPECT_NE(std::string(info.Meaning), "");
  }
  EXPECT_EQ(codes.size(), 36u);
  for (int32_t unused : {1, 11, 19, 25, 33, 46, 91, 93, 102, 110, 253, 256, -1})
    EXPECT_EQ(FindOpcode(unused), nullptr) << unused;
  EXPECT_EQ(FindOpcode(pcSetGlobalItem2)->Operands.size(), 4u);
  EXPECT_EQ(FindOpcode(pcJumpIfNotPositive)->Operands.size(), 2u);
  EXPECT_EQ(FindOpcode(pcPrintText)->Operands[0], okText);
}

TEST(PCode, EmitReadAndGrow) {
  TPseudoCode code(pkTurtle);
  EXPECT_EQ(code.Capacity(), 4096);
  code.Emit({pcPrintText});
  code.EmitText("");
  code.Emit({pcNewLine});
  code.ClearPosition();
  EXPECT_EQ(code.ReadWord(), pcPrintText);
  EXPECT_EQ(code.ReadText(), "");
  EXPECT_EQ(code.ReadWord(), pcNewLine);
  EXPECT_EQ(code.ReadWord(), 0);
  // The empty text takes one word, its closing zero, so the three items fill words 0 to 2. The
  // read at 3 gives 0 and leaves Position where it was.
  EXPECT_EQ(code.Position, 3);

  code.Position = code.End();
  // The operand follows its opcode: with the end at 3, pcJump lands at 3 and the word to patch is
  // 4.
  const int32_t jump = code.Position + 1;
  code.Emit({pcJump, 0});
  while (code.Position < 5000) code.Emit({pcEntry});
  code.Patch(jump, 4999);
  // 5000 words do not fit in 4096, and one step of 1024 gives 5120, which is enough.
  EXPECT_EQ(code.Capacity(), 4096 + 1024);
  EXPECT_EQ(code.Words()[jump], 4999);
  EXPECT_EQ(code.Words()[4999], pcEntry);
  code.MarkFailed();
  EXPECT_EQ(code.Words().back(), pcError);
}

TEST(PCode, TextWordsAreWindows1251Codes) {
  TPseudoCode code(pkRobot);
  code.EmitText("\xC0z");
  // The byte must be widened without its sign; taken as a signed char, 0xC0 would become -64.
  EXPECT_EQ(code.Words()[0], 0xC0);
  EXPECT_EQ(code.Words()[1], 'z');
  EXPECT_EQ(code.Words()[2], 0);
  code.ClearPosition();
  EXPECT_EQ(code.ReadText(), "\xC0z");
}

// A program long enough to grow the block keeps every jump target valid.
TEST(PCode, JumpTargetsSurviveGrowth) {
  std::vector<std::string> lines = {"main {", "целые i;"};
  for (int n = 0; n < 400; ++n) lines.push_back("пока (i < 3) { i = i + 1; }");
  lines.push_back("}");
  TPseudoCode code(pkTurtle);
  TCompiler compiler;
  for (auto& line : lines) line = cp1251::FromUtf8(line);
  compiler.Compile(lines, code);
  EXPECT_GT(code.Capacity(), 4096);
  const auto words = code.Words();
  int jumps = 0;
  for (size_t pos = 0; pos < words.size();) {
    const TOpcodeInfo* info = FindOpcode(words[pos]);
    ASSERT_NE(info, nullptr) << pos;
    for (size_t k = 0; k < info->Operands.size(); ++k)
      if (info->Operands[k] == okAddr) {
        const int32_t target = words[pos + 1 + k];
        ASSERT_TRUE(target >= 0 && target < code.End());
        ASSERT_NE(FindOpcode(words[target]), nullptr);
        ++jumps;
      }
    // Stepping by the operand count works because this program prints no text: the words of an
    // okText operand vary with its length.
    pos += 1 + info->Operands.size();
  }
  EXPECT_EQ(jumps, 400 * 2);
}

}  // namespace

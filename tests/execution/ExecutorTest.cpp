// The interpreter on pseudo-code written by hand: what the translator never
// writes (unknown opcodes, wrong argument counts, malformed expressions), the
// normal ends of a run, the Stop test and the instruction budget. The
// executor runs on the test's thread, so every host call is direct.
#include <gtest/gtest.h>

#include "execution/ExecMessages.h"
#include "execution/Execute.h"
#include "performers/RobotField.h"
#include "platform/Cp1251.h"
#include "tests/execution/TestHost.h"
#include "translator/Errors.h"

namespace {

// Builds small pseudo-code programs word by word and runs them, to pin how the interpreter ends a
// run, reports a fault and skips code. A test fills FCode through Emit, using expression and call
// words made by Expr, IntExpr and Call, then calls Run, which returns the error text or an empty
// string; the printed text is read from FHost. The constructor puts a void main procedure with
// entry address 0 at index 0, so a program's first word is its pcEntry. FHost outlives a single
// Run, so console text carries over to the next run of the same test.
class HandWritten : public testing::Test {
 protected:
  HandWritten() : FCode(pkRobot) {
    auto main = std::make_unique<TProcedure>();
    main->Name = "main";
    main->EntryAddress = 0;
    main->Result.Type = dkVoid;
    FCode.Procedures.Append(std::move(main));
    // Signalled before the executor starts: it runs on this thread, so if it waited for Run,
    // nothing could signal it later.
    FControl.Signal(reRun);
    FSetup.Field = &FField;
  }

  // An expression of one int constant.
  int32_t IntExpr(int32_t value) {
    std::vector<TDatum> items;
    items.emplace_back(dkInt).Int = value;
    return Expr(std::move(items));
  }
  // An expression of the items in evaluation order (stored reversed).
  int32_t Expr(std::vector<TDatum> items) {
    auto expr = std::make_unique<TStackDatum>();
    // Items given as 1, 0, opDivide are stored as opDivide, 0, 1, so the tests can list operands
    // before their operator.
    for (auto it = items.rbegin(); it != items.rend(); ++it) expr->Items.push_back(std::move(*it));
    return FCode.AddExpr(std::move(expr));
  }
  // A call item with one argument entry per expression.
  int32_t Call(uint8_t type, int32_t index, std::vector<int32_t> arguments) {
    auto call = std::make_unique<TDatum>(type);
    // For dkUserCall the index counts in FCode.Procedures, where main is 0; for dkSysCall it
    // counts in FCode.SystemProcedures.
    call->Int = index;
    // A call without arguments gets no list at all, rather than an empty one.
    if (!arguments.empty()) {
      auto list = std::make_unique<TStackDatum>();
      for (int32_t word : arguments) {
        TDatum& entry = list->Append();
        entry.List = std::make_unique<TStackDatum>();
        entry.List->Assign(FCode.Expr(word));
      }
      call->List = std::move(list);
    }
    return FCode.AddCall(std::move(call));
  }

  // Runs the code; the text of the error it raised, or "" when it ended.
  std::string Run() {
    TExecutor executor(FHost, FControl, pkRobot, FSetup, nullptr);
    executor.SetInstructionBudget(FBudget);
    try {
      executor.Run(FCode);
    } catch (const EExecuteException& error) {
      // Error texts are Windows-1251, while the expected literals in the tests are UTF-8. Another
      // exception type is not caught here and fails the test.
      return cp1251::ToUtf8(error.what());
    }
    // Reached only when the run ended without an error; after an error FBudgetSpent keeps its
    // earlier value.
    FBudgetSpent = executor.BudgetSpent();
    return {};
  }

  TPseudoCode FCode;
  TRunControl FControl;
  TTestHost FHost{FControl};
  TRobotField FField;
  TPerformerSetup FSetup;
  // Handed to the executor on each Run. Zero does not end a run at once: the tests that leave it
  // so still print and reach their normal end.
  uint64_t FBudget = 0;
  bool FBudgetSpent = false;
};

TEST_F(HandWritten, EndAndReturnFromTheMainProgramEndTheRun) {
  FCode.Emit({pcEntry, pcPrintText, 'a', 0, pcEnd, pcPrintText, 'b', 0});
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(FHost.Transcript(), "a\n");
  FCode.Position = FCode.End();
  // Word 4 is the pcEnd: pcEntry is word 0, pcPrintText 1, 'a' 2 and the closing zero 3. With
  // either opcode there, the print of 'b' must not be reached.
  FCode.Patch(4, pcReturn);
  // Without a fresh console the first run's 'a' would still be in the transcript.
  FHost.Console = {""};
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(FHost.Transcript(), "a\n");
}

TEST_F(HandWritten, ReadingPastTheEndIsTheEnd) {
  FCode.Emit({pcEntry, pcPrintText, 'a', 0});
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(FHost.Transcript(), "a\n");
}

TEST_F(HandWritten, AnUnknownOpcodeStopsTheRun) {
  for (int32_t opcode : {102, 1, 253, static_cast<int32_t>(pcError)}) {
    // The assignment drops the main procedure added by the constructor, so each pass has to append
    // its own with entry address 0.
    FCode = TPseudoCode(pkRobot);
    FCode.Procedures.Append(std::make_unique<TProcedure>()).EntryAddress = 0;
    FCode.Emit({pcEntry, pcLine, 0, opcode});
    EXPECT_EQ(Run(), "Ошибка при выполнении программы: Неизвестная команда с кодом " +
                         std::to_string(opcode) + ".");
  }
}

TEST_F(HandWritten, AnArgumentListOfTheWrongLengthIsRefused) {
  auto proc = std::make_unique<TProcedure>();
  proc->Name = "p";
  proc->ArgCount = 1;
  proc->Variables.Append(TVar(dkInt, "k"));
  // The called procedure starts at its own pcEntry, word 5: the words before it are pcEntry,
  // pcCall, the call word, pcReturn and a filler 0. Moving any of them means changing this
  // address.
  proc->EntryAddress = 5;
  FCode.Procedures.Append(std::move(proc));
  // Index 1 is the procedure just appended after main; it takes one argument and is given two.
  const int32_t call = Call(dkUserCall, 1, {IntExpr(1), IntExpr(2)});
  FCode.Emit({pcEntry, pcCall, call, pcReturn, 0, pcEntry, pcReturn});
  EXPECT_EQ(Run(), "Ошибка при выполнении программы: неверное количество аргументов процедуры.");
}

TEST_F(HandWritten, ASystemCallWithTheWrongArgumentCountIsRefused) {
  const int32_t sqrtIndex = FCode.SystemProcedures.IndexOf("sqrt");
  ASSERT_GE(sqrtIndex, 0);
  const int32_t call = Call(dkSysCall, sqrtIndex, {IntExpr(1), IntExpr(2)});
  FCode.Emit({pcEntry, pcCallSys, call, pcReturn});
  EXPECT_EQ(Run(), "Ошибка при выполнении программы: неверное количество аргументов процедуры.");
}

struct TBadExpression {
  const char* Name;
  // A function rather than a list, so that each case is a plain copyable value for GoogleTest and
  // its items are built when the test runs.
  std::vector<TDatum> (*Items)();
  const char* Message;
};

std::vector<TDatum> OperatorAlone() {
  std::vector<TDatum> items;
  items.push_back(TDatum(dkOperator));
  items.back().Operation = opPlus;
  return items;
}
std::vector<TDatum> OneOperand() {
  std::vector<TDatum> items;
  items.emplace_back(dkInt).Int = 1;
  items.emplace_back(dkOperator).Operation = opMinus;
  return items;
}
std::vector<TDatum> NotAlone() {
  std::vector<TDatum> items;
  items.emplace_back(dkOperator).Operation = opNot;
  return items;
}
std::vector<TDatum> TwoValues() {
  std::vector<TDatum> items;
  items.emplace_back(dkInt).Int = 1;
  items.emplace_back(dkInt).Int = 2;
  return items;
}
std::vector<TDatum> NoItems() {
  return {};
}
// An error of the items before the fault comes first: they are evaluated
// in their order before the item list is found wrong.
std::vector<TDatum> ZeroDivisorThenLeftOver() {
  std::vector<TDatum> items;
  items.emplace_back(dkInt).Int = 1;
  items.emplace_back(dkInt).Int = 0;
  items.emplace_back(dkOperator).Operation = opDivide;
  items.emplace_back(dkInt).Int = 2;
  return items;
}
std::vector<TDatum> ZeroDivisorThenOperator() {
  // Leaves 1, 0, opDivide, opMinus. The minus would lack an operand, since the division could
  // yield only one value, but the division fails first.
  std::vector<TDatum> items = ZeroDivisorThenLeftOver();
  items.pop_back();
  items.emplace_back(dkOperator).Operation = opMinus;
  return items;
}
// A local the running activation lacks, met after a division by zero: the
// division's error comes first.
std::vector<TDatum> ZeroDivisorThenLocalOutside() {
  std::vector<TDatum> items = ZeroDivisorThenLeftOver();
  items.pop_back();
  items.emplace_back(dkLocalRef).Int = 5;
  items.emplace_back(dkOperator).Operation = opPlus;
  return items;
}
std::vector<TDatum> LocalOutside() {
  std::vector<TDatum> items;
  items.emplace_back(dkInt).Int = 1;
  items.emplace_back(dkLocalRef).Int = 5;
  items.emplace_back(dkOperator).Operation = opPlus;
  return items;
}

class BadExpression : public HandWritten, public testing::WithParamInterface<TBadExpression> {};

TEST_P(BadExpression, IsARunTimeError) {
  const int32_t temp = 0;
  // Gives main a temporary at index 0, the target that pcSetTemp names.
  FCode.Procedures[0].Temporaries.Append(TVar(dkInt, "#0"));
  FCode.Emit({pcEntry, pcSetTemp, temp, Expr(GetParam().Items()), pcReturn});
  EXPECT_EQ(Run(), std::string("Ошибка при выполнении программы: ") + GetParam().Message + ".");
}

// Two messages tell the faults apart: an operator short of operands is "неверное выражение", while
// items that end with no value or with two, instead of exactly one, are "неверное арифметическое
// выражение". LocalOutside is tested separately because its message lacks the common prefix that
// IsARunTimeError adds.
INSTANTIATE_TEST_SUITE_P(
    Items, BadExpression,
    testing::Values(TBadExpression{"OperatorAlone", OperatorAlone, "неверное выражение"},
                    TBadExpression{"OneOperand", OneOperand, "неверное выражение"},
                    TBadExpression{"NotAlone", NotAlone, "неверное выражение"},
                    TBadExpression{"TwoValues", TwoValues, "неверное арифметическое выражение"},
                    TBadExpression{"NoItems", NoItems, "неверное арифметическое выражение"},
                    TBadExpression{"ZeroDivisorThenLeftOver", ZeroDivisorThenLeftOver,
                                   "деление на нуль"},
                    TBadExpression{"ZeroDivisorThenOperator", ZeroDivisorThenOperator,
                                   "деление на нуль"}),
    [](const testing::TestParamInfo<TBadExpression>& info) { return info.param.Name; });

TEST_F(HandWritten, AVariableOutsideTheActivationStopsWhereTheEvaluationMeetsIt) {
  FCode.Procedures[0].Temporaries.Append(TVar(dkInt, "#0"));
  FCode.Emit({pcEntry, pcSetTemp, 0, Expr(LocalOutside()), pcReturn});
  // Main has no variables, so local 5 does not exist. The text is compared whole, as it has no
  // "Ошибка при выполнении программы" prefix.
  EXPECT_EQ(Run(), "Неверный индекс переменой в списке: 5.");
  FCode = TPseudoCode(pkRobot);
  FCode.Procedures.Append(std::make_unique<TProcedure>()).EntryAddress = 0;
  FCode.Procedures[0].Temporaries.Append(TVar(dkInt, "#0"));
  FCode.Emit({pcEntry, pcSetTemp, 0, Expr(ZeroDivisorThenLocalOutside()), pcReturn});
  EXPECT_EQ(Run(), "Ошибка при выполнении программы: деление на нуль.");
}

TEST_F(HandWritten, AStopSignalledBeforeAnInstructionEndsTheRunThere) {
  FCode.Emit({pcEntry, pcPrintText, 'a', 0, pcPrintText, 'b', 0, pcReturn});
  // The signal comes before Run, so not even the first print may happen, and the stop must not
  // count as an error.
  FControl.Signal(reStop);
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(FHost.Transcript(), "");
}

TEST_F(HandWritten, TheInstructionBudgetEndsAnEndlessLoop) {
  FCode.Emit({pcEntry, pcPrintText, 'a', 0, pcJump, 1});
  FBudget = 100;
  EXPECT_EQ(Run(), "");
  EXPECT_TRUE(FBudgetSpent);
  // Each pass of the loop is two instructions, pcPrintText and pcJump back to word 1, so 100
  // instructions print 50 letters. The count is the same if pcEntry is charged too: 1 + 49 * 2
  // leaves one more print.
  EXPECT_EQ(FHost.Transcript(), std::string(50, 'a') + "\n");
}

TEST_F(HandWritten, SkippingPassesEveryInstructionByItsOperandsInTheOpcodeTable) {
  // Each instruction sits between a break and the end of its loop; skipping
  // must read exactly its operands, or the words after it would be misread.
  const int32_t expr = IntExpr(1);
  // The call is only skipped, never made, so its index and missing arguments do not matter.
  const int32_t call = Call(dkSysCall, 0, {});
  for (const TOpcodeInfo& info : Opcodes()) {
    const TOpcode code = info.Code;
    // Loop openers and closers would change the nesting that the skip follows, so they cannot
    // stand as plain instructions between pcBreak and pcWhileEnd.
    if (code == pcEnd || code == pcError || code == pcLoopStart || code == pcRepeatEnd ||
        code == pcForEnd || code == pcWhileEnd)
      continue;
    // Only the words are written anew for each opcode; expr and call were added once before the
    // loop and must stay valid in every pass.
    FCode.ClearPosition();
    FCode.Emit({pcEntry, pcLoopStart, pcBreak, code});
    for (const TOperandKind kind : info.Operands) {
      // Text has no fixed length, so the skip must find its end; the other operands are one word
      // each, with 0 for kinds that are neither expression nor call.
      if (kind == okText)
        FCode.EmitText("xy");
      else
        FCode.Emit({kind == okExpr ? expr : kind == okCall ? call : 0});
    }
    FCode.Emit({pcWhileEnd, pcPrintText, 'k', 0, pcReturn});
    FHost.Console = {""};
    EXPECT_EQ(Run(), "") << info.Name;
    EXPECT_EQ(FHost.Transcript(), "k\n") << info.Name;
  }
}

TEST_F(HandWritten, ABreakThatMeetsAnUnknownOpcodeStopsThere) {
  // The print before it is passed, the one after the loop never reached.
  FCode.Emit({pcEntry, pcLoopStart, pcBreak, pcPrintText, 'x', 0, 102, pcWhileEnd, pcPrintText, 'z',
              0, pcReturn});
  // The skip meets 102 before it finds pcWhileEnd and reports it just as normal execution does.
  EXPECT_EQ(Run(), "Ошибка при выполнении программы: Неизвестная команда с кодом 102.");
  EXPECT_EQ(FHost.Transcript(), "");
}

TEST_F(HandWritten, AContinueThatStepsBackOutOfTheCodeStopsThere) {
  // The loop has an end marker but no pcLoopStart. The run must end with the ordinary
  // unknown-opcode message, here for code -2, and not reach pcReturn.
  FCode.Emit({pcEntry, pcContinue, pcRepeatEnd, pcReturn});
  EXPECT_EQ(Run(), "Ошибка при выполнении программы: Неизвестная команда с кодом -2.");
}

TEST_F(HandWritten, APrintSkippedByBreakPrintsNothing) {
  // loop start, break, a print and a nested loop skipped whole, end marker.
  FCode.Emit({pcEntry, pcLoopStart, pcBreak, pcPrintText, 'x', 0, pcLoopStart, pcPrintText, 'y', 0,
              pcWhileEnd, pcWhileEnd, pcPrintText, 'z', 0, pcReturn});
  // The first pcWhileEnd closes the nested loop and only the second ends the skip, so the skip has
  // to count loop starts on its way.
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(FHost.Transcript(), "z\n");
}

}  // namespace

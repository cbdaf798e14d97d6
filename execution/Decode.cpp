// Decoding the pseudo-code into the steps the interpreter's loop runs.
#include <algorithm>

#include "execution/Execute.h"

namespace {

// How many jumps in a row a jump target is followed through: enough for the
// chains the loop layouts make, and an end to a cycle of jumps.
constexpr int kMaxJumpChain = 8;

// The step kinds of the opcodes that decode to one kind with no operand
// but a variable, an expression or nothing.
TStepKind PlainKindOf(TOpcode code) {
  switch (code) {
    case pcSetGlobal:
      return skSetGlobal;
    case pcSetLocal:
      return skSetLocal;
    case pcSetTemp:
      return skSetTemp;
    case pcSetGlobalItem:
      return skSetGlobalItem;
    case pcSetLocalItem:
      return skSetLocalItem;
    case pcSetGlobalItem2:
      return skSetGlobalItem2;
    case pcSetLocalItem2:
      return skSetLocalItem2;
    case pcTakeResult:
      return skTakeResult;
    case pcTakeSysResult:
      return skTakeSysResult;
    case pcSetResult:
      return skSetResult;
    case pcReturn:
      return skReturn;
    case pcPrintValue:
      return skPrintValue;
    case pcNewLine:
      return skNewLine;
    case pcInputGlobal:
    case pcInputGlobalItem:
    case pcInputGlobalItem2:
      return skInputGlobal;
    case pcInputLocal:
    case pcInputLocalItem:
    case pcInputLocalItem2:
      return skInputLocal;
    case pcDecTemp:
      return skDecTemp;
    case pcJump:
      return skJump;
    case pcJumpIfFalse:
      return skJumpIfFalse;
    case pcJumpIfNotPositive:
      return skJumpIfNotPositive;
    case pcLine:
      return skLine;
    case pcEnd:
      return skEnd;
    default:  // pcEntry, pcLoopStart, the loops' end markers
      return skNothing;
  }
}

// Jumps straight to the end of a chain of jumps; then a condition whose
// conditional jump reads its temporary becomes one step with that jump's
// targets, and a result with the return that follows it one step too.
void FuseJumpsAndConditions(std::vector<TStep>& steps) {
  const auto follow = [&](int32_t target) {
    for (int hop = 0; hop < kMaxJumpChain && steps[target].Kind == skJump; ++hop)
      target = steps[target].Next;
    return target;
  };
  for (TStep& step : steps) {
    if (step.Kind == skJump) step.Next = follow(step.Next);
    if (step.Kind == skJumpIfFalse || step.Kind == skJumpIfNotPositive) {
      step.Next = follow(step.Next);
      step.Else = follow(step.Else);
    }
  }
  for (TStep& step : steps) {
    if (step.Kind == skSetResult && steps[step.Next].Kind == skReturn) step.Kind = skReturnValue;
    if (step.Kind != skSetTemp) continue;
    const TStep& jump = steps[step.Next];
    if (jump.Kind != skJumpIfFalse || jump.A != step.A) continue;
    step.Kind = skTest;
    step.Next = jump.Next;
    step.Else = jump.Else;
  }
}

// Two line markers in a row (the brace that opens a procedure and its first
// statement) are offered by one step, and the markers before an instruction
// by a copy of its step, which stands at the first marker's position; the
// instruction's own step stays for the jumps that land on it.
void AttachLines(std::vector<TStep>& steps) {
  for (TStep& step : steps) {
    if (step.Kind != skLine) continue;
    const TStep& second = steps[step.Next];
    if (second.Kind == skLine && second.Line2 < 0) {
      step.Line2 = second.Line;
      step.Next = second.Next;
    }
    const TStep& work = steps[step.Next];
    if (work.Line >= 0 || work.Kind == skNothing || work.Kind == skEnd || work.Kind == skFault)
      continue;
    const int32_t line = step.Line;
    const int32_t line2 = step.Line2;
    step = work;
    step.Line = line;
    step.Line2 = line2;
  }
}

}  // namespace

int32_t TExecutor::OperandWord(int32_t at) const {
  return at < FCode->End() ? FCode->Words()[at] : 0;
}

bool TExecutor::OperandFits(TOperandKind kind, int32_t word) const {
  const auto below = [word](int32_t count) {
    return static_cast<uint32_t>(word) < static_cast<uint32_t>(count);
  };
  switch (kind) {
    case okGlobal:
      return below(FCode->Globals.Count());
    case okProc:
      return below(FCode->Procedures.Count());
    case okSys:
      return below(FCode->SystemProcedures.Count());
    case okExpr:
      return below(FCode->ExprCount());
    case okCall:
      return below(FCode->CallCount());
    case okAddr:
      return below(FCode->End() + 1);
    default:  // locals and temporaries are checked against the running activation
      return true;
  }
}

int32_t TExecutor::AddFault(int32_t word, TOperandKind kind) {
  TStep& fault = FSteps.emplace_back();
  fault.Kind = skFault;
  fault.A = word;
  fault.B = kind;
  return static_cast<int32_t>(FSteps.size()) - 1;
}

int32_t TExecutor::LoopExit(int32_t from, bool isContinue, int32_t& lastLine) {
  // The straight walk that a break or continue makes through the code,
  // passing nested loops whole, to the end marker of its own loop. The run
  // ends where the walk meets the program's end, and stops with the message
  // of a word the walk cannot pass: an unknown opcode, or an expression or
  // call operand that refers to nothing.
  const int32_t end = FCode->End();
  int32_t depth = 0;
  int32_t at = from;
  while (at < end) {
    const TOpcodeInfo* info = FindOpcode(OperandWord(at));
    if (!info || info->Code == pcError || info->Code == pcEnd) return at;
    int32_t next = at + 1;
    for (const TOperandKind kind : info->Operands) {
      if (kind == okText) {
        while (next < end && OperandWord(next) != 0) ++next;
      } else if ((kind == okExpr || kind == okCall) && !OperandFits(kind, OperandWord(next))) {
        return AddFault(OperandWord(next), kind);
      } else if (kind == okLine) {
        lastLine = OperandWord(next);
      }
      ++next;
    }
    next = std::min(next, end);
    if (info->Code == pcLoopStart) ++depth;
    if (info->ContinueBack != 0) {
      if (depth == 0) {
        const int32_t target = isContinue ? next - info->ContinueBack : next;
        return OperandFits(okAddr, target) ? target : AddFault(target, okAddr);
      }
      --depth;
    }
    at = next;
  }
  return end;
}

void TExecutor::DecodeAt(int32_t pos, std::vector<int32_t>& pending) {
  const int32_t end = FCode->End();
  const TOpcodeInfo* info = FindOpcode(OperandWord(pos));
  if (!info || info->Code == pcError) {
    FSteps[pos].Kind = skFault;
    FSteps[pos].A = OperandWord(pos);
    FSteps[pos].B = kOpcodeFault;
    return;
  }
  // The operands in the order of the opcode table; a missing word at the
  // end of the code reads as 0, as the pseudo-code reads it.
  int32_t operands[4] = {};
  int32_t next = pos + 1;
  size_t count = 0;
  for (const TOperandKind kind : info->Operands) {
    const int32_t word = OperandWord(next);
    if (kind == okText) {
      std::string& text = FTexts.emplace_back();
      while (next < end && OperandWord(next) != 0) text += static_cast<char>(OperandWord(next++));
      operands[count++] = static_cast<int32_t>(FTexts.size()) - 1;
      ++next;
      continue;
    }
    if (!OperandFits(kind, word)) {
      FSteps[pos].Kind = skFault;
      FSteps[pos].A = word;
      FSteps[pos].B = kind;
      return;
    }
    operands[count++] = word;
    ++next;
  }
  next = std::min(next, end);
  pending.push_back(next);

  TStep& step = FSteps[pos];
  step.Next = next;
  step.Kind = PlainKindOf(info->Code);
  step.A = operands[0];
  const auto expr = [&](size_t i) { return i < count ? &FExprs[operands[i]] : nullptr; };
  switch (info->Code) {
    case pcSetGlobal:
    case pcSetLocal:
    case pcSetTemp:
    case pcInputGlobalItem:
    case pcInputLocalItem:
      step.Expr = expr(1);
      break;
    case pcSetGlobalItem:
    case pcSetLocalItem:
      step.Expr = expr(1);
      step.Value = expr(2);
      break;
    case pcSetGlobalItem2:
    case pcSetLocalItem2:
      step.Expr = expr(1);
      step.Index2 = expr(2);
      step.Value = expr(3);
      break;
    case pcInputGlobalItem2:
    case pcInputLocalItem2:
      step.Expr = expr(1);
      step.Index2 = expr(2);
      break;
    case pcSetResult:
    case pcPrintValue:
      step.Expr = expr(0);
      break;
    case pcTakeResult:
    case pcTakeSysResult:
      step.B = operands[1];
      break;
    case pcCall:
    case pcCallSys: {
      TDatum& call = FCode->Call(operands[0]);
      const bool user = info->Code == pcCall;
      // The procedure a call names is checked as an operand of its kind.
      if (!OperandFits(user ? okProc : okSys, call.Int)) {
        step.Kind = skFault;
        step.A = call.Int;
        step.B = user ? okProc : okSys;
        return;
      }
      step.Kind = user ? skCall : skCallSys;
      step.Call = &call;
      step.Arguments = &FArguments[operands[0]];
      if (user) {
        const int32_t entry = FCode->Procedures[call.Int].EntryAddress;
        const int32_t target = OperandFits(okAddr, entry) ? entry : AddFault(entry, okAddr);
        FSteps[pos].Else = target;
        pending.push_back(target);
      }
      break;
    }
    case pcPrintText:
      step.Kind = skPrintText;
      break;
    case pcJump:
      step.Next = operands[0];
      pending.push_back(operands[0]);
      break;
    case pcJumpIfFalse:
    case pcJumpIfNotPositive:
      step.Else = operands[1];
      pending.push_back(operands[1]);
      break;
    case pcLine:
      step.Line = operands[0];
      break;
    case pcBreak:
    case pcContinue: {
      int32_t lastLine = -1;
      const int32_t exit = LoopExit(next, info->Code == pcContinue, lastLine);
      TStep& leave = FSteps[pos];
      leave.Kind = skLeaveLoop;
      leave.Next = exit;
      leave.B = lastLine;
      pending.push_back(exit);
      break;
    }
    default:
      break;
  }
}

void TExecutor::DecodeSteps() {
  const int32_t end = FCode->End();
  // One step for each word and one for the end of the code; fault steps for
  // targets outside the code come after them.
  FSteps.assign(end + 1, TStep{});
  FTexts.clear();
  std::vector<bool> decoded(end + 1, false);
  // Every instruction the run can reach: the straight walk through the code,
  // and whatever the jumps, calls and loop exits name.
  std::vector<int32_t> pending{0};
  while (!pending.empty()) {
    const int32_t pos = pending.back();
    pending.pop_back();
    if (pos >= end || decoded[pos]) continue;
    decoded[pos] = true;
    DecodeAt(pos, pending);
  }

  // A call goes on at the first step of its procedure, after its pcEntry.
  for (TStep& step : FSteps) {
    if (step.Kind == skCall && FSteps[step.Else].Kind == skNothing)
      step.Else = FSteps[step.Else].Next;
  }
  FuseJumpsAndConditions(FSteps);
  // Steps whose expression is simple compute it themselves.
  for (TStep& step : FSteps) {
    TStepKind simpleKind;
    switch (step.Kind) {
      case skSetGlobal:
        simpleKind = skSetGlobalSimple;
        break;
      case skSetLocal:
        simpleKind = skSetLocalSimple;
        break;
      case skTest:
        simpleKind = skTestSimple;
        break;
      case skReturnValue:
        simpleKind = skReturnSimple;
        break;
      default:
        continue;
    }
    if (step.Expr->Tree.Simple(step.Simple)) step.Kind = simpleKind;
  }
  AttachLines(FSteps);
}

// Decoding the pseudo-code into the steps the interpreter's loop runs.
#include "execution/Execute.h"

namespace {

// How many jumps in a row a jump target is followed through: enough for the
// chains the loop layouts make, and an end to a cycle of jumps.
constexpr int kMaxJumpChain = 8;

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
// statement) are offered by one step, and the markers before a decoded
// instruction by a copy of its step, which stands at the first marker's
// position; the instruction's own step stays for the jumps that land on it.
void AttachLines(std::vector<TStep>& steps) {
  for (TStep& step : steps) {
    if (step.Kind != skLine) continue;
    const TStep& second = steps[step.Next];
    if (second.Kind == skLine && second.Line2 < 0) {
      step.Line2 = second.Line;
      step.Next = second.Next;
    }
    const TStep& work = steps[step.Next];
    if (work.Line >= 0 || work.Kind == skGeneric || work.Kind == skNothing) continue;
    const int32_t line = step.Line;
    const int32_t line2 = step.Line2;
    step = work;
    step.Line = line;
    step.Line2 = line2;
  }
}

}  // namespace

void TExecutor::DecodeSteps() {
  const std::span<const int32_t> words = FCode->Words();
  const auto end = static_cast<int32_t>(words.size());
  FSteps.assign(words.size() + 1, TStep{});
  const auto word = [&](int32_t at) { return at < end ? words[at] : 0; };
  const auto isExpr = [&](int32_t at) {
    return static_cast<uint32_t>(word(at)) < static_cast<uint32_t>(FExprs.size());
  };
  const auto isAddr = [&](int32_t at) {
    return static_cast<uint32_t>(word(at)) <= static_cast<uint32_t>(end);
  };
  const auto isGlobal = [&](int32_t at) {
    return static_cast<uint32_t>(word(at)) < static_cast<uint32_t>(FCode->Globals.Count());
  };

  int32_t pos = 0;
  while (pos < end) {
    const TOpcodeInfo* info = FindOpcode(words[pos]);
    if (!info) break;  // the loop meets it and stops with its message
    int32_t next = pos + 1;
    for (const TOperandKind kind : info->Operands) {
      if (kind == okText) {
        while (next < end && words[next] != 0) ++next;
      }
      ++next;
    }
    if (next > end) break;

    TStep& step = FSteps[pos];
    step.Next = next;
    const int32_t a = word(pos + 1);
    switch (info->Code) {
      case pcSetGlobal:
        if (isGlobal(pos + 1) && isExpr(pos + 2)) {
          step.Kind = skSetGlobal;
          step.A = a;
          step.Expr = &FExprs[word(pos + 2)];
        }
        break;
      case pcSetLocal:
      case pcSetTemp:
        if (isExpr(pos + 2)) {
          step.Kind = info->Code == pcSetLocal ? skSetLocal : skSetTemp;
          step.A = a;
          step.Expr = &FExprs[word(pos + 2)];
        }
        break;
      case pcSetGlobalItem:
      case pcSetLocalItem:
        if ((info->Code == pcSetLocalItem || isGlobal(pos + 1)) && isExpr(pos + 2) &&
            isExpr(pos + 3)) {
          step.Kind = info->Code == pcSetLocalItem ? skSetLocalItem : skSetGlobalItem;
          step.A = a;
          step.Expr = &FExprs[word(pos + 2)];
          step.Value = &FExprs[word(pos + 3)];
        }
        break;
      case pcTakeResult:
        if (static_cast<uint32_t>(word(pos + 2)) <
            static_cast<uint32_t>(FCode->Procedures.Count())) {
          step.Kind = skTakeResult;
          step.A = a;
          step.B = word(pos + 2);
        }
        break;
      case pcCall:
        if (static_cast<uint32_t>(a) < static_cast<uint32_t>(FCode->CallCount())) {
          step.Kind = skCall;
          step.Call = &FCode->Call(a);
          step.Arguments = &FArguments[a];
        }
        break;
      case pcSetResult:
        if (isExpr(pos + 1)) {
          step.Kind = skSetResult;
          step.Expr = &FExprs[a];
        }
        break;
      case pcReturn:
        step.Kind = skReturn;
        break;
      case pcEntry:
        step.Kind = skNothing;
        break;
      case pcDecTemp:
        step.Kind = skDecTemp;
        step.A = a;
        break;
      case pcJump:
        if (isAddr(pos + 1)) {
          step.Kind = skJump;
          step.Next = a;
        }
        break;
      case pcJumpIfFalse:
      case pcJumpIfNotPositive:
        if (isAddr(pos + 2)) {
          step.Kind = info->Code == pcJumpIfFalse ? skJumpIfFalse : skJumpIfNotPositive;
          step.A = a;
          step.Else = word(pos + 2);
        }
        break;
      case pcLine:
        step.Kind = skLine;
        step.Line = a;
        break;
      default:
        break;
    }
    pos = next;
  }

  // A call goes on at the first step of its procedure, after its pcEntry
  // (in Else); one into a procedure that has no entry in the code stays
  // generic, to stop with its message.
  for (TStep& step : FSteps) {
    if (step.Kind != skCall) continue;
    const int32_t proc = step.Call->Int;
    const int32_t entry =
        static_cast<uint32_t>(proc) < static_cast<uint32_t>(FCode->Procedures.Count())
            ? FCode->Procedures[proc].EntryAddress
            : -1;
    if (static_cast<uint32_t>(entry) > static_cast<uint32_t>(end)) {
      step.Kind = skGeneric;
      continue;
    }
    step.Else = FSteps[entry].Kind == skNothing ? FSteps[entry].Next : entry;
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
    TCompiledExpr& expr = *step.Expr;
    if (expr.State == TCompiledExpr::csUnknown) Compile(expr);
    if (expr.State == TCompiledExpr::csFast && expr.Fast.Simple(step.Simple))
      step.Kind = simpleKind;
  }
  AttachLines(FSteps);
}

#include "execution/Execute.h"

#include <thread>

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Operators.h"
#include "execution/ProgramIO.h"
#include "platform/Format.h"
#include "platform/IntOverflow.h"
#include "translator/Errors.h"

namespace {

// A user procedure call gives up the processor once in this many calls, so
// that deep or long recursion leaves the window room to breathe: about once
// a millisecond at the interpreter's rate of calls, which is often enough for
// the window and rare enough not to cost the run a system call per few calls.
constexpr uint32_t kCallsPerYield = 4096;

// The int value of a loop's temporary, converted as ToInt converts (a real is
// rounded); the temporary keeps its type.
inline int32_t IntValueOf(const TVar& temp) {
  if (temp.Type == dkInt) return temp.Int;
  if (temp.Type == dkLogical) return temp.Logical;
  TDatum value;
  value.CopyScalar(temp);
  value.ToInt();
  return value.Int;
}

}  // namespace

TExecutor::TExecutor(TRunHost& host, TRunControl& control, TPerformerKind kind,
                     const TPerformerSetup& setup, TThread* thread)
    : FHost(host), FControl(control), FThread(thread), FEvents(control.Events()) {
  if (!HasPerformer(kind)) throw EExecuteException(Msg(emNoPerformer));
  FPerformer = CreatePerformer(kind, setup);
  FPerformer->SetThread(thread);
  FPerformer->SetView(&host);
}

TExecutor::~TExecutor() = default;

void TExecutor::Sync(const std::function<void()>& fn) {
  if (FThread)
    TThread::Synchronize(fn);
  else
    fn();
}

bool TExecutor::StopEventTaken() {
  if (!FEvents[reStop].Wait(std::chrono::milliseconds::zero())) return false;
  FControl.Consumed(reStop);
  return true;
}

void TExecutor::Run(TPseudoCode& code) {
  FCode = &code;
  FProc = 0;
  FCurrent = &code.Procedures.Get(0);
  FSkipMode = 0;
  FSkipDepth = 0;
  FLastLine = -1;
  FStepProc = -1;
  FStepDepth = 0;
  FEvents = FControl.Events();
  FTop = 0;
  FBudgetSpent = false;
  PrepareExpressions();
  FSpareActivations.clear();
  FSpareActivations.resize(code.Procedures.Count());
  uint64_t executed = 0;
  const uint64_t budget = FBudget;
  code.ClearPosition();
  // The position lives in a local while the loop reads operands, so that
  // reading a word does not wait for the store of the one before; it goes
  // back to the code around the calls that read or move it there.
  const int32_t* const words = code.Words().data();
  const int32_t end = code.End();
  int32_t pos = 0;
  const auto read = [&]() -> int32_t { return pos < end ? words[pos++] : 0; };
  const auto leave = [&]() { code.Position = pos; };
  const auto resume = [&]() { pos = code.Position; };
  try {
    for (;;) {
      const int32_t opcode = read();
      if (StopSignalled()) return;
      if (budget != 0 && ++executed > budget) {
        FBudgetSpent = true;
        return;
      }
      const bool act = FSkipMode == 0;
      switch (opcode) {
        case pcEnd:
          return;
        case pcSetGlobal: {  // global, expr: global := value
          const int32_t var = read();
          TCompiledExpr& value = ExprAt(read());
          if (act) AssignTo(FCode->Globals, var, value);
          break;
        }
        case pcSetGlobalItem: {  // global, expr index, expr value: element := value
          const int32_t var = read();
          TCompiledExpr& index = ExprAt(read());
          TCompiledExpr& value = ExprAt(read());
          if (act) AssignElement(FCode->Globals, var, index, value);
          break;
        }
        case pcSetGlobalItem2: {  // global, expr i, expr j, expr value
          const int32_t var = read();
          TCompiledExpr& index1 = ExprAt(read());
          TCompiledExpr& index2 = ExprAt(read());
          TCompiledExpr& value = ExprAt(read());
          if (!act) break;
          Evaluate(index1);
          Evaluate(index2);
          Evaluate(value);
          SetElement(Global(var), value.Expr->Result, index1.Expr->Result, &index2.Expr->Result);
          break;
        }
        case pcSetLocal: {  // local, expr
          const int32_t var = read();
          TCompiledExpr& value = ExprAt(read());
          if (act) AssignTo(CurrentProc().Variables, var, value);
          break;
        }
        case pcSetLocalItem: {  // local, expr index, expr value
          const int32_t var = read();
          TCompiledExpr& index = ExprAt(read());
          TCompiledExpr& value = ExprAt(read());
          if (act) AssignElement(CurrentProc().Variables, var, index, value);
          break;
        }
        case pcSetLocalItem2: {  // local, expr i, expr j, expr value
          const int32_t var = read();
          TCompiledExpr& index1 = ExprAt(read());
          TCompiledExpr& index2 = ExprAt(read());
          TCompiledExpr& value = ExprAt(read());
          if (!act) break;
          Evaluate(index1);
          Evaluate(index2);
          Evaluate(value);
          SetElement(Local(var), value.Expr->Result, index1.Expr->Result, &index2.Expr->Result);
          break;
        }
        case pcSetTemp: {  // temp, expr: temporary := value
          const int32_t temp = read();
          TCompiledExpr& value = ExprAt(read());
          if (act) AssignTo(CurrentProc().Temporaries, temp, value);
          break;
        }
        case pcTakeResult: {  // temp, proc: temporary := the procedure's result (deep)
          const int32_t temp = read();
          const int32_t proc = read();
          if (act) StoreValue(Temp(temp), ProcAt(FCode->Procedures, proc).Result, true);
          break;
        }
        case pcTakeSysResult: {  // temp, sys: temporary := the system procedure's result
          const int32_t temp = read();
          const int32_t sys = read();
          if (act) StoreValue(Temp(temp), ProcAt(FCode->SystemProcedures, sys).Result, true);
          break;
        }
        case pcCall: {  // call: a user procedure
          const int32_t word = read();
          TDatum& call = CallAt(word);
          if (!act) break;
          if (++FCallsSinceYield == kCallsPerYield) {
            FCallsSinceYield = 0;
            std::this_thread::yield();
          }
          leave();
          CallProcedure(call, FArguments[word]);
          resume();
          break;
        }
        case pcCallSys: {  // call: a system procedure
          const int32_t word = read();
          TDatum& call = CallAt(word);
          if (act) CallSystem(call, FArguments[word]);
          break;
        }
        case pcEntry:  // the first instruction of a procedure
          break;
        case pcSetResult: {  // expr: the procedure's result := value, type included
          TCompiledExpr& value = ExprAt(read());
          if (!act) break;
          TScalar scalar;
          if (EvaluateScalar(value, scalar))
            SetResult(CurrentProc().Result, scalar);
          else
            CopyValue(CurrentProc().Result, value.Expr->Result);
          break;
        }
        case pcReturn: {  // return; a Step leaving the procedure pauses in the caller
          const int32_t returning = FProc;
          if (act) {
            leave();
            ReturnFromProcedure();
            resume();
          }
          if (returning == FStepProc) {
            FStepProc = FProc;
            FStepDepth = CurrentProc().Depth;
          }
          break;
        }
        case pcPrintText: {  // text
          leave();
          if (act)
            PrintText(FCode->ReadText());
          else
            SkipText();
          resume();
          break;
        }
        case pcPrintValue: {  // expr: print with the width and decimals of its result
          TCompiledExpr& value = ExprAt(read());
          if (!act) break;
          Evaluate(value);
          const std::string text = FormatValue(value.Expr->Result);
          if (!text.empty()) PrintText(text);
          break;
        }
        case pcNewLine:
          if (act) EndOutputLine();
          break;
        case pcInputGlobal:
        case pcInputGlobalItem:
        case pcInputGlobalItem2:
        case pcInputLocal:
        case pcInputLocalItem:
        case pcInputLocalItem2: {  // global or local [, expr i [, expr j]]
          const bool global = opcode <= pcInputGlobalItem2;
          const int32_t indexes = opcode - (global ? pcInputGlobal : pcInputLocal);
          const int32_t var = read();
          TCompiledExpr* index1 = indexes >= 1 ? &ExprAt(read()) : nullptr;
          TCompiledExpr* index2 = indexes >= 2 ? &ExprAt(read()) : nullptr;
          if (!act) break;
          if (index1) Evaluate(*index1);
          if (index2) Evaluate(*index2);
          Input(global ? Global(var) : Local(var), index1 ? index1->Expr : nullptr,
                index2 ? index2->Expr : nullptr);
          break;
        }
        case pcDecTemp: {  // temp: its int value - 1
          const int32_t temp = read();
          if (!act) break;
          TVar& counter = Temp(temp);
          SetIntSlot(counter, CheckedSub(counter.Int, 1));
          break;
        }
        case pcJump: {  // addr
          const int32_t target = read();
          if (act) pos = AddressAt(target);
          break;
        }
        case pcJumpIfFalse: {  // temp, addr: jump when its int value is 0
          const int32_t temp = read();
          const int32_t target = read();
          if (act && IntValueOf(Temp(temp)) == 0) pos = AddressAt(target);
          break;
        }
        case pcJumpIfNotPositive: {  // temp, addr: jump when its int value is 0 or less
          const int32_t temp = read();
          const int32_t target = read();
          if (act && IntValueOf(Temp(temp)) <= 0) pos = AddressAt(target);
          break;
        }
        case pcLoopStart:  // while skipping, a nested loop opens
          if (!act) ++FSkipDepth;
          break;
        case pcBreak:
          if (act) {
            FSkipDepth = 0;
            FSkipMode = 1;
          }
          break;
        case pcContinue:
          if (act) {
            FSkipMode = 2;
            FSkipDepth = 0;
          }
          break;
        case pcRepeatEnd:
          leave();
          EndOfLoop(kRepeatContinueBack);
          resume();
          break;
        case pcForEnd:
          leave();
          EndOfLoop(kForContinueBack);
          resume();
          break;
        case pcWhileEnd:
          leave();
          EndOfLoop(kWhileContinueBack);
          resume();
          break;
        case pcLine: {  // line: a new source line is offered to the debugging control
          FLine = read();
          if (act && FLine != FLastLine) {
            FLastLine = FLine;
            if (LineCheck() == TLineAnswer::Stop) return;
          }
          break;
        }
        default:
          RuntimeError(Format(Msg(emUnknownOpcode), opcode));
      }
    }
  } catch (const EStopProgram&) {
  }
}

void TExecutor::CopyActivation(TProcedure& to, const TProcedure& from) {
  // A spare record comes from an activation of the same procedure, so its
  // names already match; the shape is checked all the same.
  const bool sameShape = to.EntryAddress == from.EntryAddress &&
                         to.Variables.Count() == from.Variables.Count() &&
                         to.Temporaries.Count() == from.Temporaries.Count();
  if (!sameShape) {
    to.Assign(from);
    return;
  }
  // The temporaries keep the values of the record's last activation: each
  // has one type for the life of the program and every path through a
  // procedure writes a temporary before it reads it, so their values never
  // pass from one activation to the next.
  CopyValues(to.Variables, from.Variables);
  to.Code = from.Code;
  to.ArgCount = from.ArgCount;
  to.Active = true;
  to.CallerIndex = from.CallerIndex;
  to.Depth = from.Depth;
  to.ReturnAddress = from.ReturnAddress;
  to.FirstLine = from.FirstLine;
  to.LastLine = from.LastLine;
  CopyValue(to.Result, from.Result);
}

void TExecutor::CopyValues(TVarList& to, const TVarList& from) {
  // The count is read once: the copies write through references the
  // compiler cannot tell apart from the list's own bounds.
  const int32_t count = from.Count();
  for (int32_t i = 0; i < count; ++i) {
    TVar& target = to[i];
    const TVar& source = from[i];
    if (IsScalarType(source.Type) && !target.HasStorage() && target.Size1 == 0 && !target.Index1) {
      target.Type = source.Type;
      target.Bits = source.Bits;
    } else {
      target.Assign(source);
    }
  }
}

void TExecutor::SetElement(TVar& array, const TDatum& value, const TDatum& index1,
                           const TDatum* index2) {
  TScalar index;
  index.Type = index1.Type;
  index.Bits = index1.Bits;
  if (!index2 && StoreElementQuickly(array, value.Type, value.Bits, index)) return;
  array.SetItem(value, index1, index2);
}

bool TExecutor::StoreElementQuickly(TVar& array, uint8_t type, uint64_t bits,
                                    const TScalar& index) {
  if (index.Type != dkInt || type != array.Type - kArrayOffset || index.Int < 0 ||
      index.Int >= array.Size1 || array.Size2 != 0)
    return false;
  if (array.Type == dkIntArray) {
    const std::span<int32_t> ints = array.MutableInts();
    if (static_cast<size_t>(index.Int) >= ints.size()) return false;
    TScalar value;
    value.Bits = bits;
    ints[index.Int] = value.Int;
    return true;
  }
  if (array.Type == dkRealArray) {
    const std::span<double> reals = array.MutableReals();
    if (static_cast<size_t>(index.Int) >= reals.size()) return false;
    TScalar value;
    value.Bits = bits;
    reals[index.Int] = value.Real;
    return true;
  }
  return false;
}

void TExecutor::AssignElement(TVarList& list, int32_t var, TCompiledExpr& index,
                              TCompiledExpr& value) {
  TScalar at;
  TScalar scalar;
  const bool fastIndex = EvaluateScalar(index, at);
  const bool fastValue = EvaluateScalar(value, scalar);
  if (fastIndex && fastValue && StoreElementQuickly(VarAt(list, var), scalar.Type, scalar.Bits, at))
    return;
  if (fastIndex) SetResult(index.Expr->Result, at);
  if (fastValue) SetResult(value.Expr->Result, scalar);
  SetElement(VarAt(list, var), value.Expr->Result, index.Expr->Result, nullptr);
}

void TExecutor::Malformed(int32_t word) {
  RuntimeError(Format(Msg(emUnknownOpcode), word));
}

void TExecutor::SkipText() {
  while (ReadWord() != 0) {
  }
}

void TExecutor::EndOfLoop(int32_t continueBack) {
  if (FSkipMode == 0) return;
  if (FSkipDepth > 0) {
    --FSkipDepth;
    return;
  }
  if (FSkipMode == 2) FCode->Position -= continueBack;
  FSkipMode = 0;
}

void TExecutor::CallProcedure(TDatum& call, std::vector<TCompiledExpr>& arguments) {
  const int32_t index = call.Int;
  TProcList& procedures = FCode->Procedures;
  TProcedure* activation = &ProcAt(procedures, index);
  if (activation->Active) {
    if (activation->Depth > 1000) RuntimeError(Msg(emRecursionLimit));
    std::vector<std::unique_ptr<TProcedure>>& spares = FSpareActivations[index];
    std::unique_ptr<TProcedure> nested;
    if (spares.empty()) {
      nested = std::make_unique<TProcedure>();
    } else {
      nested = std::move(spares.back());
      spares.pop_back();
    }
    CopyActivation(*nested, *activation);
    nested->Depth = activation->Depth + 1;
    TProcedure* raw = nested.get();
    raw->SavedActivation = procedures.Put(index, std::move(nested));
    activation = raw;
  }
  activation->CallerIndex = FProc;
  activation->ReturnAddress = FCode->Position;
  activation->Active = true;
  if (call.List) {
    // Every argument is evaluated before the first is stored, so that each
    // sees the caller's values even where it names the procedure's own
    // variables (a recursive call).
    // The values the compiled forms compute wait in a local array; a scalar
    // of the variable's own type goes straight in.
    if (call.List->Count() != activation->ArgCount) RuntimeError(Msg(emArgumentCount));
    const size_t count = arguments.size();
    TScalar values[kQuickArguments];
    bool fast[kQuickArguments];
    for (size_t i = 0; i < count; ++i) {
      if (i < kQuickArguments)
        fast[i] = EvaluateScalar(arguments[i], values[i]);
      else
        Evaluate(arguments[i]);
    }
    for (size_t i = 0; i < count; ++i) {
      TVar& var = VarAt(activation->Variables, static_cast<int32_t>(i));
      if (i < kQuickArguments && fast[i]) {
        if (var.Type == values[i].Type && !var.HasStorage() && var.Size1 == 0) {
          var.Bits = values[i].Bits;
          continue;
        }
        SetResult(arguments[i].Expr->Result, values[i]);
      }
      StoreValue(var, arguments[i].Expr->Result, true);
    }
  }
  FCode->Position = AddressAt(activation->EntryAddress);
  FProc = index;
  FCurrent = activation;
}

void TExecutor::ReturnFromProcedure() {
  const int32_t index = FProc;
  TProcedure& activation = CurrentProc();
  activation.Active = false;
  FProc = activation.CallerIndex;
  FCode->Position = activation.ReturnAddress;
  if (FProc < 0) throw EStopProgram();
  if (activation.SavedActivation) {
    std::unique_ptr<TProcedure> previous = std::move(activation.SavedActivation);
    CopyValue(previous->Result, activation.Result);
    FSpareActivations[index].push_back(FCode->Procedures.Put(index, std::move(previous)));
  }
  FCurrent = &FCode->Procedures[FProc];
}

#include "execution/Execute.h"

#include <chrono>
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

// The int value of a temporary of another type than int or logical,
// converted as ToInt converts (a real is rounded).
[[gnu::noinline]] int32_t ConvertedIntValueOf(const TVar& temp) {
  TDatum value;
  value.CopyScalar(temp);
  value.ToInt();
  return value.Int;
}

// The int value of a loop's temporary; the temporary keeps its type.
[[gnu::always_inline]] inline int32_t IntValueOf(const TVar& temp) {
  if (temp.Type == dkInt) return temp.Int;
  if (temp.Type == dkLogical) return temp.Logical;
  return ConvertedIntValueOf(temp);
}

}  // namespace

TExecutor::TExecutor(TRunHost& host, TRunControl& control, TPerformerKind kind,
                     const TPerformerSetup& setup, TThread* thread)
    : FHost(host), FControl(control), FThread(thread), FEvents(control.Events()) {
  if (!HasPerformer(kind)) throw EExecuteException(Msg(emNoPerformer));
  FPerformer = CreatePerformer(kind, setup);
  FPerformer->SetThread(thread);
  FPerformer->SetView(&host);
  // An animation pause takes the run speed's share of its length and ends at
  // once when the run is stopped.
  FPerformer->SetPauseWait([this](int milliseconds) {
    return SpeedPause(milliseconds * RunSpeedLevel(FControl.Speed).RobotPercent / 100);
  });
}

bool TExecutor::SpeedPause(int milliseconds) {
  if (milliseconds <= 0) return true;
  TEvent& stop = FEvents[reStop];
  const bool stopped = FControl.PauseWait ? !FControl.PauseWait(stop, milliseconds)
                                          : stop.Wait(std::chrono::milliseconds(milliseconds));
  // The Stop event is signalled again for the test before the next instruction.
  if (stopped) stop.Set();
  return !stopped;
}

bool TExecutor::CommandPause() {
  return SpeedPause(RunSpeedLevel(FControl.Speed).CommandPauseMs);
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
  // Only a stop request signals the event; a read that began just after it
  // has cleared the request's flag, which the report of the run reads.
  FControl.StopRequested = true;
  return true;
}

bool TExecutor::ConditionFalse(const TStep& step) {
  AssignTo(CurrentProc().Temporaries, step.A, *step.Expr);
  return IntValueOf(Temp(step.A)) == 0;
}

bool TExecutor::SimpleConditionFalse(const TStep& step) {
  TScalar value;
  if (EvaluateSimple(step.Simple, value)) {
    TVar& temp = Temp(step.A);
    if (StoreOwnScalar(temp, value)) return IntValueOf(temp) == 0;
  }
  AssignTo(CurrentProc().Temporaries, step.A, *step.Expr);
  return IntValueOf(Temp(step.A)) == 0;
}

void TExecutor::Run(TPseudoCode& code) {
  FCode = &code;
  FProc = 0;
  Enter(&code.Procedures.Get(0));
  FLastLine = -1;
  FStepProc = -1;
  FStepDepth = 0;
  FEvents = FControl.Events();
  FBudgetSpent = false;
  FRemaining = FBudget;
  PrepareExpressions();
  DecodeSteps();
  FSpareActivations.clear();
  FSpareActivations.resize(code.Procedures.Count());
  const TStep* const steps = FSteps.data();
  const TRunControl& control = FControl;
  const bool counted = FBudget != 0;
  // The Stop test and the budget before the step at the position: the step
  // to run, or null when the run ends there.
  const auto next = [&](int32_t pos) __attribute__((always_inline))->const TStep* {
    if ((control.PendingBits() & TRunControl::BitOf(reStop)) && StopEventTaken()) return nullptr;
    if (counted && !BudgetLeft()) return nullptr;
    return &steps[pos];
  };
  const TStep* step = nullptr;
  // One handler for each kind of step, in the order of the list. Each ends
  // with a jump of its own to the next step's handler, so that the processor
  // predicts every such jump from the step it follows.
#define ROBOT_STEP_HANDLER(name, meaning) &&step##name,
  static constexpr void* kHandlers[] = {ROBOT_STEPS(ROBOT_STEP_HANDLER)};
#undef ROBOT_STEP_HANDLER
  try {
    if (!(step = next(0))) return;
    goto* kHandlers[step->Kind];

  stepEnd:
    return;

  stepFault:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    Fault(*step);

  stepSetGlobal:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    AssignTo(code.Globals, step->A, *step->Expr);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetLocal:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    AssignTo(CurrentProc().Variables, step->A, *step->Expr);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetTemp:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    AssignTo(CurrentProc().Temporaries, step->A, *step->Expr);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetGlobalItem:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    AssignElement(code.Globals, step->A, *step->Expr, *step->Value);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetLocalItem:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    AssignElement(CurrentProc().Variables, step->A, *step->Expr, *step->Value);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetGlobalItem2:
  stepSetLocalItem2:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    AssignElement2(*step);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepTest : {
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (ConditionFalse(*step)) {
      if (!(step = next(step->Else))) return;
      goto* kHandlers[step->Kind];
    }
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];
  }

  stepJump:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepLeaveLoop:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (step->B >= 0) FLine = step->B;
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepJumpIfFalse:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (IntValueOf(Temp(step->A)) == 0) {
      if (!(step = next(step->Else))) return;
      goto* kHandlers[step->Kind];
    }
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepJumpIfNotPositive:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (IntValueOf(Temp(step->A)) <= 0) {
      if (!(step = next(step->Else))) return;
      goto* kHandlers[step->Kind];
    }
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepDecTemp : {
    if (step->Line >= 0 && !OfferLines(*step)) return;
    TVar& counter = Temp(step->A);
    SetIntSlot(counter, CheckedSub(counter.Int, 1));
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];
  }

  stepLine:
    if (!OfferLines(*step)) return;
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepCall:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (++FCallsSinceYield == kCallsPerYield) {
      FCallsSinceYield = 0;
      std::this_thread::yield();
    }
    CallProcedure(*step->Call, *step->Arguments, step->Next);
    if (!(step = next(step->Else))) return;
    goto* kHandlers[step->Kind];

  stepCallSys:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    CallSystem(*step->Call, *step->Arguments);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepTakeResult:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    // The result of a procedure that called itself is in the running record.
    StoreValue(Temp(step->A), (step->B == FProc ? *FCurrent : code.Procedures[step->B]).Result,
               true);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepTakeSysResult:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    StoreValue(Temp(step->A), code.SystemProcedures[step->B].Result, true);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetResult:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    SetResultOf(*step->Expr);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepReturn:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    step = &steps[Return()];
    goto returned;

  stepReturnValue:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    SetResultOf(*step->Expr);
    step = &steps[Return()];
  returned:
    // A call in an expression takes its result at once.
    if (step->Kind == skTakeResult) goto stepTakeResult;
    if (!(step = next(step - steps))) return;
    goto* kHandlers[step->Kind];

  stepPrintText:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    PrintText(FTexts[step->A]);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepPrintValue:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    PrintValue(*step->Expr);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepNewLine:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    EndOutputLine();
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepInputGlobal:
  stepInputLocal:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    InputInto(*step);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepNothing:
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepSetGlobalSimple:
  stepSetLocalSimple : {
    if (step->Line >= 0 && !OfferLines(*step)) return;
    TVarList& list = step->Kind == skSetLocalSimple ? CurrentProc().Variables : code.Globals;
    TScalar value;
    if (!EvaluateSimple(step->Simple, value) || !StoreOwnScalar(VarAt(list, step->A), value))
      AssignTo(list, step->A, *step->Expr);
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];
  }

  stepTestSimple:
    if (step->Line >= 0 && !OfferLines(*step)) return;
    if (SimpleConditionFalse(*step)) {
      if (!(step = next(step->Else))) return;
      goto* kHandlers[step->Kind];
    }
    if (!(step = next(step->Next))) return;
    goto* kHandlers[step->Kind];

  stepReturnSimple : {
    if (step->Line >= 0 && !OfferLines(*step)) return;
    TScalar value;
    if (EvaluateSimple(step->Simple, value))
      SetResult(CurrentProc().Result, value);
    else
      SetResultOf(*step->Expr);
    step = &steps[Return()];
    goto returned;
  }
  } catch (const EStopProgram&) {
  }
}

void TExecutor::AssignElement2(const TStep& step) {
  Evaluate(*step.Expr);
  Evaluate(*step.Index2);
  Evaluate(*step.Value);
  TVar& array = step.Kind == skSetGlobalItem2 ? FCode->Globals[step.A] : Local(step.A);
  SetElement(array, step.Value->Expr->Result, step.Expr->Expr->Result, &step.Index2->Expr->Result);
}

void TExecutor::PrintValue(TCompiledExpr& value) {
  Evaluate(value);
  const std::string text = FormatValue(value.Expr->Result);
  if (!text.empty()) PrintText(text);
}

void TExecutor::InputInto(const TStep& step) {
  if (step.Expr) Evaluate(*step.Expr);
  if (step.Index2) Evaluate(*step.Index2);
  Input(step.Kind == skInputGlobal ? FCode->Globals[step.A] : Local(step.A),
        step.Expr ? step.Expr->Expr : nullptr, step.Index2 ? step.Index2->Expr : nullptr);
}

void TExecutor::Fault(const TStep& step) {
  // A reference to a list names the list's own error; any other word is an
  // unknown instruction.
  switch (step.B) {
    case okGlobal:
      FCode->Globals.Get(step.A);
      break;
    case okProc:
      FCode->Procedures.Get(step.A);
      break;
    case okSys:
      FCode->SystemProcedures.Get(step.A);
      break;
    default:
      break;
  }
  RuntimeError(Format(Msg(emUnknownOpcode), step.A));
}

void TExecutor::SetResultOf(TCompiledExpr& value) {
  TScalar scalar;
  if (EvaluateScalar(value, scalar))
    SetResult(CurrentProc().Result, scalar);
  else
    CopyValue(CurrentProc().Result, value.Expr->Result);
}

int32_t TExecutor::Return() {
  // Only the return of the activation a Step was given in moves its target:
  // the returns of the activations it called, recursive ones included, are
  // part of the step.
  const bool stepTarget = FProc == FStepProc && CurrentProc().Depth == FStepDepth;
  const int32_t returnTo = ReturnFromProcedure();
  if (stepTarget) {
    FStepProc = FProc;
    FStepDepth = CurrentProc().Depth;
  }
  return returnTo;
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
  TScalar value;
  value.Bits = bits;
  if (array.Type == dkIntArray) {
    int32_t* ints = array.MutableElementData<int32_t>();
    if (!ints) return false;
    ints[index.Int] = value.Int;
    return true;
  }
  if (array.Type == dkRealArray) {
    double* reals = array.MutableElementData<double>();
    if (!reals) return false;
    reals[index.Int] = value.Real;
    return true;
  }
  return false;
}

void TExecutor::AssignElement(TVarList& list, int32_t var, TCompiledExpr& index,
                              TCompiledExpr& value) {
  TScalar at;
  TScalar scalar;
  const bool scalarIndex = EvaluateScalar(index, at);
  const bool scalarValue = EvaluateScalar(value, scalar);
  if (scalarIndex && scalarValue && StoreElementQuickly(VarAt(list, var), scalar.Type, scalar.Bits, at))
    return;
  if (scalarIndex) SetResult(index.Expr->Result, at);
  if (scalarValue) SetResult(value.Expr->Result, scalar);
  SetElement(VarAt(list, var), value.Expr->Result, index.Expr->Result, nullptr);
}

void TExecutor::CopyActivation(TProcedure& to, const TProcedure& from) {
  // A spare record comes from an activation of the same procedure, so its
  // names and its constant fields already match; the shape is checked all
  // the same.
  const bool sameShape = to.EntryAddress == from.EntryAddress &&
                         to.Variables.Count() == from.Variables.Count() &&
                         to.Temporaries.Count() == from.Temporaries.Count();
  if (!sameShape) {
    to.Assign(from);
    return;
  }
  // The arguments get their values from the call, and the temporaries keep
  // the values of the record's last activation: each has one type for the
  // life of the program and every path through a procedure writes a
  // temporary before it reads it, so their values never pass from one
  // activation to the next. The other variables start with the values of the
  // activation the call replaces.
  CopyValues(to.Variables, from.Variables, from.ArgCount);
  to.Active = true;
  CopyValue(to.Result, from.Result);
}

void TExecutor::CopyValues(TVarList& to, const TVarList& from, int32_t first) {
  // The count is read once: the copies write through references the
  // compiler cannot tell apart from the list's own bounds.
  const int32_t count = from.Count();
  for (int32_t i = first; i < count; ++i) {
    CopyValue(to[i], from[i]);
  }
}

void TExecutor::CallProcedure(TDatum& call, std::vector<TCompiledExpr>& arguments,
                              int32_t returnTo) {
  const int32_t index = call.Int;
  TProcList& procedures = FCode->Procedures;
  TProcedure* activation = &procedures[index];
  if (activation->Active) {
    if (activation->Depth > 1000) RuntimeError(Msg(emRecursionLimit));
    // The first spare record becomes the list's entry and saves the
    // caller's, and the spare after it becomes the first; the records
    // change places by swaps alone, so nothing is freed here.
    std::unique_ptr<TProcedure>& spare = FSpareActivations[index];
    if (!spare) spare = std::make_unique<TProcedure>();
    TProcedure& nested = *spare;
    CopyActivation(nested, *activation);
    nested.Depth = activation->Depth + 1;
    procedures.Swap(index, spare);
    nested.SavedActivation.swap(spare);
    activation = &nested;
  }
  activation->CallerIndex = FProc;
  activation->ReturnAddress = returnTo;
  activation->Active = true;
  if (call.List) {
    if (call.List->Count() != activation->ArgCount) RuntimeError(Msg(emArgumentCount));
    PassArguments(arguments, activation->Variables);
  }
  FProc = index;
  Enter(activation);
}

void TExecutor::PassArguments(std::vector<TCompiledExpr>& arguments, TVarList& variables) {
  const size_t count = arguments.size();
  if (count == 1) {
    TCompiledExpr& argument = arguments.front();
    TScalar value;
    const bool fast = EvaluateScalar(argument, value);
    TVar& var = VarAt(variables, 0);
    if (fast && StoreOwnScalar(var, value)) return;
    if (fast) SetResult(argument.Expr->Result, value);
    StoreValue(var, argument.Expr->Result, true);
    return;
  }
  // Every argument is evaluated before the first is stored, so that each
  // sees the caller's values even where it names the procedure's own
  // variables (a recursive call). The values the compiled forms compute
  // wait in a local array; a scalar of the variable's own type goes
  // straight in.
  TScalar values[kQuickArguments];
  bool fast[kQuickArguments];
  for (size_t i = 0; i < count; ++i) {
    if (i < kQuickArguments)
      fast[i] = EvaluateScalar(arguments[i], values[i]);
    else
      Evaluate(arguments[i]);
  }
  for (size_t i = 0; i < count; ++i) {
    TVar& var = VarAt(variables, static_cast<int32_t>(i));
    if (i < kQuickArguments && fast[i]) {
      if (StoreOwnScalar(var, values[i])) continue;
      SetResult(arguments[i].Expr->Result, values[i]);
    }
    StoreValue(var, arguments[i].Expr->Result, true);
  }
}

int32_t TExecutor::ReturnFromProcedure() {
  const int32_t index = FProc;
  TProcedure& activation = CurrentProc();
  activation.Active = false;
  FProc = activation.CallerIndex;
  const int32_t returnTo = activation.ReturnAddress;
  if (FProc < 0) throw EStopProgram();
  TProcedure* caller = nullptr;
  if (activation.SavedActivation) {
    // The saved record goes back into the list with the result, and this
    // one waits as a spare for the next recursive call. A procedure that
    // called itself goes on in that record.
    TProcedure* previous = activation.SavedActivation.get();
    CopyValue(previous->Result, activation.Result);
    FCode->Procedures.Swap(index, activation.SavedActivation);
    activation.SavedActivation.swap(FSpareActivations[index]);
    if (FProc == index) caller = previous;
  }
  Enter(caller ? caller : &FCode->Procedures[FProc]);
  return returnTo;
}

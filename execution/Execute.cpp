#include "execution/Execute.h"

#include <chrono>
#include <thread>

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Operators.h"
#include "execution/ProgramIO.h"
#include "execution/RunPath.h"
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
  const bool stopped = FControl.PauseWait
                           ? !FControl.PauseWait(stop, milliseconds)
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

void TExecutor::Run(TPseudoCode& code) {
  FCode = &code;
  FProc = 0;
  Enter(&code.Procedures.Get(0));
  FSkipMode = 0;
  FSkipDepth = 0;
  FLastLine = -1;
  FStepProc = -1;
  FStepDepth = 0;
  FEvents = FControl.Events();
  FTop = 0;
  FBudgetSpent = false;
  FRemaining = FBudget;
  const bool plain = PlainRunPath();
  PrepareExpressions(plain);
  if (plain)
    FSteps.assign(code.Words().size() + 1, TStep{});
  else
    DecodeSteps();
  FSpareActivations.clear();
  FSpareActivations.resize(code.Procedures.Count());
  code.ClearPosition();
  const TStep* const steps = FSteps.data();
  const TRunControl& control = FControl;
  const bool counted = FBudget != 0;
  int32_t pos = 0;
  const TStep* step = nullptr;
  // Each step ends with a jump of its own to the next step's handler (a
  // conditional one with one for each way), so that the processor predicts
  // every such jump from the step and the way it follows.
  static constexpr void* kHandlers[] = {
      &&generic,      &&setGlobal,    &&setLocal, &&setTemp,         &&setGlobalItem,
      &&setLocalItem, &&test,         &&jump,     &&jumpIfFalse,     &&jumpIfNotPositive,
      &&decTemp,      &&line,         &&call,     &&takeResult,      &&setResult,
      &&doReturn,     &&returnValue,  &&nothing,  &&setGlobalSimple, &&setLocalSimple,
      &&testSimple,   &&returnSimple,
  };
  static_assert(std::size(kHandlers) == skReturnSimple + 1);
#define ROBOT_NEXT_STEP()                                                                 \
  do {                                                                                    \
    if ((control.PendingBits() & TRunControl::BitOf(reStop)) && StopEventTaken()) return; \
    if (counted && !BudgetLeft()) return;                                                 \
    step = &steps[pos];                                                                   \
    goto* kHandlers[step->Kind];                                                          \
  } while (false)
  // A conditional step's way on: to Else when toElse holds, else to Next,
  // each from a jump of its own.
#define ROBOT_BRANCH(toElse) \
  do {                       \
    if (toElse) {            \
      pos = step->Else;      \
      ROBOT_NEXT_STEP();     \
    }                        \
    pos = step->Next;        \
    ROBOT_NEXT_STEP();       \
  } while (false)
  // The line markers a step carries come first.
#define ROBOT_OFFER_LINES() \
  if (step->Line >= 0 && !OfferLines(*step)) return
  try {
    ROBOT_NEXT_STEP();
  generic:
    code.Position = pos;
    if (!RunInstruction()) return;
    pos = code.Position;
    ROBOT_NEXT_STEP();
  setGlobal:
    ROBOT_OFFER_LINES();
    AssignTo(code.Globals, step->A, *step->Expr);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  setLocal:
    ROBOT_OFFER_LINES();
    AssignTo(CurrentProc().Variables, step->A, *step->Expr);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  setTemp:
    ROBOT_OFFER_LINES();
    AssignTo(CurrentProc().Temporaries, step->A, *step->Expr);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  setGlobalItem:
    ROBOT_OFFER_LINES();
    AssignElement(code.Globals, step->A, *step->Expr, *step->Value);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  setLocalItem:
    ROBOT_OFFER_LINES();
    AssignElement(CurrentProc().Variables, step->A, *step->Expr, *step->Value);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  test : {
    ROBOT_OFFER_LINES();
    // A condition the compiled form computes goes straight into its
    // temporary, as AssignTo would store it.
    TCompiledExpr& condition = *step->Expr;
    TScalar value;
    if (condition.State == TCompiledExpr::csFast && condition.Fast.Evaluate(FContext, value)) {
      TVar& temp = Temp(step->A);
      if (StoreScalarQuickly(temp, value)) ROBOT_BRANCH(IntValueOf(temp) == 0);
    }
    AssignTo(CurrentProc().Temporaries, step->A, condition);
    ROBOT_BRANCH(IntValueOf(Temp(step->A)) == 0);
  }
  jump:
    ROBOT_OFFER_LINES();
    pos = step->Next;
    ROBOT_NEXT_STEP();
  jumpIfFalse:
    ROBOT_OFFER_LINES();
    ROBOT_BRANCH(IntValueOf(Temp(step->A)) == 0);
  jumpIfNotPositive:
    ROBOT_OFFER_LINES();
    ROBOT_BRANCH(IntValueOf(Temp(step->A)) <= 0);
  decTemp : {
    ROBOT_OFFER_LINES();
    TVar& counter = Temp(step->A);
    SetIntSlot(counter, CheckedSub(counter.Int, 1));
    pos = step->Next;
    ROBOT_NEXT_STEP();
  }
  line:
    if (!OfferLines(*step)) return;
    pos = step->Next;
    ROBOT_NEXT_STEP();
  call:
    ROBOT_OFFER_LINES();
    if (++FCallsSinceYield == kCallsPerYield) {
      FCallsSinceYield = 0;
      std::this_thread::yield();
    }
    code.Position = step->Next;
    CallProcedure(*step->Call, *step->Arguments);
    pos = step->Else;
    ROBOT_NEXT_STEP();
  takeResult:
    ROBOT_OFFER_LINES();
    // The result of a procedure that called itself is in the running record.
    StoreValue(Temp(step->A), (step->B == FProc ? *FCurrent : code.Procedures[step->B]).Result,
               true);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  setResult:
    ROBOT_OFFER_LINES();
    SetResultOf(*step->Expr);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  doReturn:
    ROBOT_OFFER_LINES();
    code.Position = step->Next;
    Return();
    goto returned;
  returnValue:
    ROBOT_OFFER_LINES();
    SetResultOf(*step->Expr);
    code.Position = step->Next;
    Return();
  returned:
    // A call in an expression goes on with taking its result at once.
    pos = code.Position;
    if (steps[pos].Kind == skTakeResult) {
      step = &steps[pos];
      goto takeResult;
    }
    ROBOT_NEXT_STEP();
  setGlobalSimple:
  setLocalSimple : {
    ROBOT_OFFER_LINES();
    TVarList& list = step->Kind == skSetLocalSimple ? CurrentProc().Variables : code.Globals;
    TScalar value;
    if (!EvaluateSimple(step->Simple, value) || !StoreScalarQuickly(VarAt(list, step->A), value))
      AssignTo(list, step->A, *step->Expr);
    pos = step->Next;
    ROBOT_NEXT_STEP();
  }
  testSimple : {
    ROBOT_OFFER_LINES();
    TScalar value;
    if (EvaluateSimple(step->Simple, value)) {
      TVar& temp = Temp(step->A);
      if (StoreScalarQuickly(temp, value)) ROBOT_BRANCH(IntValueOf(temp) == 0);
    }
    AssignTo(CurrentProc().Temporaries, step->A, *step->Expr);
    ROBOT_BRANCH(IntValueOf(Temp(step->A)) == 0);
  }
  returnSimple : {
    ROBOT_OFFER_LINES();
    TScalar value;
    if (EvaluateSimple(step->Simple, value))
      SetResult(CurrentProc().Result, value);
    else
      SetResultOf(*step->Expr);
    code.Position = step->Next;
    Return();
    goto returned;
  }
  nothing:
    pos = step->Next;
    ROBOT_NEXT_STEP();
  } catch (const EStopProgram&) {
  }
#undef ROBOT_NEXT_STEP
#undef ROBOT_OFFER_LINES
#undef ROBOT_BRANCH
}

bool TExecutor::RunInstruction() {
  const int32_t opcode = ReadWord();
  switch (opcode) {
    case pcEnd:
      return false;
    case pcSetGlobal: {  // global, expr: global := value
      const int32_t var = ReadWord();
      AssignTo(FCode->Globals, var, ExprAt(ReadWord()));
      break;
    }
    case pcSetGlobalItem: {  // global, expr index, expr value: element := value
      const int32_t var = ReadWord();
      TCompiledExpr& index = ExprAt(ReadWord());
      AssignElement(FCode->Globals, var, index, ExprAt(ReadWord()));
      break;
    }
    case pcSetGlobalItem2:   // global, expr i, expr j, expr value
    case pcSetLocalItem2: {  // local, expr i, expr j, expr value
      const int32_t var = ReadWord();
      TCompiledExpr& index1 = ExprAt(ReadWord());
      TCompiledExpr& index2 = ExprAt(ReadWord());
      TCompiledExpr& value = ExprAt(ReadWord());
      Evaluate(index1);
      Evaluate(index2);
      Evaluate(value);
      SetElement(opcode == pcSetGlobalItem2 ? Global(var) : Local(var), value.Expr->Result,
                 index1.Expr->Result, &index2.Expr->Result);
      break;
    }
    case pcSetLocal: {  // local, expr
      const int32_t var = ReadWord();
      AssignTo(CurrentProc().Variables, var, ExprAt(ReadWord()));
      break;
    }
    case pcSetLocalItem: {  // local, expr index, expr value
      const int32_t var = ReadWord();
      TCompiledExpr& index = ExprAt(ReadWord());
      AssignElement(CurrentProc().Variables, var, index, ExprAt(ReadWord()));
      break;
    }
    case pcSetTemp: {  // temp, expr: temporary := value
      const int32_t temp = ReadWord();
      AssignTo(CurrentProc().Temporaries, temp, ExprAt(ReadWord()));
      break;
    }
    case pcTakeResult: {  // temp, proc: temporary := the procedure's result (deep)
      const int32_t temp = ReadWord();
      const int32_t proc = ReadWord();
      StoreValue(Temp(temp), ProcAt(FCode->Procedures, proc).Result, true);
      break;
    }
    case pcTakeSysResult: {  // temp, sys: temporary := the system procedure's result
      const int32_t temp = ReadWord();
      const int32_t sys = ReadWord();
      StoreValue(Temp(temp), ProcAt(FCode->SystemProcedures, sys).Result, true);
      break;
    }
    case pcCall: {  // call: a user procedure
      const int32_t word = ReadWord();
      TDatum& call = CallAt(word);
      CallProcedure(call, FArguments[word]);
      break;
    }
    case pcCallSys: {  // call: a system procedure
      const int32_t word = ReadWord();
      TDatum& call = CallAt(word);
      CallSystem(call, FArguments[word]);
      break;
    }
    case pcEntry:  // the first instruction of a procedure
      break;
    case pcSetResult:  // expr: the procedure's result := value, type included
      SetResultOf(ExprAt(ReadWord()));
      break;
    case pcReturn:
      Return();
      break;
    case pcPrintText:  // text
      PrintText(FCode->ReadText());
      break;
    case pcPrintValue: {  // expr: print with the width and decimals of its result
      TCompiledExpr& value = ExprAt(ReadWord());
      Evaluate(value);
      const std::string text = FormatValue(value.Expr->Result);
      if (!text.empty()) PrintText(text);
      break;
    }
    case pcNewLine:
      EndOutputLine();
      break;
    case pcInputGlobal:
    case pcInputGlobalItem:
    case pcInputGlobalItem2:
    case pcInputLocal:
    case pcInputLocalItem:
    case pcInputLocalItem2: {  // global or local [, expr i [, expr j]]
      const bool global = opcode <= pcInputGlobalItem2;
      const int32_t indexes = opcode - (global ? pcInputGlobal : pcInputLocal);
      const int32_t var = ReadWord();
      TCompiledExpr* index1 = indexes >= 1 ? &ExprAt(ReadWord()) : nullptr;
      TCompiledExpr* index2 = indexes >= 2 ? &ExprAt(ReadWord()) : nullptr;
      if (index1) Evaluate(*index1);
      if (index2) Evaluate(*index2);
      Input(global ? Global(var) : Local(var), index1 ? index1->Expr : nullptr,
            index2 ? index2->Expr : nullptr);
      break;
    }
    case pcDecTemp: {  // temp: its int value - 1
      TVar& counter = Temp(ReadWord());
      SetIntSlot(counter, CheckedSub(counter.Int, 1));
      break;
    }
    case pcJump:  // addr
      FCode->Position = AddressAt(ReadWord());
      break;
    case pcJumpIfFalse:          // temp, addr: jump when its int value is 0
    case pcJumpIfNotPositive: {  // temp, addr: jump when its int value is 0 or less
      const int32_t value = IntValueOf(Temp(ReadWord()));
      const int32_t target = ReadWord();
      if (opcode == pcJumpIfFalse ? value == 0 : value <= 0) FCode->Position = AddressAt(target);
      break;
    }
    case pcLoopStart:
      break;
    case pcBreak:
    case pcContinue:
      FSkipMode = opcode == pcBreak ? 1 : 2;
      FSkipDepth = 0;
      return SkipToLoopEnd();
    case pcRepeatEnd:
    case pcForEnd:
    case pcWhileEnd:
      break;
    case pcLine:  // line: a new source line is offered to the debugging control
      FLine = ReadWord();
      if (FLine != FLastLine) {
        FLastLine = FLine;
        if (LineCheck() == TLineAnswer::Stop) return false;
      }
      break;
    default:
      RuntimeError(Format(Msg(emUnknownOpcode), opcode));
  }
  return true;
}

bool TExecutor::SkipToLoopEnd() {
  // Walks the instructions without doing them, each one still tested for
  // Stop and counted, until the end marker of the innermost loop; nested
  // loops are passed whole. The operands are checked as a run checks them.
  while (FSkipMode != 0) {
    const int32_t opcode = ReadWord();
    if (!NextInstructionAllowed()) return false;
    const TOpcodeInfo* info = FindOpcode(opcode);
    if (!info || opcode == pcError) RuntimeError(Format(Msg(emUnknownOpcode), opcode));
    if (opcode == pcEnd) return false;
    int32_t first = 0;  // the first operand
    for (size_t i = 0; i < info->Operands.size(); ++i) {
      const TOperandKind kind = info->Operands[i];
      if (kind == okText) {
        SkipText();
        continue;
      }
      const int32_t operand = ReadWord();
      if (kind == okExpr) ExprAt(operand);
      if (kind == okCall) CallAt(operand);
      if (i == 0) first = operand;
    }
    switch (opcode) {
      case pcLoopStart:
        ++FSkipDepth;
        break;
      case pcRepeatEnd:
        EndOfLoop(kRepeatContinueBack);
        break;
      case pcForEnd:
        EndOfLoop(kForContinueBack);
        break;
      case pcWhileEnd:
        EndOfLoop(kWhileContinueBack);
        break;
      case pcLine:
        FLine = first;
        break;
      default:
        break;
    }
  }
  if (static_cast<uint32_t>(FCode->Position) > static_cast<uint32_t>(FCode->End()))
    Malformed(FCode->Position);
  return true;
}

void TExecutor::SetResultOf(TCompiledExpr& value) {
  TScalar scalar;
  if (EvaluateScalar(value, scalar))
    SetResult(CurrentProc().Result, scalar);
  else
    CopyValue(CurrentProc().Result, value.Expr->Result);
}

void TExecutor::Return() {
  // Only the return of the activation a Step was given in moves its target:
  // the returns of the activations it called, recursive ones included, are
  // part of the step.
  const bool stepTarget = FProc == FStepProc && CurrentProc().Depth == FStepDepth;
  ReturnFromProcedure();
  if (stepTarget) {
    FStepProc = FProc;
    FStepDepth = CurrentProc().Depth;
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

void TExecutor::CallProcedure(TDatum& call, std::vector<TCompiledExpr>& arguments) {
  const int32_t index = call.Int;
  TProcList& procedures = FCode->Procedures;
  TProcedure* activation = &ProcAt(procedures, index);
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
  activation->ReturnAddress = FCode->Position;
  activation->Active = true;
  if (call.List) {
    if (call.List->Count() != activation->ArgCount) RuntimeError(Msg(emArgumentCount));
    PassArguments(arguments, activation->Variables);
  }
  FCode->Position = AddressAt(activation->EntryAddress);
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
    if (fast && StoreScalarQuickly(var, value)) return;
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
      if (StoreScalarQuickly(var, values[i])) continue;
      SetResult(arguments[i].Expr->Result, values[i]);
    }
    StoreValue(var, arguments[i].Expr->Result, true);
  }
}

void TExecutor::ReturnFromProcedure() {
  const int32_t index = FProc;
  TProcedure& activation = CurrentProc();
  activation.Active = false;
  FProc = activation.CallerIndex;
  FCode->Position = activation.ReturnAddress;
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
}

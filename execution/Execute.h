// TExecutor: the interpreter of one translated program.
//
// Runs the pseudo-code from word 0 as decoded steps (Steps.h), one handler
// per kind of step, each ending with a jump of its own to the next. It keeps
// the chain of procedure activations in the program's own procedure list,
// evaluates expressions through their compiled trees, calls the built-ins and the performer, prints and
// reads through the run host, and at every new source line asks the
// debugging control whether to pause. A call of a user procedure does not
// nest a call of the interpreter, so the learner's recursion is bounded only
// by its limit of 1000.
//
// Every run-time error ends Run with an exception; the execution thread turns
// it into a message at FLine. One executor serves one run and runs on the
// execution thread; every call into the host runs on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "execution/Expressions.h"
#include "execution/Operators.h"
#include "execution/RunControl.h"
#include "execution/RunHost.h"
#include "execution/Steps.h"
#include "performers/PerformerFactory.h"
#include "platform/Event.h"
#include "translator/PCode.h"

class TExecutor {
 public:
  // Creates the performer of the kind (EExecuteException when this build
  // lacks it) and connects it to the thread and to the host's field view.
  TExecutor(TRunHost& host, TRunControl& control, TPerformerKind kind, const TPerformerSetup& setup,
            TThread* thread);
  ~TExecutor();
  TExecutor(const TExecutor&) = delete;
  TExecutor& operator=(const TExecutor&) = delete;

  // Runs the program to its end: returns at pcEnd, after the return of the
  // main program, on a stop and when the instruction budget is spent; raises
  // on a run-time error.
  void Run(TPseudoCode& code);

  // Stops a run after that many instructions, as Stop does; 0 for no limit.
  void SetInstructionBudget(uint64_t budget) { FBudget = budget; }
  bool BudgetSpent() const { return FBudgetSpent; }

  TGenericRobot& Performer() { return *FPerformer; }
  // The 0-based line of the last line marker met.
  int32_t Line() const { return FLine; }

  // Takes the current-line mark off the editor (main thread).
  void UnmarkLine();

 private:
  // What the line check tells the interpreter.
  enum class TLineAnswer { Go, Stop };

  TRunHost& FHost;
  TRunControl& FControl;
  TThread* FThread;
  std::unique_ptr<TGenericRobot> FPerformer;

  TPseudoCode* FCode = nullptr;
  int32_t FProc = 0;               // the procedure being executed; 0 is the main program
  TProcedure* FCurrent = nullptr;  // its current activation, the list's entry FProc
  TExprContext FContext;           // what compiled expressions read of it
  int32_t FLine = 0;               // line of the last line marker
  int32_t FMarkedLine = -1;
  int32_t FSavedStyle = 0;

  // State of Run.
  int32_t FLastLine = -1;
  int32_t FStepProc = -1;  // where a Step pauses; -1 no target
  int32_t FStepDepth = 0;
  // The breakpoint set the thread saw last and its lines moved onto
  // statements; the program's statement lines, found at the first need.
  const TBreakpoints* FBreakSource = nullptr;
  std::vector<int32_t> FBreakStops;
  std::vector<int32_t> FStatementLines;
  bool FStatementLinesKnown = false;
  std::array<TEvent, kRunEventCount> FEvents;
  uint64_t FBudget = 0;
  uint64_t FRemaining = 0;  // instructions left of a budget
  bool FBudgetSpent = false;
  uint32_t FCallsSinceYield = 0;
  // Records of recursive activations that have returned, by procedure, kept
  // for the next recursive call of that procedure so that a call reuses their
  // lists instead of allocating: the first spare of each procedure, each
  // spare holding the next one in its SavedActivation.
  std::vector<std::unique_ptr<TProcedure>> FSpareActivations;

  // The expression objects of the code with their compiled forms, by operand
  // word, and those of the argument expressions of every call, by call word;
  // made and compiled at the start of Run.
  std::vector<TCompiledExpr> FExprs;
  std::vector<std::vector<TCompiledExpr>> FArguments;
  // The decoded instructions by word position (Steps.h), made at the start
  // of Run after the tables above, and the texts their prints print.
  std::vector<TStep> FSteps;
  std::vector<std::string> FTexts;

  // Decoding (Decode.cpp). Decodes the code into FSteps and FTexts.
  void DecodeSteps();
  // Decodes the instruction at the position into its step; the positions
  // the run may go on at from there are added to pending.
  void DecodeAt(int32_t pos, std::vector<int32_t>& pending);
  // The word at the position; 0 past the end of the code, as it reads there.
  int32_t OperandWord(int32_t at) const;
  // Whether an operand word of the kind refers to something of the program.
  bool OperandFits(TOperandKind kind, int32_t word) const;
  // A fault step after the code's own steps, for a target outside the code.
  int32_t AddFault(int32_t word, TOperandKind kind);
  // Where a break (or a continue) whose next instruction is at from leaves
  // its loop; lastLine receives the last line marker it passes on the way.
  int32_t LoopExit(int32_t from, bool isContinue, int32_t& lastLine);
  // The fault step's run-time error.
  [[noreturn]] void Fault(const TStep& step);
  // The rarer steps, kept out of the loop so that the common ones keep its
  // registers: an element of a two-index array := value, printing a value,
  // and reading into a variable or an element.
  [[gnu::noinline]] void AssignElement2(const TStep& step);
  [[gnu::noinline]] void PrintValue(TCompiledExpr& value);
  [[gnu::noinline]] void InputInto(const TStep& step);
  // Counts an instruction against the budget: false when it is spent.
  bool BudgetLeft() {
    if (FRemaining-- != 0) return true;
    FBudgetSpent = true;
    return false;
  }
  // Offers the step's new lines to the debugging control (a line met again
  // at once is no new line); false when the run stops there.
  [[gnu::always_inline]] bool OfferLines(const TStep& step) {
    return OfferLine(step.Line) && (step.Line2 < 0 || OfferLine(step.Line2));
  }
  [[gnu::always_inline]] bool OfferLine(int32_t line) {
    FLine = line;
    if (line == FLastLine) return true;
    FLastLine = line;
    return LineCheck() == TLineAnswer::Go;
  }
  // A Test step: its temporary := its condition; whether that is false
  // (an int value of 0).
  [[gnu::always_inline]] inline bool ConditionFalse(const TStep& step);
  // The same for a TestSimple step.
  [[gnu::always_inline]] inline bool SimpleConditionFalse(const TStep& step);
  // pcSetResult: the running procedure's result := value, type included.
  void SetResultOf(TCompiledExpr& value);
  // pcReturn: the return, after which a Step that leaves the procedure
  // pauses in the caller; the position the caller goes on at.
  int32_t Return();

  // Operands and the current activation (inline helpers of the loop).
  TProcedure& CurrentProc() { return *FCurrent; }
  // Makes the activation the running one.
  void Enter(TProcedure* activation) {
    FCurrent = activation;
    FContext = {.Globals = FCode->Globals.Data(),
                .Locals = activation->Variables.Data(),
                .Temps = activation->Temporaries.Data(),
                .LocalCount = static_cast<uint32_t>(activation->Variables.Count()),
                .TempCount = static_cast<uint32_t>(activation->Temporaries.Count())};
  }
  // Locals and temporaries are checked against the running activation, so
  // that code the translator got wrong stops with a message instead of
  // reading outside the activation's lists.
  static TVar& VarAt(TVarList& list, int32_t index) {
    return static_cast<uint32_t>(index) < static_cast<uint32_t>(list.Count()) ? list[index]
                                                                              : list.Get(index);
  }
  TVar& Global(int32_t index) { return VarAt(FCode->Globals, index); }
  TVar& Local(int32_t index) { return VarAt(CurrentProc().Variables, index); }
  TVar& Temp(int32_t index) { return VarAt(CurrentProc().Temporaries, index); }

  // Calls and returns (Execute.cpp). A call makes the procedure's record its
  // new activation (a copy of it when the procedure is already running),
  // which returns to returnTo, and passes the arguments; a return goes back
  // to the caller, puts a replaced activation back with the result, and
  // raises EStopProgram when the main program returns; its result is the
  // position the caller goes on at.
  void CallProcedure(TDatum& call, std::vector<TCompiledExpr>& arguments, int32_t returnTo);
  // Evaluates the arguments of a call against the caller's activation and
  // stores them into the called activation's first variables (deep).
  void PassArguments(std::vector<TCompiledExpr>& arguments, TVarList& variables);
  // Arguments up to this many are passed from their compiled forms without
  // going through their expressions' results.
  static constexpr size_t kQuickArguments = 8;
  int32_t ReturnFromProcedure();
  // The Stop test before an instruction: consumes a Stop signal.
  bool StopSignalled() {
    return (FControl.PendingBits() & TRunControl::BitOf(reStop)) && StopEventTaken();
  }
  // Takes a Stop signal that the pending bit announced, if it is there.
  bool StopEventTaken();
  // The two quick copies of a scalar, each tested in one place; TValue is
  // a TDatum or a TScalar. A scalar of the variable's own type into a
  // variable without elements, as Store would put it; false (nothing stored)
  // for anything else.
  template <typename TValue>
  static bool StoreOwnScalar(TVar& var, const TValue& value) {
    if (var.Type != value.Type || !IsScalarType(value.Type) || var.HasStorage() || var.Size1 != 0)
      return false;
    var.Bits = value.Bits;
    return true;
  }
  // A scalar into a datum without elements or index expressions, type and
  // all, as Assign would copy it; false (nothing copied) for anything else.
  template <typename TValue>
  static bool AssignScalar(TDatum& to, const TValue& value) {
    if (!IsScalarType(value.Type) || to.HasStorage() || to.Size1 != 0 || to.Index1) return false;
    to.Type = value.Type;
    to.Bits = value.Bits;
    return true;
  }
  // Assignment of a value to a variable (Store).
  static void StoreValue(TVar& var, const TDatum& value, bool deep = false) {
    if (!StoreOwnScalar(var, value)) var.Store(value, deep);
  }
  // A deep copy (Assign).
  static void CopyValue(TDatum& to, const TDatum& from) {
    if (!AssignScalar(to, from)) to.Assign(from);
  }
  // Makes the record a copy of the activation for a recursive call
  // (TProcedure::Assign); a record that was an activation of the same
  // procedure keeps its lists and only takes the values a call can see.
  static inline void CopyActivation(TProcedure& to, const TProcedure& from);
  // CopyValue of every variable of a list from the first on into a list of
  // the same length.
  static inline void CopyValues(TVarList& to, const TVarList& from, int32_t first);

  // Expressions (Evaluate.cpp, Expressions.*).
  // Evaluates the expression: a scalar comes back in value; any other value
  // lands in the expression's result, and false.
  [[gnu::always_inline]] bool EvaluateScalar(TCompiledExpr& expr, TScalar& value) {
    const TNodeValue result = expr.Tree.Evaluate(FContext);
    value.Type = result.Type;
    value.Bits = result.Bits;
    if (IsScalarValue(result)) return true;
    KeepValue(expr.Expr->Result, result);
    return false;
  }
  // A value that is no scalar into an expression's result (CopyValue).
  [[gnu::noinline]] static void KeepValue(TDatum& result, const TNodeValue& value) {
    CopyValue(result, DatumOf(value));
  }
  // Evaluates the expression into its result.
  void Evaluate(TCompiledExpr& expr) {
    TScalar value;
    if (EvaluateScalar(expr, value)) SetResult(expr.Expr->Result, value);
  }
  // The variable at the index of the list := value (Store, not deep), for
  // pcSetGlobal, pcSetLocal and pcSetTemp. A scalar goes straight into a
  // scalar variable of its type (the expression's result, which nothing
  // reads after the store, is left as it was).
  void AssignTo(TVarList& list, int32_t index, TCompiledExpr& expr) {
    TScalar value;
    if (EvaluateScalar(expr, value)) {
      if (StoreOwnScalar(VarAt(list, index), value)) return;
      SetResult(expr.Expr->Result, value);
    }
    VarAt(list, index).Store(expr.Expr->Result, false);
  }
  // A simple expression's value computed in place: false when it needs more
  // than an int operation on two scalars (the caller then evaluates the
  // tree, which gives the value or the error the language defines).
  [[gnu::always_inline]] bool EvaluateSimple(const TSimpleExpr& expr, TScalar& value) const {
    if (!FetchSimple(expr.Left, FContext, value)) return false;
    if (expr.Operation == 0) return true;
    TScalar right;
    return FetchSimple(expr.Right, FContext, right) && value.Type == dkInt && right.Type == dkInt &&
           QuickIntOperation(expr.Operation, value, right.Int);
  }
  // The element of the array at the index of the list := value, for
  // pcSetGlobalItem and pcSetLocalItem. Index and value that the compiled
  // forms compute go straight into an int or real element (the expressions'
  // results, which nothing reads after the store, are left as they were).
  void AssignElement(TVarList& list, int32_t var, TCompiledExpr& index, TCompiledExpr& value);
  // Makes the tables of compiled expressions of the code.
  void PrepareExpressions();
  // The value of a compiled expression into its result, as CopyValue copies it.
  static void SetResult(TDatum& result, const TScalar& value) {
    if (AssignScalar(result, value)) return;
    TDatum scalar(value.Type);
    scalar.Bits = value.Bits;
    result.Assign(scalar);
  }
  // Stores a value into an element (SetItem), an int or real into a
  // one-index array of its kind without a call.
  static void SetElement(TVar& array, const TDatum& value, const TDatum& index1,
                         const TDatum* index2);
  // The quick part of SetElement for a one-index element: an int or real of
  // the array's element type at an int index in range; false (nothing
  // stored) otherwise.
  static bool StoreElementQuickly(TVar& array, uint8_t type, uint64_t bits, const TScalar& index);
  // A system procedure: the arguments into its argument variables, then a
  // built-in, the console, a canvas command or the performer (Evaluate.cpp).
  void CallSystem(TDatum& call, std::vector<TCompiledExpr>& arguments);

  // Input and output (ProgramIO.cpp): text appended to the console's last
  // line, and the end of an output line (a new last line).
  void PrintText(const std::string& text);
  void EndOutputLine();
  // Reads into the variable, or into its element when index1 is given (the
  // index expressions are evaluated).
  void Input(TVar& target, TStackDatum* index1, TStackDatum* index2);
  // Reads a value of the target's element kind into value (a scalar); a
  // whole string is read into the target itself. False when nothing is left
  // to store.
  bool ReadValue(TVar& target, bool whole, TDatum& value);

  // Debugging control (DebugControl.cpp). A new line passes at once while
  // Run is signalled and no step target is set.
  TLineAnswer LineCheck() {
    if (FStepProc < 0 && (FControl.PendingBits() & TRunControl::BitOf(reRun)) &&
        !FControl.Breakpoints())
      return TLineAnswer::Go;
    return CheckLine();
  }
  // Whether the line about to run is a breakpoint's stop.
  bool AtBreakpoint();
  // The run speed's pause after a command of the Drawer or the Turtle; false
  // when a stop ended it.
  bool CommandPause();
  // Waits for a pause of the run speed (nothing for 0 ms); false when a stop
  // ended it.
  bool SpeedPause(int milliseconds);
  // The rest of the line check: the Run to cursor target, the pause with its
  // mark and the commands that end it.
  TLineAnswer CheckLine();
  // Gives the line about to be executed the current-line style (main thread).
  void MarkLine();
  // The variables window and the value hint of a pause.
  void ShowVariables();
  void ShowValueHint();

  // Runs fn on the main thread and waits for it.
  void Sync(const std::function<void()>& fn);
};

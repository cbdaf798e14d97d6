// Expressions and calls of system procedures.
#include "execution/BuiltIns.h"
#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Execute.h"
#include "execution/Operators.h"
#include "translator/Errors.h"

// Fills FExprs and FArguments so that index i stands for expression i and call i of the code, as
// DecodeAt uses the operands. It has to run before DecodeSteps, whose steps keep pointers to these
// elements: resizing the vectors later would leave them dangling.
void TExecutor::PrepareExpressions() {
  const int32_t globals = FCode->Globals.Count();
  FExprs.clear();
  FExprs.resize(FCode->ExprCount());
  for (int32_t i = 0; i < FCode->ExprCount(); ++i) {
    FExprs[i].Expr = &FCode->Expr(i);
    FExprs[i].Tree.Compile(FCode->Expr(i), globals);
  }
  FArguments.clear();
  FArguments.resize(FCode->CallCount());
  for (int32_t i = 0; i < FCode->CallCount(); ++i) {
    TDatum& call = FCode->Call(i);
    // A call without a list keeps an empty entry, so the indexes after it still match.
    if (!call.List) continue;
    for (TDatum& argument : call.List->Items) {
      TCompiledExpr& compiled = FArguments[i].emplace_back();
      compiled.Expr = argument.List.get();
      compiled.Tree.Compile(*compiled.Expr, globals);
    }
  }
}

void TExecutor::CallSystem(TDatum& call, std::vector<TCompiledExpr>& arguments) {
  TProcedure& procedure = FCode->SystemProcedures[call.Int];
  if (call.List) {
    if (call.List->Count() != procedure.ArgCount) RuntimeError(Msg(emArgumentCount));
    for (size_t i = 0; i < arguments.size(); ++i) {
      TCompiledExpr& compiled = arguments[i];
      Evaluate(compiled);
      const TStackDatum& argument = *compiled.Expr;
      TVar& slot = procedure.Variables.Get(static_cast<int32_t>(i));
      // The slot and the result belong to the procedure and are shared by its calls, so abs sets
      // their type anew each time, before the value is stored: abs(-2.5) makes both dkReal, a
      // following abs(-3) makes both dkInt.
      if (procedure.Code == bfAbs && i == 0) {
        const uint8_t kind = argument.Result.Type == dkReal ? dkReal : dkInt;
        slot.Type = kind;
        procedure.Result.Type = kind;
      }
      StoreValue(slot, argument.Result, true);
    }
  }
  const int32_t code = procedure.Code;
  if (IsBuiltIn(code)) {
    CallBuiltIn(procedure);
  } else if (code == ccClrScr) {
    Sync([&] { FHost.ClearConsole(); });
    if (FCode->Performer() != pkRobot) ClearPerformerField(*FPerformer);
    FPerformer->RequestRepaint();
  } else {
    // Execute gets only the commands that RunCanvasCommand answers with false.
    if (!RunCanvasCommand(*FPerformer, procedure)) FPerformer->Execute(procedure);
    // A drawing is made at the run speed's pace; the Robot keeps its own
    // pauses inside its commands.
    if (FCode->Performer() != pkRobot) CommandPause();
  }
}

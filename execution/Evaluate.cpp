// Expressions and calls of system procedures.
#include "execution/BuiltIns.h"
#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Execute.h"
#include "execution/Operators.h"
#include "translator/Errors.h"

TDatum& TExecutor::Push() {
  if (FTop == FStack.size()) FStack.emplace_back();
  return FStack[FTop++];
}

// Pops the top value, letting go of any elements it shares.
void TExecutor::Pop() {
  TDatum& top = FStack[--FTop];
  if (top.HasStorage()) top = TDatum();
}

TVar& TExecutor::VariableOf(const TDatum& reference) {
  switch (reference.Type) {
    case dkGlobalRef:
    case dkGlobalArrayRef:
      return Global(reference.Int);
    case dkTempRef:
      return Temp(reference.Int);
    default:
      return Local(reference.Int);
  }
}

void TExecutor::PushResolved(const TDatum& item) {
  switch (item.Type) {
    case dkGlobalRef:
    case dkLocalRef:
    case dkTempRef:
      Push().Assign(VariableOf(item));
      return;
    case dkGlobalArrayRef:
    case dkLocalArrayRef: {
      const TVar& array = VariableOf(item);
      if (!item.Index1) {
        Push().Assign(array);
        return;
      }
      Evaluate(*item.Index1);
      const TDatum& index1 = item.Index1->Result;
      const TDatum* index2 = nullptr;
      if (item.Index2) {
        Evaluate(*item.Index2);
        index2 = &item.Index2->Result;
      }
      if (index1.Type != dkInt || (index2 && index2->Type != dkInt))
        throw EExecuteException(Msg(emIndexNotInteger));
      Push().LoadItem(array, index1.Int, index2 != nullptr, index2 ? index2->Int : 0);
      return;
    }
    default:
      Push().Assign(item);
      return;
  }
}

void TExecutor::Evaluate(TStackDatum& expr) {
  const size_t base = FTop;
  const std::vector<TDatum>& items = expr.Items;
  for (size_t i = items.size(); i-- > 0;) {
    const TDatum& item = items[i];
    if (item.Type != dkOperator) {
      PushResolved(item);
      continue;
    }
    if (FTop == base) RuntimeError(Msg(emBadExpression));
    if (item.Operation == opNot) {
      ApplyNot(FStack[FTop - 1]);
      continue;
    }
    if (FTop - base < 2) RuntimeError(Msg(emBadExpression));
    ApplyOperator(item.Operation, FStack[FTop - 2], FStack[FTop - 1]);
    Pop();
  }
  if (FTop - base != 1) RuntimeError(Msg(emBadArithmetic));
  expr.Result.Assign(FStack[base]);
  Pop();
}

void TExecutor::CallSystem(TDatum& call) {
  TProcedure& procedure = FCode->SystemProcedures.Get(call.Int);
  if (call.List) {
    TStackDatum& arguments = *call.List;
    if (arguments.Count() != procedure.ArgCount) RuntimeError(Msg(emArgumentCount));
    for (int32_t i = 0; i < arguments.Count(); ++i) {
      TStackDatum& argument = *arguments.Items[i].List;
      Evaluate(argument);
      TVar& slot = procedure.Variables.Get(i);
      if (procedure.Code == bfAbs && i == 0) {
        const uint8_t kind = argument.Result.Type == dkReal ? dkReal : dkInt;
        slot.Type = kind;
        procedure.Result.Type = kind;
      }
      slot.Store(argument.Result, true);
    }
  }
  const int32_t code = procedure.Code;
  if (IsBuiltIn(code)) {
    CallBuiltIn(procedure);
  } else if (code == kClrScrCode) {
    Sync([&] { FHost.ClearConsole(); });
    if (FCode->Performer() != pkRobot) ClearPerformerField(*FPerformer);
    FPerformer->RequestRepaint();
  } else if (!RunCanvasCommand(*FPerformer, procedure)) {
    FPerformer->Execute(procedure);
  }
}

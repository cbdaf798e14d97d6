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

void TExecutor::PushValue(const TDatum& value) {
  TDatum& slot = Push();
  if (IsScalarType(value.Type)) {
    slot.Type = value.Type;
    slot.Bits = value.Bits;
  } else {
    slot.Assign(value);
  }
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

bool TExecutor::PushElementQuickly(const TVar& array, const TDatum& index) {
  if (index.Type != dkInt || index.Int < 0 || array.Size2 != 0) return false;
  const auto i = static_cast<size_t>(index.Int);
  if (array.Type == dkIntArray) {
    const std::span<const int32_t> ints = array.Ints();
    if (i >= ints.size() || index.Int >= array.Size1) return false;
    TDatum& slot = Push();
    slot.Type = dkInt;
    SetIntSlot(slot, ints[i]);
    return true;
  }
  if (array.Type == dkRealArray) {
    const std::span<const double> reals = array.Reals();
    if (i >= reals.size() || index.Int >= array.Size1) return false;
    TDatum& slot = Push();
    slot.Type = dkReal;
    slot.Real = reals[i];
    return true;
  }
  return false;
}

void TExecutor::PushResolved(const TDatum& item) {
  const TVar& array = VariableOf(item);
  if (!item.Index1) {
    PushValue(array);
    return;
  }
  Evaluate(*item.Index1);
  const TDatum& index1 = item.Index1->Result;
  if (!item.Index2 && PushElementQuickly(array, index1)) return;
  const TDatum* index2 = nullptr;
  if (item.Index2) {
    Evaluate(*item.Index2);
    index2 = &item.Index2->Result;
  }
  if (index1.Type != dkInt || (index2 && index2->Type != dkInt))
    throw EExecuteException(Msg(emIndexNotInteger));
  Push().LoadItem(array, index1.Int, index2 != nullptr, index2 ? index2->Int : 0);
}

void TExecutor::Evaluate(TStackDatum& expr) {
  // The top is kept in a local while the common items are handled here; an
  // array element may evaluate its index expressions on the same stack, so
  // FTop is brought up to date around it.
  const size_t base = FTop;
  size_t top = base;
  const std::vector<TDatum>& items = expr.Items;
  for (size_t i = items.size(); i-- > 0;) {
    const TDatum& item = items[i];
    const TDatum* value = &item;
    const uint8_t type = item.Type;
    if (type == dkOperator) {
      if (top == base) RuntimeError(Msg(emBadExpression));
      if (item.Operation == opNot) {
        ApplyNot(FStack[top - 1]);
        continue;
      }
      if (top - base < 2) RuntimeError(Msg(emBadExpression));
      TDatum& left = FStack[top - 2];
      TDatum& right = FStack[top - 1];
      if (left.Type != dkInt || right.Type != dkInt ||
          !QuickIntOperation(item.Operation, left, right.Int))
        ApplyOperator(item.Operation, left, right);
      FTop = top;
      Pop();
      --top;
      continue;
    }
    if (type == dkLocalRef) {
      value = &Local(item.Int);
    } else if (type == dkGlobalRef) {
      value = &Global(item.Int);
    } else if (type == dkTempRef) {
      value = &Temp(item.Int);
    } else if (type == dkGlobalArrayRef || type == dkLocalArrayRef) {
      FTop = top;
      PushResolved(item);
      top = FTop;
      continue;
    }
    if (top == FStack.size()) FStack.emplace_back();
    TDatum& slot = FStack[top++];
    if (IsScalarType(value->Type)) {
      slot.Type = value->Type;
      slot.Bits = value->Bits;
    } else {
      slot.Assign(*value);
    }
  }
  FTop = top;
  if (top - base != 1) RuntimeError(Msg(emBadArithmetic));
  CopyValue(expr.Result, FStack[base]);
  Pop();
}

void TExecutor::PrepareExpressions() {
  FExprs.clear();
  FExprs.resize(FCode->ExprCount());
  for (int32_t i = 0; i < FCode->ExprCount(); ++i) {
    FExprs[i].Expr = &FCode->Expr(i);
    FExprs[i].State = TCompiledExpr::csUnknown;
  }
  FArguments.clear();
  FArguments.resize(FCode->CallCount());
  for (int32_t i = 0; i < FCode->CallCount(); ++i) {
    TDatum& call = FCode->Call(i);
    if (!call.List) continue;
    for (TDatum& argument : call.List->Items) {
      TCompiledExpr& compiled = FArguments[i].emplace_back();
      compiled.Expr = argument.List.get();
      compiled.State = TCompiledExpr::csUnknown;
    }
  }
}

void TExecutor::Compile(TCompiledExpr& expr) {
  expr.State = expr.Fast.Compile(*expr.Expr, FCode->Globals.Count()) ? TCompiledExpr::csFast
                                                                     : TCompiledExpr::csGeneric;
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
  } else if (code == kClrScrCode) {
    Sync([&] { FHost.ClearConsole(); });
    if (FCode->Performer() != pkRobot) ClearPerformerField(*FPerformer);
    FPerformer->RequestRepaint();
  } else {
    if (!RunCanvasCommand(*FPerformer, procedure)) FPerformer->Execute(procedure);
    // A drawing is made at the run speed's pace; the Robot keeps its own
    // pauses inside its commands.
    if (FCode->Performer() != pkRobot) CommandPause();
  }
}

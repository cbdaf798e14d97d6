#include "execution/FastExpr.h"

#include <cmath>

#include "execution/Operators.h"

namespace {

// The operations of a compiled expression. The loads push a value; an element
// operation replaces the index (or the two indexes) on top by the element; a
// binary operation combines the value below the top with its right operand:
// the value on top (popped) or the operand it names (a constant or a
// variable). The binary operations come in groups of five, one per place of
// the right operand in the order of TSource: a group for each of the
// operators "+" to ">=" (codes 17 to 29), whose int case is computed inline,
// and ocBinary for the other operators.
enum TOpCode : uint8_t {
  ocConst,
  ocGlobal,
  ocLocal,
  ocTemp,
  ocGlobalItem,
  ocLocalItem,
  ocGlobalItem2,
  ocLocalItem2,
  ocNot,
  ocBinary,
  ocFirstOperator = ocBinary + 5,
};

// Where the right operand of a binary operation is.
enum TSource : uint8_t { srStack, srConst, srGlobal, srLocal, srTemp };

// The operators with an operation group of their own.
constexpr uint8_t kFirstOperator = opPlus;
constexpr uint8_t kLastOperator = opGreaterEqual;

// The code of the binary operation of the operator with its right operand at
// the source.
constexpr uint8_t BinaryCode(uint8_t operation, uint8_t source) {
  if (operation < kFirstOperator || operation > kLastOperator) return ocBinary + source;
  return ocFirstOperator + (operation - kFirstOperator) * 5 + source;
}

// Copies a scalar variable onto the stack; false for anything else.
inline bool Load(const TVar& var, TScalar& slot) {
  if (!IsScalarType(var.Type)) return false;
  slot.Type = var.Type;
  slot.Bits = var.Bits;
  return true;
}

// The element at a position of the array's element block into the slot;
// false when the array has no such element.
inline bool ReadElement(const TVar& array, int32_t position, TScalar& slot) {
  const auto i = static_cast<size_t>(position);
  switch (array.Type) {
    case dkIntArray: {
      const std::span<const int32_t> ints = array.Ints();
      if (i >= ints.size()) return false;
      slot.Type = dkInt;
      SetIntSlot(slot, ints[i]);
      return true;
    }
    case dkRealArray: {
      const std::span<const double> reals = array.Reals();
      if (i >= reals.size()) return false;
      slot.Type = dkReal;
      slot.Real = reals[i];
      return true;
    }
    case dkCharArray:
    case dkLogicalArray: {
      const std::span<const uint8_t> bytes = array.Bytes();
      if (i >= bytes.size()) return false;
      slot.Type = array.Type - kArrayOffset;
      slot.Bits = bytes[i];
      return true;
    }
    default:
      return false;
  }
}

// The element (index) of a one-index array, replacing the index in the slot.
inline bool LoadElement(const TVar& array, TScalar& slot) {
  if (slot.Type != dkInt || array.Size2 != 0 || slot.Int < 0 || slot.Int >= array.Size1)
    return false;
  return ReadElement(array, slot.Int, slot);
}

// The element (first, second) of a two-index array, replacing the first index.
inline bool LoadElement2(const TVar& array, TScalar& first, const TScalar& second) {
  if (first.Type != dkInt || second.Type != dkInt || array.Size2 <= 0) return false;
  if (first.Int < 0 || first.Int >= array.Size1 || second.Int < 0 || second.Int >= array.Size2)
    return false;
  return ReadElement(array, first.Int * array.Size2 + second.Int, first);
}

// The truth of a scalar: not zero.
inline bool IsTrue(const TScalar& value) {
  switch (value.Type) {
    case dkLogical:
      return value.Logical != 0;
    case dkChar:
      return value.Char != 0;
    case dkInt:
      return value.Int != 0;
    default:
      return value.Real != 0.0;
  }
}

inline void SetLogical(TScalar& value, bool flag) {
  value.Type = dkLogical;
  value.Bits = flag ? 1 : 0;
}

// The real value of a scalar, as ToReal converts it.
inline double RealOf(const TScalar& value) {
  switch (value.Type) {
    case dkLogical:
      return value.Logical;
    case dkChar:
      return value.Char;
    case dkInt:
      return value.Int;
    default:
      return value.Real;
  }
}

// An operator on two scalars of which one is real, when the result is an
// ordinary real or a comparison; false for anything else (a division by
// zero, an overflow, another operator).
bool QuickRealOperation(uint8_t operation, TScalar& left, const TScalar& right) {
  const double a = RealOf(left);
  const double b = RealOf(right);
  double result;
  switch (operation) {
    case opPlus:
      result = a + b;
      break;
    case opMinus:
      result = a - b;
      break;
    case opMultiply:
      result = a * b;
      break;
    case opDivide:
      if (b == 0.0) return false;
      result = a / b;
      break;
    case opEqual:
      SetLogical(left, a == b);
      return true;
    case opNotEqual:
      SetLogical(left, a != b);
      return true;
    case opLess:
      SetLogical(left, a < b);
      return true;
    case opLessEqual:
      SetLogical(left, a <= b);
      return true;
    case opGreater:
      SetLogical(left, a > b);
      return true;
    case opGreaterEqual:
      SetLogical(left, a >= b);
      return true;
    default:
      return false;
  }
  if (!std::isfinite(result)) return false;
  left.Type = dkReal;
  left.Real = result;
  return true;
}

// Any operator on two scalars: the real fast path, the logical operators, and
// ApplyOperator for the rest, so that the value and the errors are its own.
void ApplyGenerally(uint8_t operation, TScalar& left, const TScalar& right) {
  if ((left.Type == dkReal || right.Type == dkReal) && QuickRealOperation(operation, left, right))
    return;
  if (operation == opAnd || operation == opOr) {
    const bool a = IsTrue(left);
    const bool b = IsTrue(right);
    SetLogical(left, operation == opAnd ? a && b : a || b);
    return;
  }
  TDatum a(left.Type);
  a.Bits = left.Bits;
  TDatum b(right.Type);
  b.Bits = right.Bits;
  ApplyOperator(operation, a, b);
  left.Type = a.Type;
  left.Bits = a.Bits;
}

// The variables a compiled expression reads.
struct TFrame {
  const TVarList& Globals;
  const TVarList& Locals;
  const TVarList& Temps;
};

// A binary operation: Operation is its operator, or 0 for the operator the
// operation carries; Source is where its right operand is. The result
// replaces the value below the top (or the top, for an operand not on the
// stack); false when a variable read is not a scalar.
template <uint8_t Operation, uint8_t Source>
[[gnu::always_inline]] inline bool Binary(const TFastExprOp& op, const TFrame& frame,
                                          TScalar* stack, int32_t& top) {
  TScalar operand;
  const TScalar* right = &operand;
  if constexpr (Source == srStack) {
    right = &stack[top--];
  } else if constexpr (Source == srConst) {
    operand.Type = op.Type;
    operand.Bits = op.Value;
  } else {
    const TVarList& list = Source == srGlobal  ? frame.Globals
                           : Source == srLocal ? frame.Locals
                                               : frame.Temps;
    if (!Load(list[op.Index], operand)) return false;
  }
  TScalar& left = stack[top];
  const uint8_t operation = Operation != 0 ? Operation : op.Operation;
  if (left.Type == dkInt && right->Type == dkInt && QuickIntOperation(operation, left, right->Int))
    return true;
  ApplyGenerally(operation, left, *right);
  return true;
}

// The five operations of one binary operator (0: of ocBinary).
#define ROBOT_BINARY_CASE(operation, source)                             \
  case BinaryCode(operation, source):                                    \
    if (!Binary<operation, source>(op, frame, stack, top)) return false; \
    break;
#define ROBOT_BINARY_CASES(operation)    \
  ROBOT_BINARY_CASE(operation, srStack)  \
  ROBOT_BINARY_CASE(operation, srConst)  \
  ROBOT_BINARY_CASE(operation, srGlobal) \
  ROBOT_BINARY_CASE(operation, srLocal)  \
  ROBOT_BINARY_CASE(operation, srTemp)

}  // namespace

bool TFastExpr::Compile(const TStackDatum& expr, int32_t globalCount) {
  FOps.clear();
  FLocalsNeeded = 0;
  FTempsNeeded = 0;
  int32_t depth = 0;
  if (CompileItems(expr, globalCount, depth) && depth == 1) return true;
  FOps.clear();
  return false;
}

bool TFastExpr::CompileItems(const TStackDatum& expr, int32_t globalCount, int32_t& depth) {
  const std::vector<TDatum>& items = expr.Items;
  for (size_t i = items.size(); i-- > 0;) {
    const TDatum& item = items[i];
    switch (item.Type) {
      case dkOperator:
        if (item.Operation == opNot) {
          if (depth < 1) return false;
          FOps.push_back({ocNot, 0, 0, 0, 0});
        } else {
          if (depth < 2) return false;
          AddBinary(item.Operation);
          --depth;
        }
        continue;
      case dkGlobalRef:
        if (item.Int < 0 || item.Int >= globalCount) return false;
        AddLoad(ocGlobal, item.Int, 0, 0);
        break;
      case dkLocalRef:
        if (item.Int < 0) return false;
        AddLoad(ocLocal, item.Int, 0, 0);
        break;
      case dkTempRef:
        if (item.Int < 0) return false;
        AddLoad(ocTemp, item.Int, 0, 0);
        break;
      case dkGlobalArrayRef:
      case dkLocalArrayRef: {
        const bool global = item.Type == dkGlobalArrayRef;
        if (!item.Index1 || item.Int < 0 || (global && item.Int >= globalCount)) return false;
        const int32_t before = depth;
        if (!CompileItems(*item.Index1, globalCount, depth) || depth != before + 1) return false;
        if (item.Index2) {
          if (!CompileItems(*item.Index2, globalCount, depth) || depth != before + 2) return false;
          FOps.push_back({global ? ocGlobalItem2 : ocLocalItem2, 0, 0, item.Int, 0});
          --depth;
        } else {
          FOps.push_back({global ? ocGlobalItem : ocLocalItem, 0, 0, item.Int, 0});
        }
        if (!global && item.Int >= FLocalsNeeded) FLocalsNeeded = item.Int + 1;
        continue;
      }
      default:
        if (!IsScalarType(item.Type)) return false;
        AddLoad(ocConst, 0, item.Type, item.Bits);
        break;
    }
    if (++depth > kMaxDepth) return false;
  }
  return true;
}

void TFastExpr::AddLoad(uint8_t code, int32_t index, uint8_t type, uint64_t value) {
  if (code == ocLocal && index >= FLocalsNeeded) FLocalsNeeded = index + 1;
  if (code == ocTemp && index >= FTempsNeeded) FTempsNeeded = index + 1;
  FOps.push_back({code, 0, type, index, value});
}

void TFastExpr::AddBinary(uint8_t operation) {
  TFastExprOp& last = FOps.back();
  static_assert(ocConst + 1 == srConst && ocTemp + 1 == srTemp);
  if (last.Code <= ocTemp) {
    last.Code = BinaryCode(operation, last.Code + 1);
    last.Operation = operation;
    return;
  }
  FOps.push_back({BinaryCode(operation, srStack), operation, 0, 0, 0});
}

bool TFastExpr::Evaluate(const TVarList& globals, const TProcedure& current,
                         TScalar& result) const {
  const TVarList& locals = current.Variables;
  const TVarList& temps = current.Temporaries;
  if (FLocalsNeeded > locals.Count() || FTempsNeeded > temps.Count()) return false;
  const TFrame frame{globals, locals, temps};
  TScalar stack[kMaxDepth];
  int32_t top = -1;
  for (const TFastExprOp& op : FOps) {
    switch (op.Code) {
      case ocConst:
        ++top;
        stack[top].Type = op.Type;
        stack[top].Bits = op.Value;
        break;
      case ocGlobal:
        if (!Load(globals[op.Index], stack[++top])) return false;
        break;
      case ocLocal:
        if (!Load(locals[op.Index], stack[++top])) return false;
        break;
      case ocTemp:
        if (!Load(temps[op.Index], stack[++top])) return false;
        break;
      case ocGlobalItem:
        if (!LoadElement(globals[op.Index], stack[top])) return false;
        break;
      case ocLocalItem:
        if (!LoadElement(locals[op.Index], stack[top])) return false;
        break;
      case ocGlobalItem2:
        --top;
        if (!LoadElement2(globals[op.Index], stack[top], stack[top + 1])) return false;
        break;
      case ocLocalItem2:
        --top;
        if (!LoadElement2(locals[op.Index], stack[top], stack[top + 1])) return false;
        break;
      case ocNot:
        SetLogical(stack[top], !IsTrue(stack[top]));
        break;
        ROBOT_BINARY_CASES(0)
        ROBOT_BINARY_CASES(opPlus)
        ROBOT_BINARY_CASES(opMinus)
        ROBOT_BINARY_CASES(opMultiply)
        ROBOT_BINARY_CASES(opDivide)
        ROBOT_BINARY_CASES(opRemainder)
        ROBOT_BINARY_CASES(opPower)
        ROBOT_BINARY_CASES(opAssign)
        ROBOT_BINARY_CASES(opEqual)
        ROBOT_BINARY_CASES(opNotEqual)
        ROBOT_BINARY_CASES(opLess)
        ROBOT_BINARY_CASES(opLessEqual)
        ROBOT_BINARY_CASES(opGreater)
        ROBOT_BINARY_CASES(opGreaterEqual)
    }
  }
  // Field by field: a copy of the whole record would read back the two
  // separate writes of the slot in one piece, which stalls the processor.
  result.Type = stack[0].Type;
  result.Bits = stack[0].Bits;
  return true;
}

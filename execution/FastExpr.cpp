#include "execution/FastExpr.h"

#include <cmath>

#include "execution/Operators.h"

namespace {

// The operations of a compiled expression. The loads push a value; an element
// operation replaces the index (or the two indexes) on top by the element, or
// pushes the element at an index that it loads itself; a binary operation
// combines its left operand with its right one. The left operand is the value
// below the top, or, when both operands are loads, one the operation loads
// itself; the right one is then the value on top (popped) or an operand the
// operation names (a constant or a variable). Each operator "+" to ">="
// (codes 17 to 29), whose int case is computed inline, has a group of
// kOperandForms operations, one per place of its operands (BinaryCode), and
// ocBinary's group serves the other operators.
enum TOpCode : uint16_t {
  ocConst,
  ocGlobal,
  ocLocal,
  ocTemp,
  ocGlobalItem,
  ocLocalItem,
  ocGlobalItem2,
  ocLocalItem2,
  ocNot,
  ocGlobalItemAt,  // + the source of the index (srConst to srTemp)
  ocLocalItemAt = ocGlobalItemAt + 5,
  ocBinary = ocLocalItemAt + 5,
};

// Where an operand is.
enum TSource : uint8_t { srStack, srConst, srGlobal, srLocal, srTemp };

// The operators with an operation group of their own.
constexpr uint8_t kFirstOperator = opPlus;
constexpr uint8_t kLastOperator = opGreaterEqual;

// The places of the two operands: the left one on the stack and the right
// one at any source, or both loaded by the operation.
constexpr uint16_t kOperandForms = 5 + 4 * 4;

// The code of the binary operation of the operator with its operands at the
// sources (left at srStack, or both at sources other than srStack).
constexpr uint16_t BinaryCode(uint8_t operation, uint8_t left, uint8_t right) {
  const uint16_t group =
      operation < kFirstOperator || operation > kLastOperator ? 0 : operation - kFirstOperator + 1;
  const uint16_t form = left == srStack ? right : 5 + (left - 1) * 4 + (right - 1);
  return ocBinary + group * kOperandForms + form;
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

// An operand at a source other than the stack into the slot: the constant
// (type, value) or the variable at the index; false when the variable is not
// a scalar.
template <uint8_t Source>
[[gnu::always_inline]] inline bool Fetch(const TFrame& frame, int32_t index, uint8_t type,
                                         uint64_t value, TScalar& slot) {
  if constexpr (Source == srConst) {
    slot.Type = type;
    slot.Bits = value;
    return true;
  } else {
    const TVarList& list = Source == srGlobal  ? frame.Globals
                           : Source == srLocal ? frame.Locals
                                               : frame.Temps;
    return Load(list[index], slot);
  }
}

// A binary operation: Operation is its operator, or 0 for the operator the
// operation carries; Left and Right are where its operands are. The result
// replaces the left operand on the stack, or is pushed when the operation
// loads both; false when a variable read is not a scalar.
template <uint8_t Operation, uint8_t Left, uint8_t Right>
[[gnu::always_inline]] inline bool Binary(const TFastExprOp& op, const TFrame& frame,
                                          TScalar* stack, int32_t& top) {
  TScalar operand;
  const TScalar* right = &operand;
  if constexpr (Left == srStack) {
    if constexpr (Right == srStack)
      right = &stack[top--];
    else if (!Fetch<Right>(frame, op.Index, op.Type, op.Value, operand))
      return false;
  } else {
    if (!Fetch<Right>(frame, op.RightIndex, op.RightType, op.RightValue, operand)) return false;
    if (!Fetch<Left>(frame, op.Index, op.Type, op.Value, stack[top + 1])) return false;
    ++top;
  }
  TScalar& left = stack[top];
  const uint8_t operation = Operation != 0 ? Operation : op.Operation;
  if (left.Type == dkInt && right->Type == dkInt && QuickIntOperation(operation, left, right->Int))
    return true;
  ApplyGenerally(operation, left, *right);
  return true;
}

// An element of a one-index array whose index the operation loads: pushes it.
template <uint8_t Source>
[[gnu::always_inline]] inline bool ElementAt(const TFastExprOp& op, const TFrame& frame,
                                             const TVarList& arrays, TScalar* stack, int32_t& top) {
  TScalar& slot = stack[top + 1];
  if (!Fetch<Source>(frame, op.RightIndex, op.RightType, op.RightValue, slot) ||
      !LoadElement(arrays[op.Index], slot))
    return false;
  ++top;
  return true;
}

// The operations of one binary operator (0: of ocBinary), in the order of
// BinaryCode.
#define ROBOT_BINARY_CASE(operation, left, right)                             \
  case BinaryCode(operation, left, right):                                    \
    if (!Binary<operation, left, right>(op, frame, stack, top)) return false; \
    break;
#define ROBOT_LOADED_LEFT_CASES(operation, left) \
  ROBOT_BINARY_CASE(operation, left, srConst)    \
  ROBOT_BINARY_CASE(operation, left, srGlobal)   \
  ROBOT_BINARY_CASE(operation, left, srLocal)    \
  ROBOT_BINARY_CASE(operation, left, srTemp)
#define ROBOT_LOADED_CASES(operation)          \
  ROBOT_LOADED_LEFT_CASES(operation, srConst)  \
  ROBOT_LOADED_LEFT_CASES(operation, srGlobal) \
  ROBOT_LOADED_LEFT_CASES(operation, srLocal)  \
  ROBOT_LOADED_LEFT_CASES(operation, srTemp)
#define ROBOT_BINARY_CASES(operation)             \
  ROBOT_BINARY_CASE(operation, srStack, srStack)  \
  ROBOT_BINARY_CASE(operation, srStack, srConst)  \
  ROBOT_BINARY_CASE(operation, srStack, srGlobal) \
  ROBOT_BINARY_CASE(operation, srStack, srLocal)  \
  ROBOT_BINARY_CASE(operation, srStack, srTemp)   \
  ROBOT_LOADED_LEFT_CASES(operation, srConst)     \
  ROBOT_LOADED_LEFT_CASES(operation, srGlobal)    \
  ROBOT_LOADED_LEFT_CASES(operation, srLocal)     \
  ROBOT_LOADED_LEFT_CASES(operation, srTemp)
#define ROBOT_ELEMENT_CASES(code, arrays)                                  \
  case code + int{srConst}:                                                \
    if (!ElementAt<srConst>(op, frame, arrays, stack, top)) return false;  \
    break;                                                                 \
  case code + int{srGlobal}:                                               \
    if (!ElementAt<srGlobal>(op, frame, arrays, stack, top)) return false; \
    break;                                                                 \
  case code + int{srLocal}:                                                \
    if (!ElementAt<srLocal>(op, frame, arrays, stack, top)) return false;  \
    break;                                                                 \
  case code + int{srTemp}:                                                 \
    if (!ElementAt<srTemp>(op, frame, arrays, stack, top)) return false;   \
    break;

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
          FOps.push_back({.Code = ocNot});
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
          FOps.push_back({.Code = global ? ocGlobalItem2 : ocLocalItem2, .Index = item.Int});
          --depth;
        } else {
          AddElement(global, item.Int);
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

void TFastExpr::AddLoad(uint16_t code, int32_t index, uint8_t type, uint64_t value) {
  if (code == ocLocal && index >= FLocalsNeeded) FLocalsNeeded = index + 1;
  if (code == ocTemp && index >= FTempsNeeded) FTempsNeeded = index + 1;
  FOps.push_back({.Code = code, .Type = type, .Index = index, .Value = value});
}

// The source of the operand a load operation pushes.
static_assert(ocConst + 1 == srConst && ocTemp + 1 == srTemp);
constexpr uint8_t SourceOfLoad(uint16_t code) {
  return static_cast<uint8_t>(code + 1);
}
constexpr bool IsLoad(uint16_t code) {
  return code <= ocTemp;
}

void TFastExpr::AddBinary(uint8_t operation) {
  const size_t count = FOps.size();
  TFastExprOp& last = FOps.back();
  if (!IsLoad(last.Code)) {
    FOps.push_back({.Code = BinaryCode(operation, srStack, srStack), .Operation = operation});
    return;
  }
  const uint8_t right = SourceOfLoad(last.Code);
  // A load just before the right operand's load is the whole left operand:
  // an operand made of more than one operation ends with one that is no load.
  if (count >= 2 && IsLoad(FOps[count - 2].Code)) {
    TFastExprOp& first = FOps[count - 2];
    first.Code = BinaryCode(operation, SourceOfLoad(first.Code), right);
    first.Operation = operation;
    first.RightType = last.Type;
    first.RightIndex = last.Index;
    first.RightValue = last.Value;
    FOps.pop_back();
    return;
  }
  last.Code = BinaryCode(operation, srStack, right);
  last.Operation = operation;
}

void TFastExpr::AddElement(bool global, int32_t array) {
  TFastExprOp& last = FOps.back();
  if (IsLoad(last.Code)) {
    last.Code = (global ? ocGlobalItemAt : ocLocalItemAt) + SourceOfLoad(last.Code);
    last.RightType = last.Type;
    last.RightIndex = last.Index;
    last.RightValue = last.Value;
    last.Index = array;
    return;
  }
  FOps.push_back({.Code = global ? ocGlobalItem : ocLocalItem, .Index = array});
}

bool TFastExpr::EvaluateOne(const TVarList& globals, const TProcedure& current,
                            TScalar& result) const {
  const TVarList& locals = current.Variables;
  const TVarList& temps = current.Temporaries;
  if (FLocalsNeeded > locals.Count() || FTempsNeeded > temps.Count()) return false;
  const TFrame frame{globals, locals, temps};
  const TFastExprOp& op = FOps[0];
  TScalar* const stack = &result;
  int32_t top = -1;
  switch (op.Code) {
    case ocConst:
      result.Type = op.Type;
      result.Bits = op.Value;
      break;
    case ocGlobal:
      return Load(globals[op.Index], result);
    case ocLocal:
      return Load(locals[op.Index], result);
    case ocTemp:
      return Load(temps[op.Index], result);
      ROBOT_ELEMENT_CASES(ocGlobalItemAt, globals)
      ROBOT_ELEMENT_CASES(ocLocalItemAt, locals)
      ROBOT_LOADED_CASES(0)
      ROBOT_LOADED_CASES(opPlus)
      ROBOT_LOADED_CASES(opMinus)
      ROBOT_LOADED_CASES(opMultiply)
      ROBOT_LOADED_CASES(opDivide)
      ROBOT_LOADED_CASES(opRemainder)
      ROBOT_LOADED_CASES(opPower)
      ROBOT_LOADED_CASES(opAssign)
      ROBOT_LOADED_CASES(opEqual)
      ROBOT_LOADED_CASES(opNotEqual)
      ROBOT_LOADED_CASES(opLess)
      ROBOT_LOADED_CASES(opLessEqual)
      ROBOT_LOADED_CASES(opGreater)
      ROBOT_LOADED_CASES(opGreaterEqual)
    default:  // an operation that needs values on the stack: never alone
      return false;
  }
  return true;
}

bool TFastExpr::EvaluateAll(const TVarList& globals, const TProcedure& current,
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
        ROBOT_ELEMENT_CASES(ocGlobalItemAt, globals)
        ROBOT_ELEMENT_CASES(ocLocalItemAt, locals)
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

#include "execution/FastExpr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "execution/Operators.h"

namespace {

// Where an operand is (TExprOperand::Place).
enum TPlace : uint8_t { plConst, plGlobal, plLocal, plTemp, plNode, kPlaces };
static_assert(plConst == 0 && plGlobal == 1 && plLocal == 2 && plTemp == 3,
              "FetchSimple knows the places by number");

// The operators with a node function of their own, whose int case is
// computed inline: "+" to ">=" (codes 17 to 29). Group 0 serves the others.
constexpr uint8_t kFirstOperator = opPlus;
constexpr uint8_t kLastOperator = opGreaterEqual;
constexpr int kGroups = kLastOperator - kFirstOperator + 2;

constexpr int GroupOf(uint8_t operation) {
  return operation < kFirstOperator || operation > kLastOperator ? 0
                                                                 : operation - kFirstOperator + 1;
}
constexpr uint8_t OperatorOfGroup(int group) {
  return group == 0 ? 0 : static_cast<uint8_t>(kFirstOperator + group - 1);
}

// Trees deeper than this are left to the generic evaluation, which keeps the
// evaluation's own recursion shallow.
constexpr uint16_t kMaxDepth = 64;

// The element at a position of the array's element block into the slot;
// the position lies within the array's sizes. False when the array has no
// elements.
inline bool ReadElement(const TVar& array, int32_t position, TScalar& slot) {
  switch (array.Type) {
    case dkIntArray: {
      const int32_t* ints = array.ElementData<int32_t>();
      if (!ints) return false;
      slot.Type = dkInt;
      SetIntSlot(slot, ints[position]);
      return true;
    }
    case dkRealArray: {
      const double* reals = array.ElementData<double>();
      if (!reals) return false;
      slot.Type = dkReal;
      slot.Real = reals[position];
      return true;
    }
    case dkCharArray:
    case dkLogicalArray: {
      const uint8_t* bytes = array.ElementData<uint8_t>();
      if (!bytes) return false;
      slot.Type = array.Type - kArrayOffset;
      slot.Bits = bytes[position];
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

constexpr TNodeValue kOutside{0, 0, false};

inline TNodeValue ValueOf(const TScalar& scalar) {
  return {scalar.Bits, scalar.Type, true};
}
inline TScalar ScalarOf(const TNodeValue& value) {
  TScalar scalar;
  scalar.Type = value.Type;
  scalar.Bits = value.Bits;
  return scalar;
}

// The operand at its place.
template <uint8_t Place>
[[gnu::always_inline]] inline TNodeValue Get(const TExprOperand& operand, const TExprFrame& frame) {
  if constexpr (Place == plConst) {
    return {operand.Value, operand.Type, true};
  } else if constexpr (Place == plNode) {
    return operand.Node->Evaluate(*operand.Node, frame);
  } else {
    const TVar* list = Place == plGlobal  ? frame.Globals
                       : Place == plLocal ? frame.Locals
                                          : frame.Temps;
    const TVar& var = list[operand.Index];
    return {var.Bits, var.Type, IsScalarType(var.Type)};
  }
}

// A leaf at the root of a tree, or below Not or a two-index element.
template <uint8_t Place>
TNodeValue LeafNode(const TExprNode& node, const TExprFrame& frame) {
  return Get<Place>(node.Left, frame);
}

TNodeValue NotNode(const TExprNode& node, const TExprFrame& frame) {
  const TNodeValue operand = Get<plNode>(node.Left, frame);
  if (!operand.Ok) return kOutside;
  return {IsTrue(ScalarOf(operand)) ? 0u : 1u, dkLogical, true};
}

// A binary operator: Operation is its operator, or 0 for the one the node
// carries; Left and Right are the places of its operands, evaluated left
// first as the generic evaluation does.
template <uint8_t Operation, uint8_t Left, uint8_t Right>
TNodeValue BinaryNode(const TExprNode& node, const TExprFrame& frame) {
  const TNodeValue left = Get<Left>(node.Left, frame);
  if (!left.Ok) return kOutside;
  const TNodeValue right = Get<Right>(node.Right, frame);
  if (!right.Ok) return kOutside;
  const uint8_t operation = Operation != 0 ? Operation : node.Operation;
  TScalar value = ScalarOf(left);
  if (left.Type == dkInt && right.Type == dkInt &&
      QuickIntOperation(operation, value, static_cast<int32_t>(right.Bits)))
    return ValueOf(value);
  ApplyGenerally(operation, value, ScalarOf(right));
  return ValueOf(value);
}

// The element of a one-index array (global or local) at the index in Left.
template <bool Global, uint8_t Place>
TNodeValue ElementNode(const TExprNode& node, const TExprFrame& frame) {
  const TNodeValue index = Get<Place>(node.Left, frame);
  if (!index.Ok) return kOutside;
  const TVar* arrays = Global ? frame.Globals : frame.Locals;
  TScalar value = ScalarOf(index);
  return LoadElement(arrays[node.Index], value) ? ValueOf(value) : kOutside;
}

// The element of a two-index array at the indexes in Left and Right (nodes).
template <bool Global>
TNodeValue Element2Node(const TExprNode& node, const TExprFrame& frame) {
  const TNodeValue first = Get<plNode>(node.Left, frame);
  if (!first.Ok) return kOutside;
  const TNodeValue second = Get<plNode>(node.Right, frame);
  if (!second.Ok) return kOutside;
  const TVar* arrays = Global ? frame.Globals : frame.Locals;
  TScalar value = ScalarOf(first);
  return LoadElement2(arrays[node.Index], value, ScalarOf(second)) ? ValueOf(value) : kOutside;
}

// The node functions, by the places of their operands.
template <size_t... I>
constexpr std::array<TExprFunction, sizeof...(I)> BinaryFunctions(std::index_sequence<I...>) {
  return {&BinaryNode<OperatorOfGroup(I / (kPlaces * kPlaces)), (I / kPlaces) % kPlaces,
                      I % kPlaces>...};
}
constexpr auto kBinary = BinaryFunctions(std::make_index_sequence<kGroups * kPlaces * kPlaces>());
constexpr TExprFunction kLeaf[] = {&LeafNode<plConst>, &LeafNode<plGlobal>, &LeafNode<plLocal>,
                                   &LeafNode<plTemp>};
constexpr TExprFunction kElement[2][kPlaces] = {
    {&ElementNode<false, plConst>, &ElementNode<false, plGlobal>, &ElementNode<false, plLocal>,
     &ElementNode<false, plTemp>, &ElementNode<false, plNode>},
    {&ElementNode<true, plConst>, &ElementNode<true, plGlobal>, &ElementNode<true, plLocal>,
     &ElementNode<true, plTemp>, &ElementNode<true, plNode>},
};
constexpr TExprFunction kElement2[2] = {&Element2Node<false>, &Element2Node<true>};

}  // namespace

bool TFastExpr::Compile(const TStackDatum& expr, int32_t globalCount) {
  FNodes.clear();
  FRoot = nullptr;
  FLocalsNeeded = 0;
  FTempsNeeded = 0;
  std::vector<TExprOperand> operands;
  if (!CompileItems(expr, globalCount, operands) || operands.size() != 1) {
    FNodes.clear();
    return false;
  }
  const TExprOperand root = AsNode(operands.front());
  if (root.Depth > kMaxDepth) {
    FNodes.clear();
    return false;
  }
  for (TExprNode& node : FNodes) {
    if (node.Left.Place == plNode) node.Left.Node = &FNodes[node.Left.Index];
    if (node.Right.Place == plNode) node.Right.Node = &FNodes[node.Right.Index];
  }
  FRoot = &FNodes[root.Index];
  return true;
}

bool TFastExpr::Simple(TSimpleExpr& simple) const {
  if (!FRoot) return false;
  const TExprNode& root = *FRoot;
  if (root.Evaluate == kLeaf[plConst] || root.Evaluate == kLeaf[plGlobal] ||
      root.Evaluate == kLeaf[plLocal] || root.Evaluate == kLeaf[plTemp]) {
    simple = {.Operation = 0, .Left = root.Left, .Right = {}};
    return true;
  }
  // Binary nodes are the only ones with an operation.
  if (root.Operation == 0 || root.Left.Place == plNode || root.Right.Place == plNode) return false;
  simple = {.Operation = root.Operation, .Left = root.Left, .Right = root.Right};
  return true;
}

bool TFastExpr::CompileItems(const TStackDatum& expr, int32_t globalCount,
                             std::vector<TExprOperand>& operands) {
  // The items are in reverse postfix order: walked from the last, each
  // operator finds its operands on top, the right one last.
  const std::vector<TDatum>& items = expr.Items;
  for (size_t i = items.size(); i-- > 0;) {
    const TDatum& item = items[i];
    TExprOperand leaf;
    switch (item.Type) {
      case dkOperator: {
        if (item.Operation == opNot) {
          if (operands.empty()) return false;
          TExprNode node{.Evaluate = &NotNode, .Left = AsNode(operands.back()), .Right = {}};
          operands.back() = AddNode(node);
          continue;
        }
        if (operands.size() < 2) return false;
        const TExprOperand right = operands.back();
        operands.pop_back();
        const TExprOperand left = operands.back();
        const int code = (GroupOf(item.Operation) * kPlaces + left.Place) * kPlaces + right.Place;
        operands.back() = AddNode(
            {.Evaluate = kBinary[code], .Operation = item.Operation, .Left = left, .Right = right});
        continue;
      }
      case dkGlobalRef:
        if (item.Int < 0 || item.Int >= globalCount) return false;
        leaf = {.Place = plGlobal, .Index = item.Int};
        break;
      case dkLocalRef:
        if (item.Int < 0) return false;
        leaf = {.Place = plLocal, .Index = item.Int};
        FLocalsNeeded = std::max(FLocalsNeeded, item.Int + 1);
        break;
      case dkTempRef:
        if (item.Int < 0) return false;
        leaf = {.Place = plTemp, .Index = item.Int};
        FTempsNeeded = std::max(FTempsNeeded, item.Int + 1);
        break;
      case dkGlobalArrayRef:
      case dkLocalArrayRef: {
        const bool global = item.Type == dkGlobalArrayRef;
        if (!item.Index1 || item.Int < 0 || (global && item.Int >= globalCount)) return false;
        if (!global) FLocalsNeeded = std::max(FLocalsNeeded, item.Int + 1);
        std::vector<TExprOperand> first;
        if (!CompileItems(*item.Index1, globalCount, first) || first.size() != 1) return false;
        if (!item.Index2) {
          operands.push_back(AddNode({.Evaluate = kElement[global][first.front().Place],
                                      .Index = item.Int,
                                      .Left = first.front(),
                                      .Right = {}}));
          continue;
        }
        std::vector<TExprOperand> second;
        if (!CompileItems(*item.Index2, globalCount, second) || second.size() != 1) return false;
        const TExprOperand left = AsNode(first.front());
        const TExprOperand right = AsNode(second.front());
        operands.push_back(AddNode(
            {.Evaluate = kElement2[global], .Index = item.Int, .Left = left, .Right = right}));
        continue;
      }
      default:
        if (!IsScalarType(item.Type)) return false;
        leaf = {.Place = plConst, .Type = item.Type, .Value = item.Bits};
        break;
    }
    operands.push_back(leaf);
  }
  return true;
}

TExprOperand TFastExpr::AddNode(const TExprNode& node) {
  FNodes.push_back(node);
  const uint16_t below = std::max(node.Left.Depth, node.Right.Depth);
  return {.Place = plNode,
          .Depth = static_cast<uint16_t>(std::min<int>(below + 1, UINT16_MAX)),
          .Index = static_cast<int32_t>(FNodes.size() - 1)};
}

TExprOperand TFastExpr::AsNode(const TExprOperand& operand) {
  if (operand.Place == plNode) return operand;
  return AddNode({.Evaluate = kLeaf[operand.Place], .Left = operand, .Right = {}});
}

#include "execution/Expressions.h"

#include <array>
#include <cmath>
#include <utility>

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/Operators.h"
#include "translator/Errors.h"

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

// A variable index outside the running activation's list: raises what the
// list raises for it (its message names only the index).
[[noreturn, gnu::noinline]] void OutsideList(int32_t index) {
  static const TVarList kNoVariables;
  kNoVariables.Get(index);  // raises for every index
  RuntimeError(Msg(emBadExpression));
}

inline TNodeValue ValueOf(const TScalar& scalar) {
  return {scalar.Bits, scalar.Type};
}
inline TScalar ScalarOf(const TNodeValue& value) {
  TScalar scalar;
  scalar.Type = value.Type;
  scalar.Bits = value.Bits;
  return scalar;
}
// A value held in a datum: a scalar by its bits, anything else by the datum.
inline TNodeValue ValueOf(const TDatum& datum) {
  if (IsScalarType(datum.Type)) return {datum.Bits, datum.Type};
  return {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&datum)), datum.Type};
}
// A copy of the value into a datum that the value operations may change.
void Load(TDatum& to, const TNodeValue& value) {
  if (!IsScalarValue(value)) {
    to.Assign(DatumOf(value));
    return;
  }
  if (to.HasStorage() || to.Size1 != 0) to = TDatum();
  to.Type = value.Type;
  to.Bits = value.Bits;
}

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

// The element (index) of a one-index array, replacing the index in the slot;
// false when that is not an element in range of an array with elements.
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

// The element the common case above does not read: an index that is no int,
// out of range, an array of another shape; the value or the error of LoadItem.
[[gnu::noinline]] TNodeValue AnyElement(const TExprNode& node, const TVar& array,
                                        TNodeValue first, TNodeValue second, bool twoIndexes) {
  if (first.Type != dkInt || (twoIndexes && second.Type != dkInt))
    throw EExecuteException(Msg(emIndexNotInteger));
  TDatum& element = *node.Slot;
  if (element.HasStorage() || element.Size1 != 0) element = TDatum();
  element.LoadItem(array, ScalarOf(first).Int, twoIndexes, twoIndexes ? ScalarOf(second).Int : 0);
  return ValueOf(element);
}

// Any operator on two values that the int case inline does not compute: the
// real case, the logical operators on scalars, and ApplyOperator for the rest,
// so that the value and the errors are its own.
[[gnu::noinline]] TNodeValue AnyOperation(const TExprNode& node, TNodeValue left,
                                          TNodeValue right) {
  const uint8_t operation = node.Operation;
  if (IsScalarValue(left) && IsScalarValue(right)) {
    TScalar value = ScalarOf(left);
    const TScalar other = ScalarOf(right);
    if ((value.Type == dkReal || other.Type == dkReal) &&
        QuickRealOperation(operation, value, other))
      return ValueOf(value);
    if (LogicalOperation(operation, value, other)) return ValueOf(value);
  }
  TDatum& result = *node.Slot;
  Load(result, left);
  TDatum operand;
  Load(operand, right);
  ApplyOperator(operation, result, operand);
  return ValueOf(result);
}

// The operand at its place.
template <uint8_t Place>
[[gnu::always_inline]] inline TNodeValue Get(const TExprOperand& operand,
                                             const TExprContext& context) {
  if constexpr (Place == plConst) {
    return {operand.Value, operand.Type};
  } else if constexpr (Place == plNode) {
    return operand.Node->Evaluate(*operand.Node, context);
  } else {
    const TVar* list = context.Globals;
    if constexpr (Place == plLocal) {
      if (static_cast<uint32_t>(operand.Index) >= context.LocalCount) OutsideList(operand.Index);
      list = context.Locals;
    } else if constexpr (Place == plTemp) {
      if (static_cast<uint32_t>(operand.Index) >= context.TempCount) OutsideList(operand.Index);
      list = context.Temps;
    }
    return ValueOf(static_cast<const TDatum&>(list[operand.Index]));
  }
}

// A leaf at the root of a tree, or below Not or a two-index element.
template <uint8_t Place>
TNodeValue LeafNode(const TExprNode& node, const TExprContext& context) {
  return Get<Place>(node.Left, context);
}

// A constant that is no scalar (a string) or an item that is no value.
TNodeValue ItemNode(const TExprNode& node, const TExprContext&) {
  return ValueOf(*node.Item);
}

TNodeValue NotNode(const TExprNode& node, const TExprContext& context) {
  const TNodeValue operand = Get<plNode>(node.Left, context);
  if (IsScalarValue(operand)) return {IsTrue(ScalarOf(operand)) ? 0u : 1u, dkLogical};
  TDatum& value = *node.Slot;
  Load(value, operand);
  ApplyNot(value);
  return ValueOf(value);
}

// A binary operator: Operation is its operator, or 0 for the one the node
// carries; Left and Right are the places of its operands, evaluated left
// first.
template <uint8_t Operation, uint8_t Left, uint8_t Right>
TNodeValue BinaryNode(const TExprNode& node, const TExprContext& context) {
  const TNodeValue left = Get<Left>(node.Left, context);
  const TNodeValue right = Get<Right>(node.Right, context);
  const uint8_t operation = Operation != 0 ? Operation : node.Operation;
  TScalar value = ScalarOf(left);
  if (left.Type == dkInt && right.Type == dkInt &&
      QuickIntOperation(operation, value, static_cast<int32_t>(right.Bits)))
    return ValueOf(value);
  return AnyOperation(node, left, right);
}

// The array of an element node: a global checked when compiled, or a local
// of the running activation.
template <bool Global>
[[gnu::always_inline]] inline const TVar& ArrayOf(const TExprNode& node,
                                                  const TExprContext& context) {
  if constexpr (Global) {
    return context.Globals[node.Index];
  } else {
    if (static_cast<uint32_t>(node.Index) >= context.LocalCount) OutsideList(node.Index);
    return context.Locals[node.Index];
  }
}

// The element of a one-index array (global or local) at the index in Left.
template <bool Global, uint8_t Place>
TNodeValue ElementNode(const TExprNode& node, const TExprContext& context) {
  const TVar& array = ArrayOf<Global>(node, context);
  const TNodeValue index = Get<Place>(node.Left, context);
  TScalar value = ScalarOf(index);
  if (LoadElement(array, value)) return ValueOf(value);
  return AnyElement(node, array, index, {}, false);
}

// The element of a two-index array at the indexes in Left and Right (nodes).
template <bool Global>
TNodeValue Element2Node(const TExprNode& node, const TExprContext& context) {
  const TVar& array = ArrayOf<Global>(node, context);
  const TNodeValue first = Get<plNode>(node.Left, context);
  const TNodeValue second = Get<plNode>(node.Right, context);
  TScalar value = ScalarOf(first);
  if (LoadElement2(array, value, ScalarOf(second))) return ValueOf(value);
  return AnyElement(node, array, first, second, true);
}

// Evaluates Left and then Right, whose value it gives: the operands of a
// malformed item list one after the other.
TNodeValue SequenceNode(const TExprNode& node, const TExprContext& context) {
  Get<plNode>(node.Left, context);
  return Get<plNode>(node.Right, context);
}

// Evaluates Left when there is one and raises the message Index.
TNodeValue FailNode(const TExprNode& node, const TExprContext& context) {
  if (node.Left.Node) Get<plNode>(node.Left, context);
  RuntimeError(Msg(static_cast<TExecMsg>(node.Index)));
}

// A variable (or an array) outside the program's globals: raises as the list
// does, when the evaluation gets there.
TNodeValue OutsideNode(const TExprNode& node, const TExprContext&) {
  OutsideList(node.Index);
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

void TExprTree::Compile(const TStackDatum& expr, int32_t globalCount) {
  FNodes.clear();
  FSlots.clear();
  const TExprOperand root = AsNode(CompileItems(expr, globalCount));
  for (TExprNode& node : FNodes) {
    if (node.Left.Place == plNode) node.Left.Node = &FNodes[node.Left.Index];
    if (node.Right.Place == plNode) node.Right.Node = &FNodes[node.Right.Index];
  }
  FRoot = &FNodes[root.Index];
}

bool TExprTree::Simple(TSimpleExpr& simple) const {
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

TExprOperand TExprTree::CompileItems(const TStackDatum& expr, int32_t globalCount) {
  // The items are in reverse postfix order: walked from the last, each
  // operator finds its operands on top, the right one last.
  std::vector<TExprOperand> operands;
  const std::vector<TDatum>& items = expr.Items;
  for (size_t i = items.size(); i-- > 0;) {
    const TDatum& item = items[i];
    TExprOperand leaf;
    switch (item.Type) {
      case dkOperator: {
        if (operands.empty()) return Malformed(operands, emBadExpression);
        if (item.Operation == opNot) {
          operands.back() = AddNodeWithSlot({.Evaluate = &NotNode, .Left = AsNode(operands.back()), .Right = {}});
          continue;
        }
        if (operands.size() < 2) return Malformed(operands, emBadExpression);
        const TExprOperand right = operands.back();
        operands.pop_back();
        const TExprOperand left = operands.back();
        const int code = (GroupOf(item.Operation) * kPlaces + left.Place) * kPlaces + right.Place;
        operands.back() = AddNodeWithSlot(
            {.Evaluate = kBinary[code], .Operation = item.Operation, .Left = left, .Right = right});
        continue;
      }
      case dkGlobalRef:
      case dkGlobalArrayRef:
        if (item.Int < 0 || item.Int >= globalCount) {
          operands.push_back(AddNode({.Evaluate = &OutsideNode, .Index = item.Int, .Left = {}, .Right = {}}));
          continue;
        }
        leaf = {.Place = plGlobal, .Index = item.Int};
        break;
      case dkLocalRef:
      case dkLocalArrayRef:
        leaf = {.Place = plLocal, .Index = item.Int};
        break;
      case dkTempRef:
        leaf = {.Place = plTemp, .Index = item.Int};
        break;
      default:
        if (IsScalarType(item.Type)) {
          leaf = {.Place = plConst, .Type = item.Type, .Value = item.Bits};
        } else {
          operands.push_back(AddNode({.Evaluate = &ItemNode, .Left = {}, .Right = {}, .Item = &item}));
          continue;
        }
        break;
    }
    const bool array = item.Type == dkGlobalArrayRef || item.Type == dkLocalArrayRef;
    if (!array || !item.Index1) {
      // A variable, a constant, or an array as a whole.
      operands.push_back(leaf);
      continue;
    }
    const bool global = item.Type == dkGlobalArrayRef;
    const TExprOperand first = CompileItems(*item.Index1, globalCount);
    if (!item.Index2) {
      operands.push_back(AddNodeWithSlot(
          {.Evaluate = kElement[global][first.Place], .Index = item.Int, .Left = first, .Right = {}}));
      continue;
    }
    const TExprOperand left = AsNode(first);
    const TExprOperand right = AsNode(CompileItems(*item.Index2, globalCount));
    operands.push_back(AddNodeWithSlot(
        {.Evaluate = kElement2[global], .Index = item.Int, .Left = left, .Right = right}));
  }
  if (operands.size() != 1) return Malformed(operands, emBadArithmetic);
  return operands.front();
}

TExprOperand TExprTree::AddNode(const TExprNode& node) {
  FNodes.push_back(node);
  return {.Place = plNode, .Index = static_cast<int32_t>(FNodes.size() - 1)};
}

TExprOperand TExprTree::AddNodeWithSlot(TExprNode node) {
  node.Slot = FSlots.emplace_back(std::make_unique<TDatum>()).get();
  return AddNode(node);
}

TExprOperand TExprTree::AsNode(const TExprOperand& operand) {
  if (operand.Place == plNode) return operand;
  return AddNode({.Evaluate = kLeaf[operand.Place], .Left = operand, .Right = {}});
}

TExprOperand TExprTree::Malformed(const std::vector<TExprOperand>& operands, int message) {
  TExprOperand done{};
  for (const TExprOperand& operand : operands) {
    const TExprOperand next = AsNode(operand);
    done = done.Place == plNode
               ? AddNode({.Evaluate = &SequenceNode, .Left = done, .Right = next})
               : next;
  }
  TExprNode fail{.Evaluate = &FailNode, .Index = message, .Left = {}, .Right = {}};
  if (done.Place == plNode) fail.Left = done;
  return AddNode(fail);
}

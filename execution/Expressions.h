// The one evaluator of expressions: every expression object of the code is
// turned once, before the run, into a small tree of nodes, each an operator
// or an element with a function of its own made for the places of its
// operands (a constant, a variable of one of the three lists, or another
// node).
//
// A node computes the common case in place: ints and reals, logical values
// and chars, elements of int, real, char and logical arrays at an int index in
// range. Whatever lies outside that (a string, a whole array, an index out of
// range or not an int, an overflow, a division by zero) the same node hands
// to the value operations of Operators.h and TDatum, which give the
// language's value or its error; so a fallback is one node's and nothing is
// evaluated twice. An item list the translator could not have written (an
// operator without its operands, operands left over, a variable outside its
// list) compiles as well: its nodes raise the error of that item when the
// evaluation gets there, after the items before it, as the language orders
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "translator/Values.h"

// A value a compiled expression computes: the type and the value slot of a
// TDatum, laid out as TDatum names them so that the operators can serve
// both. Left uninitialised on purpose: whoever holds one writes it first.
struct TScalar {
  uint8_t Type;
  union {
    uint8_t Char;
    uint8_t Logical;
    int32_t Int;
    double Real;
    uint64_t Bits;
  };
};

// What an evaluation reads of the running activation: the first entries of
// the three lists and how many locals and temporaries there are (globals are
// checked when the expression is compiled). The interpreter keeps one for
// the activation it runs and renews it whenever that changes.
struct TExprContext {
  const TVar* Globals = nullptr;
  const TVar* Locals = nullptr;
  const TVar* Temps = nullptr;
  uint32_t LocalCount = 0;
  uint32_t TempCount = 0;
};

struct TExprNode;

// An operand of a node: a constant (Type, Value), a variable (Index) or a
// node, as Place says (Expressions.cpp); the node's function is made for it.
struct TExprOperand {
  uint8_t Place = 0;
  uint8_t Type = 0;
  int32_t Index = 0;
  uint64_t Value = 0;
  const TExprNode* Node = nullptr;
};

// The value of a node, small enough to come back in two registers: a scalar
// in Bits when Type is a scalar type; any other value (a string, a whole
// array) is a TDatum that Bits points at, which stays as it is until the
// expression is evaluated again.
struct TNodeValue {
  uint64_t Bits;
  uint8_t Type;
};

inline bool IsScalarValue(const TNodeValue& value) {
  return IsScalarType(value.Type);
}
inline const TDatum& DatumOf(const TNodeValue& value) {
  return *reinterpret_cast<const TDatum*>(static_cast<uintptr_t>(value.Bits));
}

// Computes the node; raises the language's errors.
using TExprFunction = TNodeValue (*)(const TExprNode& node, const TExprContext& context);

// One node of a compiled expression: an operator on two operands, Not or a
// leaf on Left, or an element of the array Index with its index (or indexes)
// in Left (and Right). Slot holds a value of the node that is no scalar.
struct TExprNode {
  TExprFunction Evaluate = nullptr;
  uint8_t Operation = 0;
  int32_t Index = 0;
  TExprOperand Left;
  TExprOperand Right;
  TDatum* Slot = nullptr;
  const TDatum* Item = nullptr;  // a constant that is no scalar
};

// A compiled expression simple enough for the interpreter to compute in its
// own steps: one constant or variable, or an operator on two of them.
struct TSimpleExpr {
  uint8_t Operation = 0;  // 0: Left alone
  TExprOperand Left;
  TExprOperand Right;
};

// A constant or a variable of the running activation into the slot; false
// for a variable that is not a scalar or lies outside its list.
[[gnu::always_inline]] inline bool FetchSimple(const TExprOperand& operand,
                                               const TExprContext& context, TScalar& slot) {
  const TVar* var;
  switch (operand.Place) {
    case 0:  // a constant
      slot.Type = operand.Type;
      slot.Bits = operand.Value;
      return true;
    case 1:  // a global, checked when compiled
      var = &context.Globals[operand.Index];
      break;
    case 2:
      if (static_cast<uint32_t>(operand.Index) >= context.LocalCount) return false;
      var = &context.Locals[operand.Index];
      break;
    default:
      if (static_cast<uint32_t>(operand.Index) >= context.TempCount) return false;
      var = &context.Temps[operand.Index];
      break;
  }
  if (!IsScalarType(var->Type)) return false;
  slot.Type = var->Type;
  slot.Bits = var->Bits;
  return true;
}

class TExprTree {
 public:
  TExprTree() = default;
  // The nodes point at one another: a moved tree keeps its nodes where they
  // are, a copy would not.
  TExprTree(TExprTree&&) noexcept = default;
  TExprTree& operator=(TExprTree&&) noexcept = default;
  TExprTree(const TExprTree&) = delete;
  TExprTree& operator=(const TExprTree&) = delete;

  // Turns the items of the expression into nodes; globalCount is the number
  // of global variables of the program.
  void Compile(const TStackDatum& expr, int32_t globalCount);
  // The compiled expression as a simple one; false when it is not.
  bool Simple(TSimpleExpr& simple) const;

  // Evaluates the expression against the globals and the running activation.
  TNodeValue Evaluate(const TExprContext& context) const {
    return FRoot->Evaluate(*FRoot, context);
  }

 private:
  std::vector<TExprNode> FNodes;  // the root last
  std::vector<std::unique_ptr<TDatum>> FSlots;
  const TExprNode* FRoot = nullptr;

  // The items of the expression (an index expression inside an element
  // reference compiles in place) as one operand.
  TExprOperand CompileItems(const TStackDatum& expr, int32_t globalCount);
  // Appends the node and returns the operand that refers to it; while
  // compiling, a node operand holds the node's index, not its address.
  TExprOperand AddNode(const TExprNode& node);
  // The same for a node that may hold a value that is no scalar.
  TExprOperand AddNodeWithSlot(TExprNode node);
  // The operand as a node: a leaf becomes a node of its own.
  TExprOperand AsNode(const TExprOperand& operand);
  // A node that evaluates the operands in their order and then raises the
  // message: what an item list that the translator could not have written
  // does when it is evaluated.
  TExprOperand Malformed(const std::vector<TExprOperand>& operands, int message);
};

// An expression object of the code and its compiled form.
struct TCompiledExpr {
  TStackDatum* Expr = nullptr;
  TExprTree Tree;
};

// The compiled form of an expression object: its items turned once into a
// small tree of nodes, each an operator or an element with a function of its
// own made for the places of its operands (a constant, a variable of one of
// the three lists, or another node), so that an evaluation walks the tree
// with no value stack of TDatums, no references resolved through the generic
// path and no calls for the common int operators.
//
// Only expressions of scalar values compile: constants, scalar variables
// (global, local, temporary), elements of one- or two-index arrays and the
// operators. Anything else (a string constant, a whole array, a malformed
// item list) leaves the expression to the generic evaluation. Evaluating
// never changes anything but the result: when a value met at run time lies
// outside the fast path (a variable that is not a scalar, an index that is not
// an int in range, an array of another shape), Evaluate answers false and the
// caller evaluates the expression the generic way from the start, which then
// gives exactly the value or the error the language defines. An operator
// that the fast path does not compute inline is applied by ApplyOperator, so
// its value and its errors are the generic ones too.
#pragma once

#include <cstdint>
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

// The variables a compiled expression reads: the first entries of the three
// lists.
struct TExprFrame {
  const TVar* Globals;
  const TVar* Locals;
  const TVar* Temps;
};

// What an evaluation reads of the running activation: its variables and
// how many of each list there are. The interpreter keeps one for the
// activation it runs and renews it whenever that changes.
struct TExprContext {
  TExprFrame Frame{};
  int32_t LocalCount = 0;
  int32_t TempCount = 0;
};

struct TExprNode;

// An operand of a node: a constant (Type, Value), a variable (Index) or a
// node, as Place says (FastExpr.cpp); the node's function is made for it.
struct TExprOperand {
  uint8_t Place = 0;
  uint8_t Type = 0;
  uint16_t Depth = 0;  // of the tree below, while compiling
  int32_t Index = 0;
  uint64_t Value = 0;
  const TExprNode* Node = nullptr;
};

// The value of a node, small enough to come back in two registers; Ok is
// false when a value met lies outside the fast path.
struct TNodeValue {
  uint64_t Bits;
  uint8_t Type;
  bool Ok;
};

// Computes the node.
using TExprFunction = TNodeValue (*)(const TExprNode& node, const TExprFrame& frame);

// One node of a compiled expression: an operator on two operands, Not or a
// leaf on Left, or an element of the array Index with its index (or indexes)
// in Left (and Right).
struct TExprNode {
  TExprFunction Evaluate = nullptr;
  uint8_t Operation = 0;
  int32_t Index = 0;
  TExprOperand Left;
  TExprOperand Right;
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
      var = &context.Frame.Globals[operand.Index];
      break;
    case 2:
      if (operand.Index >= context.LocalCount) return false;
      var = &context.Frame.Locals[operand.Index];
      break;
    default:
      if (operand.Index >= context.TempCount) return false;
      var = &context.Frame.Temps[operand.Index];
      break;
  }
  if (!IsScalarType(var->Type)) return false;
  slot.Type = var->Type;
  slot.Bits = var->Bits;
  return true;
}

class TFastExpr {
 public:
  TFastExpr() = default;
  // The nodes point at one another: a moved tree keeps its nodes where they
  // are, a copy would not.
  TFastExpr(TFastExpr&&) noexcept = default;
  TFastExpr& operator=(TFastExpr&&) noexcept = default;
  TFastExpr(const TFastExpr&) = delete;
  TFastExpr& operator=(const TFastExpr&) = delete;

  // Turns the items of the expression into nodes; globalCount is the number
  // of global variables of the program. False (and nothing compiled) when
  // the expression has an item the fast path leaves to the generic one.
  bool Compile(const TStackDatum& expr, int32_t globalCount);
  // The compiled expression as a simple one; false when it is not.
  bool Simple(TSimpleExpr& simple) const;

  // Evaluates the compiled expression against the globals and the running
  // activation; false when a value met lies outside the fast path (the
  // caller then evaluates the generic way). Raises as ApplyOperator raises.
  bool Evaluate(const TExprContext& context, TScalar& result) const {
    if (FLocalsNeeded > context.LocalCount || FTempsNeeded > context.TempCount) return false;
    const TNodeValue value = FRoot->Evaluate(*FRoot, context.Frame);
    result.Type = value.Type;
    result.Bits = value.Bits;
    return value.Ok;
  }

 private:
  std::vector<TExprNode> FNodes;  // the root last
  const TExprNode* FRoot = nullptr;
  int32_t FLocalsNeeded = 0;  // highest local index used + 1
  int32_t FTempsNeeded = 0;   // highest temporary index used + 1

  // The operand the items compute (an index expression inside an element
  // reference compiles in place), pushed on the operands; false when an item
  // is left to the generic path.
  bool CompileItems(const TStackDatum& expr, int32_t globalCount,
                    std::vector<TExprOperand>& operands);
  // Appends the node and returns the operand that refers to it; while
  // compiling, a node operand holds the node's index, not its address.
  TExprOperand AddNode(const TExprNode& node);
  // The operand as a node: a leaf becomes a node of its own.
  TExprOperand AsNode(const TExprOperand& operand);
};

// An expression object of the code and its compiled form; State tells
// whether it has been compiled yet and whether that succeeded.
struct TCompiledExpr {
  enum TState : uint8_t { csUnknown, csFast, csGeneric };
  TStackDatum* Expr = nullptr;
  TState State = csUnknown;
  TFastExpr Fast;
};

// The compiled form of an expression object: its items turned once into a
// compact array of small operations that are evaluated on a local array of
// tagged scalars, with no value stack of TDatums, no references resolved
// through the generic path and no calls for the common int operators.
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

// A value on the stack of a compiled expression: the type and the value slot
// of a TDatum, laid out as TDatum names them so that the operators can serve
// both. Left uninitialised on purpose: the stack of an evaluation is not cleared.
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

// One operation of a compiled expression (FastExpr.cpp lists them). An
// operand that is not on the stack is a constant (Type, Value) or a variable
// (Index); Index is also the array of an element operation. The Right fields
// name the right operand of a binary operation whose two operands are both
// loads, and the index of an element operation whose index is one.
struct TFastExprOp {
  uint16_t Code = 0;
  uint8_t Operation = 0;  // the operator of a binary operation
  uint8_t Type = 0;
  uint8_t RightType = 0;
  int32_t Index = 0;
  int32_t RightIndex = 0;
  uint64_t Value = 0;
  uint64_t RightValue = 0;
};

class TFastExpr {
 public:
  // The deepest stack a compiled expression may need.
  static constexpr int32_t kMaxDepth = 32;

  // Turns the items of the expression into operations; globalCount is the
  // number of global variables of the program. False (and nothing compiled)
  // when the expression has an item the fast path leaves to the generic one.
  bool Compile(const TStackDatum& expr, int32_t globalCount);

  // Evaluates the compiled expression against the globals and the running
  // activation; false when a value met lies outside the fast path (the
  // caller then evaluates the generic way). Raises as ApplyOperator raises.
  bool Evaluate(const TVarList& globals, const TProcedure& current, TScalar& result) const {
    return FOps.size() == 1 ? EvaluateOne(globals, current, result)
                            : EvaluateAll(globals, current, result);
  }

 private:
  std::vector<TFastExprOp> FOps;
  int32_t FLocalsNeeded = 0;  // highest local index used + 1
  int32_t FTempsNeeded = 0;   // highest temporary index used + 1

  // Evaluate for an expression of one operation (a load, an element at a
  // loaded index, an operator on two loads), which needs no stack, and for
  // any other.
  bool EvaluateOne(const TVarList& globals, const TProcedure& current, TScalar& result) const;
  bool EvaluateAll(const TVarList& globals, const TProcedure& current, TScalar& result) const;
  // Appends the operations of the items (an index expression inside an
  // element reference compiles in place); depth is the stack depth so far.
  bool CompileItems(const TStackDatum& expr, int32_t globalCount, int32_t& depth);
  // Appends a load of a scalar: a constant or a variable reference.
  void AddLoad(uint16_t code, int32_t index, uint8_t type, uint64_t value);
  // Appends a binary operator, merging it with the loads of one or both of
  // its operands just before it.
  void AddBinary(uint8_t operation);
  // Appends an element operation of the array (global or local), merging it
  // with the load of its index just before it.
  void AddElement(bool global, int32_t array);
};

// An expression object of the code and its compiled form; State tells
// whether it has been compiled yet and whether that succeeded.
struct TCompiledExpr {
  enum TState : uint8_t { csUnknown, csFast, csGeneric };
  TStackDatum* Expr = nullptr;
  TState State = csUnknown;
  TFastExpr Fast;
};

// The decoded form of the pseudo-code that the interpreter's loop runs.
//
// Before a run the code is walked once front to back, and every instruction
// the loop runs often gets a step at its word position: its operands checked
// and looked up (the expression objects with their compiled forms, the call
// items, the jump targets) and the position of the step after it. Then steps
// are fused: a condition with its conditional jump (and the jump that may
// follow it) becomes one step, a jump to a jump goes straight to the end of
// the chain, a result goes with its return, a call knows its procedure's
// first step, a step whose expression is simple computes it itself, and the
// line markers before an instruction are offered by the instruction's own
// step. Every other position keeps skGeneric, for which the loop runs the
// instruction at that position word by word as the pseudo-code has it: the
// rare instructions, operands that refer to nothing of the program (which
// end the run with their message) and positions that are no instruction's
// start. Positions stay word indexes, so jumps, returns and the loop ends'
// scans work on steps and words alike.
#pragma once

#include <cstdint>
#include <vector>

#include "execution/FastExpr.h"

enum TStepKind : uint8_t {
  skGeneric,            // the instruction at the position, read word by word
  skSetGlobal,          // global A := Expr
  skSetLocal,           // local A := Expr
  skSetTemp,            // temporary A := Expr
  skSetGlobalItem,      // global A [Expr] := Value
  skSetLocalItem,       // local A [Expr] := Value
  skTest,               // temporary A := Expr; at Else when its int value is 0, else at Next
  skJump,               // at Next
  skJumpIfFalse,        // at Else when temporary A's int value is 0, else at Next
  skJumpIfNotPositive,  // at Else when temporary A's int value is 0 or less, else at Next
  skDecTemp,            // temporary A's int value - 1
  skLine,               // only the new source lines
  skCall,               // the user procedure of Call with its Arguments; its first step at Else
  skTakeResult,         // temporary A := the result of user procedure B (deep)
  skSetResult,          // the running procedure's result := Expr
  skReturn,             // return from the running procedure
  skReturnValue,        // the running procedure's result := Expr, and return
  skNothing,            // pcEntry, pcLoopStart: nothing to do
  // The same with a simple expression (Simple), computed by the step itself:
  skSetGlobalSimple,
  skSetLocalSimple,
  skTestSimple,
  skReturnSimple,  // of skReturnValue
};

// 128 bytes, so that finding the step of a position is a shift.
struct alignas(128) TStep {
  TStepKind Kind = skGeneric;
  // The new source lines offered to the debugging control before the step
  // does its work (-1 for none): the line markers just before an
  // instruction travel with it.
  int32_t Line = -1;
  int32_t Line2 = -1;
  int32_t A = 0;
  int32_t B = 0;
  int32_t Next = 0;  // the step after this one
  int32_t Else = 0;  // where a conditional jump goes
  TCompiledExpr* Expr = nullptr;
  TCompiledExpr* Value = nullptr;
  TDatum* Call = nullptr;
  std::vector<TCompiledExpr>* Arguments = nullptr;
  TSimpleExpr Simple;  // Expr's simple form, for the simple kinds
};
static_assert(sizeof(TStep) == 128);

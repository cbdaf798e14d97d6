// The decoded form of the pseudo-code that the interpreter's loop runs.
//
// Before a run the decoder (Decode.cpp) walks the code by the opcode table
// and gives every instruction a step at its word position: its operands
// checked against the program's lists and looked up (the expression objects
// with their compiled forms, the call items, the texts, the jump targets) and
// the position of the step after it. A break or a continue becomes a jump to
// where the end of its loop sends it. An instruction the decoder cannot accept
// (an unknown opcode, an operand that refers to nothing of the program)
// becomes a fault step, which stops the run with its message when the run
// gets there. Then steps are fused: a condition with its conditional jump
// (and the jump that may follow it) becomes one step, a jump to a jump goes
// straight to the end of the chain, a result goes with its return, a call
// knows its procedure's first step, a step whose expression is simple
// computes it itself, and the line markers before an instruction are offered
// by the instruction's own step. Positions stay word indexes, so jumps and
// returns land on steps as they would on words.
#pragma once

#include <cstdint>
#include <vector>

#include "execution/Expressions.h"

// The operand kind of a fault step whose word is no opcode.
constexpr int32_t kOpcodeFault = -1;

// The kinds of step: name and what the step does. The interpreter's handler
// table is made from this list, one handler for each kind in this order.
#define ROBOT_STEPS(STEP)                                                                    \
  STEP(End, "the end of the program: the run ends")                                          \
  STEP(Fault, "stops the run: A the word at fault, B its operand kind (kOpcodeFault)")       \
  STEP(SetGlobal, "global A := Expr")                                                        \
  STEP(SetLocal, "local A := Expr")                                                          \
  STEP(SetTemp, "temporary A := Expr")                                                       \
  STEP(SetGlobalItem, "global A [Expr] := Value")                                            \
  STEP(SetLocalItem, "local A [Expr] := Value")                                              \
  STEP(SetGlobalItem2, "global A [Expr, Index2] := Value")                                   \
  STEP(SetLocalItem2, "local A [Expr, Index2] := Value")                                     \
  STEP(Test, "temporary A := Expr; at Else when its int value is 0, else at Next")           \
  STEP(Jump, "at Next")                                                                      \
  STEP(LeaveLoop, "break or continue: at Next, with line B (-1 none) as the last line met")  \
  STEP(JumpIfFalse, "at Else when temporary A's int value is 0, else at Next")               \
  STEP(JumpIfNotPositive, "at Else when temporary A's int value is 0 or less, else at Next") \
  STEP(DecTemp, "temporary A's int value - 1")                                               \
  STEP(Line, "only the new source lines")                                                    \
  STEP(Call, "the user procedure of Call with its Arguments; its first step at Else")        \
  STEP(CallSys, "the system procedure of Call with its Arguments")                           \
  STEP(TakeResult, "temporary A := the result of user procedure B (deep)")                   \
  STEP(TakeSysResult, "temporary A := the result of system procedure B (deep)")              \
  STEP(SetResult, "the running procedure's result := Expr")                                  \
  STEP(Return, "return from the running procedure")                                          \
  STEP(ReturnValue, "the running procedure's result := Expr, and return")                    \
  STEP(PrintText, "print text A of the decoded texts")                                       \
  STEP(PrintValue, "print Expr's value with the width and digits of its result")             \
  STEP(NewLine, "end the output line")                                                       \
  STEP(InputGlobal, "read into global A, or its element [Expr] or [Expr, Index2]")           \
  STEP(InputLocal, "the same for local A")                                                   \
  STEP(Nothing, "pcEntry, pcLoopStart and the loops' end markers: nothing to do")            \
  STEP(SetGlobalSimple, "as SetGlobal, with Expr's Simple form computed by the step itself") \
  STEP(SetLocalSimple, "as SetLocal, the same")                                              \
  STEP(TestSimple, "as Test, the same")                                                      \
  STEP(ReturnSimple, "as ReturnValue, the same")

#define ROBOT_STEP_KIND(name, meaning) sk##name,
enum TStepKind : uint8_t { ROBOT_STEPS(ROBOT_STEP_KIND) };
#undef ROBOT_STEP_KIND

// 128 bytes, so that finding the step of a position is a shift.
struct alignas(128) TStep {
  TStepKind Kind = skEnd;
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
  TCompiledExpr* Index2 = nullptr;
};
static_assert(sizeof(TStep) == 128);

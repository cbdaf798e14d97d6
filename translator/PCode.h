// The pseudo-code: a translated program.
//
// A flat array of 32-bit words holding instructions, and the three lists the
// instructions refer to by index: global variables, user procedures (index 0 is
// the main program) and system procedures. An instruction is one opcode word
// followed by its operand words, as the opcode table below gives them. The
// translator writes it once, front to back, with back-patched jump targets; the
// interpreter reads it word by word with Position as its instruction pointer.
//
// Word layout. Jump targets are word indexes, and "continue" steps back from a
// loop's end marker by a fixed number of words, so the layouts are fixed (T a
// temporary, L a line, X the end marker's position):
//
//   procedure   pcEntry, pcLine L({), statements, pcLine L(}), pcReturn
//   while       pcLoopStart, pcLine L, top: [calls in c], pcSetTemp T c,
//               pcJumpIfFalse T X, body, pcJump top, X: pcWhileEnd
//   repeat      pcLoopStart, pcLine L, [calls in n], pcSetTemp T n,
//               top: pcJumpIfNotPositive T X, body, pcDecTemp T, pcJump top, X: pcRepeatEnd
//   for         pcLoopStart, pcLine L, pcLine L, [calls in init], init,
//               cond: [calls in c], pcSetTemp T c, pcJumpIfFalse T X, pcJump B,
//               inc: pcLine L, [calls in step], step, pcJump cond,
//               B: body, pcJump inc, X: pcForEnd
//   if          pcLine L, [calls in c], pcSetTemp T c, pcJumpIfFalse T E, then-part,
//               pcJump D, E: else-part, D:
//   a call inside an expression: pcCall call, pcTakeResult T proc (or pcCallSys,
//               pcTakeSysResult) before the instruction holding the expression,
//               which reads T through an item of type dkTempRef.
//
// The program ends with one pcEnd after the last procedure; a failed translation
// ends with pcError after the last complete instruction.
//
// Operands of kind expr and call are indexes into the code's own tables of
// expression objects and call items; the code owns every such object, and
// fetching one is an index into a vector (no allocation).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "translator/Values.h"
#include "translator/Vocabulary.h"

// What an operand word holds.
enum TOperandKind : uint8_t {
  okGlobal,  // index into the globals
  okLocal,   // index into the running procedure's variables (arguments first)
  okTemp,    // index into the running procedure's temporaries
  okProc,    // index into the user procedures
  okSys,     // index into the system procedures
  okExpr,    // an expression object (TStackDatum) of the code
  okCall,    // a call item (TDatum of type dkUserCall or dkSysCall) of the code
  okAddr,    // a word index into the code
  okLine,    // a 0-based source line
  okText,    // one word per Windows-1251 character, ended by a word 0
};

// The instruction set: name, code, operand kinds, the distance in words that
// "continue" steps back from the word after a loop's end marker (0 for every
// other instruction; the loop layouts above make these distances hold),
// meaning.
#define ROBOT_OPCODES(OP)                                                                         \
  OP(pcEnd, 0, (), 0, "end of the translated program; written once after the last procedure")     \
  OP(pcSetGlobal, 2, (okGlobal, okExpr), 0, "global := value (Store, not deep)")                  \
  OP(pcSetGlobalItem, 3, (okGlobal, okExpr, okExpr), 0, "element := value (SetItem, one index)")  \
  OP(pcSetGlobalItem2, 4, (okGlobal, okExpr, okExpr, okExpr), 0,                                  \
     "element := value (SetItem, two indexes)")                                                   \
  OP(pcSetLocal, 5, (okLocal, okExpr), 0,                                                         \
     "as pcSetGlobal for a variable of the running procedure")                                    \
  OP(pcSetLocalItem, 6, (okLocal, okExpr, okExpr), 0, "as pcSetGlobalItem")                       \
  OP(pcSetLocalItem2, 7, (okLocal, okExpr, okExpr, okExpr), 0, "as pcSetGlobalItem2")             \
  OP(pcSetTemp, 8, (okTemp, okExpr), 0, "temporary := value (Store, not deep)")                   \
  OP(pcTakeResult, 9, (okTemp, okProc), 0, "temporary := result of the user procedure (deep)")    \
  OP(pcTakeSysResult, 10, (okTemp, okSys), 0,                                                     \
     "temporary := result of the system procedure (deep)")                                        \
  OP(pcCall, 20, (okCall), 0, "call a user procedure")                                            \
  OP(pcCallSys, 21, (okCall), 0, "call a system procedure")                                       \
  OP(pcEntry, 22, (), 0, "first instruction of every procedure; no effect")                       \
  OP(pcSetResult, 23, (okExpr), 0, "the running procedure's result := value (Assign)")            \
  OP(pcReturn, 24, (), 0, "return from the running procedure; in the main program the end")       \
  OP(pcPrintText, 30, (okText), 0, "print the text")                                              \
  OP(pcPrintValue, 31, (okExpr), 0, "print the value with the width and digits of its result")    \
  OP(pcNewLine, 32, (), 0, "end the output line")                                                 \
  OP(pcInputGlobal, 40, (okGlobal), 0, "read a value into the global (a whole char array)")       \
  OP(pcInputGlobalItem, 41, (okGlobal, okExpr), 0, "read into an element")                        \
  OP(pcInputGlobalItem2, 42, (okGlobal, okExpr, okExpr), 0, "read into an element")               \
  OP(pcInputLocal, 43, (okLocal), 0, "as pcInputGlobal for a variable of the running procedure")  \
  OP(pcInputLocalItem, 44, (okLocal, okExpr), 0, "as pcInputGlobalItem")                          \
  OP(pcInputLocalItem2, 45, (okLocal, okExpr, okExpr), 0, "as pcInputGlobalItem2")                \
  OP(pcDecTemp, 92, (okTemp), 0, "temporary's int value - 1")                                     \
  OP(pcJump, 100, (okAddr), 0, "continue at addr")                                                \
  OP(pcJumpIfFalse, 101, (okTemp, okAddr), 0, "ToInt the temporary; continue at addr if it is 0") \
  OP(pcJumpIfNotPositive, 103, (okTemp, okAddr), 0,                                               \
     "ToInt the temporary; continue at addr if it is 0 or less")                                  \
  OP(pcLoopStart, 104, (), 0, "a loop begins")                                                    \
  OP(pcBreak, 105, (), 0, "leave the innermost loop")                                             \
  OP(pcContinue, 106, (), 0, "go on with the next pass of the innermost loop")                    \
  OP(pcRepeatEnd, 107, (), 5, "end of a repeat loop")                                             \
  OP(pcForEnd, 108, (), 3, "end of a for loop")                                                   \
  OP(pcWhileEnd, 109, (), 3, "end of a while loop")                                               \
  OP(pcLine, 254, (okLine), 0, "the following instructions belong to this source line")           \
  OP(pcError, 255, (), 0, "written after the last complete instruction of a failed translation")

#define ROBOT_OPCODE_ENUM(name, code, operands, back, meaning) name = code,
enum TOpcode : int32_t { ROBOT_OPCODES(ROBOT_OPCODE_ENUM) };
#undef ROBOT_OPCODE_ENUM

struct TOpcodeInfo {
  TOpcode Code;
  const char* Name;
  std::span<const TOperandKind> Operands;
  int32_t ContinueBack;  // of a loop's end marker; 0 for other instructions
  const char* Meaning;
};

// The opcode table, in code order.
std::span<const TOpcodeInfo> Opcodes();
// The table entry of an opcode word, or nullptr for a word that is no opcode.
const TOpcodeInfo* FindOpcode(int32_t word);

class TPseudoCode {
 public:
  static constexpr int32_t kInitialCapacity = 4096;
  static constexpr int32_t kGrowth = 1024;

  // An empty program with the system procedures of the performer.
  explicit TPseudoCode(TPerformerKind performer);

  TPerformerKind Performer() const { return FPerformer; }
  int32_t Capacity() const { return static_cast<int32_t>(FCode.size()); }
  int32_t End() const { return FEnd; }
  int32_t Position = 0;  // next word to write, or to read

  // Set by the translation: the program has an output or input statement.
  bool UsesConsole = false;
  // Set by the translation: the program calls a performer command or sensor.
  bool PerformerUsed = false;

  TVarList Globals;
  TProcList Procedures;
  TProcList SystemProcedures;

  void ClearPosition() { Position = 0; }
  // Appends the words at the position, growing the block when it is full.
  void Emit(std::initializer_list<int32_t> words);
  // Appends one word per character up to the first zero character, and a
  // word 0.
  void EmitText(std::string_view text);
  // Overwrites a word already written; only while the position is at the end.
  void Patch(int32_t index, int32_t value);
  // Sets the position to the end and appends pcError.
  void MarkFailed();

  // The word at the position, advancing it; 0 (pcEnd) at or past the end.
  int32_t ReadWord() { return Position < FEnd ? FCode[Position++] : 0; }
  // The characters up to the next word 0; the position moves past that 0.
  std::string ReadText();
  // All words written, for walking the code.
  std::span<const int32_t> Words() const { return {FCode.data(), static_cast<size_t>(FEnd)}; }

  // Takes an expression object or call item into the code; the result is the
  // operand word that refers to it.
  int32_t AddExpr(std::unique_ptr<TStackDatum> expr);
  int32_t AddCall(std::unique_ptr<TDatum> call);
  TStackDatum& Expr(int32_t word) { return *FExprs[word]; }
  const TStackDatum& Expr(int32_t word) const { return *FExprs[word]; }
  TDatum& Call(int32_t word) { return *FCalls[word]; }
  const TDatum& Call(int32_t word) const { return *FCalls[word]; }
  int32_t ExprCount() const { return static_cast<int32_t>(FExprs.size()); }
  int32_t CallCount() const { return static_cast<int32_t>(FCalls.size()); }

 private:
  TPerformerKind FPerformer;
  std::vector<int32_t> FCode;
  int32_t FEnd = 0;
  std::vector<std::unique_ptr<TStackDatum>> FExprs;
  std::vector<std::unique_ptr<TDatum>> FCalls;

  void EmitWord(int32_t word);
};

/*
 * Builds the opcode lookup tables and keeps the word array that the translator fills and the
 * interpreter reads. Writing and reading share Position, so it has to go back to the start before
 * the finished code is read, while FEnd marks where the written words stop. Expression objects and
 * call items move into vectors of their own, and the index returned for each becomes an operand
 * word.
 */
#include "translator/PCode.h"

#include <array>
#include <cassert>

namespace {

template <typename... TKinds>
constexpr std::array<TOperandKind, sizeof...(TKinds)> MakeOperands(TKinds... kinds) {
  return {kinds...};
}

// Since operands is a parenthesised list, "MakeOperands operands" becomes a call: (okTemp, okAddr)
// gives an array of two kinds, () an empty one.
#define ROBOT_OPCODE_OPERANDS(name, code, operands, back, meaning) \
  constexpr auto kOperands_##name = MakeOperands operands;
ROBOT_OPCODES(ROBOT_OPCODE_OPERANDS)
#undef ROBOT_OPCODE_OPERANDS

#define ROBOT_OPCODE_INFO(name, code, operands, back, meaning) \
  {name, #name, kOperands_##name, back, meaning},
const TOpcodeInfo kOpcodes[] = {ROBOT_OPCODES(ROBOT_OPCODE_INFO)};
#undef ROBOT_OPCODE_INFO

// Table entries by opcode word (all opcodes lie in 0..255).
const std::array<const TOpcodeInfo*, 256> kByCode = [] {
  // Words that are no opcode, such as 1, keep nullptr, and FindOpcode passes that on.
  std::array<const TOpcodeInfo*, 256> byCode{};
  for (const TOpcodeInfo& info : kOpcodes) byCode[info.Code] = &info;
  return byCode;
}();

}  // namespace

std::span<const TOpcodeInfo> Opcodes() {
  return kOpcodes;
}

const TOpcodeInfo* FindOpcode(int32_t word) {
  return word >= 0 && word < 256 ? kByCode[word] : nullptr;
}

TPseudoCode::TPseudoCode(TPerformerKind performer)
    : FPerformer(performer), FCode(kInitialCapacity, 0) {
  BuildSystemProcedures(performer, SystemProcedures);
}

void TPseudoCode::EmitWord(int32_t word) {
  if (Position >= Capacity()) FCode.resize(FCode.size() + kGrowth, 0);
  FCode[Position++] = word;
  // The end follows the last write, so emitting at an earlier position would cut the program off
  // there.
  FEnd = Position;
}

void TPseudoCode::Emit(std::initializer_list<int32_t> words) {
  for (int32_t word : words) EmitWord(word);
}

void TPseudoCode::EmitText(std::string_view text) {
  // A text ends at its first zero character, as every text of the language
  // does; a zero inside it would end the operand early and the words after
  // it would be read as instructions.
  for (char c : text.substr(0, text.find('\0'))) EmitWord(static_cast<unsigned char>(c));
  EmitWord(0);
}

void TPseudoCode::Patch(int32_t index, int32_t value) {
  assert(Position == FEnd && index >= 0 && index < FEnd);
  FCode[index] = value;
}

void TPseudoCode::MarkFailed() {
  Position = FEnd;
  EmitWord(pcError);
}

std::string TPseudoCode::ReadText() {
  std::string text;
  while (Position < FEnd && FCode[Position] != 0) text += static_cast<char>(FCode[Position++]);
  // Steps over the closing 0, so that the next ReadWord gets the opcode after the text.
  if (Position < FEnd) ++Position;
  return text;
}

int32_t TPseudoCode::AddExpr(std::unique_ptr<TStackDatum> expr) {
  FExprs.push_back(std::move(expr));
  return static_cast<int32_t>(FExprs.size()) - 1;
}

int32_t TPseudoCode::AddCall(std::unique_ptr<TDatum> call) {
  FCalls.push_back(std::move(call));
  return static_cast<int32_t>(FCalls.size()) - 1;
}

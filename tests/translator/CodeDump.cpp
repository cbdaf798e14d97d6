/*
 * Turns the word stream of translated pseudo-code into text, one instruction per line. DumpCode
 * looks up each opcode, and the operand kinds in its table entry decide how many words it takes
 * and how each is shown; a word that stands for an expression or a call is resolved through the
 * code object. Item and DumpExpr call each other, since an array item carries its indexes as
 * expressions, and Call dumps its arguments through DumpExpr too. Program text is converted from
 * CP1251 to UTF-8 on the way out.
 */
#include "CodeDump.h"

#include "platform/Cp1251.h"
#include "platform/Format.h"

namespace {

const char* OperatorText(uint8_t operation) {
  switch (operation) {
    case opPlus:
      return "+";
    case opMinus:
      return "-";
    case opMultiply:
      return "*";
    case opDivide:
      return "/";
    case opRemainder:
      return "%";
    case opPower:
      return "^";
    case opEqual:
      return "==";
    case opNotEqual:
      return "!=";
    case opLess:
      return "<";
    case opLessEqual:
      return "<=";
    case opGreater:
      return ">";
    case opGreaterEqual:
      return ">=";
    case opNot:
      return "not";
    case opAnd:
      return "and";
    case opOr:
      return "or";
    default:
      return "?op";
  }
}

std::string Item(const TDatum& item) {
  switch (item.Type) {
    case dkLogical:
      return item.Logical ? "true" : "false";
    case dkChar:
      return "'" + cp1251::ToUtf8(std::string(1, static_cast<char>(item.Char))) + "'";
    case dkInt:
      return std::to_string(item.Int);
    case dkReal:
      return Format("%g", item.Real);
    case dkCharArray:
      return "\"" + cp1251::ToUtf8(item.GetText()) + "\"";
    case dkOperator:
      return OperatorText(item.Operation);
    case dkGlobalRef:
      return "g" + std::to_string(item.Int);
    case dkLocalRef:
      return "l" + std::to_string(item.Int);
    case dkTempRef:
      return "t" + std::to_string(item.Int);
    case dkGlobalArrayRef:
    case dkLocalArrayRef: {
      std::string text = (item.Type == dkGlobalArrayRef ? "G" : "L") + std::to_string(item.Int);
      // DumpExpr brings its own brackets, so global array 2 with the constant indexes 1 and 0
      // reads "G2[1][0]". An absent index adds nothing, and the array as a whole reads "G2".
      if (item.Index1) text += DumpExpr(*item.Index1);
      if (item.Index2) text += DumpExpr(*item.Index2);
      return text;
    }
    default:
      return "?" + std::to_string(item.Type);
  }
}

std::string Call(const TDatum& call) {
  std::string text = (call.Type == dkUserCall ? "p" : "s") + std::to_string(call.Int) + "(";
  if (call.List)
    for (int32_t i = 0; i < call.List->Count(); ++i) {
      if (i > 0) text += ", ";
      // Each argument is an item whose own List holds its expression, so that List must be set.
      // User procedure 1 called with 2 and global 0 reads "p1([2], [g0])".
      text += DumpExpr(*call.List->Items[i].List);
    }
  return text + ")";
}

}  // namespace

std::string DumpExpr(const TStackDatum& expr) {
  std::string text = "[";
  // Items are stored back to front: the first in postfix order has the highest index. For "[0 g1 -
  // 2 *]" Items[4] is 0 and Items[0] is "*".
  for (int32_t i = expr.Count() - 1; i >= 0; --i) {
    text += Item(expr.Items[i]);
    if (i > 0) text += " ";
  }
  text += "]";
  // Either number being set prints both, so width 8 without a fraction gives ":8:0".
  if (expr.Result.Width != 0 || expr.Result.Fraction != 0)
    text += ":" + std::to_string(expr.Result.Width) + ":" + std::to_string(expr.Result.Fraction);
  return text;
}

std::string DumpCode(const TPseudoCode& code) {
  const std::span<const int32_t> words = code.Words();
  std::string out;
  size_t pos = 0;
  while (pos < words.size()) {
    const TOpcodeInfo* info = FindOpcode(words[pos]);
    out += std::to_string(pos) + " ";
    // Without a table entry the operand count is unknown, so the next instruction cannot be found
    // and the listing ends here.
    if (!info) return out + "?" + std::to_string(words[pos]) + "\n";
    out += info->Name;
    ++pos;
    for (TOperandKind kind : info->Operands) {
      if (pos >= words.size()) return out + " ?truncated\n";
      const int32_t word = words[pos++];
      out += " ";
      switch (kind) {
        case okGlobal:
          out += "g" + std::to_string(word);
          break;
        case okLocal:
          out += "l" + std::to_string(word);
          break;
        case okTemp:
          out += "t" + std::to_string(word);
          break;
        case okProc:
          out += "p" + std::to_string(word);
          break;
        case okSys:
          out += "s" + std::to_string(word);
          break;
        case okExpr:
          out += DumpExpr(code.Expr(word));
          break;
        case okCall:
          out += Call(code.Call(word));
          break;
        case okAddr:
          out += "@" + std::to_string(word);
          break;
        case okLine:
          out += "L" + std::to_string(word);
          break;
        case okText: {
          std::string text;
          // One character per word up to a zero word. The loop's step moves pos past each word it
          // reads, the zero included, so pos ends at whatever follows the text; an empty text is a
          // single zero word. The check in the body keeps that step from reading beyond the last
          // word.
          for (int32_t c = word; c != 0; c = words[pos++]) {
            text += static_cast<char>(c);
            if (pos >= words.size()) break;
          }
          out += "\"" + cp1251::ToUtf8(text) + "\"";
          break;
        }
      }
    }
    out += "\n";
  }
  return out;
}

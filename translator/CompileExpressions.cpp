// Expressions: infix to postfix with an operator stack, names resolved, calls
// hoisted into temporaries ahead of the instruction that holds the expression.
#include <string>

#include "platform/ConvertError.h"
#include "platform/Format.h"
#include "translator/Compile.h"
#include "translator/Messages.h"

namespace {

// Token classes of the neighbour rule.
enum TTokenClass {
  tcOperand = 0,
  tcBinary = 1,
  tcNot = 2,
  tcPlusMinus = 3,
  tcLParen = 4,
  tcRParen = 5,
  tcLBracket = 6,
  tcRBracket = 7,
  tcString = 8,
  tcOther = 9,
};

// Call names count as operands because CallOperand reads the whole call, arguments included,
// before the next token is classified. The "=", ">>" and "<<" signs fall in tcOther, so they end
// an expression instead of joining it; this is how "cout << a << b" is split into two items.
TTokenClass ClassOf(const TToken& token) {
  switch (token.Kind) {
    case tkConst:
    case tkGlobalVar:
    case tkLocalVar:
    case tkUserProc:
    case tkSysProc:
      return tcOperand;
    case tkOperator:
      switch (token.Code) {
        case opPlus:
        case opMinus:
          return tcPlusMinus;
        case opNot:
          return tcNot;
        case opAssign:
        case opInputSeparator:
        case opOutputSeparator:
          return tcOther;
        default:
          return tcBinary;
      }
    case tkLParen:
      return tcLParen;
    case tkRParen:
      return tcRParen;
    case tkLBracket:
      return tcLBracket;
    case tkRBracket:
      return tcRBracket;
    case tkString:
      return tcString;
    default:
      return tcOther;
  }
}

// True when the token may not follow the previous one in a formula.
bool BreaksNeighbourRule(const TToken& previous, const TToken& token) {
  // The previous token may lie before the expression, such as "(", "," or "=". None of these
  // counts as a value, so an operand or a sign may follow, while a binary operator or ")" may not.
  // That also rejects an empty pair of parentheses.
  const TTokenClass before = ClassOf(previous);
  const TTokenClass now = ClassOf(token);
  const bool afterValue = before == tcOperand || before == tcRParen || before == tcRBracket;
  switch (now) {
    case tcOperand:
    case tcLParen:
    case tcLBracket:
      return afterValue;
    case tcBinary:
    case tcRParen:
      return !afterValue && before != tcString;
    case tcNot:
      return afterValue || before == tcNot;
    case tcPlusMinus:
      // A sign may open a formula or follow "(", but not another operator. The one exception is a
      // minus after a comparison: "a == -1" passes, "a == +1" and "a * -1" do not.
      return (before == tcBinary || before == tcNot || before == tcPlusMinus) &&
             !(IsComparison(previous.Code) && token.Code == opMinus);
    default:
      return false;
  }
}

// The popping loop in Expression has no separate test for a parenthesis, so it stops at one only
// while kOpenParenPriority is below the priority of every operator.
uint8_t StackPriority(const TDatum& item) {
  return item.Type == dkOpenParen ? kOpenParenPriority : OperatorPriority(item.Operation);
}

void MoveTop(std::vector<TDatum>& from, std::vector<TDatum>& to) {
  to.push_back(std::move(from.back()));
  from.pop_back();
}

// The constant token as an item of its type.
TDatum ConstantItem(const TToken& token) {
  TDatum item(token.Type);
  switch (token.Type) {
    case dkLogical:
      // The lexer has already turned both logical literals into the text "1" or "0", so comparing
      // with "1" is enough.
      item.Logical = token.Text == "1" ? 1 : 0;
      break;
    case dkChar:
      item.Char = static_cast<uint8_t>(token.Text[0]);
      break;
    case dkInt:
      item.Int = StrToInt(token.Text);
      break;
    default:
      item.Real = StrToFloat(token.Text);
      break;
  }
  return item;
}

// A string literal as a char array of its characters and a final zero.
TDatum StringItem(const std::string& text) {
  TDatum item(dkChar);
  // The array is one longer than the text: "ab" gives three bytes. Only the characters are copied,
  // so the last byte stays as MakeArray left it.
  item.MakeArray(static_cast<int32_t>(text.size()) + 1);
  std::copy(text.begin(), text.end(), item.MutableBytes().begin());
  return item;
}

}  // namespace

// An expression up to the first token that cannot continue it, which is given
// back. Whole arrays are operands only where allowed (output items), except
// strings and, in argument lists, local arrays passed whole.
std::unique_ptr<TStackDatum> TCompiler::Expression(TProcedure& proc, bool wholeArrays) {
  const TNestingScope nesting(*this);
  std::vector<TDatum> output;     // postfix order
  std::vector<TDatum> operators;  // the top is the back
  int32_t openParens = 0;
  bool operandExpected = true;
  for (bool done = false; !done;) {
    FLex.Next();
    Classify(ncExpression, proc);
    const TToken& token = Cur();
    if (token.Kind == tkIdent) Error(Format(Msg(msgNotUnderstood), token.Text));
    const TTokenClass tokenClass = ClassOf(token);
    if (tokenClass == tcRBracket || tokenClass == tcOther) {
      // Nothing has been read yet, so there is no expression to end here. Once an operand,
      // operator or "(" is held, the same token is a normal end and is left to the caller to
      // check.
      if (output.empty() && operators.empty()) {
        if (tokenClass == tcRBracket) Expected(Msg(msgWantNumberOrExpression));
        NotUnderstood();
      }
      FLex.GiveBack();
      break;
    }
    if (BreaksNeighbourRule(FLex.Previous(), token))
      Error(Format(Msg(msgBadInFormula), token.Text));
    switch (tokenClass) {
      case tcLParen:
        operators.emplace_back(dkOpenParen);
        ++openParens;
        operandExpected = true;
        break;
      case tcRParen:
        // This ")" belongs to the caller, for example the end of an argument list or of a
        // condition. It is given back so that the caller can require it itself.
        if (openParens == 0) {
          FLex.GiveBack();
          done = true;
          break;
        }
        --openParens;
        for (;;) {
          if (operators.empty()) Error(Msg(msgMissingOpeningParens));
          if (operators.back().Type == dkOpenParen) break;
          MoveTop(operators, output);
        }
        operators.pop_back();
        operandExpected = false;
        break;
      case tcBinary:
      case tcNot:
      case tcPlusMinus: {
        const uint8_t operation = token.Code;
        // A sign with no left operand becomes a subtraction from, or an addition to, an integer
        // zero: "-a" gives the postfix order 0 a -. The evaluator therefore needs no unary sign.
        if (operandExpected && (operation == opPlus || operation == opMinus)) {
          TDatum& zero = output.emplace_back(dkInt);
          zero.Int = 0;
        }
        const uint8_t priority = OperatorPriority(operation);
        // Equal priority pops too, which makes operators group from the left: "a - b - c" becomes
        // a b - c -, not a b c - -.
        while (!operators.empty() && StackPriority(operators.back()) >= priority)
          MoveTop(operators, output);
        operators.emplace_back(dkOperator).Operation = operation;
        // Only operators from opEqual to opOr let a following sign start a new operand. After the
        // others the neighbour rule has already refused a sign.
        operandExpected = operation >= opEqual && operation <= opOr;
        break;
      }
      case tcLBracket:
        break;
      case tcString:
        output.push_back(StringItem(token.Text));
        operandExpected = false;
        break;
      default:
        if (token.Kind == tkConst) {
          output.push_back(ConstantItem(token));
        } else if (token.Kind == tkGlobalVar || token.Kind == tkLocalVar) {
          TDatum item;
          VariableOperand(proc, wholeArrays, output, item);
          output.push_back(std::move(item));
        } else {
          TDatum item;
          CallOperand(proc, item);
          output.push_back(std::move(item));
        }
        operandExpected = false;
        break;
    }
  }
  if (openParens > 0) Error(Format(Msg(msgMissingClosingParen), ")"));
  while (!operators.empty()) MoveTop(operators, output);
  // The items are stored in reverse postfix order: "a + b" is a b + in output and + b a in Items.
  // The back of Items is the first item to evaluate.
  auto expr = std::make_unique<TStackDatum>();
  expr->Items.reserve(output.size());
  for (auto it = output.rbegin(); it != output.rend(); ++it) expr->Items.push_back(std::move(*it));
  return expr;
}

// A variable reference; for an array its index expressions, or the whole array
// where that is allowed.
void TCompiler::VariableOperand(TProcedure& proc, bool wholeArrays,
                                const std::vector<TDatum>& output, TDatum& item) {
  // A copy, because the lexer reuses its token slots while the indexes are being read.
  const TToken name = Cur();
  const TVar& var = VarOf(name, proc);
  const bool global = name.Kind == tkGlobalVar;
  const bool isArray = var.IsArray();
  const bool twoIndex = var.Size2 > 0;
  const bool isString = var.Type == dkCharArray && !twoIndex;
  item.Type = global ? dkGlobalRef : dkLocalRef;
  item.Int = name.Index;
  if (!isArray) return;
  item.Type = global ? dkGlobalArrayRef : dkLocalArrayRef;
  FLex.NextRequired();
  if (Cur().Kind == tkLBracket) {
    // The index is a full expression of its own. It stops at "]" and gives it back, so the bracket
    // is checked here. Calls inside the index are emitted during this recursion, ahead of the
    // instruction that uses the item.
    item.Index1 = Expression(proc, false);
    FLex.NextRequired();
    if (Cur().Kind != tkRBracket) Expected(Format(Msg(msgWantClosing), "]"));
    if (!twoIndex) return;
    FLex.NextRequired();
    if (Cur().Kind != tkLBracket) Expected(Msg(msgWantIndex));
    item.Index2 = Expression(proc, false);
    FLex.NextRequired();
    if (Cur().Kind != tkRBracket) Expected(Format(Msg(msgWantClosing), "]"));
    return;
  }
  if (wholeArrays || isString) {
    FLex.GiveBack();
    return;
  }
  const TTokenKind after = Cur().Kind;
  if (!global && FInArgList && (after == tkLParen || after == tkRParen || after == tkComma)) {
    // A whole local array must be the entire argument. In "f(1 + arr)" the output already holds 1,
    // so an index is demanded; in "f(1, arr)" each argument has its own output and arr is
    // accepted. The item then has no Index1, which marks it as the whole array.
    if (!output.empty()) Expected(Msg(msgWantIndex));
    FLex.GiveBack();
    return;
  }
  Expected(Msg(msgWantIndex));
}

// A call inside an expression: emitted now, its result taken into a new
// temporary, which the expression reads.
void TCompiler::CallOperand(TProcedure& proc, TDatum& item) {
  const TToken name = Cur();
  const bool user = name.Kind == tkUserProc;
  auto call = std::make_unique<TDatum>(user ? dkUserCall : dkSysCall);
  call->Int = name.Index;
  ArgumentList(proc, *call);
  // Read after ArgumentList, which may switch the call to another system procedure, and before the
  // call is moved away.
  const int32_t called = call->Int;
  const uint8_t resultType =
      (user ? FCode->Procedures : FCode->SystemProcedures)[called].Result.Type;
  // The number is taken after the arguments, since nested calls add temporaries too. With none in
  // use, "f(g(1))" stores the result of g in temporary 0 and that of f in 1, and the code for g
  // comes first.
  const int32_t temp = proc.Temporaries.Count();
  const int32_t callWord = FCode->AddCall(std::move(call));
  FCode->Emit({user ? pcCall : pcCallSys, callWord});
  FCode->Emit({user ? pcTakeResult : pcTakeSysResult, temp, called});
  proc.Temporaries.Append(TVar(resultType, "#" + std::to_string(temp)));
  item.Type = dkTempRef;
  item.Int = temp;
}

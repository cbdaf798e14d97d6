// The statements of a procedure body.
#include <string>

#include "platform/ConvertError.h"
#include "platform/Format.h"
#include "translator/Compile.h"
#include "translator/Messages.h"

namespace {

// The in-argument-list flag for the scope's lifetime; cleared, not restored, at
// its end, also when an error stops the translation.
class TArgListFlag {
 public:
  explicit TArgListFlag(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TArgListFlag() { FFlag = false; }
  // A copy would clear the shared flag when it is destroyed, while the argument list is still
  // being read.
  TArgListFlag(const TArgListFlag&) = delete;
  TArgListFlag& operator=(const TArgListFlag&) = delete;

 private:
  bool& FFlag;
};

}  // namespace

// Statements up to "}" (block mode), or one statement (single mode: the list
// ends at the first token after a ";" or "}").
void TCompiler::TranslateStatements(TProcedure& proc, bool blockMode) {
  for (;;) {
    FLex.NextRequired();
    const TToken& token = Cur();
    // In single mode this "}" belongs to an enclosing block. TranslateBody gives it back, so that
    // block ends on it too.
    if (token.Kind == tkRBrace) return;
    // The end of a single statement is seen one token late. In "if (a) x = 1; y = 2;" the body
    // ends when y is read and the token before it is ";". Every statement must therefore leave its
    // ";" or "}" as the last token consumed, or the body would take in the next statement.
    if (!blockMode && (FLex.Previous().Kind == tkRBrace || FLex.Previous().Kind == tkSemicolon))
      return;
    switch (token.Kind) {
      // A block is accepted only as a body, where TranslateBody takes the "{" before this loop
      // sees it. The missing break here relies on Error not returning.
      case tkLBrace:
        Error(Format(Msg(msgExtraBracket), "{"));
      case tkLParen:
        Error(Format(Msg(msgExtraBracket), "("));
      case tkIdent:
        Classify(ncStatement, proc);
        if (Cur().Kind == tkGlobalVar || Cur().Kind == tkLocalVar)
          Assignment(proc);
        else if (Cur().Kind == tkUserProc || Cur().Kind == tkSysProc)
          CallStatement(proc);
        else if (IsDrawingName(Cur().Text))
          Error(Format(Msg(msgDrawingOnly), Cur().Text));
        else
          NotUnderstood();
        break;
      case tkKeyword:
        switch (token.Code) {
          case kwVoid:
          case kwLogical:
          case kwChar:
          case kwInt:
          case kwReal:
            // DeclarationList reads the type keyword itself.
            FLex.GiveBack();
            DeclarationList(dmLocals, &proc);
            break;
          case kwRepeat:
          case kwWhile:
            // The depth is raised before the body is translated, because BreakOrContinue accepts
            // its keywords only while it is at least 1. Nested loops add up, so leaving an inner
            // loop keeps the outer one open.
            ++FLoopDepth;
            WhileOrRepeat(proc, token.Code == kwRepeat);
            --FLoopDepth;
            break;
          case kwFor:
            ++FLoopDepth;
            ForLoop(proc);
            --FLoopDepth;
            break;
          case kwPrint:
          case kwPrintln:
          case kwCout:
          case kwCoutln:
            Output(proc, token.Code);
            break;
          case kwInput:
          case kwCin:
            Input(proc, token.Code);
            break;
          case kwReturn:
            ReturnStatement(proc);
            break;
          case kwIf:
            IfStatement(proc);
            break;
          case kwBreak:
          case kwContinue:
            BreakOrContinue();
            break;
          default:
            NotUnderstood();
        }
        break;
      default:
        // The ";" after an assignment is passed over here, as Assignment does not read it. A lone
        // ";" works the same way as an empty statement, and in single mode it completes the body.
        break;
    }
  }
}

// "{" statements "}" or a single statement.
void TCompiler::TranslateBody(TProcedure& proc) {
  const TNestingScope nesting(*this);
  FLex.NextRequired();
  // After a block the "}" stays the current token, so an enclosing single statement finds it with
  // FLex.Previous() and ends as well.
  if (Cur().Kind == tkLBrace) {
    TranslateStatements(proc, true);
    return;
  }
  FLex.GiveBack();
  TranslateStatements(proc, false);
  // Single mode has read one token past the statement. Giving it back lets the caller see it, for
  // example an "else" or the next statement.
  FLex.GiveBack();
}

// variable [index [index]] "=" expression
void TCompiler::Assignment(TProcedure& proc) {
  const TToken target = Cur();
  FCode->Emit({pcLine, target.Line});
  AssignTo(proc, target);
}

// The index part, the value and the store of an assignment to the target.
void TCompiler::AssignTo(TProcedure& proc, const TToken& target) {
  const TVar& var = VarOf(target, proc);
  const bool global = target.Kind == tkGlobalVar;
  const bool isArray = var.IsArray();
  const bool twoIndex = var.Size2 > 0;
  const bool isString = var.Type == dkCharArray;
  const int32_t index = target.Index;
  if (!isArray) {
    // Parsing the value emits the calls it contains, so this must be done before the store
    // instruction is written. The store then finds their temporaries filled.
    const int32_t value = Emit(Value(proc));
    FCode->Emit({global ? pcSetGlobal : pcSetLocal, index, value});
    return;
  }
  if (!twoIndex) {
    // The index comes first in the text and is parsed first, so calls in it run before calls in
    // the value. A null index means the whole array is the target.
    auto item = OptionalIndex(proc);
    auto value = Value(proc);
    if (item) {
      const int32_t itemWord = Emit(std::move(item));
      FCode->Emit(
          {global ? pcSetGlobalItem : pcSetLocalItem, index, itemWord, Emit(std::move(value))});
      return;
    }
    // Without an index only a char array can be assigned, as in s = "abc". The same set
    // instruction as for a plain variable is used.
    if (!isString) Error(Msg(msgWholeAssignCharOnly));
    FCode->Emit({global ? pcSetGlobal : pcSetLocal, index, Emit(std::move(value))});
    return;
  }
  // When both indexes are absent, the first call gives "=" back and the second meets it again, so
  // both are null and one test covers a missing first or second index.
  auto first = OptionalIndex(proc);
  auto second = OptionalIndex(proc);
  if (!first || !second) Expected(Msg(msgWantIndex));
  auto value = Value(proc);
  const int32_t firstWord = Emit(std::move(first));
  const int32_t secondWord = Emit(std::move(second));
  FCode->Emit({global ? pcSetGlobalItem2 : pcSetLocalItem2, index, firstWord, secondWord,
               Emit(std::move(value))});
}

// procedure [arguments] ";"
void TCompiler::CallStatement(TProcedure& proc) {
  const TToken name = Cur();
  const bool user = name.Kind == tkUserProc;
  FCode->Emit({pcLine, name.Line});
  auto call = std::make_unique<TDatum>(user ? dkUserCall : dkSysCall);
  call->Int = name.Index;
  ArgumentList(proc, *call);
  // The arguments have been parsed by now, so the calls nested in them are already in the code
  // ahead of this one. No take-result instruction follows, and a result is not used.
  const int32_t callWord = FCode->AddCall(std::move(call));
  FCode->Emit({user ? pcCall : pcCallSys, callWord});
  ExpectSemicolon();
}

// ["(" [expression {"," expression}] ")"] after the name of the called procedure.
void TCompiler::ArgumentList(TProcedure& proc, TDatum& call) {
  const TArgListFlag flag(FInArgList);
  const bool system = call.Type == dkSysCall;
  TProcList& list = system ? FCode->SystemProcedures : FCode->Procedures;
  if (system) {
    const int32_t code = list[call.Int].Code;
    // Both calls in expressions and call statements pass through here, so this one place records
    // the use of the performer. Clearing the screen does not count when the performer is the
    // robot.
    if (code >= kFirstPerformerCode && code <= kLastPerformerCode &&
        !(code == ccClrScr && FCode->Performer() == pkRobot))
      FCode->PerformerUsed = true;
  }
  FLex.NextRequired();
  if (Cur().Kind != tkLParen) {
    // A bare random name is redirected to the variant with code bfRandomU by changing call.Int.
    // The argument count is then checked against the new entry, and callers must read call.Int
    // again after this method.
    if (system && list[call.Int].ArgCount > 0 && list[call.Int].Code == bfRandom)
      call.Int = SystemIndexOfCode(bfRandomU);
    if (list[call.Int].ArgCount > 0) Error(Format(Msg(msgTooFewArguments), list[call.Int].Name));
    FLex.GiveBack();
    return;
  }
  const TProcedure& called = list[call.Int];
  const int32_t argCount = called.ArgCount;
  // With two parameters, "f(1, 2)" goes through eArgument, eComma, eArgument and eParen. With none
  // it starts at eParen, so "f()" is accepted as well as "f".
  enum { eArgument, eComma, eParen } expect = argCount > 0 ? eArgument : eParen;
  if (argCount > 0) call.SetList(std::make_unique<TStackDatum>());
  for (;;) {
    FLex.NextRequired();
    switch (expect) {
      case eArgument: {
        if (Cur().Kind == tkRParen) Error(Format(Msg(msgTooFewArguments), called.Name));
        // The token was read only to catch an early ")". After the give-back, Expression starts
        // with "(" or "," as its previous token, which the neighbour rule needs.
        FLex.GiveBack();
        TDatum& entry = call.List->Append();
        entry.SetList(Expression(proc, false));
        expect = call.List->Count() == argCount ? eParen : eComma;
        break;
      }
      case eComma:
        if (Cur().Kind != tkComma) Expected(Msg(msgWantComma));
        expect = eArgument;
        break;
      case eParen:
        if (Cur().Kind == tkRParen) return;
        Expected(Format(Msg(msgWantClosing), ")"));
    }
  }
}

// Temporaries are only appended, so an index already written into the code stays valid. The name
// follows the index: the fourth temporary has index 3 and the name "#3".
int32_t TCompiler::AddTemp(TProcedure& proc, uint8_t type) {
  const int32_t index = proc.Temporaries.Count();
  proc.Temporaries.Append(TVar(type, "#" + std::to_string(index)));
  return index;
}

void TCompiler::ExpectOpening() {
  FLex.NextRequired();
  if (Cur().Kind != tkLParen) Expected(Format(Msg(msgWantOpening), "("));
}

void TCompiler::ExpectClosingParen() {
  FLex.NextRequired();
  if (Cur().Kind != tkRParen) Expected(Format(Msg(msgWantClosing), ")"));
}

// The ";" stays the current token, so the next read in TranslateStatements sees it as the previous
// one and can end a single statement.
void TCompiler::ExpectSemicolon() {
  FLex.NextRequired();
  if (Cur().Kind != tkSemicolon) Expected(Msg(msgWantSemicolon));
}

// while "(" condition ")" body, or repeat "(" count ")" body.
void TCompiler::WhileOrRepeat(TProcedure& proc, bool isRepeat) {
  FCode->Emit({pcLoopStart, pcLine, Cur().Line});
  ExpectOpening();
  // Taken before the condition is parsed, because calls in the condition are emitted during
  // parsing. Jumping to this point repeats those calls on each pass; a later address would test
  // stale results. It also lies after pcLoopStart, which runs once per loop.
  const int32_t conditionTop = FCode->Position;
  auto condition = Expression(proc, false);
  ExpectClosingParen();
  const int32_t temp = AddTemp(proc, isRepeat ? dkInt : dkLogical);
  FCode->Emit({pcSetTemp, temp, Emit(std::move(condition))});
  // A while loop goes back to recompute its condition. A repeat loop goes back to the test only,
  // so its count is evaluated once and then just decremented.
  const int32_t top = isRepeat ? FCode->Position : conditionTop;
  FCode->Emit({isRepeat ? pcJumpIfNotPositive : pcJumpIfFalse, temp, 0});
  // The target is the last word of the jump. If the jump starts at word 40, it fills words 40 to
  // 42, Position is 43 and the word to patch is 42.
  const int32_t exitWord = FCode->Position - 1;
  TranslateBody(proc);
  // With a count of 3 the temporary is 3, 2 and 1 when the body is entered, and the jump leaves at
  // 0. A zero or negative count skips the body.
  if (isRepeat) FCode->Emit({pcDecTemp, temp});
  FCode->Emit({pcJump, top});
  // The exit leads to the end marker, not past it, so a loop that ends normally also executes the
  // marker paired with pcLoopStart.
  FCode->Patch(exitWord, FCode->Position);
  FCode->Emit({isRepeat ? pcRepeatEnd : pcWhileEnd});
}

// for "(" assignment ";" condition ";" assignment ")" body
void TCompiler::ForLoop(TProcedure& proc) {
  FCode->Emit({pcLoopStart, pcLine, Cur().Line});
  ExpectOpening();
  // The first and third header parts are both assignments. Neither reads the token after the
  // value, so the caller checks for ";" or ")".
  auto headerAssignment = [this, &proc] {
    FLex.NextRequired();
    Classify(ncExpression, proc);
    if (Cur().Kind != tkGlobalVar && Cur().Kind != tkLocalVar) Expected(Msg(msgWantVarName));
    const TToken target = Cur();
    FCode->Emit({pcLine, target.Line});
    AssignTo(proc, target);
  };
  headerAssignment();
  ExpectSemicolon();
  const int32_t conditionTop = FCode->Position;
  auto condition = Expression(proc, false);
  FLex.NextRequired();
  const int32_t temp = AddTemp(proc, dkLogical);
  if (Cur().Kind != tkSemicolon) Expected(Msg(msgWantSemicolon));
  FCode->Emit({pcSetTemp, temp, Emit(std::move(condition))});
  FCode->Emit({pcJumpIfFalse, temp, 0});
  const int32_t exitWord = FCode->Position - 1;
  // Code is emitted in the order of the text, which puts the step before the body. This jump
  // passes over the step; the step then jumps to the condition and the body jumps to the step. One
  // pass thus runs condition, body, step, condition.
  FCode->Emit({pcJump, 0});
  const int32_t bodyWord = FCode->Position - 1;
  const int32_t stepTop = FCode->Position;
  headerAssignment();
  ExpectClosingParen();
  FCode->Emit({pcJump, conditionTop});
  FCode->Patch(bodyWord, FCode->Position);
  TranslateBody(proc);
  FCode->Emit({pcJump, stepTop});
  FCode->Patch(exitWord, FCode->Position);
  FCode->Emit({pcForEnd});
}

// if "(" condition ")" body [else body]
void TCompiler::IfStatement(TProcedure& proc) {
  FCode->Emit({pcLine, Cur().Line});
  ExpectOpening();
  auto condition = Expression(proc, false);
  FLex.NextRequired();
  const int32_t temp = AddTemp(proc, dkLogical);
  if (Cur().Kind != tkRParen) Expected(Format(Msg(msgWantClosing), ")"));
  FCode->Emit({pcSetTemp, temp, Emit(std::move(condition))});
  FCode->Emit({pcJumpIfFalse, temp, 0});
  const int32_t elseWord = FCode->Position - 1;
  TranslateBody(proc);
  // Emitted even without an else branch, when it simply leads to the next instruction. The false
  // jump is patched after it, so a false condition lands on the else body, or on the end when
  // there is none.
  FCode->Emit({pcJump, 0});
  const int32_t endWord = FCode->Position - 1;
  FCode->Patch(elseWord, FCode->Position);
  // An inner if looks for "else" before control returns to an outer one, so "else" belongs to the
  // nearest if. Any other token is given back for the enclosing statement list.
  FLex.NextRequired();
  if (Cur().IsKeyword(kwElse))
    TranslateBody(proc);
  else
    FLex.GiveBack();
  FCode->Patch(endWord, FCode->Position);
}

// break ";" or continue ";"
void TCompiler::BreakOrContinue() {
  const TToken keyword = Cur();
  if (FLoopDepth < 1) Error(Format(Msg(msgLoopOnly), keyword.Text));
  FCode->Emit({pcLine, keyword.Line});
  ExpectSemicolon();
  // The instruction carries no target, so nothing has to be patched when the loop is finished.
  FCode->Emit({keyword.Code == kwBreak ? pcBreak : pcContinue});
}

// return ";" or return expression ";"
void TCompiler::ReturnStatement(TProcedure& proc) {
  FLex.NextRequired();
  FCode->Emit({pcLine, FLex.Line()});
  if (Cur().Kind == tkSemicolon) {
    if (proc.Result.Type != dkVoid) Error(Format(Msg(msgResultRequired), proc.Name));
    FCode->Emit({pcReturn});
    return;
  }
  FLex.GiveBack();
  const int32_t value = Emit(Expression(proc, false));
  // Two instructions in one call: store the result, then leave the procedure. Calls inside the
  // expression were emitted before both.
  FCode->Emit({pcSetResult, value, pcReturn});
  ExpectSemicolon();
}

// print item {"," item} ";" (println may print nothing), or cout {"<<" item} ";",
// where an item is a string literal or an expression with an optional
// ":" width [":" digits].
void TCompiler::Output(TProcedure& proc, uint8_t keyword) {
  FCode->UsesConsole = true;
  FCode->Emit({pcLine, Cur().Line});
  const bool isCout = keyword == kwCout || keyword == kwCoutln;
  const bool newLine = keyword == kwPrintln || keyword == kwCoutln;
  // A cout statement starts as if an item had just been read, so "<<" must come before the first
  // item and "cout;" is accepted. A print statement starts by wanting an item.
  enum { sStart, sAfterItem, sAfterSeparator } state = isCout ? sAfterItem : sStart;
  TStackDatum* item = nullptr;
  for (;;) {
    FLex.Next();
    Classify(ncExpression, proc);
    const TToken& token = Cur();
    if (state == sAfterItem) {
      if (token.Kind == tkSemicolon) break;
      if (token.Kind == tkColon) {
        FLex.NextRequired();
        int32_t sign = 1;
        if (Cur().IsOperator(opMinus)) {
          sign = -1;
          FLex.NextRequired();
        }
        if (Cur().Kind != tkConst || Cur().Type != dkInt) Expected(Msg(msgWantInteger));
        const int32_t width = StrToInt(Cur().Text);
        if (width < 1 || width > 100) Error(Format(Msg(msgWidthRange), 1, 100));
        // The format belongs to the last expression printed. After a string literal, or before the
        // first item, there is none and the format is refused.
        if (!item) Error(Msg(msgBadFormatting));
        // The print instruction is already emitted, but it refers to the expression by its word,
        // so the format can still be added. For "x:-8:2" Width becomes -8 and Fraction 2; the
        // range check applies to the width without its sign.
        item->Result.Width = sign * width;
        FLex.NextRequired();
        if (Cur().Kind == tkColon) {
          FLex.NextRequired();
          if (Cur().Kind != tkConst || Cur().Type != dkInt) Expected(Msg(msgWantInteger));
          const int32_t digits = StrToInt(Cur().Text);
          if (digits < 0 || digits > 20) Error(Format(Msg(msgFractionRange), 0, 20));
          item->Result.Fraction = digits;
        } else if (Cur().Kind == tkSemicolon) {
          break;
        } else if (Cur().Kind == tkComma) {
          state = sAfterSeparator;
        } else {
          Expected(Msg(msgWantComma));
        }
        continue;
      }
      if (isCout && !token.IsOperator(opOutputSeparator))
        Expected(Format(Msg(msgWantOperator), "<<"));
      if (!isCout && token.Kind != tkComma) Expected(Msg(msgWantCommaOrSemicolon));
      item = nullptr;
      state = sAfterSeparator;
      continue;
    }
    if (newLine && state == sStart && token.Kind == tkSemicolon) break;
    if (token.Kind == tkKeyword) Error(Format(Msg(msgKeywordNotAllowed), token.Text));
    if (token.Kind == tkString) {
      FCode->Emit({pcPrintText});
      FCode->EmitText(token.Text);
      item = nullptr;
    } else if (token.Kind == tkEnd) {
      UnexpectedEnd();
    } else {
      FLex.GiveBack();
      // The token was read to tell keywords and string literals from expressions, so it is given
      // back first and classified again inside Expression. Whole arrays are accepted as output
      // items.
      const int32_t value = Emit(Expression(proc, true));
      FCode->Emit({pcPrintValue, value});
      item = &FCode->Expr(value);
    }
    state = sAfterItem;
  }
  if (newLine) FCode->Emit({pcNewLine});
}

// input variable {"," variable} ";" or cin {">>" variable} ";"
void TCompiler::Input(TProcedure& proc, uint8_t keyword) {
  FCode->UsesConsole = true;
  FCode->Emit({pcLine, Cur().Line});
  const bool isCin = keyword == kwCin;
  // For cin a ">>" must come first; for input the first variable follows the keyword directly.
  bool wantVariable = !isCin;
  for (;;) {
    FLex.NextRequired();
    if (wantVariable) {
      if (Cur().Kind == tkSemicolon) Expected(Msg(msgWantInputVar));
      Classify(ncExpression, proc);
      if (Cur().Kind != tkGlobalVar && Cur().Kind != tkLocalVar) Expected(Msg(msgWantVarName));
      InputTarget(proc);
      wantVariable = false;
      continue;
    }
    if (Cur().Kind == tkSemicolon) break;
    if (isCin && !Cur().IsOperator(opInputSeparator)) Expected(Format(Msg(msgWantOperator), ">>"));
    if (!isCin && Cur().Kind != tkComma) Expected(Msg(msgWantCommaOrSemicolon));
    wantVariable = true;
  }
  // One new line ends the whole statement, whatever the number of variables.
  FCode->Emit({pcNewLine});
}

// The input instruction for the variable just classified, with its indexes.
void TCompiler::InputTarget(TProcedure& proc) {
  const TToken target = Cur();
  const TVar& var = VarOf(target, proc);
  const bool global = target.Kind == tkGlobalVar;
  const bool isArray = var.IsArray();
  const bool twoIndex = var.Size2 > 0;
  const bool isString = var.Type == dkCharArray;
  const int32_t index = target.Index;
  if (!isArray) {
    FCode->Emit({global ? pcInputGlobal : pcInputLocal, index});
    return;
  }
  if (!twoIndex) {
    // As in an assignment, a missing index means the whole array, which only a char array allows.
    auto item = OptionalIndex(proc);
    if (item) {
      FCode->Emit({global ? pcInputGlobalItem : pcInputLocalItem, index, Emit(std::move(item))});
      return;
    }
    if (!isString) Error(Msg(msgWholeInputCharOnly));
    FCode->Emit({global ? pcInputGlobal : pcInputLocal, index});
    return;
  }
  auto first = OptionalIndex(proc);
  auto second = OptionalIndex(proc);
  if (!first || !second) Expected(Msg(msgWantIndex));
  const int32_t firstWord = Emit(std::move(first));
  FCode->Emit(
      {global ? pcInputGlobalItem2 : pcInputLocalItem2, index, firstWord, Emit(std::move(second))});
}

// Nothing when the next token begins with ",", ";" or "="; else "[" expression "]".
std::unique_ptr<TStackDatum> TCompiler::OptionalIndex(TProcedure& proc) {
  FLex.NextRequired();
  const std::string& text = Cur().Text;
  // The token is given back, so the caller still meets the separator or "=" and decides whether a
  // missing index is an error.
  if (!text.empty() && (text[0] == ',' || text[0] == ';' || text[0] == '=')) {
    FLex.GiveBack();
    return nullptr;
  }
  if (Cur().Kind != tkLBracket) Expected(Msg(msgWantIndex));
  auto index = Expression(proc, false);
  FLex.NextRequired();
  if (Cur().Kind != tkRBracket) Expected(Format(Msg(msgWantClosing), "]"));
  return index;
}

// "=" expression
std::unique_ptr<TStackDatum> TCompiler::Value(TProcedure& proc) {
  FLex.NextRequired();
  if (!Cur().IsOperator(opAssign)) Expected(Msg(msgWantAssignSign));
  return Expression(proc, false);
}

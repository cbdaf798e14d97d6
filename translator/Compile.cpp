/*
 * Translates program text into pseudo-code in two runs of one lexer over the same lines. Pass1
 * fills the procedure list and FProcNames; Pass2 looks each procedure up there, notes its entry
 * address and emits its body. The methods hand over through the lexer's current token: IsHeader
 * only peeks, and GiveBack makes the next reader see a token again, so each method depends on
 * where the one before it stopped. Classify binds names against the lists filled so far. Errors
 * leave as exceptions, and Compile notes the position on their way out.
 */
#include "translator/Compile.h"

#include <optional>

#include "platform/ConvertError.h"
#include "platform/Format.h"
#include "translator/Messages.h"

TCompiler::TNestingScope::TNestingScope(TCompiler& compiler) : FCompiler(compiler) {
  // When Error throws here the scope was never constructed, so its destructor does not run and
  // FNesting stays one too high. Compile sets it back to 0 before the next translation.
  if (++FCompiler.FNesting > kMaxNesting) FCompiler.Error(Msg(msgNestingTooDeep));
}

void TCompiler::Error(const std::string& message) {
  FCode->MarkFailed();
  throw ECompileException(Format(Msg(msgFrame), message), Cur().Line, Cur().Column);
}

void TCompiler::Expected(const std::string& what) {
  Error(Format(Msg(msgExpectedInstead), what, Cur().Text));
}

void TCompiler::UnexpectedEnd() {
  Error(Msg(msgUnexpectedEnd));
}

void TCompiler::NotUnderstood() {
  Error(Format(Msg(msgNotUnderstood), Cur().Text));
}

// Runs before each pass. The procedure list and FProcNames are left alone, because pass 2 needs
// what pass 1 recorded in them.
void TCompiler::Reset() {
  FCode->ClearPosition();
  FLex.Reset();
  FLoopDepth = 0;
}

void TCompiler::Compile(const std::vector<std::string>& lines, TPseudoCode& code) {
  FLex.SetLines(lines);
  FCode = &code;
  FInArgList = false;
  FNesting = 0;
  FSystemNames.Build(code.SystemProcedures);
  FProcNames.Clear();
  Reset();
  code.Globals.Clear();
  if (OnClearScreen) OnClearScreen();
  try {
    Pass1();
    Reset();
    // Pass 1 has already appended the globals. Without this, CheckNewName would refuse every one
    // of them in pass 2 as declared twice.
    code.Globals.Clear();
    Pass2();
    code.Emit({pcEnd});
  } catch (ECompileException& e) {
    FLine = Cur().Line;
    FColumn = Cur().Column;
    // The exception is caught by reference, so the rethrow below carries this position to the
    // caller.
    e.SetPosition(FLine, FColumn);
    throw;
  } catch (...) {
    FLine = Cur().Line;
    FColumn = Cur().Column;
    throw;
  }
}

// Pass 1: every procedure header and the shape of the global declarations, with
// the braces counted so that bodies are passed over.
void TCompiler::Pass1() {
  FCode->Procedures.Clear();
  FProcNames.Clear();
  int32_t depth = 0;
  for (;;) {
    FLex.Next();
    const TToken& token = Cur();
    if (token.Kind == tkEnd) break;
    if (token.Kind == tkLBrace) {
      ++depth;
    } else if (token.Kind == tkRBrace) {
      if (--depth < 0) Error(Format(Msg(msgExtraBracket), "}"));
    } else if (depth == 0 && token.Kind == tkIdent) {
      // At depth 0 a name without a type can only start a procedure, so "a = 5;" outside a body
      // ends here.
      if (!IsHeader()) Error(Msg(msgBadProcDeclaration));
      // TranslateHeader gives "{" back, so the next turn of the loop reads it and raises depth to
      // 1. Other tokens at depth 0, such as a stray constant, are passed over here and refused by
      // pass 2.
      TranslateHeader();
    } else if (depth == 0 && token.Kind == tkKeyword && IsTypeKeyword(token.Code)) {
      if (IsHeader())
        TranslateHeader();
      else
        DeclarationList(dmGlobals, nullptr);
    }
  }
  if (depth > 0) Error(Format(Msg(msgUnpairedBrackets), "{", "}"));
  if (FCode->Procedures.Count() == 0) Error(Msg(msgNoProcedure));
}

// Pass 2: the globals and the procedure bodies, in the order of the text.
void TCompiler::Pass2() {
  for (;;) {
    FLex.Next();
    const TToken& token = Cur();
    if (token.Kind == tkEnd) break;
    if (token.Kind == tkIdent) {
      if (!IsHeader()) Error(Msg(msgBadProcDeclaration));
      TranslateProcBody();
    } else if (token.Kind == tkKeyword && IsTypeKeyword(token.Code)) {
      if (IsHeader())
        TranslateProcBody();
      else
        DeclarationList(dmGlobals, nullptr);
    } else {
      Expected(Msg(msgWantProcOrVars));
    }
  }
}

// [type ["[" "]"]] name, then "{" or "(" for a header; "," "=" "[" ";" for a
// variable declaration. Reads ahead and leaves history and position as they were.
bool TCompiler::IsHeader() {
  TLexer::THistory saved = FLex.SaveHistory();
  if (Cur().Kind == tkKeyword && IsTypeKeyword(Cur().Code)) {
    // Only char may be followed by "[]", for a procedure that returns a char array. With "int[] f"
    // the bracket stands where the name is wanted and raises an error.
    const bool isChar = Cur().Code == kwChar;
    FLex.Next();
    if (isChar && Cur().Kind == tkLBracket) {
      FLex.Next();
      if (Cur().Kind != tkRBracket) Expected(Format(Msg(msgWantClosing), "]"));
      FLex.Next();
    }
    if (Cur().Kind != tkIdent) Expected(Msg(msgWantVarOrProcName));
  }
  const std::string name = Cur().Text;
  FLex.Next();
  bool header = false;
  switch (Cur().Kind) {
    case tkLBrace:
    case tkLParen:
      header = true;
      break;
    case tkComma:
    case tkLBracket:
    case tkSemicolon:
      break;
    default:
      if (!Cur().IsOperator(opAssign))
        Error(Format(Msg(msgWantSeparatorAfterName), "(", "{", name));
  }
  FLex.RestoreHistory(std::move(saved));
  // The position goes back to the start of the current token, not behind it. The next read returns
  // that token again, which TranslateHeader and DeclarationList count on when they begin by
  // reading the type.
  FLex.SetPosition(Cur().Line, Cur().Column);
  return header;
}

// [type ["[" "]"]] name ["(" arguments ")"] "{": records the procedure (pass 1).
void TCompiler::TranslateHeader() {
  FLex.NextRequired();
  uint8_t resultType = dkVoid;
  if (Cur().Kind == tkKeyword && IsTypeKeyword(Cur().Code)) {
    // The code of a type keyword doubles as the data type, so it is stored as it is and can be
    // compared with dkChar.
    resultType = Cur().Code;
    FLex.NextRequired();
    if (resultType == dkChar && Cur().Kind == tkLBracket) {
      FLex.NextRequired();
      if (Cur().Kind != tkRBracket) Expected(Format(Msg(msgWantClosing), "]"));
      resultType = dkCharArray;
      FLex.NextRequired();
    }
    if (Cur().Kind != tkIdent) Expected(Msg(msgWantVarOrProcName));
  }
  const std::string name = Cur().Text;
  if (FSystemNames.IndexOf(name) >= 0) Error(Format(Msg(msgProcNamedLikeSystem), name));
  if (FProcNames.IndexOf(name) >= 0) Error(Format(Msg(msgProcDefinedTwice), name));
  FLex.NextRequired();
  if (Cur().Kind != tkLParen && Cur().Kind != tkLBrace)
    Error(Format(Msg(msgWantParenOrBrace), "(", "{", name));
  auto proc = std::make_unique<TProcedure>();
  proc->Name = name;
  proc->Result.Type = resultType;
  if (Cur().Kind == tkLParen) {
    // The first procedure is the main program and may not even have "()". Empty parentheses fail
    // for the others too, since DeclarationList wants a type first: without arguments, "{" follows
    // the name directly.
    if (FCode->Procedures.Count() == 0) Error(Msg(msgMainHasArguments));
    DeclarationList(dmArguments, proc.get());
    // Arguments take the first places in Variables and locals are appended after them. With two
    // arguments ArgCount is 2 and the first local gets index 2.
    proc->ArgCount = proc->Variables.Count();
    if (Cur().Kind != tkRParen) Error(Format(Msg(msgWantParenAfterArgs), ")", Cur().Text));
    FLex.NextRequired();
    if (Cur().Kind != tkLBrace) Expected(Format(Msg(msgWantOpening), "{"));
  }
  FLex.GiveBack();
  // Taken before Append, while the count still equals the index the new procedure will get. Inside
  // the call below, the order of evaluating the two arguments would not be fixed.
  const int32_t index = FCode->Procedures.Count();
  FProcNames.Add(FCode->Procedures.Append(std::move(proc)), index);
}

// A procedure body: entry, the line of "{", the statements, the line of "}",
// return (pass 2; the header was read in pass 1).
void TCompiler::TranslateProcBody() {
  while (Cur().Kind != tkIdent) FLex.NextRequired();
  TProcedure& proc = FCode->Procedures.Get(FProcNames.IndexOf(Cur().Text));
  while (Cur().Kind != tkLBrace) FLex.NextRequired();
  // Taken before anything is emitted, so that the address is that of pcEntry itself.
  proc.EntryAddress = FCode->Position;
  proc.FirstLine = FLex.Line();
  FCode->Emit({pcEntry, pcLine, proc.FirstLine});
  TranslateStatements(proc, true);
  const int32_t lastLine = Cur().Line;
  FCode->Emit({pcLine, lastLine, pcReturn});
  proc.LastLine = lastLine;
}

// The list is either the globals or one procedure's own variables, so a local may share its name
// with a global; Classify then prefers the local.
void TCompiler::CheckNewName(const TVarList& list, const std::string& name) {
  if (list.IndexOf(name) >= 0) Error(Format(Msg(msgVarDeclaredTwice), name));
  if (FSystemNames.IndexOf(name) >= 0) Error(Format(Msg(msgVarNamedLikeSystem), name));
  if (FProcNames.IndexOf(name) >= 0) Error(Format(Msg(msgVarNamedLikeProc), name));
}

// type name ["[" size "]" ["[" size "]"]] ["=" value] {"," ...} ";" for globals
// and locals, or type name ["[" [size] "]" ...] {"," type name ...} ")" for
// arguments. The caller has given the first type name back.
void TCompiler::DeclarationList(TDeclMode mode, TProcedure* proc) {
  TVarList& list = mode == dmGlobals ? FCode->Globals : proc->Variables;
  enum { sType, sName, sAfterName, sSize, sClose } state = sType;
  std::optional<TVar> pending;
  uint8_t carriedType = dkVoid;
  auto addIndex = [&pending](int32_t size) {
    if (pending->Size1 == 0)
      pending->MakeArray(size);
    else
      pending->AddDimension(size);
  };
  for (;;) {
    FLex.NextRequired();
    const TToken& token = Cur();
    switch (state) {
      case sType:
        if (token.Kind != tkKeyword || !IsTypeKeyword(token.Code)) Expected(Msg(msgWantArgType));
        carriedType = token.Code;
        pending.emplace(carriedType);
        state = sName;
        break;
      case sName:
        if (token.Kind != tkIdent) Expected(Msg(msgWantArgName));
        CheckNewName(list, token.Text);
        if (!pending) pending.emplace(carriedType);
        pending->Name = token.Text;
        state = sAfterName;
        break;
      case sAfterName:
        if (token.Kind == tkLBracket) {
          if (pending->Size2 > 0) Error(Msg(msgMultiDimensional));
          state = sSize;
          break;
        }
        if (mode == dmArguments) {
          if (token.Kind != tkRParen && token.Kind != tkComma)
            Expected(Format(Msg(msgWantCommaOrParen), ")"));
        } else {
          const bool assign = token.IsOperator(opAssign);
          if (token.Kind != tkComma && token.Kind != tkSemicolon && !assign)
            Expected(Msg(msgWantCommaSemicolonOrAssign));
          if (assign && mode == dmGlobals) GlobalInitialValue(*pending);
          // The count before Append is the index this variable will get. As it is not in the list
          // yet, its own name inside the initial value cannot mean the variable itself.
          if (assign && mode == dmLocals) LocalInitialValue(*proc, list.Count());
        }
        // An array's type is its element type plus kArrayOffset. Taking the offset off makes b a
        // plain int in "int a[3], b;".
        carriedType = pending->IsArray() ? pending->Type - kArrayOffset : pending->Type;
        list.Append(std::move(*pending));
        pending.reset();
        state = mode == dmArguments ? sType : sName;
        break;
      case sSize:
        if (mode == dmArguments && token.Kind == tkRBracket) {
          // An argument may leave its size open. The 1 stands in for it, and "]" is already read,
          // so sClose is skipped.
          addIndex(1);
          state = sAfterName;
          break;
        }
        if (token.Kind != tkConst) Expected(Msg(msgWantNumber));
        if (token.Type != dkInt) Expected(Msg(msgWantInteger));
        {
          const int32_t size = StrToInt(token.Text);
          if (size < kMinArraySize || size > kMaxArraySize)
            Expected(Format(Msg(msgWantNumberFromTo), kMinArraySize, kMaxArraySize));
          addIndex(size);
        }
        state = sClose;
        break;
      case sClose:
        if (token.Kind != tkRBracket) Expected(Msg(msgWantRBracket));
        state = sAfterName;
        break;
    }
    // Tests Cur() anew because an initial value has moved the lexer on. Only sAfterName gets here
    // with ")" or ";", as the other states raise an error on them.
    if (Cur().Kind == tkRParen || Cur().Kind == tkSemicolon) return;
  }
}

// The constant initial value of a global, after its "=": evaluated now.
void TCompiler::GlobalInitialValue(TVar& var) {
  FLex.NextRequired();
  bool negative = false;
  // For other types the minus is left in place and then refused, as it is not a constant.
  if (Cur().IsOperator(opMinus) && (var.Type == dkInt || var.Type == dkReal)) {
    negative = true;
    FLex.NextRequired();
  }
  const TToken& token = Cur();
  if (token.Kind != tkConst) Expected(Msg(msgWantValue));
  switch (var.IsArray() ? uint8_t{dkNone} : var.Type) {
    case dkLogical:
      if (token.Type != dkLogical) Expected(Msg(msgWantLogical));
      var.Logical = token.Text == "1" ? 1 : 0;
      break;
    case dkChar:
      if (token.Type != dkChar) Expected(Msg(msgWantChar));
      var.Char = static_cast<uint8_t>(token.Text[0]);
      break;
    case dkInt:
      if (token.Type == dkInt)
        var.Int = StrToInt(token.Text);
      else if (token.Type == dkLogical)
        var.Int = token.Text == "1" ? 1 : 0;
      else
        Expected(Msg(msgWantInteger));
      // The sign is applied after conversion and also to a logical constant: an int set to minus
      // true becomes -1.
      if (negative) var.Int = -var.Int;
      break;
    case dkReal:
      if (token.Type != dkReal) Expected(Msg(msgWantReal));
      var.Real = StrToFloat(token.Text);
      if (negative) var.Real = -var.Real;
      break;
    default:
      break;
  }
  FLex.NextRequired();
  if (Cur().Kind != tkComma && Cur().Kind != tkSemicolon) Expected(Msg(msgWantCommaOrSemicolon));
}

// The initial value of a local, after its "=": code that assigns it each time
// control passes the declaration.
void TCompiler::LocalInitialValue(TProcedure& proc, int32_t index) {
  FCode->Emit({pcLine, Cur().Line});
  // Gives "=" back, so that Value starts reading at it.
  FLex.GiveBack();
  const int32_t expr = Emit(Value(proc));
  FCode->Emit({pcSetLocal, index, expr});
  FLex.NextRequired();
  if (Cur().Kind != tkComma && Cur().Kind != tkSemicolon) Expected(Msg(msgWantCommaOrSemicolon));
}

// Resolves the current identifier: a global or local variable, or a system or
// user procedure; an unknown name stays an identifier.
void TCompiler::Classify(TNameContext context, TProcedure& proc) {
  TToken& token = Cur();
  if (token.Kind != tkIdent) return;
  ToCanonicalName(token.Text);
  bool isVariable = false;
  if (const int32_t g = FCode->Globals.IndexOf(token.Text); g >= 0) {
    token.Kind = tkGlobalVar;
    token.Index = g;
    token.Type = FCode->Globals[g].Type;
    isVariable = true;
  }
  // Looked up after the globals and overwriting their result, so a local hides a global of the
  // same name.
  if (const int32_t l = proc.Variables.IndexOf(token.Text); l >= 0) {
    token.Kind = tkLocalVar;
    token.Index = l;
    token.Type = proc.Variables[l].Type;
    isVariable = true;
  }
  // A variable stays a variable unless "(" follows its name.
  auto callFollows = [this]() {
    FLex.Next();
    const bool paren = Cur().Kind == tkLParen;
    FLex.GiveBack();
    return paren;
  };
  auto asProcedure = [&](TProcList& list, const TNameIndex& names, TTokenKind kind,
                         TTranslatorMsg noResult) {
    const int32_t i = names.IndexOf(token.Text);
    // The look-ahead runs only if the name is also a variable, for instance an argument named like
    // a procedure defined later. "g" is then the argument and "g(" the call.
    if (i < 0 || (isVariable && !callFollows())) return false;
    if (context == ncExpression && list[i].Result.Type == dkVoid)
      Error(Format(Msg(noResult), token.Text));
    token.Kind = kind;
    token.Index = i;
    token.Type = list[i].Result.Type;
    return true;
  };
  // System procedures come first; the user's are searched only if none matched.
  if (!asProcedure(FCode->SystemProcedures, FSystemNames, tkSysProc, msgSystemProcNoResult))
    asProcedure(FCode->Procedures, FProcNames, tkUserProc, msgProcNoResult);
}

// The token must have been classified as a variable within this same procedure: any kind but
// tkGlobalVar is taken as an index into its variables.
const TVar& TCompiler::VarOf(const TToken& token, TProcedure& proc) const {
  return token.Kind == tkGlobalVar ? FCode->Globals[token.Index] : proc.Variables[token.Index];
}

int32_t TCompiler::SystemIndexOfCode(int32_t code) const {
  const TProcList& list = FCode->SystemProcedures;
  for (int32_t i = 0; i < list.Count(); ++i)
    if (list[i].Code == code) return i;
  // No system procedure has this code; -1 is not a valid index, so callers must test for it.
  return -1;
}

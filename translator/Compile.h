// The translator: program text to pseudo-code.
//
// A program is a sequence of procedures and global variable declarations; the
// first procedure is the main program. Pass 1 collects every procedure header,
// so that a procedure may be called before the text that defines it; pass 2
// declares the globals anew and writes each procedure body as pseudo-code.
// The translator stops at its first error with an ECompileException that holds
// the final, framed text and the position of the token being read; an integer
// constant beyond 32 bits or a real constant "." raises EConvertError instead,
// and Line/Column tell where it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "translator/Errors.h"
#include "translator/Lexer.h"
#include "translator/NameIndex.h"
#include "translator/PCode.h"

class TCompiler final : private TErrorReporter {
 public:
  TCompiler() = default;

  // Called once at the start of every translation: the console screen is cleared.
  std::function<void()> OnClearScreen;

  // Translates the lines (one string per editor line, Windows-1251) into the
  // code, which must be fresh. Raises ECompileException (or EConvertError) on
  // the first error.
  void Compile(const std::vector<std::string>& lines, TPseudoCode& code);

  // After a failure: the 0-based line and 1-based column of the current token.
  int32_t Line() const { return FLine; }
  int32_t Column() const { return FColumn; }

 private:
  enum TDeclMode { dmArguments, dmGlobals, dmLocals };
  enum TNameContext { ncStatement, ncExpression };

  TPseudoCode* FCode = nullptr;
  TLexer FLex{*this};
  int32_t FLine = 0;
  int32_t FColumn = 1;
  int32_t FLoopDepth = 0;
  bool FInArgList = false;
  int32_t FNesting = 0;  // bodies and expressions being translated inside each other
  // The names of the code's user procedures (as pass 1 records them) and of
  // its system procedures.
  TNameIndex FProcNames;
  TNameIndex FSystemNames;

  // Deepest nesting of bodies and expressions: deeper text is refused before the
  // translator's own recursion could exhaust the stack.
  static constexpr int32_t kMaxNesting = 1000;

  // One more level of nesting for the scope's lifetime.
  class TNestingScope {
   public:
    explicit TNestingScope(TCompiler& compiler);
    ~TNestingScope() { --FCompiler.FNesting; }
    TNestingScope(const TNestingScope&) = delete;
    TNestingScope& operator=(const TNestingScope&) = delete;

   private:
    TCompiler& FCompiler;
  };

  // Error reporting: frame the message, mark the code failed and raise.
  [[noreturn]] void Error(const std::string& message) override;
  [[noreturn]] void Expected(const std::string& what);
  [[noreturn]] void UnexpectedEnd();
  [[noreturn]] void NotUnderstood();

  TToken& Cur() { return FLex.Current(); }
  void Reset();

  // Program structure and declarations (Compile.cpp).
  void Pass1();
  void Pass2();
  bool IsHeader();
  void TranslateHeader();
  void TranslateProcBody();
  void DeclarationList(TDeclMode mode, TProcedure* proc);
  void GlobalInitialValue(TVar& var);
  void LocalInitialValue(TProcedure& proc, int32_t index);
  void Classify(TNameContext context, TProcedure& proc);
  void CheckNewName(const TVarList& list, const std::string& name);

  // Statements (CompileStatements.cpp).
  void TranslateStatements(TProcedure& proc, bool blockMode);
  void TranslateBody(TProcedure& proc);
  void Assignment(TProcedure& proc);
  void AssignTo(TProcedure& proc, const TToken& target);
  void CallStatement(TProcedure& proc);
  void ArgumentList(TProcedure& proc, TDatum& call);
  void WhileOrRepeat(TProcedure& proc, bool isRepeat);
  void ForLoop(TProcedure& proc);
  void IfStatement(TProcedure& proc);
  void BreakOrContinue();
  void ReturnStatement(TProcedure& proc);
  void Output(TProcedure& proc, uint8_t keyword);
  void Input(TProcedure& proc, uint8_t keyword);
  void InputTarget(TProcedure& proc);
  std::unique_ptr<TStackDatum> OptionalIndex(TProcedure& proc);
  std::unique_ptr<TStackDatum> Value(TProcedure& proc);
  int32_t AddTemp(TProcedure& proc, uint8_t type);
  void ExpectOpening();
  void ExpectClosingParen();
  void ExpectSemicolon();

  // Expressions (CompileExpressions.cpp).
  std::unique_ptr<TStackDatum> Expression(TProcedure& proc, bool wholeArrays);
  void VariableOperand(TProcedure& proc, bool wholeArrays, const std::vector<TDatum>& output,
                       TDatum& item);
  void CallOperand(TProcedure& proc, TDatum& item);

  // Helpers shared by the parts.
  const TVar& VarOf(const TToken& token, TProcedure& proc) const;
  int32_t SystemIndexOfCode(int32_t code) const;
  int32_t Emit(std::unique_ptr<TStackDatum> expr) { return FCode->AddExpr(std::move(expr)); }
};

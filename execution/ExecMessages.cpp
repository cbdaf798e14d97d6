/*
 * Holds the built-in wording of the execution messages, keyed by TExecMsg id, and looks texts up
 * by id. Msg never touches the table directly: it passes the id to LoadResString. Texts come back
 * with their placeholders unfilled, and callers such as RuntimeError complete them with Format.
 */
#include "execution/ExecMessages.h"

namespace {

// A text keeps its placeholders in kind and order, because the callers pass Format matching
// arguments. Texts given to RuntimeError become the %s of emRuntimeFrame, which adds the final
// full stop; so emArgumentCount, written without one, shows as "Ошибка при выполнении программы:
// неверное количество аргументов процедуры."
const TStringTableSegment kExecutionStrings{
    {emRuntimeFrame, "Ошибка при выполнении программы: %s."},
    {emUnknownOpcode, "Неизвестная команда с кодом %d"},
    {emRecursionLimit, "превышен предел в 1000 рекурсивных вызовов"},
    {emArgumentCount, "неверное количество аргументов процедуры"},
    {emNoPerformer, "этот исполнитель недоступен в данной версии программы"},

    {emBadExpression, "неверное выражение"},
    {emBadArithmetic, "неверное арифметическое выражение"},
    {emIndexNotInteger, "индекс элемента массива должен быть целым числом"},
    {emDivisionByZero, "деление на нуль"},
    {emRealRemainder, "операция взятия остатка не определена для вещественных чисел"},
    {emLogNotPositive, "Log for non-positive value"},
    {emLog10NotPositive, "Log10 for non-positive value"},
    {emCannotRound, "Невозможно округлить число %g."},

    {emFractionOnlyForReals, "формат дробной части можно указывать только для вещественных чисел"},
    {emTwoIndexOutput, "вывод двухмерных массивов не поддерживается"},
    {emBadInteger, "введено некорректное целое число"},
    {emBadReal, "введено некорректное вещественное число"},
    {emTrue, "Истина"},
    {emFalse, "Ложь"},

    {emIntOverflow, "Полученное целое число превышает допустимые пределы"},
    {emRealOverflow, "Полученное вещественное число превышает допустимые пределы"},
    {emLogArgument, "Отрицательное число или 0 под знаком логарифма"},
    {emUnexpected,
     "Непредвиденная ошибка: ''%s''. Пожалуйста сообщите о ней автору и вышлите текст этой "
     "программы."},
    {emAlreadyRunning, "Программа уже работает!"},

    {emVariablesCaption, "Доступные переменные"},
    {emMainVariables, "Переменные основной программы"},
    {emProcedureVariables, "Переменные процедуры"},
    {emFunctionVariables, "Переменные функции"},
    {emLogicalVariable, "Логическая переменная"},
    {emCharVariable, "Символьная переменная"},
    {emIntVariable, "Целая переменная"},
    {emRealVariable, "Вещественная переменная"},
    {emLogicalArray, "Логический массив"},
    {emCharArray, "Символьный массив"},
    {emIntArray, "Целый массив"},
    {emRealArray, "Вещественный массив"},
    {emCharUndefined, " - не определена"},

    {emFloatOverflow, "Floating point overflow"},
    {emFloatZeroDivide, "Floating point division by zero"},
};

}  // namespace

// Taking TExecMsg rather than a plain number lets the compiler refuse a bare integer as an id.
const std::string& Msg(TExecMsg id) {
  return LoadResString(id);
}

/*
 * Checks the typed value TDatum: how a store converts between types, how arrays are sized, indexed
 * and copied, and how text lives in character arrays. The small builders below make a value of a
 * wanted type, and Utf8Error turns a refused operation into its message, so most failures are
 * checked by exact wording. The last tests cover what is built on these values: lists of variables
 * and procedures, and the stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "translator/Errors.h"
#include "translator/Values.h"

namespace {

TDatum Int(int32_t v) {
  TDatum d(dkInt);
  d.Int = v;
  return d;
}
TDatum Real(double v) {
  TDatum d(dkReal);
  d.Real = v;
  return d;
}
TDatum Char(uint8_t v) {
  TDatum d(dkChar);
  d.Char = v;
  return d;
}
TDatum Logical(bool v) {
  TDatum d(dkLogical);
  d.Logical = v;
  return d;
}
// The datum starts as a scalar of the element type, and MakeArray turns it into an array.
// AddDimension must come second, because it refuses a scalar. A size2 of 0 means one index.
TDatum Array(uint8_t type, int32_t size1, int32_t size2 = 0) {
  TDatum d(type);
  d.MakeArray(size1);
  if (size2 > 0) d.AddDimension(size2);
  return d;
}
// The datum starts without storage; SetText makes an array of the text's length plus one for the
// closing zero.
TDatum Text(const std::string& text) {
  TDatum d(dkCharArray);
  d.SetText(text);
  return d;
}

// Gives the message of whatever exception the action throws. If nothing is thrown, the fixed text
// returned makes the comparison in the caller fail visibly.
std::string Utf8Error(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return cp1251::ToUtf8(e.what());
  }
  return "no error";
}

TEST(Values, AssignmentKeepsTheTypeOfTheVariable) {
  struct TCase {
    uint8_t Target;
    TDatum Source;
    double Stored;  // the value read through the target's type
  };
  // Reals round to the nearest integer and halves go to the even one, so 2.5 gives 2 but 3.5 gives
  // 4. A character keeps the low byte: 300 - 256 = 44, and -1 becomes 255. Any nonzero number is
  // true, even 0.3, which would round to 0.
  TCase cases[] = {
      {dkInt, Real(2.5), 2},      {dkInt, Real(3.5), 4},     {dkInt, Real(-0.5), 0},
      {dkInt, Real(2.7), 3},      {dkReal, Int(7), 7.0},     {dkChar, Int(300), 44},
      {dkInt, Char(200), 200},    {dkLogical, Real(0.3), 1}, {dkLogical, Int(0), 0},
      {dkChar, Logical(true), 1}, {dkChar, Real(65.4), 65},  {dkReal, Char(255), 255},
      {dkInt, Int(-5), -5},       {dkChar, Int(-1), 255},
  };
  for (TCase& c : cases) {
    TDatum target(c.Target);
    target.Store(c.Source, false);
    ASSERT_EQ(target.Type, c.Target);
    switch (c.Target) {
      case dkInt:
        EXPECT_EQ(target.Int, c.Stored);
        break;
      case dkReal:
        EXPECT_EQ(target.Real, c.Stored);
        break;
      case dkChar:
        EXPECT_EQ(target.Char, c.Stored);
        break;
      default:
        EXPECT_EQ(target.Logical, c.Stored);
    }
  }
}

TEST(Values, RealsWithoutAnIntValueAreTheInvalidOperationError) {
  // Two values beyond the 32-bit range, then one that is not a number and an infinity.
  for (double v : {3e9, -3e9, std::nan(""), HUGE_VAL}) {
    TDatum d = Real(v);
    EXPECT_THROW(d.ToInt(), EInvalidOp) << v;
  }
  // The value is above the largest integer but rounds down to it, so the range limit applies to
  // the rounded result.
  TDatum edge = Real(2147483647.4);
  edge.ToInt();
  EXPECT_EQ(edge.Int, 2147483647);
}

TEST(Values, StoreChecksArrayAndScalarKinds) {
  TDatum ints = Array(dkInt, 3);
  TDatum number(dkInt);
  EXPECT_EQ(Utf8Error([&] { ints.Store(Int(1), false); }), "Ожидается массив, а не число.");
  EXPECT_EQ(Utf8Error([&] { number.Store(ints, false); }), "Ожидается число, а не массив.");
  const struct {
    uint8_t Type;
    const char* Message;
  } arrays[] = {
      {dkLogical, "Ожидается массив логических значений."},
      {dkChar, "Ожидается массив символьных значений."},
      {dkInt, "Ожидается массив целых значений."},
      {dkReal, "Ожидается массив вещественных значений."},
  };
  for (const auto& a : arrays) {
    TDatum target = Array(a.Type, 3);
    // Both arrays have 3 elements, so only the element type can cause the refusal. The source is
    // an integer array, except for the integer target, which gets a real one.
    const TDatum other = Array(a.Type == dkInt ? dkReal : dkInt, 3);
    EXPECT_EQ(Utf8Error([&] { target.Store(other, false); }), a.Message);
  }
}

TEST(Values, StringsFitTheirArrays) {
  TDatum ten = Array(dkChar, 10);
  ten.Store(Text("0123456789"), false);
  // With all ten places taken there is no zero to stop at, so reading must end at the array's
  // size.
  EXPECT_EQ(ten.GetText(), "0123456789");
  EXPECT_EQ(ten.Bytes()[9], '9');  // no terminating zero left
  TDatum nine = Array(dkChar, 9);
  EXPECT_EQ(Utf8Error([&] { nine.Store(Text("0123456789"), false); }), "Выход за границы массива");
  ten.Store(Text("ab"), false);
  // The shorter text must hide the old digits, while the array keeps its declared size of 10.
  EXPECT_EQ(ten.GetText(), "ab");
  EXPECT_EQ(ten.Size1, 10);
  // A deep store takes the source's size.
  TDatum argument = Array(dkChar, 1);
  argument.Store(Text("longer"), true);
  // Six characters and the closing zero.
  EXPECT_EQ(argument.Size1, 7);
  EXPECT_EQ(argument.GetText(), "longer");
}

TEST(Values, ArraysOfOtherTypesNeedEqualSizes) {
  TDatum five = Array(dkInt, 5);
  TDatum six = Array(dkInt, 6);
  EXPECT_EQ(Utf8Error([&] { six.Store(five, false); }),
            "Несовпадение размеров при присваивании массивов");
  TDatum other = Array(dkInt, 5);
  // The value comes first, then the index; a null pointer stands for no second index.
  other.SetItem(Int(42), Int(4), nullptr);
  five.Store(other, false);
  EXPECT_EQ(five.Ints()[4], 42);
}

TEST(Values, CopiesOfAnArrayDoNotShareChanges) {
  TDatum original = Array(dkReal, 2, 2);
  TDatum copy;
  copy.Assign(original);
  // Each side is changed after the copy, at a different element, and neither change may show in
  // the other. In a 2 by 2 array the single index 1 is element 1, and the pair 1, 1 is element 1 *
  // 2 + 1 = 3.
  copy.SetItem(Real(1.5), Int(1), nullptr);
  const TDatum one = Int(1);
  original.SetItem(Int(3), Int(1), &one);
  EXPECT_EQ(copy.Reals()[1], 1.5);
  EXPECT_EQ(copy.Reals()[3], 0.0);
  EXPECT_EQ(original.Reals()[1], 0.0);
  EXPECT_EQ(original.Reals()[3], 3.0);
}

TEST(Values, ElementsOfATwoIndexArray) {
  TDatum m = Array(dkInt, 3, 4);
  const TDatum i2 = Int(2), j3 = Int(3), j4 = Int(4);
  m.SetItem(Real(7.5), i2, &j3);
  // Row 2, column 3 with 4 columns is element 2 * 4 + 3 = 11. The real 7.5 is rounded to 8 on its
  // way into the integer array.
  EXPECT_EQ(m.Ints()[11], 8);
  TDatum element;
  // The flag tells whether the last argument counts as a second index.
  element.LoadItem(m, 2, true, 3);
  EXPECT_EQ(element.Type, dkInt);
  EXPECT_EQ(element.Int, 8);
  EXPECT_FALSE(element.HasStorage());
  // Each index is checked against its own dimension. Checked only as a flat position, 0 * 4 + 4 =
  // 4 would pass and write into the next row.
  EXPECT_EQ(Utf8Error([&] { m.SetItem(Int(1), Int(0), &j4); }),
            "Индекс элемента массива 4 выходит из диапазона [0..3].");
  EXPECT_EQ(Utf8Error([&] { m.SetItem(Int(1), Int(-1), &j3); }),
            "Индекс элемента массива -1 выходит из диапазона [0..2].");
  EXPECT_EQ(Utf8Error([&] { element.LoadItem(m, 0, true, -1); }),
            "Индекс элемента массива -1 выходит из диапазона [0..3].");
  // An index of type real is refused by its type, although its value 1 is whole and in range.
  EXPECT_EQ(Utf8Error([&] { m.SetItem(Int(1), Real(1), nullptr); }),
            "Индекс элемента массива должен быть целым числом.");
  const TDatum v = Array(dkInt, 3);
  EXPECT_EQ(Utf8Error([&] { element.LoadItem(v, 1, true, 0); }),
            "При обращении к простому массиву нельзя использовать два индекса.");
  EXPECT_EQ(Utf8Error([&] { element.LoadItem(Int(5), 0, false, 0); }),
            "Простая переменная используется как массив.");
}

TEST(Values, ArraySizesAreTranslationErrors) {
  TDatum d(dkInt);
  EXPECT_EQ(Utf8Error([&] { TDatum(dkInt).MakeArray(0); }),
            "Неверный размер массива 0, он должен быть в интервале от 1 до 10000.");
  EXPECT_THROW(TDatum(dkInt).MakeArray(10001), ECompileException);
  // The limit holds for the product: 100 * 101 = 10100 is too many, while 100 * 100 = 10000 is
  // just allowed.
  EXPECT_EQ(Utf8Error([&] { Array(dkInt, 100).AddDimension(101); }),
            "Массив не может содержать более 10000 элементов.");
  EXPECT_NO_THROW(Array(dkInt, 100).AddDimension(100));
  EXPECT_EQ(Utf8Error([&] { Int(1).AddDimension(2); }), "Некорректное объявление массива.");
  // A void variable has no element type.
  EXPECT_EQ(Utf8Error([&] { TDatum(dkVoid).MakeArray(2); }), "Некорректное объявление массива.");
}

TEST(Values, TextOperations) {
  EXPECT_EQ(Char('x').GetText(), "x");
  EXPECT_EQ(Utf8Error([&] { Int(1).GetText(); }), "неверная операция с символьными строками");
  // A character array that was never given storage is an error, not an empty text.
  EXPECT_EQ(Utf8Error([&] { TDatum(dkCharArray).GetText(); }), "ожидаемый массив не найден");
  TDatum s = Array(dkChar, 3);
  EXPECT_EQ(Utf8Error([&] { s.SetText("long"); }), "слишком длинная символьная строка");
  EXPECT_EQ(s.GetText(), "");  // emptied before the length was compared
  // Three characters fill the array exactly; the closing zero is needed only where there is room
  // for it.
  s.SetText("abc");
  EXPECT_EQ(s.GetText(), "abc");
  EXPECT_EQ(Utf8Error([&] { Int(1).SetText("a"); }), "неверная операция с символьными строками");
  // With the closing zero this text needs 10001 elements, one over the limit on array sizes.
  EXPECT_THROW(TDatum(dkCharArray).SetText(std::string(10000, 'a')), ECompileException);
}

TEST(Values, ScalarCopiesCarryNoStorageOrFormat) {
  TDatum source = Real(1.25);
  source.Width = 8;
  source.Operation = 17;
  TDatum copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Type, dkReal);
  EXPECT_EQ(copy.Real, 1.25);
  // The operation code travels with the value, but the output width does not.
  EXPECT_EQ(copy.Operation, 17);
  EXPECT_EQ(copy.Width, 0);
}

TEST(Values, ListsAndProcedures) {
  TVarList vars;
  vars.Append(TVar(dkInt, "a"));
  vars.Append(TVar(dkReal, "b"));
  EXPECT_EQ(vars.IndexOf("b"), 1);
  // Names are compared with their letter case.
  EXPECT_EQ(vars.IndexOf("B"), -1);
  EXPECT_EQ(Utf8Error([&] { vars.Get(2); }), "Неверный индекс переменой в списке: 2.");
  TVarList copy;
  copy.Assign(vars);
  EXPECT_EQ(copy[1].Name, "b");

  // A lone dkVoid in the argument list means no arguments, so it must not become a variable.
  const uint8_t none[] = {dkVoid};
  auto noArgs = TProcedure::CreateSystem("pi", none, dkReal, 1018);
  EXPECT_EQ(noArgs->ArgCount, 0);
  EXPECT_EQ(noArgs->Variables.Count(), 0);
  const uint8_t two[] = {dkCharArray, dkInt};
  auto withArgs = TProcedure::CreateSystem("f", two, dkInt, 1);
  EXPECT_EQ(withArgs->ArgCount, 2);
  EXPECT_EQ(withArgs->Variables[0].Type, dkCharArray);
  // A system procedure has neither a caller nor an entry address in the translated code; -1 marks
  // both as absent.
  EXPECT_EQ(withArgs->CallerIndex, -1);
  EXPECT_EQ(withArgs->EntryAddress, -1);

  TProcList procs;
  procs.Append(std::move(noArgs));
  EXPECT_EQ(Utf8Error([&] { procs.Get(1); }), "Неверный индекс процедуры в списке: 1.");
  auto activation = std::make_unique<TProcedure>();
  // Assign makes an activation of the listed procedure and marks it active, which the original
  // need not be.
  activation->Assign(procs[0]);
  EXPECT_TRUE(activation->Active);
  // Put takes ownership of the new procedure and hands the old one back, so the caller can restore
  // it later.
  std::unique_ptr<TProcedure> replaced = procs.Put(0, std::move(activation));
  EXPECT_EQ(replaced->Name, "pi");
  EXPECT_TRUE(procs[0].Active);
}

TEST(Values, StackPushAndPopAtPositionZero) {
  TStackDatum stack;
  stack.Push(Int(1));
  stack.Push(Int(2));
  // The newest value sits at index 0 and pushes the older ones up.
  EXPECT_EQ(stack.Items[0].Int, 2);
  TDatum top;
  stack.Pop(top);
  EXPECT_EQ(top.Int, 2);
  EXPECT_EQ(stack.Count(), 1);
  TStackDatum copy;
  copy.Assign(stack);
  EXPECT_EQ(copy.Items[0].Int, 1);
}

}  // namespace

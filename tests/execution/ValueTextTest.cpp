// What the variables window and the value hints show of a value, and the text
// a printed value gets.
#include <gtest/gtest.h>

#include "execution/ProgramIO.h"
#include "execution/ValueText.h"
#include "platform/Cp1251.h"
#include "translator/Errors.h"

namespace {

// Takes the payload as raw bits, so one helper serves logical, char and int. A negative int has to
// be cast to uint32_t by the caller, as the -42 case does; a direct conversion to uint64_t would
// sign-extend it and set the upper 32 bits as well.
TVar Scalar(uint8_t type, uint64_t bits, const char* name = "v") {
  TVar var(type, name);
  var.Bits = bits;
  return var;
}

TVar Real(double value) {
  TVar var(dkReal, "r");
  var.Real = value;
  return var;
}

// An array of the element type with the sizes, its elements set from values
// in storage order.
template <typename T>
TVar Array(uint8_t elementType, int32_t size1, int32_t size2, std::vector<T> values) {
  TVar var(elementType, "a");
  var.MakeArray(size1);
  // A size2 of 0 means one index. The shape has to be complete before the copy below, because
  // std::copy does not check that the values fit.
  if (size2 > 0) var.AddDimension(size2);
  // T alone picks the storage to fill and nothing compares it with elementType: double goes with
  // dkReal, int32_t with dkInt, and uint8_t with both dkLogical and dkChar.
  if constexpr (std::is_same_v<T, double>)
    std::copy(values.begin(), values.end(), var.MutableReals().begin());
  else if constexpr (std::is_same_v<T, int32_t>)
    std::copy(values.begin(), values.end(), var.MutableInts().begin());
  else
    std::copy(values.begin(), values.end(), var.MutableBytes().begin());
  return var;
}

struct TTextCase {
  const char* Name;
  // A plain function pointer, so the lambdas in the table cannot capture; the value is built
  // inside the test body.
  TVar (*Make)();
  const char* Value;  // UTF-8
  const char* Type;
};

class ValueTexts : public testing::TestWithParam<TTextCase> {};

TEST_P(ValueTexts, ShowTheValueAndItsType) {
  const TVar var = GetParam().Make();
  // ValueText returns Windows-1251, so it is converted before the comparison with the UTF-8
  // literal. The type names are ASCII and need no conversion.
  EXPECT_EQ(cp1251::ToUtf8(ValueText(var)), GetParam().Value);
  EXPECT_EQ(TypeText(var), GetParam().Type);
}

// Name becomes the suffix of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueTexts,
    testing::Values(
        TTextCase{"True", [] { return Scalar(dkLogical, 1); }, "истина", "logical"},
        TTextCase{"False", [] { return Scalar(dkLogical, 0); }, "ложь", "logical"},
        TTextCase{"Char", [] { return Scalar(dkChar, 'q'); }, "'q'", "char"},
        TTextCase{"CharZero", [] { return Scalar(dkChar, 0); }, " - не определена", "char"},
        TTextCase{"Int", [] { return Scalar(dkInt, static_cast<uint32_t>(-42)); }, "-42", "int"},
        TTextCase{"Real", [] { return Real(2.345); }, "2.35", "float"},
        TTextCase{"RealNegative", [] { return Real(-1e6); }, "-1000000.00", "float"},
        TTextCase{"LogicalArray",
                  [] {
                    return Array<uint8_t>(dkLogical, 4, 0, {1, 0, 0, 1});
                  },
                  "{1001}", "logical[4]"},
        TTextCase{"LogicalArray2",
                  [] {
                    return Array<uint8_t>(dkLogical, 2, 2, {1, 0, 0, 1});
                  },
                  "{{10}, {01}}", "logical[2][2]"},
        TTextCase{"IntArray",
                  [] {
                    return Array<int32_t>(dkInt, 3, 0, {1, 2, 3});
                  },
                  "{1 2 3}", "int[3]"},
        TTextCase{"IntArray2",
                  [] {
                    // The last index runs fastest: the first three values form row 0 and the next
                    // three row 1.
                    return Array<int32_t>(dkInt, 2, 3, {1, 2, 3, 4, 5, 6});
                  },
                  "{{1 2 3}, {4 5 6}}", "int[2][3]"},
        TTextCase{"RealArray",
                  [] {
                    // Array elements get three significant digits, so 1234.5 becomes 1.23e+03,
                    // while a single real gets two decimals.
                    return Array<double>(dkReal, 3, 0, {0.5, 1234.5, -2.0 / 3});
                  },
                  "{0.5 1.23e+03 -0.667}", "float[3]"},
        TTextCase{"CharArray",
                  [] {
                    return Array<uint8_t>(dkChar, 4, 0, {'a', 'b', 0, 'c'});
                  },
                  "'ab\u00a4c'", "char[4]"},
        TTextCase{"CharArray2",
                  [] {
                    // A single quote stands between the two rows.
                    return Array<uint8_t>(dkChar, 2, 3, {'a', 'b', 'c', 'd', 0, 0});
                  },
                  "'abc'd\u00a4\u00a4'", "char[2][3]"}),
    [](const testing::TestParamInfo<TTextCase>& info) { return info.param.Name; });

TEST(HintText, NamesTheKindAndCutsALongValue) {
  EXPECT_EQ(cp1251::ToUtf8(HintText(Array<int32_t>(dkInt, 3, 0, {1, 2, 3}))),
            "Целый массив\r\na[3] = {1 2 3}");
  EXPECT_EQ(cp1251::ToUtf8(HintText(Real(0.126))), "Вещественная переменная\r\nr = 0.13");
  EXPECT_EQ(cp1251::ToUtf8(HintText(Scalar(dkLogical, 1, "flag"))),
            "Логическая переменная\r\nflag = истина");
  // The full hint would have 224 characters: 14 for the first line and its CR LF, 9 for "a[100] =
  // " and 201 for the braces, sevens and blanks. It is cut to 200 and " ..." is added, which gives
  // 204. The cut falls just after a blank, hence the two blanks before the dots.
  const std::string hint = HintText(Array<int32_t>(dkInt, 100, 0, std::vector<int32_t>(100, 7)));
  EXPECT_EQ(hint.size(), 204u);
  EXPECT_EQ(hint.substr(196), "7 7  ...");
}

struct TFormatCase {
  const char* Name;
  TVar (*Make)();
  int Width;
  int Fraction;
  const char* Text;  // UTF-8; "!" followed by the message for an error
};

class PrintedValues : public testing::TestWithParam<TFormatCase> {};

TEST_P(PrintedValues, HaveTheirWidthAndDecimals) {
  TVar value = GetParam().Make();
  // Width and decimals travel in the value itself, so the copy made here cannot be const.
  value.Width = GetParam().Width;
  value.Fraction = GetParam().Fraction;
  std::string text;
  try {
    text = cp1251::ToUtf8(FormatValue(value));
  } catch (const EExecuteException& error) {
    // The "!" lets one table hold both texts and errors; an exception of another type is not
    // caught and fails the test.
    text = "!" + cp1251::ToUtf8(error.what());
  }
  EXPECT_EQ(text, GetParam().Text);
}

// A positive width pads on the left, a negative one on the right, and a longer text is kept whole.
// For a real, Fraction 0 gives two decimals. A logical is a word at width 0, but at width 3 false
// prints as the digit 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PrintedValues,
    testing::Values(
        TFormatCase{"Int", [] { return Scalar(dkInt, 5); }, 0, 0, "5"},
        TFormatCase{"IntWide", [] { return Scalar(dkInt, 5); }, 4, 0, "   5"},
        TFormatCase{"IntLeft", [] { return Scalar(dkInt, 5); }, -4, 0, "5   "},
        TFormatCase{"IntNotCut", [] { return Scalar(dkInt, 12345); }, 1, 0, "12345"},
        TFormatCase{"IntDecimals", [] { return Scalar(dkInt, 5); }, 4, 2,
                    "!формат дробной части можно указывать только для вещественных чисел"},
        TFormatCase{"Real", [] { return Real(3.14159); }, 0, 0, "3.14"},
        TFormatCase{"RealDecimals", [] { return Real(3.14159); }, 8, 3, "   3.142"},
        TFormatCase{"RealNoDecimals", [] { return Real(3.14159); }, 8, 0, "    3.14"},
        TFormatCase{"RealLeft", [] { return Real(-0.5); }, -7, 1, "-0.5   "},
        TFormatCase{"RealHuge", [] { return Real(1e20); }, 0, 0, "100000000000000000000.00"},
        TFormatCase{"True", [] { return Scalar(dkLogical, 1); }, 0, 0, "Истина"},
        TFormatCase{"FalseWide", [] { return Scalar(dkLogical, 0); }, 3, 0, "  0"},
        TFormatCase{"Char", [] { return Scalar(dkChar, 'z'); }, -2, 0, "z "},
        TFormatCase{"String",
                    [] {
                      // Printing stops at the zero char, unlike ValueText: "ab" is padded to width
                      // 4 and the c is dropped.
                      return Array<uint8_t>(dkChar, 4, 0, {'a', 'b', 0, 'c'});
                    },
                    4, 0, "  ab"},
        TFormatCase{"StringTwoIndexes",
                    [] {
                      return Array<uint8_t>(dkChar, 2, 2, {'a', 'b', 'c', 'd'});
                    },
                    0, 0, "!вывод двухмерных массивов не поддерживается"},
        TFormatCase{"IntArray",
                    [] {
                      // An int array gives an empty text, with neither the padding nor the
                      // decimals error that a single int gets.
                      return Array<int32_t>(dkInt, 2, 0, {1, 2});
                    },
                    5, 2, ""}),
    [](const testing::TestParamInfo<TFormatCase>& info) { return info.param.Name; });

}  // namespace

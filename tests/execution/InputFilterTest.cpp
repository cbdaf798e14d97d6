// The console read's character filter and the conversions of typed lines.
#include <gtest/gtest.h>

#include <string>

#include "execution/InputFilter.h"

namespace {

struct TTypingCase {
  TInputMode Mode;
  std::string Keys;  // "\b" is Backspace, "\t" Tab, "\r" Enter
  std::string Line;  // what the read receives
};

class Typing : public testing::TestWithParam<TTypingCase> {};

TEST_P(Typing, GivesTheLineTheReadReceives) {
  const TTypingCase& c = GetParam();
  EXPECT_EQ(TypeInputLine(c.Mode, c.Keys), c.Line) << "keys: " << testing::PrintToString(c.Keys);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Typing,
    testing::Values(
        // A sign is accepted only at the start of a number.
        TTypingCase{TInputMode::Integer, "-12\r", "-12"},
        TTypingCase{TInputMode::Integer, "1-2", "12"}, TTypingCase{TInputMode::Real, "2-.5", "2.5"},
        // Integer reads take digits only; Tab and letters are dropped.
        TTypingCase{TInputMode::Integer, "a1b2\t3.", "123"},
        // Real reads take one separator; deleting it allows a new one.
        TTypingCase{TInputMode::Real, "3.5", "3.5"}, TTypingCase{TInputMode::Real, "3..5.", "3.5"},
        TTypingCase{TInputMode::Real, "3.\b.5", "3.5"},
        TTypingCase{TInputMode::Real, "3.5\b\b.2", "3.2"},
        TTypingCase{TInputMode::Real, "-.5,", "-.5"},
        // Backspace deleting a digit does not free a second separator.
        TTypingCase{TInputMode::Real, "1.5\b.7", "1.7"},
        // A Backspace at the start deletes nothing but still lowers the
        // count, so each extra one lets one more sign in.
        TTypingCase{TInputMode::Integer, "5\b\b-7", "-7"},
        TTypingCase{TInputMode::Integer, "5\b\b--7", "--7"},
        TTypingCase{TInputMode::Integer, "5\b\b---7", "--7"},
        TTypingCase{TInputMode::Integer, "\b\b\b-1-", "-1-"},
        // Enter ends the input; later keys do not reach the line.
        TTypingCase{TInputMode::Integer, "4\r5", "4"}, TTypingCase{TInputMode::Integer, "\r", ""},
        // Strings keep every blank; Tab fills up to the next multiple of 4.
        TTypingCase{TInputMode::String, "  a b  ", "  a b  "},
        TTypingCase{TInputMode::String, "a\tb", "a   b"},
        TTypingCase{TInputMode::String, "\tx", "    x"},
        TTypingCase{TInputMode::String, "abcd\tx", "abcd    x"},
        TTypingCase{TInputMode::String, "-1-.5.", "-1-.5."},
        TTypingCase{TInputMode::String, "ab\b\bc", "c"},
        TTypingCase{TInputMode::String, "\x01q\x7f", "q"},
        TTypingCase{TInputMode::String, "\xcf\xf0\xe8\xe2\xe5\xf2", "\xcf\xf0\xe8\xe2\xe5\xf2"}));

TEST(InputFilter, DropsEverythingWhileNoReadIsInProgress) {
  TInputFilter filter;
  EXPECT_EQ(filter.Accept('1', 0, 0), TCharAction::Drop);
  EXPECT_EQ(filter.Accept(kEnterChar, 0, 0), TCharAction::Drop);
  filter.Begin(TInputMode::String);
  EXPECT_EQ(filter.Accept('x', 0, 0), TCharAction::Edit);
  filter.End();
  EXPECT_FALSE(filter.Active());
  EXPECT_EQ(filter.Accept('x', 1, 'x'), TCharAction::Drop);
}

TEST(InputFilter, EnterFinishesTheReadAndLeavesTheFilterIdle) {
  TInputFilter filter;
  filter.Begin(TInputMode::Integer);
  EXPECT_EQ(filter.Accept(kEnterChar, 0, 0), TCharAction::Finish);
  EXPECT_EQ(filter.Mode(), TInputMode::None);
}

TEST(InputFilter, CountsTypedCharactersNetOfBackspaces) {
  TInputFilter filter;
  filter.Begin(TInputMode::Real);
  filter.Accept('1', 0, 0);
  filter.Accept('.', 1, '1');
  EXPECT_EQ(filter.TypedCount(), 2);
  EXPECT_TRUE(filter.SeparatorTyped());
  // The Backspace removes the separator (it is left of the caret).
  EXPECT_EQ(filter.Accept(kBackspaceChar, 2, '.'), TCharAction::Edit);
  EXPECT_EQ(filter.TypedCount(), 1);
  EXPECT_FALSE(filter.SeparatorTyped());
  // A Backspace at column 0 is dropped but still counted.
  EXPECT_EQ(filter.Accept(kBackspaceChar, 0, 0), TCharAction::Drop);
  EXPECT_EQ(filter.TypedCount(), 0);
  EXPECT_EQ(filter.Accept('-', 0, 0), TCharAction::Edit);
  // A new read starts with nothing typed.
  filter.Begin(TInputMode::Real);
  EXPECT_EQ(filter.TypedCount(), 0);
  EXPECT_FALSE(filter.SeparatorTyped());
}

struct TIntegerCase {
  std::string Text;
  bool Ok;
  int Value;
};

class IntegerConversion : public testing::TestWithParam<TIntegerCase> {};

TEST_P(IntegerConversion, ConvertsOrGivesTheFailureValue) {
  const TIntegerCase& c = GetParam();
  int value = -1;
  EXPECT_EQ(ConvertTypedInteger(c.Text, value), c.Ok) << testing::PrintToString(c.Text);
  EXPECT_EQ(value, c.Value) << testing::PrintToString(c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerConversion,
    testing::Values(TIntegerCase{"42", true, 42}, TIntegerCase{" \t-7 \x01", true, -7},
                    TIntegerCase{"+5", true, 5}, TIntegerCase{"007", true, 7},
                    TIntegerCase{"2147483647", true, 2147483647},
                    TIntegerCase{"-2147483648", true, -2147483647 - 1},
                    TIntegerCase{"2147483648", false, kBadIntegerInput},
                    TIntegerCase{"99999999999999999999", false, kBadIntegerInput},
                    TIntegerCase{"", false, kBadIntegerInput},
                    TIntegerCase{"-", false, kBadIntegerInput},
                    TIntegerCase{"--5", false, kBadIntegerInput},
                    TIntegerCase{"1 2", false, kBadIntegerInput},
                    TIntegerCase{"12a", false, kBadIntegerInput},
                    TIntegerCase{"1.5", false, kBadIntegerInput}));

struct TRealCase {
  std::string Text;
  bool Ok;
  double Value;
};

class RealConversion : public testing::TestWithParam<TRealCase> {};

TEST_P(RealConversion, ConvertsOrGivesTheFailureValue) {
  const TRealCase& c = GetParam();
  double value = -1;
  EXPECT_EQ(ConvertTypedReal(c.Text, value), c.Ok) << testing::PrintToString(c.Text);
  EXPECT_DOUBLE_EQ(value, c.Value) << testing::PrintToString(c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RealConversion,
    testing::Values(TRealCase{"3.5", true, 3.5}, TRealCase{" -0.25 ", true, -0.25},
                    TRealCase{"-.5", true, -0.5}, TRealCase{"7.", true, 7.0},
                    TRealCase{"12", true, 12.0}, TRealCase{"1e3", true, 1000.0},
                    TRealCase{"2.5E-1", true, 0.25}, TRealCase{"1,5", false, kBadRealInput},
                    TRealCase{"1.2.3", false, kBadRealInput}, TRealCase{".", false, kBadRealInput},
                    TRealCase{"-", false, kBadRealInput}, TRealCase{"", false, kBadRealInput},
                    TRealCase{"inf", false, kBadRealInput}, TRealCase{"nan", false, kBadRealInput},
                    TRealCase{"1e", false, kBadRealInput}, TRealCase{"1e999", false, kBadRealInput},
                    // A number too small for a double is zero.
                    TRealCase{"0." + std::string(400, '0') + "1", true, 0.0},
                    TRealCase{"-1e-999", true, 0.0},
                    TRealCase{std::string(400, '9') + ".5", false, kBadRealInput},
                    TRealCase{"0.001e400", false, kBadRealInput}));

}  // namespace

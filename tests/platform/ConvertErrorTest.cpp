/*
 * Checks the conversion of text to 32-bit integers and to reals, and the wording of the errors.
 * The whole text has to be a number: blanks, leftovers and values out of range are refused with
 * EConvertError. ErrorOf turns a failed conversion into its message, so that the text itself can
 * be compared.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <functional>

#include "platform/ConvertError.h"

namespace {

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ConvertError, IntegersOfThirtyTwoBits) {
  EXPECT_EQ(StrToInt("0"), 0);
  EXPECT_EQ(StrToInt("007"), 7);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  // Written as a difference because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(StrToInt("+5"), 5);
  EXPECT_EQ(ErrorOf([] { StrToInt("99999999999"); }), "'99999999999' is not a valid integer value");
  EXPECT_EQ(ErrorOf([] { StrToInt("2147483648"); }), "'2147483648' is not a valid integer value");
  for (const char* bad : {"", "+", "-", "1x", " 1", "+-1", "1.0"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
}

TEST(ConvertError, RealsWithAPointWhateverTheLocale) {
  // This locale writes a decimal comma. Where it is not installed the call changes nothing and the
  // checks still hold.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(StrToFloat("1."), 1.0);
  EXPECT_EQ(StrToFloat(".5"), 0.5);
  EXPECT_EQ(StrToFloat("-2.25"), -2.25);
  EXPECT_EQ(StrToFloat("1e3"), 1000.0);
  // Too small a number becomes 0, while too large a one, below, is an error.
  EXPECT_EQ(StrToFloat("0." + std::string(400, '0') + "1"), 0.0);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(ErrorOf([] { StrToFloat("."); }), "'.' is not a valid floating point value");
  EXPECT_THROW(StrToFloat(std::string(400, '9')), EConvertError);
  for (const char* bad : {"", "1,5", "1.2.3", "e5", "1e", "inf", "nan"})
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
}

TEST(ConvertError, InvalidOperationMessage) {
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
}

}  // namespace

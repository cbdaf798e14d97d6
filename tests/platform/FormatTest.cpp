/*
 * Checks the filling of placeholders: missing arguments leave them as they stand, and numbers
 * convert between integer and real.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

TEST(Format, FillsArgumentsInOrder) {
  EXPECT_EQ(Format("'%s' at %d, %g%%", "x", 12, 2.5), "'x' at 12, 2.5%");
  EXPECT_EQ(Format("%s and %s", std::string("a")), "a and %s");
  EXPECT_EQ(Format("%d", 1e3), "1000");
}

TEST(Format, NumbersKeepThePointAndStayDefinedForAnyReal) {
  EXPECT_EQ(Format("%g|%g|%g", 3e9, 0.5, 1234567.0), "3e+09|0.5|1.23457e+06");
  EXPECT_EQ(Format("%g", 7), "7");
  // %d drops the fraction, and a real beyond the integer range gives 0.
  EXPECT_EQ(Format("%d|%d", -2.7, 1e300), "-2|0");
}

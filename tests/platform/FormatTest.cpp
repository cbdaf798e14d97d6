#include "platform/Format.h"

#include <gtest/gtest.h>

TEST(Format, FillsArgumentsInOrder) {
  EXPECT_EQ(Format("'%s' at %d, %g%%", "x", 12, 2.5), "'x' at 12, 2.5%");
  EXPECT_EQ(Format("%s and %s", std::string("a")), "a and %s");
  EXPECT_EQ(Format("%d", 1e3), "1000");
}

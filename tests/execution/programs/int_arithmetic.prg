// Int operators: truncating division, remainder with the sign of the left
// operand, powers (real for an exponent below 1), comparisons.
main {
  int a = 7, b = 2, c = -7;
  println a / b, " ", c / b, " ", c % b, " ", a % (0 - 2), " ", a - b * 3;
  println 2 ^ 10, " ", 2 ^ 0, " ", 2 ^ (-1), " ", (-2) ^ 3, " ", 2 ^ 3 ^ 2;
  println a < b, " ", a > b, " ", a == 7, " ", a != 7, " ", a <> 7, " ", a <= 7, " ", a >= 8;
  println -a + 1, " ", -(a + 1), " ", 2147483647 - 1 + 1;
}

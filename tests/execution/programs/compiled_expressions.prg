// Expressions evaluated again and again with values that change kind and
// reach the ends of the int range: every pass must give what the first gave
// the generic way (mixed kinds, chars and logicals kept, array elements of
// every kind, a temporary that changes kind through abs).
main {
  int i, n = 1, big = 2147483600, ia[3], m[2][3];
  real r = 0.5, ra[2];
  char c = 'a', s[6];
  logical b = true;
  s = "abcde";
  ia[0] = 5; ia[1] = -7; ia[2] = 2147483646;
  ra[0] = 1.5; ra[1] = -2.25;
  m[1][2] = 42;
  for (i = 0; i < 4; i = i + 1) {
    println i, ": ", big + i * 10, " ", n * 3 + r, " ", c + i, " ", c + c, " ", b + b, " ", i / 2.0;
    println ia[i % 3] + 1, " ", ra[i % 2] * 2, " ", s[i], " ", s[i] + 1, " ", m[1][i % 3], " ", ia[2] - i;
    println i < r * 4, " ", i == 2 or b, " ", not i, " ", i and 0.0, " ", 7 % (i + 1), " ", -7 / (i + 1);
    println abs(i - 1.5) + 1, " ", abs(1 - i) + 1, " ", 2 ^ i, " ", i ^ 2, " ", ia[1] % 4;
    c = c + 1;
    b = not b;
  }
}

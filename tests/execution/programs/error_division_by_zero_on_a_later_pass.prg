// A divisor that counts down to zero.
main {
  int i, s = 0;
  for (i = 3; i > -3; i = i - 1) s = s + 12 / i;
  println s;
}

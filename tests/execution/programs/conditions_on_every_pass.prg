// A condition keeps its meaning on every pass: a real is true while it is
// not zero, also when the same test runs again.
main {
  float x = 0.3;
  int n, m;
  while (x) {
    n = n + 1;
    if (n == 3) x = 0;
  }
  repeat (4) if (0.4) m = m + 1;
  println n, " ", m;
}

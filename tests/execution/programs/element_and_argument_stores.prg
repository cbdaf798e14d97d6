// Element assignments and call arguments whose values change kind from pass
// to pass: each store must convert as the generic assignment does (an int
// into a real element or argument, a char into an int one, a value of the
// element's own kind stored straight), and a recursive call must see the
// caller's values in its arguments.
main {
  int i, ia[4];
  real ra[4];
  char c = 'A';
  for (i = 0; i < 4; i = i + 1) {
    ia[i] = c + i;
    ra[i] = i * 3;
    ra[3 - i] = ra[3 - i] + 0.25;
    println ia[i], " ", ra[i], " ", half(i), " ", half(c), " ", twice(ia[i]), " ", down(i, i * 2);
  }
  ia[0] = c;
  println ia[0], " ", ra[0] + ra[3];
}

real half(real x) {
  return x / 2;
}

int twice(int n) {
  return n + n;
}

int down(int n, int acc) {
  if (n <= 0) return acc;
  return down(n - 1, acc + n);
}

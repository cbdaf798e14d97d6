// A recursive call starts from a copy of the activation it replaces: a local
// read before it is written holds the caller's value, and a function that
// ends without a return gives the result the replaced activation had.
main {
  walk(3);
  println;
  println f(1), " ", f(2), " ", f(3), " ", f(2);
}
walk(int n) {
  int seen;
  print seen, " ";
  seen = n * 10;
  if (n > 0) walk(n - 1);
}
int f(int n) {
  if (n == 1) return 42;
  if (n == 3) return 9;
  if (n == 2) return f(0);
}

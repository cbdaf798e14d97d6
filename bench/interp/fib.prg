// Recursive Fibonacci of 24, computed ten times.
main {
  int s = 0;
  repeat (10) s = s + fib(24);
  println s;
}

int fib(int n) {
  if (n < 2) return n;
  return fib(n - 1) + fib(n - 2);
}

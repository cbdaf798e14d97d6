// Calls, results and recursion: the innermost result reaches its caller,
// arguments see the caller's values, variables of a procedure that is not
// recursive keep their values between calls, a result takes the declared
// type when the caller takes it.
int g = 10;
main {
  int k;
  println fact(6), " ", fib(15), " ", acc(5, 1), " ", twice(g), " ", g;
  counter(); counter(); counter();
  println;
  println half(7), " ", name(3), "|", name(0), "|";
  k = 2;
  swap(k, 9);
  println even(10), even(7);
}
int fact(int n) {
  if (n <= 1) return 1;
  return n * fact(n - 1);
}
int fib(int n) {
  if (n < 2) return n;
  return fib(n - 1) + fib(n - 2);
}
int acc(int n, int a) {
  if (n == 0) return a;
  return acc(n - 1, a * n);
}
int twice(int x) {
  g = g + 1;
  x = x * 2;
  return x;
}
counter {
  int calls;
  calls = calls + 1;
  print calls;
}
int half(int x) { return x / 2.0; }
char[] name(int n) {
  char s[10];
  if (n == 0) return "";
  s = "n" + name(n - 1);
  return s;
}
swap(int a, int b) { println a, b; }
logical even(int n) {
  if (n == 0) return true;
  return odd(n - 1);
}
logical odd(int n) {
  if (n == 0) return false;
  return even(n - 1);
}

// Steps that compute a simple expression themselves give way to the general
// evaluation wherever the values call for it: reals, chars, logicals, mixed
// kinds, and an int operation that overflows.
main {
  float r = 1.5;
  int i = 2147483646, k = 0;
  char c = 'a';
  logical l = true;
  if (r < 2) println "real test";
  if (c < 'b') println "char test";
  if (l) println "logical test";
  if (k == 0.0) println "mixed test";
  r = r + 1;
  k = r;
  println r, " ", k, " ", half(3), " ", twice(r), " ", next(k), " ", letter(c), " ", less(1, 2);
  c = c + 1;
  println c;
  while (r < 4.4) r = r + 1;
  println r;
  i = i + 1;
  println i;
  i = i + 1;
}
float half(float x) { return x / 2; }
float twice(float x) { return x + x; }
int next(int k) { return k + 1; }
char letter(char c) { return c; }
logical less(int a, int b) { return a < b; }

int x, y;
main {
  y = f(x) + f(x + 1);
  y = f(g(x));
  p(y, 2);
  x = random;
  random;
  y = random(10) + pi();
}
int f(int k) { return k * 2; }
int g(int k) { возврат k; }
p(int a, дробные b) { }

main {
  int a = -2147483647, b = -1;
  a = a - 1;
  println a / b;
}

main {
  int a = 65536;
  println a * a;
}

int a, b;
main {
  input a;
  input b;
  println a + b;
}

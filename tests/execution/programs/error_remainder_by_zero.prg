main {
  int b;
  println 5 % b;
}

main {
  println 2 ^ 40;
}

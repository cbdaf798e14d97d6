main {
  println trunc(3000000000.0);
}

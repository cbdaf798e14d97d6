main {
  println 0 ^ (-1);
}

main {
  println 5.5 % 2;
}

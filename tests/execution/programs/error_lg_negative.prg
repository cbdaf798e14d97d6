main {
  println lg(-2);
}

main {
  println sqrt(-1);
}

main {
  println (-8.0) ^ 0.5;
}

main {
  println RGB(-1, 300, 256);
}

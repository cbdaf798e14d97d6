main {
  println RGB(0, 300, 256);
}

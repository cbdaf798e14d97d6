main {
  println RGB(255, 0, 256);
}

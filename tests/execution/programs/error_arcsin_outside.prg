main {
  println arcsin(1.5);
}

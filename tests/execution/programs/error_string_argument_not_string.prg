main {
  println length(5);
}

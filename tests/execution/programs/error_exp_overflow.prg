main {
  println exp(1000);
}

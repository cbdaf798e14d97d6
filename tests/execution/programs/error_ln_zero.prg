main {
  println ln(0);
}

main {
  float x = 10.0 ^ 300;
  println x * x;
}

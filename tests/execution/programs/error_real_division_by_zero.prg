main {
  float z;
  println 1.5 / z;
}

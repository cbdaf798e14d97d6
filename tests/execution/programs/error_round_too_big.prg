main {
  println round(-2147483649.5);
}

main {
  int a = 2147483647;
  a = a + 1;
}

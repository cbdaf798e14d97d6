int a = 2147483647;
main {
  a = a + 1;
}

main {
  int i;
  i = 3000000000.0;
}

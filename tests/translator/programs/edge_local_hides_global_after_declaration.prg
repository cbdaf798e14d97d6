int x;
main {
  x = 1;
  int x = 5;
  x = 2;
}

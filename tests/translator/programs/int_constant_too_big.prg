int x;
main {
  x = 99999999999;
}

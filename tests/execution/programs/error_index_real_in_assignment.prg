int a[3];
main {
  a[1.0] = 2;
}

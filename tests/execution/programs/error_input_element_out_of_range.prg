main {
  int a[2];
  input a[2];
}

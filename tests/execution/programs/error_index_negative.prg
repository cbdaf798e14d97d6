int a[3];
main {
  int i = -1;
  println a[i];
}

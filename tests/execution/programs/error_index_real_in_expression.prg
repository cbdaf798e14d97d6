int a[3];
main {
  println a[1.5];
}

char a[20], b[20];
main {
  input a, b;
  println "[", a, "][", b, "]";
}

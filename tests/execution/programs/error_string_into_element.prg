// A string stored into an element of an int or a char array is refused: an
// element holds one scalar.
main {
  char s[5];
  int a[3];
  s = "xyz";
  a[0] = 7;
  println a[0];
  a[1] = s;
}

int n;
char s[20], c;
float r;
logical b;
main {
  print "n? ";
  input n;
  print "s? ";
  input s;
  input c, r, b;
  println n * 2, " ", s, " ", c, " ", r : 1 : 3, " ", b;
}

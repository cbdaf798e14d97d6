// Values printed without and with widths (a "-" pads on the right) and
// decimals.
int i = 5;
float r = 3.14159;
logical t = true;
char c = 'a', s[10];
main {
  println i : 4, "|";
  println i : -4, "|";
  println 12345 : 1;
  println r;
  println r : 8 : 3;
  println r : 8 : 0;
  println t, " ", t : 3;
  println c, c : 3;
  s = "abc";
  println s, "|", s : 5, "|", s : -5, "|";
}

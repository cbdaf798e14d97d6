// Char with char stays char, logical with logical stays logical, a mixed
// pair works in the higher kind; conversions
// on assignment.
main {
  char c = 'a', d;
  logical t = true, f;
  int n;
  println c + 1, " ", c + 'b', " ", t + t, " ", t * f, " ", c < 'b';
  d = 300;
  n = d;
  println n, " ", not 2.5, " ", not 0, " ", 0.0 or 0, " ", 1 and 0.5, " ", !f;
  f = 0.3;
  n = c;
  println f, " ", n, " ", 'я' - 1, " ", t + 1;
}

// Elements of global and local arrays with one and two indexes; whole
// arrays of numbers print nothing.
int a[5], m[3][4];
float r[2];
logical f[3];
char s[6], t[2][3];
main {
  int i, j, b[3];
  for (i = 0; i < 5; i = i + 1) a[i] = i * i;
  for (i = 0; i < 3; i = i + 1)
    for (j = 0; j < 4; j = j + 1) m[i][j] = i * 10 + j;
  println a[4], " ", m[2][3], " ", m[1][0] + a[2];
  r[1] = 7;
  f[2] = 5;
  b[0] = 2.5;
  b[1] = 3.5;
  s[0] = 72;
  s[1] = 105;
  println r[1], " ", f[2], " ", b[0], b[1], " ", s, " ", length(s);
  s = "abcdef";
  println s;
  t[1][2] = 90;
  println t[1][2], a;
  s = "xy";
  print s[0], s[1], s[2] == 0, "|";
  println m, r, f, "|";
  grid(2);
}
grid(int n) {
  int g[2][3], i;
  for (i = 0; i < 3; i = i + 1) g[n - 1][i] = i + n;
  g[0][0] = g[1][2] * 10;
  println g[0][0], " ", g[1][1], " ", g[0][2];
}

// Every kind of read: numbers, characters (empty lines are read again),
// whole strings, logical values, elements of global and local arrays.
int n, a[3], m[2][2];
float x;
char c, s[5], w[4];
logical t[8];
main {
  int i;
  print "n? ";
  input n;
  print "got ", n;
  input x, c, s;
  println x, " ", c, " ", s, " ", length(s);
  i = 1;
  input a[i], m[1][0];
  println a[1], " ", m[1][0];
  for (i = 0; i < 8; i = i + 1) input t[i];
  println t[0], t[1], t[2], t[3], " ", t[4], t[5], t[6], t[7];
  input w[2];
  println w[0] == 0, w[2];
  cin >> n >> x;
  cout << n << " " << x;
  local(7);
}
local(int k) {
  int v[2], w[2][3];
  input k, v[k - 7], w[1][k - 6];
  println k, v[1], w[1][2];
}

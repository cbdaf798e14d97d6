int x, m[3], t[2][2];
символы s[20];
main {
  ввод x, m[1], t[0][1], s;
  cin >> x >> m[x];
  cin;
  f(1);
}
f(int k) {
  int a[2];
  input k, a[k];
}

int i, a[10], m[3][4];
main {
  for (i = 0; i < 10; i = i + 1) { a[i] = i ^ 2; if (a[i] > 20) break; else continue; }
  while (i > 0) i = i - 1;
  repeat (3) { cout << "*" << m[1][2]; }
  coutln;
  cin >> i >> a[2];
}

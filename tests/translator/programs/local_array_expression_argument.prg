main { int a[3]; p(a + 1); }
p(int b[]) { }

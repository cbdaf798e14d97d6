main { int a[3]; p(f(1), a); }
p(int x, int b[]) { }
int f(int k) { return k; }

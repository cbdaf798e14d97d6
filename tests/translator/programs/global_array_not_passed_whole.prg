int g[3];
main { p(g); }
p(int a[]) { }

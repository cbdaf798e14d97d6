int x;
main { f(1) x = 1; }
f(int a) { }

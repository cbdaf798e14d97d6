int x;
main { x = f(1); }
f(int a) { }

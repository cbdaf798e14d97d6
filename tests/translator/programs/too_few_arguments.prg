main { f(1, ); }
f(int a, int b) { }

main { f("a" 2); }
f(int a, int b) { }

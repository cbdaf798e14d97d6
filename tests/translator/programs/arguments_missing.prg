main { f; }
f(int a) { }

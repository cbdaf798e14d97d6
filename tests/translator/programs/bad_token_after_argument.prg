main { }
f(int a; ) { }

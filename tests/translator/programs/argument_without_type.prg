main { }
f(int a, b) { }

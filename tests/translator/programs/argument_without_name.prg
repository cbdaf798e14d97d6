main { }
f(int 5) { }

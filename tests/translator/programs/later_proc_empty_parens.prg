main { }
f() { }

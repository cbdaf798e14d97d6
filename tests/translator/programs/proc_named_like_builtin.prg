main { }
int sqrt(int x) { return x; }

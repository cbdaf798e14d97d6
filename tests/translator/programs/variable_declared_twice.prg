main { }
int a, b, a;

main { }
int f { return 1 }

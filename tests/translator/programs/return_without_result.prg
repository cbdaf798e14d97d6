main { }
int f { return; }

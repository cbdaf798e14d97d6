main { int k = 1 2; }

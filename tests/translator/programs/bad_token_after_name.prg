main { int a b; }

int x;
main { x = random(); }

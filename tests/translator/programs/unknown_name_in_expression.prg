int x;
main { x = y + 1; }

int x, y;
main { print x y; }

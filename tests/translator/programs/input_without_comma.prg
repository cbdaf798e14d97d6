int x, y;
main { input x y; }

int x, y;
main { cout << x : 5 << y; }

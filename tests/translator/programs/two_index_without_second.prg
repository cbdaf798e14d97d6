int m[2][2];
main { m[1] = 5; }

int m[3][3], x;
main { x = m[1] + 1; }

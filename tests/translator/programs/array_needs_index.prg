int m[3], x;
main { x = m + 1; }

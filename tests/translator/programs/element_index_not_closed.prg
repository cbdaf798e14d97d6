int a[3], x;
main { x = a[1; }

int a[3];
main { a = 5; }

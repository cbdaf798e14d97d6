int a[3];
main { input a; }

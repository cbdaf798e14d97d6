int x;
main { print x : 5 : 1.5; }

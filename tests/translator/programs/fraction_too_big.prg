int x;
main { print x : 5 : 21; }

int k = 1 2;
main { }

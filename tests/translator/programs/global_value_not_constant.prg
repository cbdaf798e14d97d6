int k = n;
main { }

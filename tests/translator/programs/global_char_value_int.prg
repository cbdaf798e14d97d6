char c = 7;
main { }

int k = 2147483648;
main { }

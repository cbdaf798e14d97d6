логические a, b;
main { b = a не a; }

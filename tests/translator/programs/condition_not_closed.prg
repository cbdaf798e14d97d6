int x;
main { если (x > 0 { } }

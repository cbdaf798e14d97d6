int i;
main { for (i = 0; i < 3; i = i + 1 { } }

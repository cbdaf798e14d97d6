int x;
main { x = * 2; }

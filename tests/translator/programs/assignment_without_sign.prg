int x;
main { x 5; }

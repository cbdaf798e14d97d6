int x;
main { x = 2 * -3; }

int x;
main { x = clrscr; }

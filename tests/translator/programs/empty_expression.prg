int x;
main { x = ; }

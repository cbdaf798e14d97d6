int y;
main { print "a" y; }

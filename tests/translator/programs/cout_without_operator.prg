int x;
main { cout x; }

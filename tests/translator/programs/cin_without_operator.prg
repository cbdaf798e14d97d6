int x;
main { cin x; }

char c = "a";
main { }

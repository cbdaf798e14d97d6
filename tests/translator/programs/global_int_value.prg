целые k = 'a';
main { }

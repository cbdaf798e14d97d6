целые a[5;
main { }

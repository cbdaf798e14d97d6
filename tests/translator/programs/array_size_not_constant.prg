целые a[n];
main { }

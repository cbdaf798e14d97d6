// Decimals with a width are only for reals.
main {
  print 5 : 4 : 0, "|";
  print 5 : 4 : 2;
}

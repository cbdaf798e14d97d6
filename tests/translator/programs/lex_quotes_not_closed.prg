main {
  print "abc;
}

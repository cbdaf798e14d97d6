main {
  println "gone";
  print "also gone";
  clrscr;
  print "kept";
}

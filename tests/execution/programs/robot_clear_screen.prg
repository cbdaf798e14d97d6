// clrscr empties the console; output goes on from its first line.
main {
  println "before";
  print "x";
  clrscr;
  print "after";
  очистить();
  println "again";
}

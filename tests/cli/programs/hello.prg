main {
  println "Привет, мир!";
  print "a", 1;
  print " b";
}

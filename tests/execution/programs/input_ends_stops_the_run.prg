main {
  int n;
  print "a";
  input n;
  println "never";
}

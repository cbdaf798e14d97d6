// A read that gets no line because the input ended stops the run.
main {
  int n;
  print "a";
  input n;
  println "never";
}

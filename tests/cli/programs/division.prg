int a = 1, b;
main {
  print "a = ", a;
  println;
  a = a / b;
  println "never";
}

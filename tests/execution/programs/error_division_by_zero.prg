main {
  int a = 5, b;
  print "a";
  println a / b;
}

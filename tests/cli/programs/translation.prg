main {
  println "x";
  y = 1;
}

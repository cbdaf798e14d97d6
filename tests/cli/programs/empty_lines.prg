main {
  println;
  println "a";
  println;
  println;
}

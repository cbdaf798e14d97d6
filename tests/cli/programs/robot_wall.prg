main {
  println "go";
  налево;
  вперед(20);
}

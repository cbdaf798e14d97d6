main {
  println "spinning";
  пока (истина) налево;
}

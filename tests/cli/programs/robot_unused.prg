main {
  println "no commands";
}

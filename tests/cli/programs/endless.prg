int i;
main {
  println "start";
  while (истина) i = i + 1 - 1;
}

main {
  вперед(1);
  посади;
  println "planted one";
}

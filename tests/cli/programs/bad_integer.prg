int n;
main {
  println "before";
  input n;
  println "after";
}

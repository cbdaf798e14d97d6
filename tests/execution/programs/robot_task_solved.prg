// The Robot plants the bed and comes back to the base; sensors answer.
main {
  println впереди_стена, справа_свободно, грядка;
  направо;
  вперед(2);
  println грядка;
  посади;
  println клумба, грядка;
  вперед(2);
  println база;
}

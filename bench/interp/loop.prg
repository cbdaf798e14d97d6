// A counted arithmetic loop of ten million passes.
main {
  int i, s = 0;
  for (i = 0; i < 10000000; i = i + 1) {
    s = (s + i * 3) % 1000003;
  }
  println s;
}

main {
  char c;
  c = f();
}
char f { return "abc"; }

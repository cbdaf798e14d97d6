main {
  int n;
  input n;
}

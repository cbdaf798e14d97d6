char t[2][3];
main {
  print t;
}

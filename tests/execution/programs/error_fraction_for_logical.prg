main {
  print true : 3 : 1;
}

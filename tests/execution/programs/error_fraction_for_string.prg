main {
  char s[3];
  s = "ab";
  print s : 3 : 1;
}

char s[3];
main {
  s = "abc";
  print s;
  s = "abcd";
}

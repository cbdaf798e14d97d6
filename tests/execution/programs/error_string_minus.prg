main {
  char s[5];
  s = "ab";
  println s - "a";
}

char s[5];
main {
  input s;
  println s, length(s);
  input s;
}

// A typed string that fills the array exactly has no zero after it; one
// character more is refused.
char s[5];
main {
  input s;
  println s, length(s);
  input s;
}

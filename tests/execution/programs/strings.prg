// Strings: joining with chars and strings, the text built-ins.
main {
  char s[20], t[3], c = '!';
  s = "abcdef";
  println s + c, "|", c + s, "|", 'x' + "y", "|", length(s + c);
  println copy(s, 2, 3), "|", delete(s, 1, 2), "|", pos("cd", s), "|", pos("z", s), "|", pos("", s);
  println copy("abc", -1, 2), "|", copy(s, 6, 1), "|", copy(s, 1, -1), "|", insert("XY", "abc", 1);
  println insert("XY", "abc", -5), "|", insert("XY", "abc", 9), "|", delete(s, -1, 2), "|", delete(s, 4, 10);
  t = "abc";
  println t, "|", length(t), "|", length(""), "|", фрагмент(s, 0, 2), позиция("f", s), длина(s);
  println copy("abcdef", 0, 100), "|", copy(copy("abcdefgh", 1, 6), 1, 3);
}

char s[6000];
main {
  int i;
  for (i = 0; i < 5000; i = i + 1) s[i] = 97;
  s = s + s;
}

char s[5];
main {
  s = "ab";
  if (s == "ab") println "same";
}

// Building strings of 5,000 characters one character at a time and searching
// them for pieces of themselves, twenty times over.
main {
  char s[5001], t[10], c;
  int k, x = 7, sum = 0;
  repeat (20) {
    s = "";
    for (k = 0; k < 5000; k = k + 1) {
      x = (x * 1103 + 12345) % 65536;
      c = 'a' + x % 26;
      s = s + c;
    }
    for (k = 0; k < 2000; k = k + 1) {
      t = copy(s, (k * 37) % 4990, 6);
      sum = (sum + pos(t, s) + length(t)) % 1000003;
    }
  }
  println length(s), " ", sum;
}

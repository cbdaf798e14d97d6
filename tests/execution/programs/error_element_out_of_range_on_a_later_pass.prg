// An element read in a loop: in range three times, then one past the end.
main {
  int a[3], i, s = 0;
  for (i = 0; i < 5; i = i + 1) s = s + a[i] + 1;
  println s;
}

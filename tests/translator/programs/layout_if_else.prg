int a, x;
main {
  if (a) x = 1; else x = 2;
  если (не a и x > 0) { x = -x; }
  while (x > 0) x = x - 1;
}

логические a;
целые x, m[3];
main {
  x = 1 если (a) x = 2;   // no ";" needed before a keyword
  ;;
  x = 1 + 2) ]
  ЕСЛИ (a) x = 1; ИНАЧЕ x = 2;
  For (m[0] = 1; m[0] < 3; m[0] = m[0] + 1) { }
  вывод m;
}

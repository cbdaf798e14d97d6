int x, m[3];
дробные r;
main {
  вывод "x =", x : 5, r : -8 : 3, m;
  выводстр;
  печатьстр "";
  println x, "end";
  cout << x : 1 : 2 << "a";
  coutln << r : 4;
  coutln;
}

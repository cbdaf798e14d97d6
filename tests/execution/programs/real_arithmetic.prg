// Real operators and the conversions between the scalar kinds.
main {
  float x = 7, y;
  int i;
  println 7.0 / 2, " ", 1 < 2.5, " ", 2.0 ^ 0.5 : 1 : 5, " ", 1.5 * 2, " ", x - 0.5;
  i = 2.5;
  print i, " ";
  i = 3.5;
  print i, " ";
  i = -0.5;
  println i;
  y = 1 / 4;
  println y, " ", 1.0 / 4, " ", 0.1 + 0.2 == 0.3, " ", 2.5 >= 2.5;
}

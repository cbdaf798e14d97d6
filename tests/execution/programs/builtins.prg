// The built-in functions with the argument conversions; a result is taken
// into a temporary of the declared result type (abs: real).
main {
  println trunc(2.7), " ", trunc(-2.7), " ", round(2.5), " ", round(3.5), " ", round(-2.5), " ", round(7);
  println sqrt(2) : 1 : 6, " ", abs(-3), " ", abs(-3.5), " ", abs(2147483647), " ", sign(-0.0), sign(-4), sign(0.1);
  println sin(pi / 2), " ", cos(0), " ", tan(pi / 4), " ", sing(30), " ", cosg(60), " ", tang(45);
  println exp(1) : 1 : 6, " ", ln(exp(2)), " ", lg(1000), " ", pi : 1 : 10;
  println arcsin(1) : 1 : 6, " ", arccos(-1) : 1 : 6, " ", arctan(1) : 1 : 6;
  println arcsing(0.5), " ", arccosg(0.5), " ", arctang(1), " ", arctan2(1, 0) : 1 : 6, " ", arctan2g(-1, -1);
  println RGB(1, 2, 3), " ", RGB(255, 255, 255), " ", random(1), " ", trunc(true), " ", round(2147483647.4);
  println abs(-0.0), " ", length("тест"), " ", sqrt(16) + 1;
}

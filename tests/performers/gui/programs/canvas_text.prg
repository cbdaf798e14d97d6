// Text written upwards: turned 90 degrees counter-clockwise around its corner.
main {
  Brush(0, 1);
  Font("Arial", 16, 1);
  TextColor(RGB(0, 0, 255));
  TextAngle(90);
  TextOut(300, 300, "Вверх");
  TextAngle(0);
  TextColor(RGB(255, 0, 0));
  TextOut(20, 20, "Text");
}

main {
  Line(0, 0, 10, 10); Линия(1, 2, 3, 4);
  Pen(1, 255, 0); Font("Arial", 10, 0); TextOut(5, 5, "hi");
  в_точку(3, 4); вперед(10.5); clrscr;
  x = sin(pi / 2) + arctan2(1, 0) - -1;
}

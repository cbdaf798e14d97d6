// performer: drawer
main {
  в_точку(10, 20);
  вектор(5, 5);
  Rectangle(1, 2, 30, 40);
  Pen(1, 0, 1);
  println "ok";
  Brush(RGB(0, 0, 300), 0);
}

// The canvas commands in pixels: (0, 0) is the top-left corner.
main {
  Pen(RGB(255, 0, 0), 0, 1);
  Brush(RGB(0, 255, 0), 0);
  Rectangle(10, 10, 60, 40);
  Brush(0, 1);
  Rectangle(70, 10, 120, 40);
  Pen(RGB(0, 0, 255), 0, 1);
  Brush(RGB(255, 255, 0), 0);
  Ellipse(10, 60, 110, 110);
  Pen(0, 0, 1);
  MoveTo(200, 10);
  LineTo(300, 10);
  LineTo(300, 60);
  Line(200, 100, 250, 150);
  Point(400, 400);
  Pen(RGB(0, 0, 255), 0, 4);
  Line(200, 200, 300, 200);
  Arc(300, 300, 400, 400, 0, pi / 2);
}

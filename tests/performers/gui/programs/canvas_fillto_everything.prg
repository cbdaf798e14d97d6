// FillTo with a border colour that does not occur fills up to the picture's
// edges, over every drawing.
main {
  Rectangle(100, 100, 200, 200);
  Ellipse(300, 300, 400, 350);
  Brush(RGB(0, 255, 255), 0);
  FillTo(150, 150, RGB(1, 2, 3));
}

// Fill spreads over the region of one colour; FillTo spreads up to a border
// colour, over everything else.
main {
  Brush(0, 1);
  Pen(RGB(255, 0, 0), 0, 1);
  Rectangle(100, 100, 200, 200);
  Pen(RGB(0, 0, 255), 0, 1);
  Line(101, 150, 199, 150);
  Brush(RGB(0, 255, 0), 0);
  Fill(150, 120);
  Brush(RGB(255, 255, 0), 0);
  FillTo(150, 180, RGB(255, 0, 0));
  Brush(RGB(0, 255, 255), 0);
  Fill(400, 400);
}

main {
  Pen(1, 2, RGB(255, 0, 0));
  Line(0, 0, 100, 100);
  Шрифт("Courier", 12, 0);
  Текст(10, 10, "Привет");
  println "drawn";
}

// performer: turtle
// The Turtle: commands, canvas commands and clrscr reach the graphic performer.
main {
  вперед(10);
  покажись;
  Pen(RGB(255, 0, 0), 0, 2);
  Line(0, 0, 10, 10);
  Ellipse(5, 5, 20, 20);
  clrscr;
  println "drawn";
  вправо(90);
  вперед(2000);
}

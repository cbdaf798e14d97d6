// A square of side 100 drawn upwards and to the right from the origin.
main {
  опусти_перо;
  повтори (4) {
    вперед(100);
    вправо(90);
  }
}

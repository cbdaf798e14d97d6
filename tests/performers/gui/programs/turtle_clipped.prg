// A step far beyond the top edge: drawn up to the edge, then the error.
main {
  опусти_перо;
  цвет(4);
  вперед(50);
  вперед(1000);
  вперед(10);
}

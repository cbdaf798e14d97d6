// The Turtle shown at its last position, turned to 100 degrees (entry 4),
// over the line it drew.
main {
  опусти_перо;
  в_точку(-100, 0);
  вправо(100);
  подними_перо;
  в_точку(-50, 0);
  покажись;
}

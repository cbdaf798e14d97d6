// A colour component out of range stops the run; what was drawn stays.
main {
  опусти_перо;
  вектор(100, 0);
  цветRGB(0, 300, 0);
  вектор(0, 100);
}

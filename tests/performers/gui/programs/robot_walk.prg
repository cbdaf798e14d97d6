// The Robot plants the garden bed in front of it and stays on the flowers.
main {
  вперед(1);
  посади;
}

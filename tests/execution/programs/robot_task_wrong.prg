// The Robot leaves a bed unplanted and does not come back to the base.
main {
  направо;
  вперед(1);
}

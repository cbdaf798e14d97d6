// performer: robot
main {
  Линия(0, 0, 10, 10);
}

// performer: robot
main {
  домой;
}

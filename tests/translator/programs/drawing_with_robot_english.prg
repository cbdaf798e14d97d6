// performer: robot
main { FillTo(1, 2, 3); }

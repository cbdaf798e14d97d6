int depth;
main {
  down();
}
down {
  depth = depth + 1;
  print depth, " ";
  if (depth > 1002) return;
  down();
}

// One generator for the whole program, started here from seed 0.
main {
  int i, hits;
  float u;
  for (i = 0; i < 5; i = i + 1) print random(100), " ";
  println;
  repeat (1000) {
    u = randomu;
    if (u < 0 or u >= 1) hits = hits + 1;
    i = random(-3);
    if (i > 0 or i < -2) hits = hits + 1;
  }
  println hits;
}

// Break and continue in each kind of loop: break leaves only the innermost
// loop, continue still counts a repeat loop down and still steps a for loop.
main {
  int i, j, n;
  n = 0;
  repeat (5) {
    n = n + 1;
    if (n == 2) continue;
    if (n == 4) break;
    print n, " ";
  }
  println "| ", n;
  for (i = 0; i < 6; i = i + 1) {
    if (i % 2 == 1) continue;
    print i, " ";
  }
  println "| ", i;
  i = 0;
  while (i < 10) {
    i = i + 1;
    if (i < 8) continue;
    print i, " ";
  }
  println "|";
  for (i = 0; i < 3; i = i + 1) {
    for (j = 0; j < 3; j = j + 1) {
      if (j == 1) break;
      print i, j, " ";
    }
    repeat (2) { if (i == 1) continue; print "r"; }
    print "; ";
  }
  println;
  i = 0;
  while (true) {
    i = i + 1;
    if (i > 3) {
      repeat (3) { while (i > 0) { if (i > 100) break; i = i - 1; } }
      for (j = 0; j < 5; j = j + 1) n = n + 1;
      break;
    }
  }
  println i, " ", j, " ", n;
  repeat (0) print "never";
  repeat (-3) print "never";
  repeat (2.6) print "x";
  println;
}

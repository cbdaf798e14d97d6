// A continue passes the rest of the loop's body: an error in the condition
// that follows is shown at the last line the pass went over.
main {
  int k = 2;
  while (10 / k > 0) {
    k = k - 1;
    if (k == 0) continue;
    println k;
  }
}

// A text read that a stop ends still stores into its element (the array's
// own single value), so an index outside the array is the index error, as
// for a stopped number read.
main {
  char s[3];
  print "a";
  input s[5];
}

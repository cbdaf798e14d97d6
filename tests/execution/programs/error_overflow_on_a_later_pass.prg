// An int that doubles on every pass overflows on the 31st.
main {
  int i, x = 1;
  for (i = 0; i < 40; i = i + 1) x = x * 2;
  println x;
}

main {
  float x;
  input x;
}

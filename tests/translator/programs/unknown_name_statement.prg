main {
  foo(1);
}

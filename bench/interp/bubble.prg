// Bubble sort of 2,000 array elements filled by a linear congruential generator.
main {
  int a[2000];
  int n = 2000, i, j, t, x = 1, sum = 0;
  for (i = 0; i < n; i = i + 1) {
    x = (x * 1103 + 12345) % 65536;
    a[i] = x;
  }
  for (i = 0; i < n - 1; i = i + 1) {
    for (j = 0; j < n - 1 - i; j = j + 1) {
      if (a[j] > a[j + 1]) {
        t = a[j];
        a[j] = a[j + 1];
        a[j + 1] = t;
      }
    }
  }
  for (i = 0; i < n; i = i + 1) sum = (sum + a[i] * (i % 7 + 1)) % 1000003;
  println a[0], " ", a[n - 1], " ", sum;
}

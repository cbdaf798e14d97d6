// Таблица умножения n × n: ширина поля вывода (x : 4) выравнивает столбцы.
main {
  int n, i, j;
  println "Таблица умножения до какого числа?";
  input n;
  for (i = 1; i <= n; i = i + 1) {
    for (j = 1; j <= n; j = j + 1)
      print i * j : 4;
    println;
  }
}

for (i = 0; i < 5; i = i + 1) print i;
x = 1;
цикл (i = 0; i < 3; i = i + 1) { вывод i; }

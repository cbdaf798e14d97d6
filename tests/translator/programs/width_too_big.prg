int x;
main { вывод x : -101; }

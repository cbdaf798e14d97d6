int x, y;
main { вывод x : y; }

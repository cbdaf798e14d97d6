int x;
main { вывод x : 0; }

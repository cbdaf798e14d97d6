main { вывод; }

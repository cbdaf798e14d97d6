main { ввод; }

int m[2][2];
main { ввод m; }

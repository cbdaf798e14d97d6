main { }
x = 5;

main { }
5;

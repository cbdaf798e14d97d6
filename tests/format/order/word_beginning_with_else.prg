if (a) b = 1;
elsewhere = 2;

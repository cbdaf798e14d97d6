if (a)
if (b)
x = 1;
else
y = 2;
else
z = 3;

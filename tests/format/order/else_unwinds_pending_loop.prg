if (a)
while (b)
x = 1;
else
y = 2;

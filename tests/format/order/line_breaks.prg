x = a +
b;
y = a + 
c;

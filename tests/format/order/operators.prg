x = -1;
a<=b;
a!=b;
f(x,y);
c = a>=b;
d = a<>b;
e = (a+b)*c;
y = f(x) + 1;
z=a-b;

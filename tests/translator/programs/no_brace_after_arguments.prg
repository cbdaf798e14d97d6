main { }
f(int a) ;

s = "a+b // not a comment";
c = 'x';
t = "open
still";
print"hi", 'q';

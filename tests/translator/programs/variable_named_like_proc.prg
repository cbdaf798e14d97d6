main { }
f { int main; }

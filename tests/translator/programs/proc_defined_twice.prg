main { }
f { }
f { }

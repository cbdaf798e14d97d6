main { int pi; }

main { иначе x = 2; }

main { repeat (3; }

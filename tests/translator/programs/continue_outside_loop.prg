main { if (1) Continue; }

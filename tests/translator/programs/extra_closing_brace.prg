main { } }

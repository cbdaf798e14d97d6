main { while x > 0 { } }

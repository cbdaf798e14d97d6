main { (x) }

main { int k = 1 ) }

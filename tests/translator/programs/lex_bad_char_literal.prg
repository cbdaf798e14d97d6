main { символы c; c = ''x'; }

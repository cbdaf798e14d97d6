main { }
/* open
  still open  

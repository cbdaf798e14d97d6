/*/ a "quote */ s = "a  b";
x = y /* c */*2;
z = 1 /* d *//2; // e

x = 1; // first
/* block   comment */ y = 2;
z = 3; /* spans
   two lines */
w = 4;
{
a = 1; // note
}

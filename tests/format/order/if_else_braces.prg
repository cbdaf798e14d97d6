if (a) {
x = 1;
} else {
y = 2;
}
z = 3;

main { {

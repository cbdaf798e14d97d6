// Does nothing: the start-up time of the runner.
main {
}

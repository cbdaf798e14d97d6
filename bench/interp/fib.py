# Recursive Fibonacci of 24, computed ten times.
def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def main():
    s = 0
    for _ in range(10):
        s = s + fib(24)
    print(s)


main()

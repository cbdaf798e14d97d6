# Bubble sort of 2,000 array elements filled by a linear congruential generator.
def main():
    n = 2000
    a = [0] * n
    x = 1
    for i in range(n):
        x = (x * 1103 + 12345) % 65536
        a[i] = x
    for i in range(n - 1):
        for j in range(n - 1 - i):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    s = 0
    for i in range(n):
        s = (s + a[i] * (i % 7 + 1)) % 1000003
    print(a[0], a[n - 1], s)


main()

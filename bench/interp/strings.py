# Building strings of 5,000 characters one character at a time and searching
# them for pieces of themselves, twenty times over.
def main():
    x = 7
    total = 0
    s = ""
    for _ in range(20):
        s = ""
        for k in range(5000):
            x = (x * 1103 + 12345) % 65536
            c = chr(ord("a") + x % 26)
            s = s + c
        for k in range(2000):
            i = (k * 37) % 4990
            t = s[i:i + 6]
            total = (total + s.find(t) + len(t)) % 1000003
    print(len(s), total)


main()

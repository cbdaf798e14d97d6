-- Bubble sort of 2,000 array elements filled by a linear congruential generator.
local n = 2000
local a = {}
local x = 1
for i = 0, n - 1 do
  x = (x * 1103 + 12345) % 65536
  a[i] = x
end
for i = 0, n - 2 do
  for j = 0, n - 2 - i do
    if a[j] > a[j + 1] then
      local t = a[j]
      a[j] = a[j + 1]
      a[j + 1] = t
    end
  end
end
local s = 0
for i = 0, n - 1 do s = (s + a[i] * (i % 7 + 1)) % 1000003 end
print(a[0] .. " " .. a[n - 1] .. " " .. s)

-- Recursive Fibonacci of 24, computed ten times.
local function fib(n)
  if n < 2 then return n end
  return fib(n - 1) + fib(n - 2)
end

local s = 0
for _ = 1, 10 do s = s + fib(24) end
print(s)

-- Building strings of 5,000 characters one character at a time and searching
-- them for pieces of themselves, twenty times over.
local x = 7
local total = 0
local s = ""
for _ = 1, 20 do
  s = ""
  for k = 0, 4999 do
    x = (x * 1103 + 12345) % 65536
    local c = string.char(string.byte("a") + x % 26)
    s = s .. c
  end
  for k = 0, 1999 do
    local i = (k * 37) % 4990
    local t = string.sub(s, i + 1, i + 6)
    total = (total + (string.find(s, t, 1, true) - 1) + #t) % 1000003
  end
end
print(#s .. " " .. total)

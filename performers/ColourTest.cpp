/*
 * Checks three colour components in turn and packs them into one integer, taking the error text
 * from a string table segment.
 */
#include "performers/ColourTest.h"

#include "platform/Format.h"
#include "platform/StrTable.h"
#include "translator/Errors.h"

namespace {

enum : TStrId {
  idBadRed = 3103,
  idBadGreen = 3104,
  idBadBlue = 3105,
};

const TStringTableSegment kColourStrings{
    {idBadRed, "неверно задан красный цвет %d в формате RGB"},
    {idBadGreen, "неверно задан зеленый цвет %d в формате RGB"},
    {idBadBlue, "неверно задан синий цвет %d в формате RGB"},
};

void TestComponent(int32_t value, TStrId message) {
  if (value < 0 || value > 255) throw EExecuteException(Format(LoadResString(message), value));
}

}  // namespace

// Red takes the lowest byte: 255, 128, 0 gives 255 + 256 * 128 = 33023.
int32_t TestedColor(int32_t red, int32_t green, int32_t blue) {
  TestComponent(red, idBadRed);
  TestComponent(green, idBadGreen);
  TestComponent(blue, idBadBlue);
  return red + 256 * green + 65536 * blue;
}

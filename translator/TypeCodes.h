// Type codes of the teaching language: one byte shared by tokens, variables,
// values and the items of translated expressions.
#pragma once

#include <cstdint>

enum TDatumType : uint8_t {
  dkNone = 0,          // a new datum, no type yet
  dkVoid = 1,          // no value: result of a procedure without result
  dkLogical = 2,       // logical, a byte 0 or 1
  dkChar = 3,          // one Windows-1251 character
  dkInt = 4,           // 32-bit signed integer
  dkReal = 5,          // 64-bit IEEE floating point
  dkLogicalArray = 6,  // array types: the element type + 4
  dkCharArray = 7,     // the language's string
  dkIntArray = 8,
  dkRealArray = 9,
  dkOpenParen = 10,       // opening parenthesis on the translator's operator stack
  dkOperator = 11,        // operator item; the operation code is in Operation
  dkGlobalRef = 12,       // global variable by index
  dkLocalRef = 13,        // variable of the running procedure by index
  dkGlobalArrayRef = 14,  // global array, whole or one element
  dkLocalArrayRef = 15,   // local array, whole or one element
  dkTempRef = 16,         // temporary of the running procedure by index
  dkUserCall = 17,        // call of a user procedure by index
  dkSysCall = 18,         // call of a system procedure by index
};

// The offset from a scalar type to the array of it.
constexpr uint8_t kArrayOffset = 4;

constexpr bool IsScalarType(uint8_t type) {
  return type >= dkLogical && type <= dkReal;
}
constexpr bool IsArrayType(uint8_t type) {
  return type >= dkLogicalArray && type <= dkRealArray;
}

/*
 * Computes one built-in function per call, chosen by the record's code. CallBuiltIn handles
 * conversions, random numbers, colours and the inverse functions itself, and passes the string
 * codes to StringFunction and the remaining ones to RealFunction. The small Arg helpers read the
 * arguments and the Set helpers store the result together with its type. Arguments outside a
 * function's domain and reals that fit no int end in an exception, before any result is stored.
 */
#include "execution/BuiltIns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "execution/NumberText.h"
#include "execution/Operators.h"
#include "performers/ColourTest.h"
#include "platform/ConvertError.h"
#include "platform/Format.h"
#include "platform/IntOverflow.h"
#include "platform/Random.h"
#include "translator/Errors.h"

namespace {

// Degrees to radians and back, as x * pi / 180 and x * 180 / pi.
double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

// These readers do not check the stored type; they rely on the arguments having been converted to
// the declared types beforehand.
double RealArg(const TProcedure& function, int i) {
  return function.Variables.Get(i).Real;
}
int32_t IntArg(const TProcedure& function, int i) {
  return function.Variables.Get(i).Int;
}
std::string_view TextArg(const TProcedure& function, int i) {
  return TextView(function.Variables.Get(i));
}

void SetInt(TDatum& result, int32_t value) {
  result.Type = dkInt;
  // Clearing Bits before Int is stored keeps remains of an earlier result out of the value.
  result.Bits = 0;
  result.Int = value;
}

void SetReal(TDatum& result, double value) {
  result.Type = dkReal;
  result.Real = CheckedReal(value);
}

// The result becomes a char array holding the text.
void SetText(TDatum& result, std::string_view text) {
  TDatum string(dkCharArray);
  string.SetText(text);
  result = std::move(string);
}

// The int of a real already rounded or truncated; ERoundFailed with x when
// there is none.
int32_t RoundedToInt(double rounded, double x) {
  // The range is tested on the double, since casting a value outside int is undefined; the negated
  // form also rejects NaN. For 2147483647.5, trunc gives 2147483647 and passes, while rounding
  // gives 2147483648 and throws. The message shows the original x.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
    throw ERoundFailed(Format(Msg(emCannotRound), GeneralText(x)));
  return static_cast<int32_t>(rounded);
}

// The argument of arcsin and arccos: EInvalidOp outside -1..1.
double UnitArg(const TProcedure& function) {
  const double x = RealArg(function, 0);
  // Written as a negation so that NaN, which fails both comparisons, is rejected too.
  if (!(x >= -1.0 && x <= 1.0)) throw EInvalidOp();
  return x;
}

// A number below n (n > 0), its negation for n < 0, 0 for n = 0; one draw.
int32_t RandomBelow(int32_t n) {
  // Negating in 64 bits keeps n = -2147483648 from overflowing; its magnitude 2147483648 still
  // fits uint32_t. For n = -6 a draw of 4 becomes -4, so results lie in -5..0.
  const auto magnitude = static_cast<uint32_t>(n < 0 ? -static_cast<int64_t>(n) : n);
  const auto draw = static_cast<int64_t>(TRandom::Global().Random(magnitude));
  return static_cast<int32_t>(n < 0 ? -draw : draw);
}

// The mathematical functions of one real argument.
void RealFunction(TProcedure& function) {
  const double x = RealArg(function, 0);
  TDatum& result = function.Result;
  switch (function.Code) {
    case bfSqrt:
      if (x < 0.0) throw EInvalidOp();
      SetReal(result, std::sqrt(x));
      break;
    case bfSin:
      SetReal(result, std::sin(x));
      break;
    case bfSinG:
      // The G variants work in degrees: the argument is converted before sin, cos and tan, and the
      // result after the inverse functions.
      SetReal(result, std::sin(Radians(x)));
      break;
    case bfCos:
      SetReal(result, std::cos(x));
      break;
    case bfCosG:
      SetReal(result, std::cos(Radians(x)));
      break;
    case bfTan:
      SetReal(result, std::tan(x));
      break;
    case bfTanG:
      SetReal(result, std::tan(Radians(x)));
      break;
    case bfExp:
      SetReal(result, std::exp(x));
      break;
    case bfLn:
      // Zero is refused as well, since its logarithm would be minus infinity.
      if (x <= 0.0) throw ELogArgException(Msg(emLogNotPositive));
      SetReal(result, std::log(x));
      break;
    case bfLg:
      if (x <= 0.0) throw ELogArgException(Msg(emLog10NotPositive));
      SetReal(result, std::log10(x));
      break;
    case bfArcTan:
      SetReal(result, std::atan(x));
      break;
    case bfArcTanG:
      SetReal(result, Degrees(std::atan(x)));
      break;
    default:
      break;
  }
}

// The string functions.
void StringFunction(TProcedure& function) {
  const std::string_view s = TextArg(function, 0);
  const auto length = static_cast<int64_t>(s.size());
  TDatum& result = function.Result;
  switch (function.Code) {
    case bfCopy: {
      // Positions count from 0. A negative start moves to 0 without shortening the count: from
      // "abcdef", start -2 and count 3 give "abc". A count past the end is cut by substr, so start
      // 4 and count 10 give "ef".
      const int64_t from = std::max<int64_t>(IntArg(function, 1), 0);
      const int64_t count = IntArg(function, 2);
      if (from >= length || count < 0)
        SetText(result, "");
      else
        SetText(result, s.substr(from, count));
      break;
    }
    case bfInsert: {
      std::string t(TextArg(function, 1));
      // Argument 0 is the piece and argument 1 the text receiving it. The place is clamped, so
      // inserting "X" into "abc" at 9 gives "abcX".
      const int64_t at = std::clamp<int64_t>(IntArg(function, 2), 0, t.size());
      t.insert(at, s);
      SetText(result, t);
      break;
    }
    case bfDelete: {
      const int64_t from = IntArg(function, 1);
      const int64_t count = IntArg(function, 2);
      std::string rest(s);
      // Unlike in bfCopy, a negative start is not moved to 0: the text comes back unchanged. Start
      // 4 and count 10 on "abcdef" leave "abcd".
      if (from >= 0 && from < length && count > 0) rest.erase(from, count);
      SetText(result, rest);
      break;
    }
    case bfPos: {
      const std::string_view t = TextArg(function, 1);
      // memmem rather than find: find tries the whole piece at every place
      // its first character occurs, which is slow for short pieces of text
      // over a small alphabet; the first occurrence is the same.
      const void* at = s.empty() ? nullptr : memmem(t.data(), t.size(), s.data(), s.size());
      SetInt(result,
             at == nullptr ? -1 : static_cast<int32_t>(static_cast<const char*>(at) - t.data()));
      break;
    }
    default:
      // Of the codes CallBuiltIn sends here, only bfLength reaches this branch.
      SetInt(result, static_cast<int32_t>(length));
      break;
  }
}

}  // namespace

void CallBuiltIn(TProcedure& function) {
  TDatum& result = function.Result;
  switch (function.Code) {
    case bfTrunc:
      SetInt(result, RoundedToInt(std::trunc(RealArg(function, 0)), RealArg(function, 0)));
      break;
    case bfRound:
      // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and
      // 3.5 gives 4.
      SetInt(result, RoundedToInt(std::nearbyint(RealArg(function, 0)), RealArg(function, 0)));
      break;
    case bfAbs: {
      const TVar& x = function.Variables.Get(0);
      // The result keeps the argument's type. The int negation goes through CheckedSub because
      // -2147483648 has no positive counterpart in int.
      if (x.Type == dkReal)
        SetReal(result, std::fabs(x.Real));
      else
        SetInt(result, x.Int < 0 ? CheckedSub(0, x.Int) : x.Int);
      break;
    }
    case bfSign: {
      const double x = RealArg(function, 0);
      SetInt(result, x > 0.0 ? 1 : (x < 0.0 ? -1 : 0));
      break;
    }
    case bfRandom:
      SetInt(result, RandomBelow(IntArg(function, 0)));
      break;
    case bfRandomU:
      SetReal(result, TRandom::Global().RandomReal());
      break;
    case bfPi:
      SetReal(result, std::numbers::pi);
      break;
    case bfRgb:
      SetInt(result, TestedColor(IntArg(function, 0), IntArg(function, 1), IntArg(function, 2)));
      break;
    case bfArcSin:
      SetReal(result, std::asin(UnitArg(function)));
      break;
    case bfArcSinG:
      SetReal(result, Degrees(std::asin(UnitArg(function))));
      break;
    case bfArcCos:
      SetReal(result, std::acos(UnitArg(function)));
      break;
    case bfArcCosG:
      SetReal(result, Degrees(std::acos(UnitArg(function))));
      break;
    case bfArcTan2:
      SetReal(result, std::atan2(RealArg(function, 0), RealArg(function, 1)));
      break;
    case bfArcTan2G:
      // The first argument is y and the second x, and their signs pick the quadrant: 1 and -1 give
      // 135 degrees.
      SetReal(result, Degrees(std::atan2(RealArg(function, 0), RealArg(function, 1))));
      break;
    case bfCopy:
    case bfInsert:
    case bfDelete:
    case bfPos:
    case bfLength:
      StringFunction(function);
      break;
    default:
      RealFunction(function);
      break;
  }
}

/*
 * Holds the language's values and the lists of variables and procedures, with the checks and
 * conversions behind assignment and indexing. A scalar lives in Bits under its Type; an array
 * keeps its elements in a block that several datums may share after Assign or CopyArray, which is
 * why MutableBytes calls MakeElementsUnique before a write. Store gives a variable a value and
 * brings it back to the variable's type, while SetItem and LoadItem move single elements in and
 * out. Failures there throw EExecuteException, bad sizes and declarations ECompileException, and a
 * real with no int EInvalidOp.
 */
#include "translator/Values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ConvertError.h"
#include "platform/Format.h"
#include "translator/Errors.h"
#include "translator/Messages.h"

namespace {

// The characters of a text before its first zero (all of them when it has none).
int32_t TextLength(std::span<const uint8_t> bytes) {
  // An empty span may have a null data pointer, which memchr must not be given.
  if (bytes.empty()) return 0;
  const void* zero = std::memchr(bytes.data(), 0, bytes.size());
  return static_cast<int32_t>(zero ? static_cast<const uint8_t*>(zero) - bytes.data()
                                   : static_cast<std::ptrdiff_t>(bytes.size()));
}

[[noreturn]] void RunError(const std::string& message) {
  throw EExecuteException(message);
}

// The nearest int of a real, halves to even; EInvalidOp when there is none.
int32_t RoundToInt(double value) {
  const double rounded = std::nearbyint(value);
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too. In
  // range, 2.5 gives 2 and 3.5 gives 4.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw EInvalidOp();
  return static_cast<int32_t>(rounded);
}

void CheckArraySize(int64_t n) {
  if (n < kMinArraySize || n > kMaxArraySize)
    throw ECompileException(
        Format(Msg(msgBadArraySize), static_cast<long long>(n), kMinArraySize, kMaxArraySize));
}

// The element at the position, which must lie inside the elements.
template <typename TElement>
TElement& ElementAt(std::span<TElement> elements, int32_t position) {
  // The sign is tested before the cast, which would turn a negative position into a huge one. An
  // empty span, as Bytes gives for a datum without byte storage, rejects every position.
  if (position < 0 || static_cast<size_t>(position) >= elements.size())
    RunError(Msg(msgScalarUsedAsArray));
  return elements[position];
}

void CheckIndex(int32_t index, int32_t size) {
  // The message names the highest valid index: index 10 in an array of 10 reports 10 and 9.
  if (index < 0 || index >= size) RunError(Format(Msg(msgIndexOutOfRange), index, size - 1));
}

TTranslatorMsg WantArrayMessage(uint8_t type) {
  switch (type) {
    case dkLogicalArray:
      return msgWantLogicalArray;
    case dkCharArray:
      return msgWantCharArray;
    case dkIntArray:
      return msgWantIntArray;
    default:
      return msgWantRealArray;
  }
}

}  // namespace

// Defaulted here, where TStackDatum is complete: destroying the index expressions and the list
// held by pointer needs the full type.
TDatum::TDatum(TDatum&&) noexcept = default;
TDatum& TDatum::operator=(TDatum&&) noexcept = default;
TDatum::~TDatum() = default;

// Leaves the sizes, elements and index expressions of this datum as they were; Assign copies those
// as well.
void TDatum::CopyScalar(const TDatum& source) {
  Type = source.Type;
  Bits = source.Bits;
  Operation = source.Operation;
}

void TDatum::Assign(const TDatum& source) {
  // Without this test a self-assignment would reset the index expressions before copying them.
  if (this == &source) return;
  CopyScalar(source);
  Size1 = source.Size1;
  Size2 = source.Size2;
  // Only the pointer is copied, so both datums refer to one element block until one of them is
  // given its own.
  FElements = source.FElements;
  Index1.reset();
  Index2.reset();
  if (source.Index1) {
    // Each index is an expression of its own and is copied recursively, so the two datums never
    // share one.
    Index1 = std::make_unique<TStackDatum>();
    Index1->Assign(*source.Index1);
  }
  if (source.Index2) {
    Index2 = std::make_unique<TStackDatum>();
    Index2->Assign(*source.Index2);
  }
}

// Copies contents into an array that keeps its own size. Strings may differ in size as long as the
// text fits: "abc" into a size of 5 copies 3 bytes and zeroes the other 2. A text of exactly 5
// characters also fits and then has no closing zero, which TextLength allows for. Other arrays
// must match in both dimensions and then share the source's block.
void TDatum::CopyArray(const TDatum& source) {
  if (this == &source) return;
  if (Type == dkCharArray) {
    const std::span<const uint8_t> from = source.Bytes();
    const int32_t length = TextLength(from);
    if (length > Size1) RunError(Msg(msgOutOfArrayBounds));
    const std::span<uint8_t> to = MutableBytes();
    if (length > 0) std::memmove(to.data(), from.data(), length);
    std::memset(to.data() + length, 0, to.size() - length);
    return;
  }
  if (Size1 != source.Size1 || Size2 != source.Size2) RunError(Msg(msgArraySizeMismatch));
  FElements = source.FElements;
}

void TDatum::Store(const TDatum& source, bool deep) {
  if (IsArray()) {
    if (!source.IsArray()) RunError(Msg(msgWantArrayNotNumber));
    if (source.Type != Type) RunError(Msg(WantArrayMessage(Type)));
  } else if (source.IsArray()) {
    RunError(Msg(msgWantNumberNotArray));
  }
  // Remembered because Assign and CopyScalar overwrite Type with the source's type.
  const uint8_t type = Type;
  if (deep)
    Assign(source);
  else if (IsArray())
    CopyArray(source);
  else
    CopyScalar(source);
  // Storing the real 2.5 in an int variable first makes it a real, then turns it back into the int
  // 2. A target without a scalar type, such as a new datum, keeps the type it received.
  if (IsScalarType(type)) ConvertTo(type);
}

void TDatum::SetItem(const TDatum& value, const TDatum& index1, const TDatum* index2) {
  // Indexes are not converted: even a real 2.0 is refused.
  if (index1.Type != dkInt || (index2 && index2->Type != dkInt)) RunError(Msg(msgIndexNotInteger));
  // An element holds a scalar; a whole array (a string among them) has no
  // value to give it.
  if (value.IsArray()) RunError(Msg(msgWantNumberNotArray));
  CheckIndex(index1.Int, Size1);
  int32_t position = index1.Int;
  if (index2) {
    CheckIndex(index2->Int, Size2);
    // Rows lie one after another: in a 3 by 4 array the element [2, 1] is at 2 * 4 + 1 = 9.
    position = index1.Int * Size2 + index2->Int;
  }
  // The conversion to the element type works on a copy, so the caller's value keeps its type.
  TDatum element;
  element.CopyScalar(value);
  switch (Type) {
    case dkLogicalArray:
      element.ToLogical();
      ElementAt(MutableBytes(), position) = element.Logical;
      break;
    case dkCharArray:
      element.ToChar();
      ElementAt(MutableBytes(), position) = element.Char;
      break;
    case dkIntArray:
      element.ToInt();
      ElementAt(MutableInts(), position) = element.Int;
      break;
    case dkRealArray:
      element.ToReal();
      ElementAt(MutableReals(), position) = element.Real;
      break;
    default:
      RunError(Msg(msgScalarUsedAsArray));
  }
}

// Turns this datum into a scalar holding one element of the array. Unlike SetItem, it has a
// message of its own for a second index on an array with one dimension.
void TDatum::LoadItem(const TDatum& array, int32_t index1, bool hasIndex2, int32_t index2) {
  if (array.Size1 == 0 || !array.IsArray() || !array.HasStorage())
    RunError(Msg(msgScalarUsedAsArray));
  CheckIndex(index1, array.Size1);
  int32_t position = index1;
  if (hasIndex2) {
    if (array.Size2 == 0) RunError(Msg(msgTwoIndicesOnSimpleArray));
    CheckIndex(index2, array.Size2);
    position = index1 * array.Size2 + index2;
  }
  // Reverses the array offset: dkIntArray, 8, gives dkInt, 4.
  const uint8_t elementType = array.Type - kArrayOffset;
  TDatum element(elementType);
  switch (elementType) {
    case dkLogical:
      element.Logical = ElementAt(array.Bytes(), position);
      break;
    case dkChar:
      element.Char = ElementAt(array.Bytes(), position);
      break;
    case dkInt:
      element.Int = ElementAt(array.Ints(), position);
      break;
    default:
      element.Real = ElementAt(array.Reals(), position);
      break;
  }
  // This datum changes only from here on, after every check has passed, so a failed load leaves it
  // as it was. The array's fields are read before any are cleared, so the array may also be this
  // datum itself.
  Operation = array.Operation;
  Width = array.Width;
  Fraction = array.Fraction;
  Type = elementType;
  Bits = element.Bits;
  Size1 = 0;
  Size2 = 0;
  FElements.reset();
  Index1.reset();
  Index2.reset();
}

std::string TDatum::GetText() const {
  if (Type == dkChar) return std::string(1, static_cast<char>(Char));
  if (Type != dkCharArray) RunError(Msg(msgBadStringOperation));
  if (!HasStorage()) RunError(Msg(msgArrayNotFound));
  // Only the first Size1 characters count as text, the same limit that CopyArray and SetText
  // apply.
  const std::span<const uint8_t> bytes = Bytes().first(std::min<size_t>(Size1, Bytes().size()));
  return std::string(reinterpret_cast<const char*>(bytes.data()), TextLength(bytes));
}

void TDatum::SetText(std::string_view text) {
  if (Type != dkCharArray) RunError(Msg(msgBadStringOperation));
  if (!HasStorage()) {
    // One more than the text, for the closing zero: a new string holding "abc" gets size 4. A
    // string that already has storage keeps its size.
    const auto length = static_cast<int64_t>(text.size()) + 1;
    CheckArraySize(length);
    Size1 = static_cast<int32_t>(length);
    Size2 = 0;
    AllocateElements(Size1);
  }
  // The old text goes in any case, also when the new one does not fit.
  const std::span<uint8_t> bytes = MutableBytes();
  // A text that does not fit is dropped whole, not cut short.
  const size_t kept = static_cast<int64_t>(text.size()) > Size1 ? 0 : text.size();
  if (kept > 0) std::memcpy(bytes.data(), text.data(), kept);
  std::memset(bytes.data() + kept, 0, bytes.size() - kept);
  // True only when the text did not fit; for an empty text both sides are 0.
  if (kept < text.size()) RunError(Msg(msgStringTooLong));
}

// Changes the type and carries the value over. The old value is read into a local before Bits is
// cleared, because the typed fields share that storage; this also means that when RoundToInt
// throws, the datum is still unchanged.
void TDatum::ConvertTo(uint8_t type) {
  if (type == Type) return;
  // A value that is no scalar has nothing to convert: it becomes zero.
  if (!IsScalarType(Type)) Bits = 0;
  // With Bits zeroed, a non-scalar is read as the int 0.
  const uint8_t from = IsScalarType(Type) ? Type : uint8_t{dkInt};
  switch (type) {
    case dkChar: {
      uint8_t c = 0;
      // Numbers keep only their low byte: 321 becomes 65 and -1 becomes 255.
      if (from == dkLogical)
        c = Logical;
      else if (from == dkInt)
        c = static_cast<uint8_t>(Int & 0xFF);
      else if (from == dkReal)
        c = static_cast<uint8_t>(RoundToInt(Real) & 0xFF);
      else
        c = Char;
      Bits = 0;
      Char = c;
      break;
    }
    case dkInt: {
      int32_t i = 0;
      if (from == dkLogical)
        i = Logical;
      else if (from == dkChar)
        i = Char;
      else if (from == dkReal)
        i = RoundToInt(Real);
      else
        i = Int;
      Bits = 0;
      Int = i;
      break;
    }
    case dkReal: {
      double r = 0;
      if (from == dkLogical)
        r = Logical;
      else if (from == dkChar)
        r = Char;
      else if (from == dkInt)
        r = Int;
      else
        r = Real;
      Real = r;
      break;
    }
    // To logical: anything other than zero becomes 1. Reals are not rounded first, so 0.5 gives 1,
    // and the character '0', code 48, gives 1 as well.
    default: {
      bool b = false;
      if (from == dkChar)
        b = Char != 0;
      else if (from == dkInt)
        b = Int != 0;
      else if (from == dkReal)
        b = Real != 0.0;
      else
        b = Logical != 0;
      Bits = 0;
      Logical = b ? 1 : 0;
      break;
    }
  }
  Type = type;
}

void TDatum::ToChar() {
  ConvertTo(dkChar);
}
void TDatum::ToInt() {
  ConvertTo(dkInt);
}
void TDatum::ToReal() {
  ConvertTo(dkReal);
}
void TDatum::ToLogical() {
  ConvertTo(dkLogical);
}

void TDatum::SetList(std::unique_ptr<TStackDatum> list) {
  List = std::move(list);
}

// The datum must already have its element type: an int datum, type 4, becomes an int array, type
// 8. The elements start as zeros.
void TDatum::MakeArray(int32_t n) {
  CheckArraySize(n);
  if (!IsScalarType(Type)) throw ECompileException(Msg(msgBadArrayDeclaration));
  Type = Type + kArrayOffset;
  Size1 = n;
  Size2 = 0;
  AllocateElements(n);
}

// Makes a string of both parts and a closing zero, so "ab" and "cde" give size 6. The type must be
// dkChar beforehand, since the block built here holds bytes.
void TDatum::MakeText(std::string_view first, std::string_view second) {
  const size_t length = first.size() + second.size() + 1;
  CheckArraySize(static_cast<int64_t>(length));
  if (!IsScalarType(Type)) throw ECompileException(Msg(msgBadArrayDeclaration));
  // Inserted as bytes, so that the vector copies them in one piece.
  const auto* from = reinterpret_cast<const uint8_t*>(first.data());
  const auto* more = reinterpret_cast<const uint8_t*>(second.data());
  std::vector<uint8_t> bytes;
  bytes.reserve(length);
  bytes.insert(bytes.end(), from, from + first.size());
  bytes.insert(bytes.end(), more, more + second.size());
  bytes.push_back(0);
  Type = Type + kArrayOffset;
  Size1 = static_cast<int32_t>(length);
  Size2 = 0;
  FElements = std::make_shared<TElementBlock>(std::move(bytes));
}

// Makes a one-dimensional array of Size1 elements into Size1 rows of m. The elements are allocated
// anew, so earlier contents are lost and this belongs before any value is stored.
void TDatum::AddDimension(int32_t m) {
  CheckArraySize(m);
  // Multiplied in 64 bits, so that a large product cannot overflow before it is compared.
  if (static_cast<int64_t>(Size1) * m > kMaxArrayElements)
    throw ECompileException(Format(Msg(msgTooManyElements), kMaxArrayElements));
  if (!IsArray() || Size1 == 0) throw ECompileException(Msg(msgBadArrayDeclaration));
  Size2 = m;
  AllocateElements(Size1 * m);
}

// Puts a new zero-filled block in place; datums that shared the old one keep it. Logical and char
// arrays both use bytes.
void TDatum::AllocateElements(int32_t count) {
  const auto n = static_cast<size_t>(count);
  switch (Type) {
    case dkIntArray:
      FElements = std::make_shared<TElementBlock>(std::vector<int32_t>(n));
      break;
    case dkRealArray:
      FElements = std::make_shared<TElementBlock>(std::vector<double>(n));
      break;
    default:
      FElements = std::make_shared<TElementBlock>(std::vector<uint8_t>(n));
      break;
  }
}

// Empty when there is no storage or when the elements are not bytes, so callers must be ready for
// an empty span.
std::span<const uint8_t> TDatum::Bytes() const {
  if (!FElements) return {};
  const auto* bytes = std::get_if<std::vector<uint8_t>>(FElements.get());
  return bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>();
}

std::span<uint8_t> TDatum::MutableBytes() {
  // Has to come before the span is taken, which must point into the block this datum ends up
  // holding.
  MakeElementsUnique();
  if (!FElements) return {};
  auto* bytes = std::get_if<std::vector<uint8_t>>(FElements.get());
  return bytes ? std::span<uint8_t>(*bytes) : std::span<uint8_t>();
}

void TVar::Assign(const TVar& source) {
  Name = source.Name;
  TDatum::Assign(source);
}

// The index is not checked here; it must lie inside Items.
void TStackDatum::Delete(int32_t i) {
  Items.erase(Items.begin() + i);
}

void TStackDatum::Assign(const TStackDatum& source) {
  if (this == &source) return;
  Items.clear();
  Items.reserve(source.Items.size());
  for (const TDatum& item : source.Items) Items.emplace_back().Assign(item);
  Result.Assign(source.Result);
}

// The front of Items is the top: pushing 1 and then 2 leaves 2, 1, and Pop returns 2. The copy is
// made before the insertion moves the items, so the datum may itself be one of them.
void TStackDatum::Push(const TDatum& datum) {
  TDatum copy;
  copy.Assign(datum);
  Items.insert(Items.begin(), std::move(copy));
}

// Items must not be empty.
void TStackDatum::Pop(TDatum& datum) {
  datum.Assign(Items.front());
  Items.erase(Items.begin());
}

// Adds at the end opposite to Push and Pop. The reference holds only until Items changes again.
TDatum& TStackDatum::Append() {
  return Items.emplace_back();
}

void TVarList::Delete(int32_t i) {
  // Called for its range check, which throws before anything is erased.
  Get(i);
  FItems.erase(FItems.begin() + i);
  --FCount;
}

int32_t TVarList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

void TVarList::Assign(const TVarList& source) {
  if (this == &source) return;
  FItems.clear();
  FItems.reserve(source.FItems.size());
  for (const TVar& var : source.FItems) FItems.emplace_back().Assign(var);
  FCount = source.FCount;
}

TVar& TVarList::Get(int32_t i) {
  if (i < 0 || i >= Count()) RunError(Format(Msg(msgBadVarIndex), i));
  return FItems[i];
}

const TVar& TVarList::Get(int32_t i) const {
  if (i < 0 || i >= Count()) RunError(Format(Msg(msgBadVarIndex), i));
  return FItems[i];
}

// The variables are stored directly in the vector, so a later Append may move them and invalidate
// this reference.
TVar& TVarList::Append(TVar&& var) {
  ++FCount;
  return FItems.emplace_back(std::move(var));
}

std::unique_ptr<TProcedure> TProcedure::CreateSystem(std::string name,
                                                     std::span<const uint8_t> argTypes,
                                                     uint8_t resultType, int32_t code) {
  auto procedure = std::make_unique<TProcedure>();
  for (uint8_t type : argTypes) {
    // A dkVoid entry stands for no argument: the types dkInt, dkVoid give an ArgCount of 1.
    if (type == dkVoid) continue;
    procedure->Variables.Append(TVar(type));
    ++procedure->ArgCount;
  }
  procedure->Code = code;
  procedure->Name = std::move(name);
  procedure->Result.Type = resultType;
  return procedure;
}

void TProcedure::Assign(const TProcedure& source) {
  if (this == &source) return;
  Name = source.Name;
  Code = source.Code;
  ArgCount = source.ArgCount;
  Variables.Assign(source.Variables);
  Temporaries.Assign(source.Temporaries);
  // Not taken from the source: the copy is marked active whatever the source says.
  Active = true;
  CallerIndex = source.CallerIndex;
  Depth = source.Depth;
  ReturnAddress = source.ReturnAddress;
  EntryAddress = source.EntryAddress;
  FirstLine = source.FirstLine;
  LastLine = source.LastLine;
  Result.Assign(source.Result);
}

// Later procedures move down by one index, so call operands and a TNameIndex that hold the old
// positions no longer match.
void TProcList::Delete(int32_t i) {
  Get(i);
  FItems.erase(FItems.begin() + i);
}

int32_t TProcList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->Name == name) return static_cast<int32_t>(i);
  return -1;
}

TProcedure& TProcList::Get(int32_t i) {
  if (i < 0 || i >= Count()) RunError(Format(Msg(msgBadProcIndex), i));
  return *FItems[i];
}

const TProcedure& TProcList::Get(int32_t i) const {
  if (i < 0 || i >= Count()) RunError(Format(Msg(msgBadProcIndex), i));
  return *FItems[i];
}

// Hands the replaced procedure back to the caller, who then owns it. A bad index throws before the
// swap.
std::unique_ptr<TProcedure> TProcList::Put(int32_t i, std::unique_ptr<TProcedure> procedure) {
  Get(i);
  std::swap(FItems[i], procedure);
  return procedure;
}

// The list holds pointers, so the returned reference stays valid while the list grows. TNameIndex
// relies on this, as its keys point into the procedures' names.
TProcedure& TProcList::Append(std::unique_ptr<TProcedure> procedure) {
  return *FItems.emplace_back(std::move(procedure));
}

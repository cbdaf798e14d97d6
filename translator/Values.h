// Values, variables and procedures: the one family of records that carries every
// value of a translated and running program.
//
// A TDatum is a tagged scalar (one 8-byte value slot read through its type) plus,
// for arrays, a shared element block. Copying or converting a scalar never
// allocates. Array elements are shared between copies and copied only when a
// copy is about to change (copy on write), so handing a whole array around is
// cheap; the element block of a datum always has the datum's element type and
// Size1 * max(Size2, 1) elements. Expression items also carry up to two index
// expressions, and call items and argument entries an attached list.
//
// Errors of these operations are run-time errors (EExecuteException, bare
// message), except the array-size errors, which are translation errors
// (ECompileException, bare message) wherever they occur, and a real without an
// int value, which is the floating-point invalid-operation error (EInvalidOp).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "translator/TypeCodes.h"

class TStackDatum;

// Limits of arrays: each size and the number of elements.
constexpr int32_t kMinArraySize = 1;
constexpr int32_t kMaxArraySize = 10000;
constexpr int32_t kMaxArrayElements = 10000;

// The elements of one array: bytes for logical and char arrays, int32 for int
// arrays, doubles for real arrays.
using TElementBlock = std::variant<std::vector<uint8_t>, std::vector<int32_t>, std::vector<double>>;

class TDatum {
 public:
  TDatum() = default;
  explicit TDatum(uint8_t type) : Type(type) {}
  TDatum(TDatum&&) noexcept;
  TDatum& operator=(TDatum&&) noexcept;
  TDatum(const TDatum&) = delete;
  TDatum& operator=(const TDatum&) = delete;
  ~TDatum();

  uint8_t Type = dkNone;
  uint8_t Operation = 0;  // operation code of an operator item
  union {
    uint8_t Char;
    uint8_t Logical;  // 0 or 1
    int32_t Int;      // also the index of a reference or a call
    double Real;
    uint64_t Bits = 0;  // the whole value slot, for copying
  };
  int32_t Size1 = 0;                    // elements of the first index; 0 for a scalar
  int32_t Size2 = 0;                    // elements of the second index; 0 for a one-index array
  int32_t Width = 0;                    // output field width, its sign kept; 0 when not given
  int32_t Fraction = 0;                 // digits after the point of a printed real
  std::unique_ptr<TStackDatum> Index1;  // element references: the index expressions
  std::unique_ptr<TStackDatum> Index2;
  std::unique_ptr<TStackDatum> List;  // calls: argument list; argument entries: expression

  bool IsArray() const { return IsArrayType(Type); }
  bool HasStorage() const { return FElements != nullptr; }
  // Number of elements: Size1, or Size1 * Size2 for a two-index array.
  int32_t ElementCount() const { return Size2 > 0 ? Size1 * Size2 : Size1; }

  // Type, value and operation code; nothing else.
  void CopyScalar(const TDatum& source);
  // Deep copy: scalar, sizes, elements and index expressions (not the output
  // format and not the attached list).
  void Assign(const TDatum& source);
  // Assignment into this array's existing elements (same array type).
  void CopyArray(const TDatum& source);
  // The assignment of the language: checks array and scalar kinds, copies
  // (Assign when deep, else CopyArray), and converts a scalar back to its type.
  void Store(const TDatum& source, bool deep);
  // Stores a scalar into an element; the indexes are values of type int.
  void SetItem(const TDatum& value, const TDatum& index1, const TDatum* index2);
  // Makes this datum the scalar element (index1) or (index1, index2) of the array.
  void LoadItem(const TDatum& array, int32_t index1, bool hasIndex2, int32_t index2);

  // The text of a char or of a char array (up to its first zero).
  std::string GetText() const;
  // Stores the text into a char array, making it one of length + 1 when it has
  // no elements yet.
  void SetText(std::string_view text);

  // Convert the own value in place and set the type.
  void ToChar();
  void ToInt();
  void ToReal();
  void ToLogical();

  // Frees the attached list and attaches the given one.
  void SetList(std::unique_ptr<TStackDatum> list);
  // Gives a scalar datum a first index of n zeroed elements.
  void MakeArray(int32_t n);
  // Makes a scalar datum the char array of the two texts and a final zero,
  // as MakeArray of that size and copying the texts in would, without
  // zeroing the elements first.
  void MakeText(std::string_view first, std::string_view second);
  // Gives a one-index array a second index of m elements (all zeroed).
  void AddDimension(int32_t m);

  // Read access to the elements of the own array type.
  std::span<const uint8_t> Bytes() const;
  std::span<const int32_t> Ints() const {
    const auto* ints = FElements ? std::get_if<std::vector<int32_t>>(FElements.get()) : nullptr;
    return ints ? std::span<const int32_t>(*ints) : std::span<const int32_t>();
  }
  std::span<const double> Reals() const {
    const auto* reals = FElements ? std::get_if<std::vector<double>>(FElements.get()) : nullptr;
    return reals ? std::span<const double>(*reals) : std::span<const double>();
  }
  // The first element when the block holds elements of type T (uint8_t,
  // int32_t or double), else null; for readers that checked the index
  // against the sizes, which the block always matches.
  template <typename T>
  const T* ElementData() const {
    const auto* elements = FElements ? std::get_if<std::vector<T>>(FElements.get()) : nullptr;
    return elements ? elements->data() : nullptr;
  }
  // The same for writing; makes the elements this datum's own first.
  template <typename T>
  T* MutableElementData() {
    MakeElementsUnique();
    auto* elements = FElements ? std::get_if<std::vector<T>>(FElements.get()) : nullptr;
    return elements ? elements->data() : nullptr;
  }
  // Write access; makes the elements this datum's own first.
  std::span<uint8_t> MutableBytes();
  std::span<int32_t> MutableInts() {
    MakeElementsUnique();
    auto* ints = FElements ? std::get_if<std::vector<int32_t>>(FElements.get()) : nullptr;
    return ints ? std::span<int32_t>(*ints) : std::span<int32_t>();
  }
  std::span<double> MutableReals() {
    MakeElementsUnique();
    auto* reals = FElements ? std::get_if<std::vector<double>>(FElements.get()) : nullptr;
    return reals ? std::span<double>(*reals) : std::span<double>();
  }

 private:
  std::shared_ptr<TElementBlock> FElements;

  void MakeElementsUnique() {
    if (FElements && FElements.use_count() > 1)
      FElements = std::make_shared<TElementBlock>(*FElements);
  }
  void AllocateElements(int32_t count);
  // Converts the value (of a scalar type) to the scalar type given.
  void ConvertTo(uint8_t type);
};

// A variable: a datum with a name. Globals, procedure variables, temporaries and
// the argument slots of system procedures are TVars.
class TVar : public TDatum {
 public:
  TVar() = default;
  explicit TVar(uint8_t type, std::string name = {}) : TDatum(type), Name(std::move(name)) {}

  std::string Name;

  using TDatum::Assign;
  // Deep copy including the name.
  void Assign(const TVar& source);
};

// A list of datums with a result datum: a translated expression (items in reverse
// postfix order, so evaluation walks from the last position down to 0), an
// evaluation stack (position 0 is the top) or the argument list of a call
// (position i is argument i).
class TStackDatum {
 public:
  std::vector<TDatum> Items;
  TDatum Result;

  bool IsEmpty() const { return Items.empty(); }
  int32_t Count() const { return static_cast<int32_t>(Items.size()); }
  void Clear() { Items.clear(); }
  void Delete(int32_t i);
  // Deep copy of every item in order and of the result.
  void Assign(const TStackDatum& source);
  // Inserts a copy of the datum at position 0.
  void Push(const TDatum& datum);
  // Copies the item at position 0 into the datum and removes it; the stack
  // must not be empty.
  void Pop(TDatum& datum);
  // Appends a new item at the end and returns it.
  TDatum& Append();
};

// A list of variables; Get checks the index, operator[] does not. The count
// is kept beside the items, so that the interpreter's checks of an index
// read it rather than divide the items' extent by their size.
class TVarList {
 public:
  TVarList() = default;
  TVarList(TVarList&& other) noexcept
      : FItems(std::move(other.FItems)), FCount(std::exchange(other.FCount, 0)) {
    other.FItems.clear();
  }
  TVarList& operator=(TVarList&& other) noexcept {
    FItems = std::move(other.FItems);
    FCount = std::exchange(other.FCount, 0);
    other.FItems.clear();
    return *this;
  }

  int32_t Count() const { return FCount; }
  void Clear() {
    FItems.clear();
    FCount = 0;
  }
  void Delete(int32_t i);
  // First position whose name equals the text exactly; -1 if none.
  int32_t IndexOf(std::string_view name) const;
  void Assign(const TVarList& source);
  TVar& Get(int32_t i);
  const TVar& Get(int32_t i) const;
  TVar& operator[](int32_t i) { return FItems[i]; }
  const TVar& operator[](int32_t i) const { return FItems[i]; }
  TVar& Append(TVar&& var);
  // The first variable, for walking the list by index; Count() of them.
  const TVar* Data() const { return FItems.data(); }

 private:
  std::vector<TVar> FItems;
  int32_t FCount = 0;
};

// One procedure, which is also its own activation record while it runs.
class TProcedure {
 public:
  TProcedure() = default;

  // A system procedure entry: one unnamed argument variable for each argument
  // type that is not void, the code, the name and the result type.
  static std::unique_ptr<TProcedure> CreateSystem(std::string name,
                                                  std::span<const uint8_t> argTypes,
                                                  uint8_t resultType, int32_t code);

  // Makes this record a copy of another activation: everything but the saved
  // activation, which the caller links; the copy is active.
  void Assign(const TProcedure& source);

  // What a call and a return touch comes first, so that it shares few cache
  // lines.
  bool Active = false;
  int32_t ArgCount = 0;
  int32_t CallerIndex = -1;
  int32_t ReturnAddress = -1;
  int32_t Depth = 0;
  int32_t EntryAddress = -1;
  std::unique_ptr<TProcedure> SavedActivation;  // the activation a recursive call replaced
  TVarList Variables;                           // the arguments first, then the local variables
  TVarList Temporaries;                         // loop counters, conditions, results of calls
  TDatum Result;                                // its type is the result type (dkVoid for none)
  int32_t Code = 0;       // system procedures: the code; 0 for user procedures
  int32_t FirstLine = 0;  // line of the opening brace
  int32_t LastLine = 0;   // line of the closing brace
  std::string Name;       // as declared; canonical name for system procedures
};

// A list of procedures; Get and Put check the index.
class TProcList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Clear() { FItems.clear(); }
  void Delete(int32_t i);
  int32_t IndexOf(std::string_view name) const;
  TProcedure& Get(int32_t i);
  const TProcedure& Get(int32_t i) const;
  TProcedure& operator[](int32_t i) { return *FItems[i]; }
  const TProcedure& operator[](int32_t i) const { return *FItems[i]; }
  // Replaces the element and hands the old one back to the caller.
  std::unique_ptr<TProcedure> Put(int32_t i, std::unique_ptr<TProcedure> procedure);
  // Put without the check and without a moved-from pointer to free: the
  // element and the given one change places; i must be a valid index.
  void Swap(int32_t i, std::unique_ptr<TProcedure>& procedure) { FItems[i].swap(procedure); }
  TProcedure& Append(std::unique_ptr<TProcedure> procedure);

 private:
  std::vector<std::unique_ptr<TProcedure>> FItems;
};

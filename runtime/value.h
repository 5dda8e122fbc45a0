// Runtime values: the value kinds of assignments, set values and the set-text
// reader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/zrk_api.h"

// Specification of a variable.
enum class EQ_SpecType : int {
  Calculated = 1,  // computed by the equations
  Initial = 2,     // differential state with a given start
  Fixed = 4,       // value given
  Lagged = 8,      // first-order lag state
};

// A runtime value: nothing, a scalar (int, real, text, logical) or a set of
// texts or integers. Sets keep insertion order; text comparison ignores ASCII
// case.
class ZRK_API SUValue {
 public:
  // Codes reported by ValueType(): bit 8 marks a set; a set of texts has a
  // non-zero code & 5.
  enum Code : unsigned short {
    kEmpty = 0,
    kInteger = 2,
    kReal = 3,
    kText = 5,
    kLogical = 6,
    kIntegerSet = 8 | 2,
    kTextSet = 8 | 5,
    kSet = 8,  // an empty set whose elements' kind is not known yet
  };

  SUValue();
  explicit SUValue(int value);
  explicit SUValue(double value);
  explicit SUValue(const char* text);  // null gives the empty text
  explicit SUValue(bool value);
  SUValue(const SUValue&);
  SUValue& operator=(const SUValue&);
  SUValue(SUValue&&) noexcept;
  SUValue& operator=(SUValue&&) noexcept;
  // As `*this = SUValue(value)`, without making and dropping a value: an
  // assignment round stores thousands of numbers.
  void SetReal(double value);
  ~SUValue();

  static SUValue TextSet();
  static SUValue IntegerSet();
  // A set with no elements whose kind the first element added decides.
  static SUValue EmptySet();
  // The integers first..last (empty when last < first).
  static SUValue IntegerRange(int first, int last);

  unsigned short ValueType() const { return code_; }
  bool IsSet() const { return (code_ & 8) != 0; }
  bool IsTextSet() const { return code_ == kTextSet; }

  // Sets.
  int SetSize() const;
  int Integer(int k) const;          // k-th element of an integer set
  const char* Element(int k) const;  // k-th element of a text set
  bool Contains(const char* text) const;
  bool Contains(int value) const;
  int Find(const char* text) const;  // position ignoring case, or -1
  // The elements in order, for a walk over them: null unless this is a set
  // of texts (of integers) with elements. Valid while this value holds its
  // state; a copy of it shares the same elements.
  const std::string* TextData() const;
  const int* IntegerData() const;
  SUValue& operator+=(const char* text);  // adds an element not yet present
  SUValue& operator+=(int value);
  SUValue& operator-=(const char* text);
  SUValue& operator-=(int value);
  SUValue& operator+=(const SUValue& other);  // union: new elements appended in order
  SUValue& operator-=(const SUValue& other);  // difference: left order kept
  SUValue operator*(const SUValue& other) const;  // intersection: left order kept
  SUValue& operator*=(const SUValue& other);      // intersection in place: left order kept
  bool SameSet(const SUValue& other) const;       // equal elements, ignoring case
  // True only when both are copies of one state, neither changed since: a
  // check in constant time before a comparison element by element (false
  // says nothing).
  bool SameState(const SUValue& other) const { return stamp_ != 0 && stamp_ == other.stamp_; }
  // The state SameState compares, kept by whoever remembers a value without
  // a copy of it: equal non-zero stamps are copies of one state; 0 says
  // nothing.
  std::uint64_t StateStamp() const { return stamp_; }
  // Takes the state of `before` when this set holds exactly its elements,
  // letter for letter and in its order: a set given its same value again is
  // no new state. Otherwise the value keeps a state of its own.
  void KeepState(const SUValue& before);
  // Empties a set, keeping its kind; `flags` is the runtime's, 0.
  void Clear(int flags);

  // Scalars.
  int AsInteger() const;
  double AsReal() const;
  // AsReal, without a call for a real value (the packing of procedure
  // inputs reads one per element).
  double RealValue() const { return code_ == kReal ? real_ : AsReal(); }
  const char* AsText() const;
  // The text of a text value (code 5); "" for any other kind.
  const char* String() const { return AsText(); }
  bool AsLogical() const;

  bool operator==(const SUValue& other) const;

  // 0 when the two texts are equal ignoring ASCII case; else the sign of the
  // first difference of their lower-case forms.
  static int CompareCI(const char* a, const char* b);
  // Appends the text in the form CompareCI compares (ASCII lower case): two
  // texts are equal ignoring case exactly when their folded forms are equal.
  static void AppendFolded(std::string& out, const char* text);

  // Reads a set text: each element followed by a double quote; a last element
  // without its closing quote still counts; null is the empty set.
  static SUValue ParseSetText(const char* text);

 private:
  // Each changed state of a value gets a stamp of its own; copies keep it.
  // A value as made has none (0): only sets are compared by state, and most
  // values made are scalars that would pay for a stamp they never use.
  static std::uint64_t NewStamp();
  void Touch() { stamp_ = NewStamp(); }
  std::uint64_t stamp_ = 0;
  unsigned short code_ = kEmpty;
  int integer_ = 0;
  double real_ = 0.0;
  std::string text_;
  // Membership of a large set by hash, built on first use, kept while
  // elements are only added and dropped on any other change.
  struct Index;
  // The elements of a set, shared by the copies of one state: every loop
  // over a set and every assignment of one takes a copy, of a component
  // list of a thousand names, say; the first change of a shared state
  // copies its elements. Null: none.
  struct Elements;
  std::shared_ptr<Elements> elements_;
  bool SharesElements(const SUValue& other) const;
  const std::vector<std::string>& Texts() const;
  const std::vector<int>& Integers() const;
  // The elements of this value alone, to change them (made when missing).
  Elements& Own();
  const Index* Indexed() const;
  // The position of an element of an indexed set, or -1.
  int IndexedFind(const char* text, uint64_t hash) const;
  int IndexedFind(int value, uint64_t hash) const;
};

// A set value as handed to assignments.
class ZRK_API EQ_SetValue {
 public:
  EQ_SetValue();
  // An empty set of the runtime's value kind `code` (8: a set whose elements'
  // kind the first element decides).
  explicit EQ_SetValue(int code);
  // The one-element set of a text.
  explicit EQ_SetValue(const char* text);
  explicit EQ_SetValue(const SUValue& set);
  EQ_SetValue(const EQ_SetValue&);
  EQ_SetValue& operator=(const EQ_SetValue&);
  virtual ~EQ_SetValue();
  const SUValue& Set() const { return set_; }
  SUValue& Set() { return set_; }

 private:
  SUValue set_;
};

// A string-set value read from a set text.
class ZRK_API EQ_StrSetValue : public EQ_SetValue {
 public:
  explicit EQ_StrSetValue(const char* setText);
  EQ_StrSetValue(const EQ_StrSetValue&);
  ~EQ_StrSetValue() override;
};

// An integer-set value holding first..last, or read from a set text.
class ZRK_API EQ_IntSetValue : public EQ_SetValue {
 public:
  EQ_IntSetValue(int first, int last);
  // Each element followed by a double quote; an element ":n" right after the
  // element m stands for m+1 to n (nothing when n <= m): 1":4" is 1 to 4.
  // Null or empty is the empty set. Any other text is reported as an error
  // naming it and gives the empty set.
  explicit EQ_IntSetValue(const char* setText);
  EQ_IntSetValue(const EQ_IntSetValue&);
  ~EQ_IntSetValue() override;
};

// An assigned value: one value of seven kinds, the caller's second word, the
// level and the statement number.
class ZRK_API EQ_Value {
 public:
  enum class Kind : unsigned char { Double, Text, Spec, Set, Int, Runtime, Bool };

  EQ_Value(double value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(const char* value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(EQ_SpecType value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(const EQ_SetValue& value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(int value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(const SUValue& value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(bool value, unsigned word = 0, unsigned level = 0, int number = 0);
  EQ_Value(const EQ_Value&);
  EQ_Value& operator=(const EQ_Value&);
  // Records of assignments are built from a copy and moved into place.
  EQ_Value(EQ_Value&&) noexcept;
  EQ_Value& operator=(EQ_Value&&) noexcept;
  ~EQ_Value();

  Kind kind() const { return kind_; }
  unsigned word() const { return word_; }
  unsigned level() const { return level_; }
  int number() const { return number_; }
  void SetLevel(unsigned level) { level_ = level; }
  // Makes this a real value, keeping the words, level and number.
  void ResetValue(double value);

  // The value; Double and Int read as numbers, Text, Set and Runtime through
  // the runtime value.
  double AsDouble() const;
  int AsInt() const;
  bool AsBool() const;
  EQ_SpecType AsSpec() const { return spec_; }
  const char* AsText() const { return value_.AsText(); }
  const SUValue& AsRuntime() const { return value_; }
  bool IsNumber() const { return kind_ == Kind::Double || kind_ == Kind::Int; }

 private:
  Kind kind_;
  EQ_SpecType spec_ = EQ_SpecType::Calculated;
  SUValue value_;
  unsigned word_;
  unsigned level_;
  int number_;
};

// The two texts joined; a null text reads as the empty one. The result is
// the runtime's: it lives until the ExecuteAssignments that is running when
// it is made returns to the host (or, outside a drive, as long as the
// current recorder).
ZRK_API const char* EQ_Concat(const char* a, const char* b);

namespace zrk {
// A number: a double or int value, or a runtime value holding one.
ZRK_API bool IsNumber(const EQ_Value& value);
// Name of a value kind as the host shows it: "double", "text", "spec", "set",
// "int", "value", "bool".
ZRK_API const char* KindName(EQ_Value::Kind kind);
}  // namespace zrk

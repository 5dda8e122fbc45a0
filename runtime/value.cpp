/*
 * Implements runtime values and the set values built on them. An SUValue holds one scalar or a set
 * whose elements live in a shared Elements block. Copies share the block, and Own copies it before
 * a shared block is changed, so no change shows through another copy. Each change of a set calls
 * Touch for a fresh stamp. SameState compares stamps in constant time, and SharesElements and
 * KeepState use it to skip element-by-element work. Sets of 32 or more elements get a hash index,
 * built lazily by Indexed, extended on additions and dropped on removals. The EQ_ set classes read
 * set texts, and EQ_Value pairs an SUValue with a kind and three words.
 */
#include "runtime/value.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "runtime/position_table.h"
#include "runtime/recorder.h"

namespace {

// ASCII only: bytes outside A to Z, including those above 127, pass unchanged. CompareCI and
// AppendFolded both fold through this, so they agree.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// ---- SUValue ---------------------------------------------------------------

SUValue::SUValue() = default;
SUValue::SUValue(int value) : code_(kInteger), integer_(value) {}
SUValue::SUValue(double value) : code_(kReal), real_(value) {}
SUValue::SUValue(const char* text) : code_(kText), text_(text ? text : "") {}
// A logical is stored in integer_ as 0 or 1, so AsInteger reads it like an integer under its own
// code.
SUValue::SUValue(bool value) : code_(kLogical), integer_(value ? 1 : 0) {}
// Positions by hash: texts by their folded form (the first of equal ones),
// integers by value.
struct SUValue::Index {
  // Find is given a hash and a test for a candidate position, which settles texts or integers that
  // share a hash.
  zrk::PositionTable positions;
};

struct SUValue::Elements {
  Elements() = default;
  // A copy takes the index too: copying it costs less than building it.
  Elements(const Elements& other)
      : texts(other.texts),
        integers(other.integers),
        index(other.index != nullptr ? std::make_unique<Index>(*other.index) : nullptr) {}
  std::vector<std::string> texts;
  std::vector<int> integers;
  // Built on first use by any value sharing these elements: it indexes the
  // same elements for all of them.
  std::unique_ptr<Index> index;
};

namespace {
// Below this many elements a scan is as fast as a lookup.
constexpr size_t kIndexedSize = 32;
}  // namespace

// Copies share the Elements block and keep the stamp, so a copy and its original pass SameState
// until either one changes.
SUValue::SUValue(const SUValue& other) = default;
SUValue& SUValue::operator=(const SUValue& other) = default;
// A move leaves the source empty, with no state of its own: it must not
// pass for a copy of what it gave away.
SUValue::SUValue(SUValue&& other) noexcept
    : stamp_(std::exchange(other.stamp_, 0)),
      code_(std::exchange(other.code_, kEmpty)),
      integer_(std::exchange(other.integer_, 0)),
      real_(std::exchange(other.real_, 0.0)),
      text_(std::move(other.text_)),
      elements_(std::move(other.elements_)) {
  // A moved-from std::string is left valid but not necessarily empty. Clearing it makes the source
  // an empty value with stamp 0.
  other.text_.clear();
}
SUValue& SUValue::operator=(SUValue&& other) noexcept {
  // Without this guard, the final other.text_.clear() would empty this value's own text.
  if (this == &other) return *this;
  stamp_ = std::exchange(other.stamp_, 0);
  code_ = std::exchange(other.code_, kEmpty);
  integer_ = std::exchange(other.integer_, 0);
  real_ = std::exchange(other.real_, 0.0);
  text_ = std::move(other.text_);
  elements_ = std::move(other.elements_);
  other.text_.clear();
  return *this;
}
SUValue::~SUValue() = default;

void SUValue::SetReal(double value) {
  // Resetting elements_ gives up only this value's share of the block; other copies keep their
  // elements.
  stamp_ = 0;
  code_ = kReal;
  integer_ = 0;
  real_ = value;
  text_.clear();
  elements_.reset();
}

// Numbering starts at 1 so that 0 stays free for no stamp. Stamps are only compared for equality,
// so relaxed ordering gives unique numbers, which is all that is needed.
std::uint64_t SUValue::NewStamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

const std::vector<std::string>& SUValue::Texts() const {
  // A static empty vector lets a value without elements still return a reference that lives as
  // long as the program.
  static const std::vector<std::string> none;
  return elements_ != nullptr ? elements_->texts : none;
}
const std::vector<int>& SUValue::Integers() const {
  static const std::vector<int> none;
  return elements_ != nullptr ? elements_->integers : none;
}

// A block whose use_count is above 1 is copied, index included, before the caller changes it.
// After b = a; b += "x", a still holds its old elements.
SUValue::Elements& SUValue::Own() {
  if (elements_ == nullptr)
    elements_ = std::make_shared<Elements>();
  else if (elements_.use_count() > 1)
    elements_ = std::make_shared<Elements>(*elements_);
  return *elements_;
}

// Expects elements_ and its index to exist. Candidates with an equal hash are confirmed with
// CompareCI, so a hash collision never counts as a match.
int SUValue::IndexedFind(const char* text, uint64_t hash) const {
  const Elements& e = *elements_;
  return e.index->positions.Find(hash, [&](int k) { return CompareCI(e.texts[static_cast<size_t>(k)].c_str(), text) == 0; });
}

int SUValue::IndexedFind(int value, uint64_t hash) const {
  const Elements& e = *elements_;
  return e.index->positions.Find(hash, [&](int k) { return e.integers[static_cast<size_t>(k)] == value; });
}

// Although const, this builds the index inside the shared block, so every value sharing that block
// uses the same index afterwards.
const SUValue::Index* SUValue::Indexed() const {
  if (elements_ == nullptr) return nullptr;
  Elements& e = *elements_;
  if (e.index != nullptr) return e.index.get();
  // Only a text set of at least 32 texts, or an integer set of at least 32 integers, gets an
  // index. A set of 31 returns null and callers scan instead, and so do scalars and kSet.
  if (code_ == kTextSet ? e.texts.size() < kIndexedSize : code_ != kIntegerSet || e.integers.size() < kIndexedSize)
    return nullptr;
  // The index is attached before it is filled, because the loop below queries it through
  // IndexedFind.
  e.index = std::make_unique<Index>();
  zrk::PositionTable& positions = e.index->positions;
  if (code_ == kTextSet) {
    positions.Reserve(e.texts.size());
    for (size_t k = 0; k < e.texts.size(); ++k) {
      const uint64_t hash = zrk::HashFolded(zrk::kHashStart, e.texts[k].c_str());
      // Only the first of texts that are equal ignoring case is inserted, so a lookup gives the
      // earliest position, as Find's linear scan does.
      if (IndexedFind(e.texts[k].c_str(), hash) < 0) positions.Insert(hash, static_cast<int>(k));
    }
  } else {
    positions.Reserve(e.integers.size());
    for (size_t k = 0; k < e.integers.size(); ++k) {
      const uint64_t hash = zrk::HashInteger(zrk::kHashStart, e.integers[k]);
      if (IndexedFind(e.integers[k], hash) < 0) positions.Insert(hash, static_cast<int>(k));
    }
  }
  return e.index.get();
}

SUValue SUValue::TextSet() {
  SUValue v;
  v.code_ = kTextSet;
  return v;
}

SUValue SUValue::EmptySet() {
  SUValue v;
  v.code_ = kSet;
  return v;
}

SUValue SUValue::IntegerSet() {
  SUValue v;
  v.code_ = kIntegerSet;
  return v;
}

SUValue SUValue::IntegerRange(int first, int last) {
  // The range is pushed directly, without Touch, so its stamp stays 0 and it matches nothing by
  // state until it changes.
  SUValue v = IntegerSet();
  // Counted in 64 bits: a last of INT_MAX ends the range instead of wrapping.
  if (first <= last) {
    std::vector<int>& integers = v.Own().integers;
    for (long long i = first; i <= last; ++i) integers.push_back(static_cast<int>(i));
  }
  return v;
}

// Scalars and an empty kSet report 0.
int SUValue::SetSize() const {
  if (code_ == kTextSet) return static_cast<int>(Texts().size());
  if (code_ == kIntegerSet) return static_cast<int>(Integers().size());
  return 0;
}

int SUValue::Integer(int k) const {
  // A position outside the set, or a value that is not an integer set, reads 0 rather than
  // failing.
  if (code_ == kIntegerSet && k >= 0 && k < static_cast<int>(Integers().size())) return Integers()[k];
  return 0;
}

const std::string* SUValue::TextData() const {
  // An empty vector also gives null, so callers can take null as meaning no elements to walk.
  return code_ == kTextSet && elements_ != nullptr && !elements_->texts.empty() ? elements_->texts.data() : nullptr;
}

const int* SUValue::IntegerData() const {
  return code_ == kIntegerSet && elements_ != nullptr && !elements_->integers.empty() ? elements_->integers.data()
                                                                                     : nullptr;
}

const char* SUValue::Element(int k) const {
  // A position outside the set, or a value that is not a text set, reads "".
  if (code_ == kTextSet && k >= 0 && k < static_cast<int>(Texts().size())) return Texts()[k].c_str();
  return "";
}

// A null text is never found. Indexed may build the index on this call.
int SUValue::Find(const char* text) const {
  if (code_ != kTextSet || text == nullptr) return -1;
  if (Indexed() != nullptr) return IndexedFind(text, zrk::HashFolded(zrk::kHashStart, text));
  const std::vector<std::string>& texts = Texts();
  for (size_t k = 0; k < texts.size(); ++k)
    if (CompareCI(texts[k].c_str(), text) == 0) return static_cast<int>(k);
  return -1;
}

bool SUValue::Contains(const char* text) const { return Find(text) >= 0; }

bool SUValue::Contains(int value) const {
  if (code_ != kIntegerSet) return false;
  if (Indexed() != nullptr) return IndexedFind(value, zrk::HashInteger(zrk::kHashStart, value)) >= 0;
  for (int v : Integers())
    if (v == value) return true;
  return false;
}

// Touch comes first, so the stamp is renewed even when the text is already present or the value is
// an integer set or a scalar. Those keep their code and gain nothing.
SUValue& SUValue::operator+=(const char* text) {
  Touch();
  if (code_ == kEmpty || code_ == kSet) code_ = kTextSet;
  if (code_ == kTextSet && !Contains(text)) {
    Elements& e = Own();
    // The hash is inserted at texts.size(), the position emplace_back is about to fill. Own has
    // already separated any shared block and index.
    if (e.index != nullptr)
      e.index->positions.Insert(zrk::HashFolded(zrk::kHashStart, text), static_cast<int>(e.texts.size()));
    e.texts.emplace_back(text ? text : "");
  }
  return *this;
}

SUValue& SUValue::operator+=(int value) {
  Touch();
  if (code_ == kEmpty || code_ == kSet) code_ = kIntegerSet;
  if (code_ == kIntegerSet && !Contains(value)) {
    Elements& e = Own();
    if (e.index != nullptr)
      e.index->positions.Insert(zrk::HashInteger(zrk::kHashStart, value), static_cast<int>(e.integers.size()));
    e.integers.push_back(value);
  }
  return *this;
}

// Erasing shifts later positions, so the index is dropped rather than patched; the next lookup
// rebuilds it.
SUValue& SUValue::operator-=(const char* text) {
  Touch();
  int k = Find(text);
  if (k >= 0) {
    Elements& e = Own();
    e.texts.erase(e.texts.begin() + k);
    e.index.reset();
  }
  return *this;
}

// The scan reads the current block first, so a shared block is copied only when the value is
// present. The loop breaks right after erasing, so the reference to the old block is not used
// after Own.
SUValue& SUValue::operator-=(int value) {
  Touch();
  const std::vector<int>& integers = Integers();
  for (size_t k = 0; k < integers.size(); ++k)
    if (integers[k] == value) {
      Elements& e = Own();
      e.integers.erase(e.integers.begin() + static_cast<long>(k));
      e.index.reset();
      break;
    }
  return *this;
}

// Code_ is kept, so a text set stays a text set with no elements, and other copies keep their
// block.
void SUValue::Clear(int) {
  Touch();
  elements_.reset();
}

// Each element goes through the single-element +=, which skips present ones and renews the stamp
// each time. A text set given an integer set, or the reverse, gains nothing.
SUValue& SUValue::operator+=(const SUValue& other) {
  if (other.code_ == kTextSet)
    for (const std::string& t : other.Texts()) *this += t.c_str();
  else if (other.code_ == kIntegerSet)
    for (int v : other.Integers()) *this += v;
  return *this;
}

// One pass over this set's elements, whatever the sizes.
SUValue& SUValue::operator-=(const SUValue& other) {
  // Own runs even when nothing matches, so any difference of two sets of one kind separates a
  // shared block. Contains on other may build other's index.
  Touch();
  if (code_ == kTextSet && other.code_ == kTextSet) {
    std::erase_if(Own().texts, [&](const std::string& t) { return other.Contains(t.c_str()); });
  } else if (code_ == kIntegerSet && other.code_ == kIntegerSet) {
    std::erase_if(Own().integers, [&](int v) { return other.Contains(v); });
  }
  // When the kinds differ, this still separates a shared block before its index is dropped.
  if (elements_ != nullptr) Own().index.reset();
  return *this;
}

// Two copies of one state intersect to that state: a model intersects
// copies of one component list every pass.
bool SUValue::SharesElements(const SUValue& other) const {
  // A * A returns A as it is, stamp included, with no element comparisons.
  return code_ == other.code_ && IsSet() && (SameState(other) || (elements_ != nullptr && elements_ == other.elements_));
}

// The result starts with stamp 0 and holds the left elements also found in other, in left order. A
// kSet on the left gives an empty kSet.
SUValue SUValue::operator*(const SUValue& other) const {
  if (SharesElements(other)) return *this;
  SUValue result;
  result.code_ = code_;
  if (code_ == kTextSet) {
    for (const std::string& t : Texts())
      if (other.Contains(t.c_str())) result.Own().texts.push_back(t);
  } else if (code_ == kIntegerSet) {
    for (int v : Integers())
      if (other.Contains(v)) result.Own().integers.push_back(v);
  }
  return result;
}

SUValue& SUValue::operator*=(const SUValue& other) {
  if (SharesElements(other)) return *this;
  // A fresh block replaces Own: no copy is made of elements about to be filtered, and the old
  // index does not carry over.
  Touch();
  if (code_ == kTextSet) {
    std::vector<std::string> kept;
    for (const std::string& t : Texts())
      if (other.Contains(t.c_str())) kept.push_back(t);
    elements_ = std::make_shared<Elements>();
    elements_->texts = std::move(kept);
  } else if (code_ == kIntegerSet) {
    std::vector<int> kept;
    for (int v : Integers())
      if (other.Contains(v)) kept.push_back(v);
    elements_ = std::make_shared<Elements>();
    elements_->integers = std::move(kept);
  }
  return *this;
}

// Suppose a set with stamp 7 is emptied and refilled with the same texts in the same order, which
// gives it stamp 12. KeepState(before), with before at stamp 7, finds equal codes and equal
// vectors and takes 7 back, so SameState against earlier copies holds again. Unlike SameSet, this
// comparison is exact in letters and order.
void SUValue::KeepState(const SUValue& before) {
  if (stamp_ != 0 && stamp_ == before.stamp_) return;
  const bool same = code_ == before.code_ && IsSet() &&
                    (elements_ == before.elements_ || (Texts() == before.Texts() && Integers() == before.Integers()));
  // When the states differ, a value that already has its own stamp keeps it, and one with stamp 0
  // gets a fresh one.
  if (same && before.stamp_ != 0)
    stamp_ = before.stamp_;
  else if (stamp_ == 0)
    Touch();
}

// Equal sizes, plus every left element found on the right, gives equality ignoring order and case,
// because += keeps the elements of a set unique ignoring case.
bool SUValue::SameSet(const SUValue& other) const {
  if (SameState(other)) return true;
  if (SetSize() != other.SetSize()) return false;
  if (code_ == kTextSet) {
    for (const std::string& t : Texts())
      if (!other.Contains(t.c_str())) return false;
    return true;
  }
  for (int v : Integers())
    if (!other.Contains(v)) return false;
  return true;
}

// A real is truncated toward zero, so 2.9 gives 2 and -2.9 gives -2. Text goes through atoi, so
// "12abc" gives 12 and "abc" gives 0. Sets give 0.
int SUValue::AsInteger() const {
  switch (code_) {
    case kInteger:
    case kLogical:
      return integer_;
    case kReal:
      return static_cast<int>(real_);
    case kText:
      return std::atoi(text_.c_str());
    default:
      return 0;
  }
}

// Text goes through atof, so "1.5e3" gives 1500 and a non-numeric text gives 0. Sets give 0.
double SUValue::AsReal() const {
  switch (code_) {
    case kInteger:
    case kLogical:
      return integer_;
    case kReal:
      return real_;
    case kText:
      return std::atof(text_.c_str());
    default:
      return 0.0;
  }
}

const char* SUValue::AsText() const { return code_ == kText ? text_.c_str() : ""; }

bool SUValue::AsLogical() const { return AsInteger() != 0; }

// Codes must match first, so integer 1 and real 1.0, or integer 1 and logical 1, compare unequal.
// Texts compare ignoring ASCII case.
bool SUValue::operator==(const SUValue& other) const {
  if (code_ != other.code_) return false;
  switch (code_) {
    case kEmpty:
      return true;
    case kInteger:
    case kLogical:
      return integer_ == other.integer_;
    case kReal:
      return real_ == other.real_;
    case kText:
      return CompareCI(text_.c_str(), other.text_.c_str()) == 0;
    default:
      return SameSet(other);
  }
}

// A null pointer reads as "", so null equals "". The first loop stops at the first differing byte,
// and the second folds from there on, since the earlier bytes were equal. For "Water" against
// "WATER", the first loop stops at 'a' and 'A', and folding finds the rest equal, giving 0.
int SUValue::CompareCI(const char* a, const char* b) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  // Keys are mostly written as their elements are: equal bytes need no folding.
  for (; *a == *b; ++a, ++b)
    if (*a == '\0') return 0;
  for (;; ++a, ++b) {
    char x = Lower(*a), y = Lower(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == '\0') return 0;
  }
}

// A null text appends nothing.
void SUValue::AppendFolded(std::string& out, const char* text) {
  if (text == nullptr) return;
  for (; *text != '\0'; ++text) out += Lower(*text);
}

// The text a"b"c gives {a, b, c}. The text a"" gives {a, ""}, because an empty element between two
// quotes is added. Duplicates ignoring case are dropped by +=.
SUValue SUValue::ParseSetText(const char* text) {
  SUValue set = TextSet();
  if (text == nullptr) return set;
  std::string element;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '"') {
      set += element.c_str();
      element.clear();
    } else {
      element += *p;
    }
  }
  if (!element.empty()) set += element.c_str();  // last element without its quote
  return set;
}

// ---- set values ------------------------------------------------------------

EQ_SetValue::EQ_SetValue() : set_(SUValue::TextSet()) {}
// Any other code, scalar codes included, gives the kSet whose first element decides its kind.
EQ_SetValue::EQ_SetValue(int code)
    : set_(code == SUValue::kTextSet      ? SUValue::TextSet()
           : code == SUValue::kIntegerSet ? SUValue::IntegerSet()
                                          : SUValue::EmptySet()) {}
// A null text is not found, so += adds it as "", giving the one-element set {""}.
EQ_SetValue::EQ_SetValue(const char* text) : set_(SUValue::TextSet()) { set_ += text; }
EQ_SetValue::EQ_SetValue(const SUValue& set) : set_(set) {}
EQ_SetValue::EQ_SetValue(const EQ_SetValue&) = default;
EQ_SetValue& EQ_SetValue::operator=(const EQ_SetValue&) = default;
EQ_SetValue::~EQ_SetValue() = default;

EQ_StrSetValue::EQ_StrSetValue(const char* setText) : EQ_SetValue(SUValue::ParseSetText(setText)) {}
EQ_StrSetValue::EQ_StrSetValue(const EQ_StrSetValue&) = default;
EQ_StrSetValue::~EQ_StrSetValue() = default;

EQ_IntSetValue::EQ_IntSetValue(int first, int last) : EQ_SetValue(SUValue::IntegerRange(first, last)) {}

namespace {

// The most elements one integer set text may stand for: a range beyond it is
// a malformed text, not a set to build.
constexpr long long kMaxSetTextElements = 1 << 20;

// The first check lets through only signs and digits, so spaces, "1.0" or "0x10" fail. Strtoll
// must then consume the whole string, so "1-2" fails. The range check refuses "2147483648".
bool ReadSetInteger(const std::string& digits, int& out) {
  if (digits.empty() || digits.find_first_not_of("+-0123456789") != std::string::npos) return false;
  char* end = nullptr;
  // Errno is cleared because strtoll sets it only on overflow, and a leftover value would refuse a
  // good number.
  errno = 0;
  const long long v = std::strtoll(digits.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || errno != 0 || v < -2147483647LL - 1 || v > 2147483647LL) return false;
  out = static_cast<int>(v);
  return true;
}

// The integers of a set text; false, with the reason, for a malformed one.
bool ReadIntegerSetText(const char* text, SUValue& set, std::string& why) {
  set = SUValue::IntegerSet();
  std::string element;
  bool any = false;
  int last = 0;
  long long count = 0;
  // Reads the pending element. A leading ':' makes it a range running from one past last up to its
  // value. A plain element adds only itself.
  const auto take = [&]() {
    const bool range = !element.empty() && element[0] == ':';
    int value = 0;
    if (!ReadSetInteger(range ? element.substr(1) : element, value)) {
      why = "'" + element + "' is not an integer";
      return false;
    }
    if (range && !any) {
      why = "the range '" + element + "' follows no element";
      return false;
    }
    // Computed in 64 bits, so a last of INT_MAX makes first 2^31, above any int value, and the
    // range is empty instead of wrapping.
    const long long first = range ? static_cast<long long>(last) + 1 : value;
    if (value >= first) {
      // The limit is checked before any element is added. 0":1048576" names 1048577 integers and
      // is refused. Count includes repeats, so 1":4"1":4" counts 8, though the set holds 4.
      count += value - first + 1;
      if (count > kMaxSetTextElements) {
        why = "it stands for more than " + std::to_string(kMaxSetTextElements) + " integers";
        return false;
      }
      for (long long v = first; v <= value; ++v) set += static_cast<int>(v);
    }
    // A plain element always sets last, even below the previous one. A range only raises it, so in
    // 1":4":3" last stays 4 and ":3" adds nothing.
    if (!range || value > last) last = value;
    any = true;
    element.clear();
    return true;
  };
  // An empty element between two quotes reaches take and fails as not an integer.
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '"') {
      element += *p;
    } else if (!take()) {
      return false;
    }
  }
  return element.empty() || take();  // a last element without its quote still counts
}

}  // namespace

// The set is filled in place through Set(). On failure it may hold some of the text's integers, so
// it is reset to empty before the error is recorded.
EQ_IntSetValue::EQ_IntSetValue(const char* setText) : EQ_SetValue(SUValue::IntegerSet()) {
  if (setText == nullptr) return;
  std::string why;
  if (!ReadIntegerSetText(setText, Set(), why)) {
    Set() = SUValue::IntegerSet();
    zrk::Recorder::Current().Error("integer set text '" + std::string(setText) + "' is malformed: " + why);
  }
}
EQ_IntSetValue::EQ_IntSetValue(const EQ_IntSetValue&) = default;
EQ_IntSetValue::~EQ_IntSetValue() = default;

// ---- EQ_Value --------------------------------------------------------------

EQ_Value::EQ_Value(double value, unsigned word, unsigned level, int number)
    : kind_(Kind::Double), value_(value), word_(word), level_(level), number_(number) {}
// The text goes through SUValue(const char*), so it is copied and a null value reads as "".
EQ_Value::EQ_Value(const char* value, unsigned word, unsigned level, int number)
    : kind_(Kind::Text), value_(value), word_(word), level_(level), number_(number) {}
// The enum stays in spec_ and its integer in value_, so AsInt of Fixed reads 4.
EQ_Value::EQ_Value(EQ_SpecType value, unsigned word, unsigned level, int number)
    : kind_(Kind::Spec), spec_(value), value_(static_cast<int>(value)), word_(word), level_(level),
      number_(number) {}
// The SUValue is copied, so it shares the elements block and stamp with the EQ_SetValue until
// either one changes.
EQ_Value::EQ_Value(const EQ_SetValue& value, unsigned word, unsigned level, int number)
    : kind_(Kind::Set), value_(value.Set()), word_(word), level_(level), number_(number) {}
EQ_Value::EQ_Value(int value, unsigned word, unsigned level, int number)
    : kind_(Kind::Int), value_(value), word_(word), level_(level), number_(number) {}
EQ_Value::EQ_Value(const SUValue& value, unsigned word, unsigned level, int number)
    : kind_(Kind::Runtime), value_(value), word_(word), level_(level), number_(number) {}
// This becomes a kLogical runtime value, so AsDouble reads 0 or 1.
EQ_Value::EQ_Value(bool value, unsigned word, unsigned level, int number)
    : kind_(Kind::Bool), value_(value), word_(word), level_(level), number_(number) {}
EQ_Value::EQ_Value(const EQ_Value&) = default;
EQ_Value& EQ_Value::operator=(const EQ_Value&) = default;
EQ_Value::EQ_Value(EQ_Value&&) noexcept = default;
EQ_Value& EQ_Value::operator=(EQ_Value&&) noexcept = default;
EQ_Value::~EQ_Value() = default;

// Every kind reads through value_, so a Set reads 0 and a Text reads through atof.
double EQ_Value::AsDouble() const { return value_.AsReal(); }
int EQ_Value::AsInt() const { return value_.AsInteger(); }
bool EQ_Value::AsBool() const { return value_.AsLogical(); }

// The returned pointer comes from the recorder's Concatenated; joined itself ends with this call.
const char* EQ_Concat(const char* a, const char* b) {
  std::string joined = a != nullptr ? a : "";
  joined += b != nullptr ? b : "";
  return zrk::Recorder::Current().Concatenated(std::move(joined));
}

namespace zrk {
// A runtime value counts only with code kInteger or kReal. A logical or a numeric text does not,
// though AsDouble reads both.
bool IsNumber(const EQ_Value& v) {
  if (v.IsNumber()) return true;
  if (v.kind() != EQ_Value::Kind::Runtime) return false;
  unsigned short code = v.AsRuntime().ValueType();
  return code == SUValue::kInteger || code == SUValue::kReal;
}

// Each Kind has a case; "?" is returned only for a value outside the enumerators.
const char* KindName(EQ_Value::Kind kind) {
  switch (kind) {
    case EQ_Value::Kind::Double: return "double";
    case EQ_Value::Kind::Text: return "text";
    case EQ_Value::Kind::Spec: return "spec";
    case EQ_Value::Kind::Set: return "set";
    case EQ_Value::Kind::Int: return "int";
    case EQ_Value::Kind::Runtime: return "value";
    case EQ_Value::Kind::Bool: return "bool";
  }
  return "?";
}
}  // namespace zrk

// SetReal drops any set elements and the stamp, so a former Set or Runtime value keeps nothing of
// them. spec_ keeps its old value.
void EQ_Value::ResetValue(double value) {
  kind_ = Kind::Double;
  value_.SetReal(value);
}

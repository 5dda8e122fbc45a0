/*
 * Keeps arrays of model objects whose elements are keyed by tuples of text or integer index parts,
 * with texts compared ignoring case. Elements sit in order in elements_, and a hash index maps
 * each key to its first position; Adopt, Reindex and Clear keep that index and the equalKeys_ flag
 * in step. Dimension binds the array to sets it observes, and Redimension rebuilds the elements as
 * the product of those sets' elements: existing objects are reused by key, outside elements are
 * kept, and the rest are deleted. Before the first change in a round, KeepRoundStart records the
 * keys so the Recorder can tell whether the round really changed the array, while NoteChange asks
 * the driver for another round. FindIndex looks an element up or creates it, and the one-index
 * bases wrap it.
 */
#include "runtime/matrix.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

using zrk::ArrayKey;
using zrk::IndexPart;
using zrk::IndexView;
using zrk::Recorder;

namespace {

// A key's hash: texts ignoring case, integers by value, as SamePart compares.
template <class Part>
uint64_t HashKey(const Part* parts, size_t count) {
  // A tag byte before each part keeps text and integer parts apart, as SamePart does, which never
  // equates parts of different kinds.
  uint64_t h = zrk::kHashStart;
  for (size_t k = 0; k < count; ++k)
    h = parts[k].isText ? zrk::HashFolded(zrk::HashByte(h, 't'), zrk::TextOf(parts[k]))
                        : zrk::HashInteger(zrk::HashByte(h, 'i'), parts[k].integer);
  return h;
}

uint64_t HashKey(const ArrayKey& key) { return HashKey(key.data(), key.size()); }

template <class Part>
bool SamePart(const Part& a, const IndexPart& b) {
  // Parts of different kinds never match, so the text "3" never equals the integer 3.
  if (a.isText != b.isText) return false;
  return a.isText ? SUValue::CompareCI(zrk::TextOf(a), b.text.c_str()) == 0 : a.integer == b.integer;
}

template <class Part>
bool SameKey(const Part* parts, size_t count, const ArrayKey& b) {
  // The four-iterator std::equal also demands equal lengths, so a key never matches a longer key
  // it is a prefix of.
  return std::equal(parts, parts + count, b.begin(), b.end(), SamePart<Part>);
}

bool SameKey(const ArrayKey& a, const ArrayKey& b) { return SameKey(a.data(), a.size(), b); }

// Positions of entries by their keys, each key once: the first of equal
// keys.
template <class Entries>
class Positions {
 public:
  // entries_ is held by reference, so the entries must outlive this object and stay unresized
  // while it is used.
  explicit Positions(const Entries& entries) : entries_(entries) {
    table_.Reserve(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
      const uint64_t hash = HashKey(entries[k].key);
      // Only the first of equal keys enters the table: for keys a, A, b the positions are 0 and 2,
      // and Find("A") yields 0.
      if (Find(entries[k].key.data(), entries[k].key.size(), hash) < 0) table_.Insert(hash, static_cast<int>(k));
    }
  }
  int Find(const IndexPart* parts, size_t count, uint64_t hash) const {
    return table_.Find(hash, [&](int k) { return SameKey(parts, count, entries_[static_cast<size_t>(k)].key); });
  }
  int Find(const ArrayKey& key) const { return Find(key.data(), key.size(), HashKey(key)); }

 private:
  const Entries& entries_;
  zrk::PositionTable table_;
};

// Every combination of the sets' elements, the last index running fastest.
std::vector<ArrayKey> Product(const std::vector<EQ_SetParam*>& sets) {
  // For sets {a,b} and {1,2} this gives (a,1), (a,2), (b,1), (b,2). No sets yield no keys, and any
  // empty set yields none either.
  std::vector<ArrayKey> keys;
  if (sets.empty()) return keys;
  // One empty key to start from, so the first set's elements become one-part keys.
  keys.emplace_back();
  for (EQ_SetParam* set : sets) {
    const SUValue& elements = set->v();
    std::vector<ArrayKey> next;
    for (const ArrayKey& prefix : keys)
      for (int k = 0; k < elements.SetSize(); ++k) {
        ArrayKey key = prefix;
        IndexPart part;
        part.isText = set->HoldsTexts();
        if (part.isText)
          part.text = elements.Element(k);
        else
          part.integer = elements.Integer(k);
        key.push_back(std::move(part));
        next.push_back(std::move(key));
      }
    keys = std::move(next);
  }
  return keys;
}

}  // namespace

EQ_Matrix::EQ_Matrix(std::initializer_list<IndexKind> kinds) : kinds_(kinds) {}
EQ_Matrix::EQ_Matrix(const EQ_Matrix& other) : EQ_Type(other), kinds_(other.kinds_) {}
// The copy holds the other array's elements, in its order and with its
// values: elements of the same indices are kept and take the other's values,
// the other's further elements are made here (a copy made before its holder
// dimensioned it would lose them otherwise), and the rest go.
EQ_Matrix& EQ_Matrix::operator=(const EQ_Matrix& other) {
  EQ_Type::operator=(other);
  // The base part is assigned before the self-check.
  if (this == &other) return *this;
  // The start keys must be recorded before elements_ is moved away.
  KeepRoundStart();
  std::vector<Entry> previous = std::move(elements_);
  elements_.clear();
  index_.Clear();
  // Taken objects are nulled, not erased, so the positions found in previous stay valid.
  const Positions<std::vector<Entry>> positions(previous);
  bool changed = false;
  for (const Entry& theirs : other.elements_) {
    const int at = positions.Find(theirs.key);
    // An entry whose object was already taken counts as missing, so a second equal key in the
    // other array gets a new element.
    auto found = at >= 0 && previous[static_cast<size_t>(at)].object != nullptr ? previous.begin() + at
                                                                                  : previous.end();
    EQ_Type* mine = nullptr;
    if (found != previous.end()) {
      elements_.push_back({std::move(found->key), found->object, theirs.outside});
      // Null marks the object as taken so the sweep below does not delete it.
      found->object = nullptr;
      mine = elements_.back().object;
    } else {
      changed = true;
      // A failed Adopt has already reported the error; the element is skipped.
      mine = Adopt(theirs.key, theirs.outside);
      if (mine == nullptr) continue;
    }
    mine->CopyContent(*theirs.object);
  }
  // Whatever is still held is an element the other array lacks.
  for (Entry& e : previous)
    if (e.object != nullptr) {
      changed = true;
      delete e.object;
    }
  // Kept entries were pushed without an index entry, so the whole index is rebuilt.
  Reindex();
  // Only made or deleted elements set changed; a reordering alone does not call NoteChange.
  if (changed) NoteChange();
  return *this;
}
EQ_Matrix::~EQ_Matrix() {
  // ForgetSet nulls sets that went first, and those are skipped.
  for (EQ_SetParam* set : sets_)
    if (set != nullptr) set->RemoveObserver(this);
  if (Recorder* r = Recorder::Installed()) r->rounds.Forget(this);
  // Clear deletes the elements last to first.
  Clear();
}

const char* EQ_Matrix::EQ_ContainerId() { return "Array MATRIX\tV7.3"; }
bool EQ_Matrix::ContainerDerivesFrom(const char* identity) const {
  return SUValue::CompareCI(identity, EQ_ContainerId()) == 0;
}

// The base makes no element, so Adopt reports the failure and FindIndex throws std::bad_alloc.
EQ_Type* EQ_Matrix::NewElement() { return nullptr; }

// The driver runs another round after any change of elements.
void EQ_Matrix::NoteChange() {
  Recorder& r = Recorder::Current();
  // The Recorder hears about sub-models only when an element was a container.
  if (holdsContainers_) r.SubModelsChanged(this);
  ++r.changes;
  r.lastChange = "array " + zrk::PathOf(this, nullptr);
}

// The round counts the array changed only if its element keys end the round
// other than they began: they are kept before its first change in a round.
void EQ_Matrix::KeepRoundStart() {
  Recorder& r = Recorder::Current();
  // The keys are kept once per round, at the first change.
  if (r.rounds.Kept(this)) return;
  std::vector<ArrayKey> start;
  start.reserve(elements_.size());
  for (const Entry& e : elements_) start.push_back(e.key);
  // The check compares the kept keys with the current ones position by position; adding then
  // removing the same key leaves it true, so the round counts the array unchanged.
  r.rounds.Keep(this, "array " + zrk::PathOf(this, nullptr), [this, start = std::move(start)] {
    if (start.size() != elements_.size()) return false;
    for (size_t k = 0; k < start.size(); ++k)
      if (!SameKey(start[k], elements_[k].key)) return false;
    return true;
  });
}

EQ_Type* EQ_Matrix::CreateMissingArrayElement(const ArrayKey& key) {
  KeepRoundStart();
  // Elements made on lookup are marked outside the sets, so Redimension keeps them while the sets
  // do not produce their keys.
  return Adopt(key, true);
}

EQ_Type* EQ_Matrix::Adopt(ArrayKey key, bool outside) {
  EQ_Type* element = NewElement();
  if (element == nullptr) {
    Recorder::Current().Error(zrk::PathOf(this, nullptr) + "(" + zrk::KeyText(key) +
                              "): no memory for the element");
    return nullptr;
  }
  element->SetElementKey(this, key);
  // Forces the next Redimension to compare against the sets instead of trusting the stamps.
  followedCount_ = 0;
  if (element->AsContainer() != nullptr) holdsContainers_ = true;
  const uint64_t hash = HashKey(key);
  // A key already present keeps its first position in the index; equalKeys_ turns off the
  // sequential shortcut in FindIndex.
  if (IndexOf(key.data(), key.size(), hash) < 0)
    index_.Insert(hash, static_cast<int>(elements_.size()));
  else
    equalKeys_ = true;
  elements_.push_back({std::move(key), element, outside});
  return element;
}

// A one-part key is also cached inline so Holds can compare it without walking the key. A text is
// cached only if it fits with its terminator, and other keys leave form as initialised.
EQ_Matrix::Entry::Entry(ArrayKey k, EQ_Type* o, bool out) : key(std::move(k)), object(o), outside(out) {
  if (key.size() != 1) return;
  if (!key[0].isText) {
    form = Short::Integer;
    shortInteger = key[0].integer;
  } else if (key[0].text.size() < sizeof shortText) {
    form = Short::Text;
    std::memcpy(shortText, key[0].text.c_str(), key[0].text.size() + 1);
  }
}

template <class Part>
bool EQ_Matrix::Entry::Holds(const Part* parts, size_t count) const {
  switch (form) {
    // The count check stops a multi-part probe from matching a cached one-part key.
    case Short::Integer: return count == 1 && !parts[0].isText && parts[0].integer == shortInteger;
    case Short::Text: return count == 1 && parts[0].isText && SUValue::CompareCI(zrk::TextOf(parts[0]), shortText) == 0;
    case Short::None: break;
  }
  return SameKey(parts, count, key);
}

template <class Part>
int EQ_Matrix::IndexOf(const Part* parts, size_t count, uint64_t hash) const {
  return index_.Find(hash, [&](int k) { return elements_[static_cast<size_t>(k)].Holds(parts, count); });
}

void EQ_Matrix::Reindex() {
  followedCount_ = 0;  // the elements were rebuilt
  index_.Clear();
  index_.Reserve(elements_.size());
  equalKeys_ = false;
  // Equal keys index the first of them and set equalKeys_.
  for (size_t k = 0; k < elements_.size(); ++k) {
    const ArrayKey& key = elements_[k].key;
    const uint64_t hash = HashKey(key);
    if (IndexOf(key.data(), key.size(), hash) < 0)
      index_.Insert(hash, static_cast<int>(k));
    else
      equalKeys_ = true;
  }
}

void EQ_Matrix::Clear() {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) delete it->object;
  elements_.clear();
  followedCount_ = 0;
  index_.Clear();
  equalKeys_ = false;
}

void EQ_Matrix::SetDim(EQ_SetParam& first) { Dimension({&first}); }
void EQ_Matrix::SetDim(EQ_SetParam& first, EQ_SetParam& second) { Dimension({&first, &second}); }
void EQ_Matrix::SetDim(EQ_SetParam& first, EQ_SetParam& second, EQ_SetParam& third) {
  Dimension({&first, &second, &third});
}

void EQ_Matrix::Dimension(std::vector<EQ_SetParam*> sets) {
  // Every Dimension call is recorded, including those rejected below, which leave sets_ and the
  // elements untouched.
  Recorder::Current().dims.push_back({this, std::vector<const EQ_Type*>(sets.begin(), sets.end())});
  if (sets.size() != kinds_.size()) {
    Recorder::Current().Error(zrk::PathOf(this, nullptr) + ": dimensioned over " +
                              std::to_string(sets.size()) + " sets, but it has " +
                              std::to_string(kinds_.size()) + " indices");
    return;
  }
  for (size_t k = 0; k < sets.size(); ++k) {
    // Each set's kind must match the index kind declared at construction.
    if (sets[k]->HoldsTexts() != (kinds_[k] == IndexKind::Text)) {
      Recorder::Current().Error(zrk::PathOf(this, nullptr) + ": index " + std::to_string(k + 1) +
                                " is dimensioned over a set of the wrong kind");
      return;
    }
  }
  // Sets dropped by this call stop being observed.
  for (EQ_SetParam* set : sets_)
    if (set != nullptr && std::find(sets.begin(), sets.end(), set) == sets.end()) set->RemoveObserver(this);
  // Different sets make the kept stamps meaningless.
  if (sets != sets_) followedCount_ = 0;
  sets_ = std::move(sets);
  for (EQ_SetParam* set : sets_) set->AddObserver(this);
  Redimension();
}

void EQ_Matrix::ForgetSet(EQ_SetParam* set) {
  // A nulled set stops Redimension until Dimension is called again.
  for (EQ_SetParam*& s : sets_)
    if (s == set) s = nullptr;
}

// Whether the elements are already those of the one set, in its order and
// none outside it: a set assigned its same value changes nothing.
bool EQ_Matrix::MatchesSet() const {
  // Only an array over a single set can match it directly.
  if (sets_.size() != 1) return false;
  const SUValue& elements = sets_.front()->v();
  const bool texts = sets_.front()->HoldsTexts();
  if (static_cast<int>(elements_.size()) != elements.SetSize()) return false;
  for (size_t k = 0; k < elements_.size(); ++k) {
    const Entry& e = elements_[k];
    // Any outside element, multi-part key or key of the other kind means no match.
    if (e.outside || e.key.size() != 1 || e.key[0].isText != texts) return false;
    const int i = static_cast<int>(k);
    if (texts ? SUValue::CompareCI(e.key[0].text.c_str(), elements.Element(i)) != 0
              : e.key[0].integer != elements.Integer(i))
      return false;
  }
  return true;
}

// Whether every set holds the state it held when the elements last
// followed them, and the elements are as that left them.
bool EQ_Matrix::FollowsSets() const {
  // A count of zero means nothing was followed, and a zero stamp never counts as followed.
  if (followedCount_ == 0 || followedCount_ != sets_.size()) return false;
  for (size_t k = 0; k < sets_.size(); ++k)
    if (followedStates_[k] == 0 || sets_[k]->v().StateStamp() != followedStates_[k]) return false;
  return true;
}

void EQ_Matrix::KeepFollowedStates() {
  followedCount_ = 0;
  // With more sets than stamp slots nothing is kept, so FollowsSets stays false and every
  // Redimension rebuilds.
  if (sets_.size() > followedStates_.size()) return;
  for (EQ_SetParam* set : sets_) followedStates_[followedCount_++] = set->v().StateStamp();
}

void EQ_Matrix::Redimension() {
  // A forgotten set leaves the elements as they are.
  if (std::find(sets_.begin(), sets_.end(), nullptr) != sets_.end()) return;
  if (FollowsSets()) return;
  if (MatchesSet()) {
    // The stamps are kept so the next call stops at FollowsSets.
    KeepFollowedStates();
    return;
  }
  std::vector<ArrayKey> keys = Product(sets_);
  // If the product equals the current keys in order with no outside element, the round start is
  // not recorded.
  bool same = keys.size() == elements_.size();
  for (size_t k = 0; same && k < keys.size(); ++k)
    same = !elements_[k].outside && SameKey(elements_[k].key, keys[k]);
  if (!same) KeepRoundStart();
  std::vector<Entry> previous = std::move(elements_);
  elements_.clear();
  index_.Clear();
  const Positions<std::vector<Entry>> positions(previous);
  bool changed = false;
  bool made = false;
  bool refused = false;  // an element the heap refused: a later round makes it
  for (ArrayKey& key : keys) {
    const int at = positions.Find(key);
    auto found = at >= 0 && previous[static_cast<size_t>(at)].object != nullptr ? previous.begin() + at
                                                                                  : previous.end();
    if (found != previous.end()) {
      // Moving counts as a change: with previous a, b and keys b, a, b is found at 1 while it goes
      // to 0.
      changed = changed || found->outside || (found - previous.begin()) != static_cast<long>(elements_.size());
      elements_.push_back({std::move(found->key), found->object, false});
      found->object = nullptr;
    } else {
      changed = true;
      // The key is moved into Adopt and not used afterwards.
      if (Adopt(std::move(key), false) != nullptr)
        made = true;
      else
        refused = true;
    }
  }
  // What lies outside the sets stays while it is still outside them; what
  // the sets dropped goes.
  for (Entry& e : previous) {
    if (e.object == nullptr) continue;
    if (e.outside) {
      // Outside elements come after the set elements, in their previous order.
      elements_.push_back(std::move(e));
    } else {
      changed = true;
      delete e.object;
    }
  }
  Reindex();
  // If any element was refused, the stamps stay unset so the next Redimension retries.
  if (!refused) KeepFollowedStates();
  if (changed) NoteChange();
  Recorder& r = Recorder::Current();
  // The callback runs only when new elements were made, not when elements were only moved or
  // deleted.
  if (made && r.elementsMade != nullptr) r.elementsMade(r.elementsMadeContext);
}

EQ_Type* EQ_Matrix::FindIndex(const IndexView* parts, int count) {
  const size_t n = static_cast<size_t>(count);
  // With no two keys equal, an element holding the key is the one to find.
  if (!equalKeys_ && next_ < elements_.size() && elements_[next_].Holds(parts, n))
    return elements_[next_++].object;
  const int found = IndexOf(parts, n, HashKey(parts, n));
  if (found >= 0) {
    next_ = static_cast<size_t>(found) + 1;
    return elements_[static_cast<size_t>(found)].object;
  }
  ArrayKey key;
  // The view's parts are copied into an owned key for the new element.
  for (const IndexView& part : std::span(parts, n)) key.push_back({part.isText, part.integer, part.text});
  EQ_Type* made = CreateMissingArrayElement(std::move(key));
  // Callers always get an element; a failed creation throws.
  if (made == nullptr) throw std::bad_alloc();  // never a null element
  return made;
}

void EQ_Matrix::ExternalsMap(const char* pairs) {
  nameMap_.clear();
  if (pairs != nullptr)
    for (const char* p = pairs; *p != '\0'; p += std::char_traits<char>::length(p) + 1) nameMap_.emplace_back(p);
  // An unpaired last name is reported and dropped.
  if (nameMap_.size() % 2 != 0) {
    Recorder::Current().Error(zrk::PathOf(this, nullptr) + ": name map " + nameMap_.back() +
                              " has no holder's property");
    nameMap_.pop_back();
  }
  Recorder& r = Recorder::Current();
  // The map is recorded with the number of registrations made so far.
  r.nameMaps.push_back({this, nameMap_, r.registrations.size()});
}

const char* EQ_Matrix::MappedName(const char* name) const {
  for (size_t k = 0; k + 1 < nameMap_.size(); k += 2)
    if (SUValue::CompareCI(nameMap_[k].c_str(), name) == 0) return nameMap_[k + 1].c_str();
  return name;
}

int EQ_Matrix::PortCount(bool) {
  int count = 0;
  // Elements that are not ports add nothing.
  for (const Entry& e : elements_)
    if (auto* port = dynamic_cast<EQ_PortType*>(e.object)) count += port->PortCount(false);
  return count;
}

EQ_PortType* EQ_Matrix::GetPort(int& index, bool) {
  // index goes by reference through each port element in order, and the first to return a port
  // decides.
  for (const Entry& e : elements_)
    if (auto* port = dynamic_cast<EQ_PortType*>(e.object))
      if (EQ_PortType* found = port->GetPort(index, false)) return found;
  return nullptr;
}

// ---- one-index bases -------------------------------------------------------

EQ_BASE_S::EQ_BASE_S() : EQ_Matrix({IndexKind::Text}) {}
EQ_BASE_S::EQ_BASE_S(const EQ_BASE_S&) = default;
EQ_BASE_S& EQ_BASE_S::operator=(const EQ_BASE_S& other) {
  EQ_Matrix::operator=(other);
  return *this;
}
EQ_BASE_S::~EQ_BASE_S() = default;
EQ_Type* EQ_BASE_S::Find(const char* index) {
  // A null index is looked up as an empty text.
  const IndexView part{true, 0, index ? index : ""};
  return FindIndex(&part, 1);
}

EQ_BASE_I::EQ_BASE_I() : EQ_Matrix({IndexKind::Integer}) {}
EQ_BASE_I::EQ_BASE_I(const EQ_BASE_I&) = default;
EQ_BASE_I& EQ_BASE_I::operator=(const EQ_BASE_I& other) {
  EQ_Matrix::operator=(other);
  return *this;
}
EQ_BASE_I::~EQ_BASE_I() = default;
EQ_Type* EQ_BASE_I::Find(int index) {
  const IndexView part{false, index, ""};
  return FindIndex(&part, 1);
}

// ---- multiport -------------------------------------------------------------

EQ_MULTIPORT_BaseType::EQ_MULTIPORT_BaseType() { connectionNames_.SetPlace(this, "CONNECTIONNAMES"); }
EQ_MULTIPORT_BaseType::EQ_MULTIPORT_BaseType(const EQ_MULTIPORT_BaseType& other)
    : EQ_PortTypeEx(other), connectionNames_(other.connectionNames_) {
  // The copy is placed again under this object, with the name the default constructor uses.
  connectionNames_.SetPlace(this, "CONNECTIONNAMES");
}
EQ_MULTIPORT_BaseType& EQ_MULTIPORT_BaseType::operator=(const EQ_MULTIPORT_BaseType& other) {
  EQ_PortTypeEx::operator=(other);
  connectionNames_ = other.connectionNames_;
  return *this;
}
EQ_MULTIPORT_BaseType::~EQ_MULTIPORT_BaseType() = default;

const char* EQ_MULTIPORT_BaseType::EQ_ContainerId() { return "Port MULTIPORT\tV7.3"; }
bool EQ_MULTIPORT_BaseType::ContainerDerivesFrom(const char* identity) const {
  // Only this one identity is accepted, compared ignoring case.
  return SUValue::CompareCI(identity, EQ_ContainerId()) == 0;
}

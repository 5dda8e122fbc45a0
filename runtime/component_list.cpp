/*
 * Keeps a component list's names, through its string-set base, together with named text-set
 * options. A list either keeps its own names and options or copies them from a holder list through
 * Follow. Options are matched by CompareCI on the name. Every lookup is logged in the current
 * Recorder, and every change is counted there. Options the user gives are kept apart in given_,
 * and Follow merges them over the holder's options each time.
 */
#include "runtime/component_list.h"

using zrk::Recorder;

namespace {

// Sets with equal SameState match at once; otherwise the elements are compared by position, so
// ("a","b") and ("b","a") differ.
bool SameElements(const SUValue& a, const SUValue& b) {
  if (a.SameState(b)) return true;
  if (a.SetSize() != b.SetSize()) return false;
  for (int k = 0; k < a.SetSize(); ++k)
    if (SUValue::CompareCI(a.Element(k), b.Element(k)) != 0) return false;
  return true;
}

// Each option change raises the recorder's change count, becomes its last change and goes to
// rounds.Lasting.
void Changed(const std::string& what) {
  Recorder& r = Recorder::Current();
  ++r.changes;
  r.lastChange = what;
  r.rounds.Lasting(what);
}

}  // namespace

// ---- options ---------------------------------------------------------------

EQ_ComponentListOption::EQ_ComponentListOption() : values_(SUValue::TextSet()) {}
// A null name becomes empty, and an empty value set is replaced by SUValue::TextSet().
EQ_ComponentListOption::EQ_ComponentListOption(const char* name, const SUValue& values)
    : name_(name ? name : ""), values_(values.SetSize() == 0 ? SUValue::TextSet() : values) {}
EQ_ComponentListOption::EQ_ComponentListOption(const EQ_ComponentListOption&) = default;
EQ_ComponentListOption& EQ_ComponentListOption::operator=(const EQ_ComponentListOption&) = default;
EQ_ComponentListOption::~EQ_ComponentListOption() = default;

EQ_ComponentListOptionArray::EQ_ComponentListOptionArray(EQ_COMPONENTLISTNAME* list) : list_(list) {}
// The copy has no list_, and assigning into an existing array keeps that array's list_, so lookups
// stay recorded against the list that holds them.
EQ_ComponentListOptionArray::EQ_ComponentListOptionArray(const EQ_ComponentListOptionArray& other)
    : list_(nullptr), options_(other.options_) {}
EQ_ComponentListOptionArray& EQ_ComponentListOptionArray::operator=(const EQ_ComponentListOptionArray& other) {
  options_ = other.options_;
  return *this;
}
EQ_ComponentListOptionArray::~EQ_ComponentListOptionArray() = default;

// The first match wins, and no match returns missing_. Each call logs the list, its origin, the
// name and whether it was found. The reference stays valid only until options_ changes.
const EQ_ComponentListOption& EQ_ComponentListOptionArray::operator()(const char* name) const {
  const char* wanted = name ? name : "";
  const EQ_ComponentListOption* found = &missing_;
  for (const EQ_ComponentListOption& o : options_)
    if (SUValue::CompareCI(o.Name(), wanted) == 0) {
      found = &o;
      break;
    }
  Recorder::Current().optionLookups.push_back(
      {list_, list_ ? list_->Origin() : nullptr, wanted, found != &missing_});
  return *found;
}

bool EQ_ComponentListOptionArray::Set(const char* name, const SUValue& values) {
  EQ_ComponentListOption given(name, values);
  for (EQ_ComponentListOption& o : options_)
    if (SUValue::CompareCI(o.Name(), given.Name()) == 0) {
      if (SameElements(o.values_, given.values_)) return false;
      o.values_ = given.values_;
      return true;
    }
  // New names are appended, so options keep the order in which they were first set.
  options_.push_back(std::move(given));
  return true;
}

bool EQ_ComponentListOptionArray::SameAs(const EQ_ComponentListOptionArray& other) const {
  // Equality is by position, so the same options set in a different order compare unequal.
  if (options_.size() != other.options_.size()) return false;
  for (size_t k = 0; k < options_.size(); ++k)
    if (SUValue::CompareCI(options_[k].Name(), other.options_[k].Name()) != 0 ||
        !SameElements(options_[k].values_, other.options_[k].values_))
      return false;
  return true;
}

// ---- the list --------------------------------------------------------------

EQ_COMPONENTLISTNAME::EQ_COMPONENTLISTNAME(bool initialise)
    : EQ_STRINGSET(initialise), options_(this), given_(nullptr) {}
EQ_COMPONENTLISTNAME::EQ_COMPONENTLISTNAME(EQ_Type* holder, const char* name)
    : EQ_STRINGSET(true), options_(this), given_(nullptr) {
  SetPlace(holder, name);
}
// options_ is built pointing at this copy before taking the other's options; given options,
// origin, ownership and call counts start afresh.
EQ_COMPONENTLISTNAME::EQ_COMPONENTLISTNAME(const EQ_COMPONENTLISTNAME& other)
    : EQ_STRINGSET(other), options_(this), given_(nullptr), listName_(other.listName_) {
  options_ = other.options_;
}
EQ_COMPONENTLISTNAME& EQ_COMPONENTLISTNAME::operator=(const EQ_COMPONENTLISTNAME& other) {
  if (this == &other) return *this;
  EQ_STRINGSET::operator=(other);
  options_ = other.options_;
  listName_ = other.listName_;
  return *this;
}

// A text names the list: a flowsheet's list is known by its name, and its
// components are the ones given for it.
bool EQ_COMPONENTLISTNAME::Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const {
  if (value.kind() == EQ_Value::Kind::Text &&
      (attribute == zrk::Attribute::Value || attribute == zrk::Attribute::ValueAttr))
    return true;
  return EQ_STRINGSET::Accepts(attribute, value, why);
}

void EQ_COMPONENTLISTNAME::Store(zrk::Attribute attribute, const EQ_Value& value) {
  if (value.kind() == EQ_Value::Kind::Text)
    listName_ = value.AsText() != nullptr ? value.AsText() : "";
  else
    EQ_STRINGSET::Store(attribute, value);
}
EQ_COMPONENTLISTNAME::~EQ_COMPONENTLISTNAME() = default;

const char* EQ_COMPONENTLISTNAME::EQ_ContainerId() { return "Set COMPONENTLISTNAME\tV7.3"; }
bool EQ_COMPONENTLISTNAME::ContainerDerivesFrom(const char* identity) const {
  return SUValue::CompareCI(identity, EQ_ContainerId()) == 0 || EQ_STRINGSET::ContainerDerivesFrom(identity);
}

void EQ_COMPONENTLISTNAME::BeginPropertiesCall() { ++begun_; }

void EQ_COMPONENTLISTNAME::EndPropertiesCall() {
  // An unmatched end is reported and not counted, so ended_ never passes begun_.
  if (ended_ >= begun_) {
    Recorder::Current().Error(zrk::DisplayPath(this) + ": EndPropertiesCall without BeginPropertiesCall");
    return;
  }
  ++ended_;
}

void EQ_COMPONENTLISTNAME::SetNames(const SUValue& names) {
  // Initialise re-dimensions the arrays over the list and counts a change.
  Initialise(EQ_Value(EQ_SetValue(names.SetSize() == 0 ? SUValue::TextSet() : names)));
}

void EQ_COMPONENTLISTNAME::SetOption(const char* name, const SUValue& values) {
  if (options_.Set(name, values)) Changed("option " + std::string(name ? name : "") + " of " + zrk::DisplayPath(this));
}

// A given option makes this list its own origin and survives later Follow calls.
void EQ_COMPONENTLISTNAME::GiveOption(const char* name, const SUValue& values) {
  given_.Set(name, values);
  origin_ = nullptr;
  SetOption(name, values);
}

bool EQ_COMPONENTLISTNAME::GivenOption(const char* name) const {
  for (int k = 0; k < given_.Count(); ++k)
    if (SUValue::CompareCI(given_.Option(k).Name(), name ? name : "") == 0) return true;
  return false;
}

void EQ_COMPONENTLISTNAME::Follow(const EQ_COMPONENTLISTNAME& holder) {
  // With given options the list is its own origin; otherwise it takes the holder's origin, so if A
  // follows B and B follows C, both carry C.
  if (own_ || &holder == this) return;
  origin_ = given_.Count() > 0 ? nullptr : holder.Origin();
  // Names are reset only when they differ, which spares arrays dimensioned over the list from
  // being re-dimensioned.
  if (!SameElements(v(), holder.v())) SetNames(holder.v());
  const auto take = [this](const EQ_ComponentListOptionArray& options) {
    if (options_.SameAs(options)) return;
    options_ = options;
    Changed("options of " + zrk::DisplayPath(this));
  };
  // Most lists are given nothing: they take the holder's options uncopied.
  if (given_.Count() == 0) return take(holder.options_);
  // Each given option replaces the holder's option of the same name or is appended: holder options
  // X and Y plus a given Y yield X and Y, with Y taking the given values.
  EQ_ComponentListOptionArray merged(holder.options_);
  for (int k = 0; k < given_.Count(); ++k) merged.Set(given_.Option(k).Name(), given_.Option(k).v());
  take(merged);
}

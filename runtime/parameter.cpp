/*
 * Implements the runtime's string, real, integer and logical parameters, its sets and the set
 * iterators. Each kind checks a proposed value in Accepts, filling a reason text when it refuses,
 * and writes it in Store; Store reads the value without checking it, so Accepts must pass first,
 * as Initialise shows (Accepts, then Store, then ValueChanged). A set keeps the arrays dimensioned
 * over it as observers and makes each of them re-dimension as soon as it changes. Store also
 * reports a set's change to the current Recorder and hands the previous value to KeepState. The
 * iterators hold their own copy of the set, so a walk sees the elements as they were when it
 * began.
 */
#include "runtime/parameter.h"

#include "runtime/default_value.h"

#include <algorithm>

#include "runtime/matrix.h"

using zrk::Attribute;
using zrk::Recorder;

namespace {

// A value counts as text only when its kind is Text, or when it is a runtime value whose own type
// is text; numbers and other kinds are refused, not converted.
bool IsText(const EQ_Value& v) {
  return v.kind() == EQ_Value::Kind::Text ||
         (v.kind() == EQ_Value::Kind::Runtime && v.AsRuntime().ValueType() == SUValue::kText);
}

// A Set kind and a Runtime kind are both read through AsRuntime; a runtime value that is not a set
// fails the IsSet test.
bool IsSetValue(const EQ_Value& v) {
  return (v.kind() == EQ_Value::Kind::Set || v.kind() == EQ_Value::Kind::Runtime) &&
         v.AsRuntime().IsSet();
}

// Lists a set's elements for messages, separated by ", ", with texts in quotes: the text set {a,
// b} gives "a", "b" (quoted) and the integer set {1, 2} gives 1, 2; an empty set gives an empty
// string.
std::string Elements(const SUValue& set) {
  std::string text;
  for (int k = 0; k < set.SetSize(); ++k) {
    if (k > 0) text += ", ";
    text += set.IsTextSet() ? std::string("\"") + set.Element(k) + "\"" : std::to_string(set.Integer(k));
  }
  return text;
}

// Order matters and texts compare without case: {"A", "b"} equals {"a", "B"} but not {"b", "a"}. A
// text set never equals an integer set, even when both are empty, which is why Store turns an
// empty set into one of the parameter's own kind before comparing.
bool SameInOrder(const SUValue& a, const SUValue& b) {
  if (a.SetSize() != b.SetSize() || a.IsTextSet() != b.IsTextSet()) return false;
  for (int k = 0; k < a.SetSize(); ++k) {
    if (a.IsTextSet() ? SUValue::CompareCI(a.Element(k), b.Element(k)) != 0 : a.Integer(k) != b.Integer(k))
      return false;
  }
  return true;
}

// Builds the reason as "<what>, not a value of kind <the value's kind name>".
std::string Refusal(const char* what, const EQ_Value& value) {
  return std::string(what) + ", not a value of kind " + zrk::KindName(value.kind());
}

// The value and bounds of a numeric parameter; `integer` asks for integers.
bool NumericAccepted(Attribute attribute, const EQ_Value& value, std::string& why, const char* kind,
                     bool integer) {
  // For integers only an Int, or a runtime value of integer type, fits, so a real such as 2.0 is
  // refused; for reals, anything zrk::IsNumber accepts fits.
  const bool fits = integer ? value.kind() == EQ_Value::Kind::Int ||
                                  (value.kind() == EQ_Value::Kind::Runtime &&
                                   value.AsRuntime().ValueType() == SUValue::kInteger)
                            : zrk::IsNumber(value);
  // Only the value and its two bounds can be set; any other attribute is refused whatever the
  // value, and the reason names the attribute.
  switch (attribute) {
    case Attribute::Value:
    case Attribute::ValueAttr:
    case Attribute::Lower:
    case Attribute::Upper:
      if (fits) return true;
      why = Refusal((std::string(kind) + (integer ? " takes an integer" : " takes a number")).c_str(), value);
      return false;
    default:
      why = std::string(kind) + " has no " + zrk::AttributeName(attribute) + " attribute";
      return false;
  }
}

}  // namespace


// A kind answers ContainerDerivesFrom only for its own identity text, compared without case; no
// other identity matches.
#define QV_IDENTITY(CLASS, TEXT)                                      \
  const char* CLASS::EQ_ContainerId() { return TEXT; }                \
  bool CLASS::ContainerDerivesFrom(const char* identity) const {      \
    return SUValue::CompareCI(identity, EQ_ContainerId()) == 0;       \
  }

// The common members of the string, real and integer kinds: copying goes through EQ_VarParam, each
// reports row and column 0, and none is a derivative or a real variable.
#define QV_PARAMETER_BASICS(CLASS)                                    \
  CLASS::CLASS(const CLASS&) = default;                               \
  CLASS& CLASS::operator=(const CLASS& other) {                       \
    EQ_VarParam::operator=(other);                                    \
    return *this;                                                     \
  }                                                                   \
  CLASS::~CLASS() = default;                                          \
  int CLASS::EQ_PQCol() const { return 0; }                           \
  int CLASS::EQ_PQRow() const { return 0; }                           \
  bool CLASS::IsDerivative() const { return false; }                  \
  bool CLASS::IsRealVariable() const { return false; }                \
  EQ_VarParam* CLASS::VarPtr() { return this; }

// ---- string parameter ------------------------------------------------------

EQ_STRINGPARAMETER::EQ_STRINGPARAMETER(bool initialise) {
  // With initialise false the attributes keep what the base left; a derived kind passes false and
  // then sets them itself.
  if (initialise) InitializeSystemAttributes();
}
QV_PARAMETER_BASICS(EQ_STRINGPARAMETER)
QV_IDENTITY(EQ_STRINGPARAMETER, "Parameter STRINGPARAMETER\tV7.3")
QV_DEFAULT_VALUE(EQ_STRINGPARAMETER, EQ_DefaultVALUE, "", 0)
QV_DEFAULT_VALUE(EQ_STRINGPARAMETER, EQ_DefaultTAG, "", 0)
QV_DEFAULT_VALUE(EQ_STRINGPARAMETER, EQ_DefaultVALID, EQ_StrSetValue(nullptr), 0)

const SUValue& EQ_STRINGPARAMETER::EQ_VALIDValue() const { return valid_; }

// Reads the starting values through the virtual EQ_Default functions, so a derived kind that
// overrides them changes what a new parameter holds.
void EQ_STRINGPARAMETER::InitializeSystemAttributes() {
  value_ = SUValue(EQ_DefaultVALUE()->AsText());
  valid_ = EQ_DefaultVALID()->AsRuntime();
}

bool EQ_STRINGPARAMETER::Accepts(Attribute attribute, const EQ_Value& value, std::string& why) const {
  switch (attribute) {
    case Attribute::Value:
    case Attribute::ValueAttr:
      if (!IsText(value)) {
        why = Refusal("a string parameter takes a text", value);
        return false;
      }
      // An empty valid set puts no restriction on the text; otherwise the text must be one of its
      // members.
      if (valid_.SetSize() > 0 && !valid_.Contains(value.AsText())) {
        why = std::string("\"") + value.AsText() + "\" is not one of " + Elements(valid_);
        return false;
      }
      return true;
    case Attribute::Valid:
      // An empty set is accepted whatever its element kind; Store replaces it with an empty text
      // set.
      if (IsSetValue(value) && (value.AsRuntime().IsTextSet() || value.AsRuntime().SetSize() == 0))
        return true;
      why = Refusal("a valid set is a set of texts", value);
      return false;
    default:
      why = std::string("a string parameter has no ") + zrk::AttributeName(attribute) + " attribute";
      return false;
  }
}

void EQ_STRINGPARAMETER::Store(Attribute attribute, const EQ_Value& value) {
  if (attribute == Attribute::Valid) {
    // Store relies on Accepts having passed: it reads the value as a set or as a text without
    // checking its kind.
    valid_ = value.AsRuntime().SetSize() == 0 ? SUValue::TextSet() : value.AsRuntime();
  } else {
    value_ = SUValue(value.AsText());
  }
}

// ---- real parameter --------------------------------------------------------

EQ_REALPARAMETER::EQ_REALPARAMETER(bool initialise) {
  if (initialise) InitializeSystemAttributes();
}
QV_PARAMETER_BASICS(EQ_REALPARAMETER)
QV_IDENTITY(EQ_REALPARAMETER, "Parameter REALPARAMETER\tV7.3")
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultVALUE, 0.0, 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultLOWER, -1e10, 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultPHYSICALQUANTITY, "", 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultBASEUOMNAME, "", 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultTAG, "", 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultUNITS, "", 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultUPPER, 1e10, 0)
QV_DEFAULT_VALUE(EQ_REALPARAMETER, EQ_DefaultINTEGERPHYSICALQUANTITY, 0, 0)

void EQ_REALPARAMETER::InitializeSystemAttributes() {
  // Only the value and the two bounds are stored here; the other default attributes are not read.
  value_ = SUValue(EQ_DefaultVALUE()->AsDouble());
  lower_ = SUValue(EQ_DefaultLOWER()->AsDouble());
  upper_ = SUValue(EQ_DefaultUPPER()->AsDouble());
}

bool EQ_REALPARAMETER::Accepts(Attribute attribute, const EQ_Value& value, std::string& why) const {
  return NumericAccepted(attribute, value, why, "a real parameter", false);
}

void EQ_REALPARAMETER::Store(Attribute attribute, const EQ_Value& value) {
  // StoreReal handles the value and both bounds; the attribute chooses which one is written.
  StoreReal(attribute, value.AsDouble());
}

// ---- integer parameter -----------------------------------------------------

EQ_INTEGERPARAMETER::EQ_INTEGERPARAMETER(bool initialise) {
  if (initialise) InitializeSystemAttributes();
}
QV_PARAMETER_BASICS(EQ_INTEGERPARAMETER)
QV_IDENTITY(EQ_INTEGERPARAMETER, "Parameter INTEGERPARAMETER\tV7.3")
QV_DEFAULT_VALUE(EQ_INTEGERPARAMETER, EQ_DefaultVALUE, 0, 0)
QV_DEFAULT_VALUE(EQ_INTEGERPARAMETER, EQ_DefaultLOWER, -1000000000, 0)
QV_DEFAULT_VALUE(EQ_INTEGERPARAMETER, EQ_DefaultTAG, "", 0)
QV_DEFAULT_VALUE(EQ_INTEGERPARAMETER, EQ_DefaultUPPER, 1000000000, 0)

void EQ_INTEGERPARAMETER::InitializeSystemAttributes() {
  value_ = SUValue(EQ_DefaultVALUE()->AsInt());
  lower_ = SUValue(EQ_DefaultLOWER()->AsInt());
  upper_ = SUValue(EQ_DefaultUPPER()->AsInt());
}

bool EQ_INTEGERPARAMETER::Accepts(Attribute attribute, const EQ_Value& value, std::string& why) const {
  return NumericAccepted(attribute, value, why, "an integer parameter", true);
}

void EQ_INTEGERPARAMETER::Store(Attribute attribute, const EQ_Value& value) {
  // The value is read as an integer and stored through StoreNumber, whichever of value, lower or
  // upper is named.
  StoreNumber(attribute, SUValue(value.AsInt()));
}

// ---- logical parameters ----------------------------------------------------

EQ_LOGICALPARAMETER::EQ_LOGICALPARAMETER(bool initialise) {
  if (initialise) InitializeSystemAttributes();
}
EQ_LOGICALPARAMETER::EQ_LOGICALPARAMETER(const EQ_LOGICALPARAMETER&) = default;
EQ_LOGICALPARAMETER& EQ_LOGICALPARAMETER::operator=(const EQ_LOGICALPARAMETER& other) {
  EQ_VarParam::operator=(other);
  return *this;
}
EQ_LOGICALPARAMETER::~EQ_LOGICALPARAMETER() = default;
QV_IDENTITY(EQ_LOGICALPARAMETER, "Parameter LOGICALPARAMETER\tV7.3")
QV_DEFAULT_VALUE(EQ_LOGICALPARAMETER, EQ_DefaultVALUE, false, 0)

void EQ_LOGICALPARAMETER::InitializeSystemAttributes() { value_ = SUValue(EQ_DefaultVALUE()->AsBool()); }

bool EQ_LOGICALPARAMETER::Accepts(Attribute attribute, const EQ_Value& value, std::string& why) const {
  // A logical parameter takes only a Bool as its value; unlike the text and integer checks, a
  // runtime value is not looked into.
  if ((attribute == Attribute::Value || attribute == Attribute::ValueAttr) &&
      value.kind() == EQ_Value::Kind::Bool)
    return true;
  why = Refusal("a logical parameter takes true or false", value);
  return false;
}

// The attribute is ignored, because Accepts admits only the value.
void EQ_LOGICALPARAMETER::Store(Attribute, const EQ_Value& value) { value_ = SUValue(value.AsBool()); }

// The base is built with false: during the base constructor a call to EQ_DefaultVALUE reaches the
// base's version, so this constructor fills the attributes again, where its own override answers.
EQ_FalseLOGICALPARAMETER::EQ_FalseLOGICALPARAMETER(bool initialise) : EQ_LOGICALPARAMETER(false) {
  if (initialise) InitializeSystemAttributes();
}
EQ_FalseLOGICALPARAMETER::EQ_FalseLOGICALPARAMETER(const EQ_FalseLOGICALPARAMETER&) = default;
EQ_FalseLOGICALPARAMETER& EQ_FalseLOGICALPARAMETER::operator=(const EQ_FalseLOGICALPARAMETER& other) {
  EQ_LOGICALPARAMETER::operator=(other);
  return *this;
}
EQ_FalseLOGICALPARAMETER::~EQ_FalseLOGICALPARAMETER() = default;
QV_DEFAULT_VALUE(EQ_FalseLOGICALPARAMETER, EQ_DefaultVALUE, false, 0)

// ---- sets ------------------------------------------------------------------

EQ_SetParam::EQ_SetParam(bool textElements) : textElements_(textElements) {
  // A set starts empty, with the element kind that Accepts and Store enforce from then on.
  value_ = textElements ? SUValue::TextSet() : SUValue::IntegerSet();
}
// The observers are not copied: arrays dimensioned over the original do not follow the copy.
EQ_SetParam::EQ_SetParam(const EQ_SetParam& other) : EQ_VarParam(other), textElements_(other.textElements_) {}
EQ_SetParam& EQ_SetParam::operator=(const EQ_SetParam& other) {
  if (this == &other) return *this;
  EQ_VarParam::operator=(other);
  // The value is copied and this set's own arrays are then re-dimensioned; they stay observers of
  // this set.
  ValueChanged();
  return *this;
}
EQ_SetParam::~EQ_SetParam() {
  // Arrays still dimensioned over the set are told to drop it, so none keeps its pointer; the
  // recorder's round forgets the set as well.
  for (EQ_Matrix* array : observers_) array->ForgetSet(this);
  if (Recorder* r = Recorder::Installed()) r->rounds.Forget(this);
}

// Adding an array a second time keeps a single entry, so each array is re-dimensioned once per
// change.
void EQ_SetParam::AddObserver(EQ_Matrix* array) {
  for (EQ_Matrix* a : observers_)
    if (a == array) return;
  observers_.push_back(array);
}

void EQ_SetParam::RemoveObserver(EQ_Matrix* array) {
  // Removes the first match only; an array that is not present leaves the list as it is.
  for (size_t k = 0; k < observers_.size(); ++k)
    if (observers_[k] == array) {
      observers_.erase(observers_.begin() + static_cast<long>(k));
      return;
    }
}

bool EQ_SetParam::Accepts(Attribute attribute, const EQ_Value& value, std::string& why) const {
  if (attribute != Attribute::Value && attribute != Attribute::ValueAttr) {
    why = std::string("a set has no ") + zrk::AttributeName(attribute) + " attribute";
    return false;
  }
  // An empty set fits either kind; a non-empty one must hold texts for a text set and integers for
  // an integer set.
  if (IsSetValue(value) &&
      (value.AsRuntime().SetSize() == 0 || value.AsRuntime().IsTextSet() == textElements_))
    return true;
  why = Refusal(textElements_ ? "a string set takes a set of texts" : "an integer set takes a set of integers",
                value);
  return false;
}

void EQ_SetParam::Store(Attribute, const EQ_Value& value) {
  const SUValue& set = value.AsRuntime();
  // Storing an empty set over an empty set counts as no change, because the empty value takes this
  // set's own kind before SameInOrder compares it.
  SUValue next = set.SetSize() == 0 ? (textElements_ ? SUValue::TextSet() : SUValue::IntegerSet()) : set;
  // Only a difference in order or in elements counts: storing {"A", "B"} over {"a", "b"} is not a
  // change.
  if (!SameInOrder(value_, next)) {
    Recorder& r = Recorder::Current();
    ++r.changes;
    r.lastChange = "set " + zrk::PathOf(this, nullptr);
    // The round counts it changed only if it ends the round other than it
    // began.
    if (!r.rounds.Kept(this))
      r.rounds.Keep(this, r.lastChange, [this, start = value_] { return SameInOrder(value_, start); });
  }
  // The old value is moved out and handed to KeepState; nothing reads it afterwards.
  const SUValue before = std::move(value_);
  value_ = std::move(next);
  // Arrays over the set skip their re-dimensioning while its state holds.
  value_.KeepState(before);
}

// A refused value logs an error with the set's path and leaves both the set and its arrays
// untouched.
void EQ_SetParam::Initialise(const EQ_Value& value) {
  std::string why;
  if (!Accepts(Attribute::Value, value, why)) {
    Recorder::Current().Error(zrk::PathOf(this, nullptr) + ": " + why);
    return;
  }
  Store(Attribute::Value, value);
  ValueChanged();
}

void EQ_SetParam::ValueChanged() {
  // Arrays follow at once, so the next statement finds the new elements.
  // Re-dimensioning one array may destroy elements whose own arrays observe
  // this set too; those have left observers_ by then and are skipped.
  std::vector<EQ_Matrix*> observers = observers_;
  // Each array is checked against the live list before it is re-dimensioned.
  for (EQ_Matrix* array : observers)
    if (std::find(observers_.begin(), observers_.end(), array) != observers_.end()) array->Redimension();
}

// The argument is ignored: a string set always starts as an empty text set.
EQ_STRINGSET::EQ_STRINGSET(bool) : EQ_SetParam(true) {}
EQ_STRINGSET::EQ_STRINGSET(const EQ_STRINGSET&) = default;
EQ_STRINGSET& EQ_STRINGSET::operator=(const EQ_STRINGSET& other) {
  EQ_SetParam::operator=(other);
  return *this;
}
EQ_STRINGSET::~EQ_STRINGSET() = default;
QV_IDENTITY(EQ_STRINGSET, "Set STRINGSET\tV7.3")

EQ_INTEGERSET::EQ_INTEGERSET() : EQ_SetParam(false) {}
EQ_INTEGERSET::EQ_INTEGERSET(const EQ_INTEGERSET&) = default;
EQ_INTEGERSET& EQ_INTEGERSET::operator=(const EQ_INTEGERSET& other) {
  EQ_SetParam::operator=(other);
  return *this;
}
EQ_INTEGERSET::~EQ_INTEGERSET() = default;
QV_IDENTITY(EQ_INTEGERSET, "Set INTEGERSET\tV7.3")

// ---- iterators -------------------------------------------------------------

// A walk over no elements keeps no copy: loops over an empty set run once
// per element of an outer one.
EQ_IntegerSetIter::EQ_IntegerSetIter(const SUValue& set)
    : set_(set.SetSize() > 0 ? set : SUValue()), integers_(set_.IntegerData()), size_(set.SetSize()) {}
EQ_IntegerSetIter::EQ_IntegerSetIter(const EQ_IntegerSetIter&) = default;
EQ_IntegerSetIter::~EQ_IntegerSetIter() = default;

// As with integers, an empty set is not copied; size_ is then 0, so operator* returns "" without
// reading texts_.
EQ_StringSetIter::EQ_StringSetIter(const SUValue& set)
    : set_(set.SetSize() > 0 ? set : SUValue()), texts_(set_.TextData()), size_(set.SetSize()) {}
EQ_StringSetIter::EQ_StringSetIter(const EQ_StringSetIter&) = default;
EQ_StringSetIter::~EQ_StringSetIter() = default;

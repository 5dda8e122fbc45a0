/*
 * Places properties in the model tree, registers them as members of their container, applies
 * attribute assignments and builds the path texts that messages use. Register calls
 * SetRegistration, then adds the object to the owner's container and appends a registration record
 * to the current Recorder. EQ_VarParam::AssignAttribute keeps, for each attribute slot, the round,
 * the level and whether the user has set it, so it can refuse weaker values. It logs every
 * assignment, applied or refused, in the recorder. PathOf walks owners upward to write names such
 * as IN_WS.W, SIG(1) or $X.
 */
#include "runtime/property.h"

#include <cstring>

#include "runtime/container.h"

using zrk::Attribute;
using zrk::MemberKind;
using zrk::Recorder;

// ---- EQ_VarParamProp -------------------------------------------------------

EQ_VarParamProp::EQ_VarParamProp() = default;
// A copy takes the values of its source, never its place in the tree.
EQ_VarParamProp::EQ_VarParamProp(const EQ_VarParamProp& other) : EQ_PtrVectorObject(other) {}
// Assignment leaves every field of this object as it was, its place and registration included.
EQ_VarParamProp& EQ_VarParamProp::operator=(const EQ_VarParamProp&) { return *this; }
EQ_VarParamProp::~EQ_VarParamProp() = default;

EQ_AssignStatus EQ_VarParamProp::Assign(EQ_Value* value) {
  // The base class accepts no value at all: it always records an error naming the path and returns
  // Invalid.
  Recorder::Current().Error(zrk::PathOf(this, nullptr) + ": this member takes no value");
  (void)value;
  return EQ_AssignStatus::Invalid;
}

int EQ_VarParamProp::Direction() const { return direction_; }

void EQ_VarParamProp::SetPlace(EQ_Type* owner, const char* name) {
  owner_ = owner;
  // A null name becomes an empty string, so Name() always has text to return.
  name_ = name ? name : "";
}

void EQ_VarParamProp::SetElementKey(EQ_Type* array, zrk::ArrayKey key) {
  owner_ = array;
  // A non-empty key makes IsElement true, and PathOf then writes "(key)" after the owner's path
  // instead of ".name".
  key_ = std::move(key);
}

void EQ_VarParamProp::SetRegistration(EQ_Type* owner, const char* name, const char* description,
                                      int direction, MemberKind kind) {
  owner_ = owner;
  name_ = name ? name : "";
  // The separate flag lets Description() return null for a null description, which differs from an
  // empty one.
  hasDescription_ = description != nullptr;
  description_ = description ? description : "";
  direction_ = direction;
  registeredAs_ = kind;
}

// ---- EQ_Type ---------------------------------------------------------------

EQ_Type::EQ_Type() = default;
EQ_Type::EQ_Type(const EQ_Type&) = default;
EQ_Type& EQ_Type::operator=(const EQ_Type&) = default;
EQ_Type::~EQ_Type() = default;

EQ_Type* EQ_Type::AddProperty(EQ_Type* owner, const char* name, const char* description,
                              int direction, bool) {
  // The trailing bool is ignored, and every member added this way is registered as Plain.
  return Register(owner, name, description, direction, MemberKind::Plain);
}

EQ_Type* EQ_Type::Register(EQ_Type* owner, const char* name, const char* description,
                           int direction, MemberKind kind) {
  Recorder& r = Recorder::Current();
  auto* container = owner != nullptr ? owner->AsContainer() : nullptr;
  // When the owner is not a container, only an error is recorded: owner, name and kind stay as
  // they were, and no registration record is made.
  if (container == nullptr) {
    r.Error(std::string("member ") + (name ? name : "(null)") +
            " registered on an owner that is not a container");
    return this;
  }
  // The place is set before AddMember, so the container already sees this member's owner and name.
  SetRegistration(owner, name, description, direction, kind);
  container->AddMember(this);
  r.registrations.push_back({owner, this, kind});
  return this;
}

const char* EQ_Type::EQ_DefaultDESCRIPTION() const { return ""; }

void EQ_Type::CopyContent(const EQ_Type&) {}

bool EQ_Type::ContainerDerivesFrom(const char*) const { return false; }

// ---- attributes ------------------------------------------------------------

EQ_AssignStatus EQ_AttributeRef::Assign(EQ_Value* value) const {
  // Forwards to the variable's AssignAttribute; property_ must not be null.
  return property_->AssignAttribute(attribute_, value);
}

EQ_VarParam::EQ_VarParam() = default;
// slots_ is not copied, so a copy starts with no round, level or user history on any attribute.
EQ_VarParam::EQ_VarParam(const EQ_VarParam& other)
    : EQ_Type(other),
      value_(other.value_),
      lower_(other.lower_),
      upper_(other.upper_),
      valid_(other.valid_),
      spec_(other.spec_),
      record_(other.record_) {}

EQ_VarParam& EQ_VarParam::operator=(const EQ_VarParam& other) {
  EQ_Type::operator=(other);
  value_ = other.value_;
  lower_ = other.lower_;
  upper_ = other.upper_;
  valid_ = other.valid_;
  spec_ = other.spec_;
  record_ = other.record_;
  return *this;
}

EQ_VarParam::~EQ_VarParam() = default;

EQ_AssignStatus EQ_VarParam::Assign(EQ_Value* value) { return AssignAttribute(Attribute::Value, value); }

void EQ_VarParam::CopyContent(const EQ_Type& other) {
  // An object that is not an EQ_VarParam leaves this one unchanged.
  if (auto* same = other.AsVarParam()) EQ_VarParam::operator=(*same);
}

namespace {
// VALUE and the plain value are one attribute.
int SlotOf(Attribute a) { return a == Attribute::ValueAttr ? 0 : static_cast<int>(a); }
}  // namespace

EQ_AssignStatus EQ_VarParam::AssignAttribute(Attribute attribute, EQ_Value* value) {
  Recorder& r = Recorder::Current();
  if (value == nullptr) {
    r.Error(zrk::PathOf(this, nullptr) + ": assignment without a value");
    return EQ_AssignStatus::Invalid;
  }
  // VALUE shares slot 0 with the plain value; the other attributes index by their enum value, 1 to
  // 7, all below kSlots.
  Slot& slot = slots_[SlotOf(attribute)];
  // A slot is live if the user set it or it was set in this round. Example: set at level 5 in
  // round 3, a level-2 value in round 3 is refused; in round 4 it is accepted, unless the user set
  // it.
  const bool live = slot.user || slot.round == r.round;
  if (live && value->level() < slot.level) {
    r.assignments.emplace_back(r.driving, this, attribute, *value, false, r.NextAssignmentPlace());
    return EQ_AssignStatus::Refused;
  }
  std::string why;
  // The base Accepts always fails with a reason naming the value's kind; derived types decide what
  // fits.
  if (!Accepts(attribute, *value, why)) {
    std::string attr = zrk::AttributeName(attribute);
    // The plain value's attribute name is empty, so no "." suffix is added for it.
    r.Error(zrk::PathOf(this, nullptr) + (attr.empty() ? "" : "." + attr) + ": " + why);
    r.assignments.emplace_back(r.driving, this, attribute, *value, false, r.NextAssignmentPlace());
    return EQ_AssignStatus::Invalid;
  }
  Store(attribute, *value);
  slot.round = r.round;
  slot.level = value->level();
  // The user flag never clears, so a value at kUserLevel or above keeps the slot live in later
  // rounds.
  slot.user = slot.user || value->level() >= zrk::kUserLevel;
  r.assignments.emplace_back(r.driving, this, attribute, *value, true, r.NextAssignmentPlace());
  // Only assignments to the value (plain or VALUE) trigger ValueChanged, and only after the record
  // is appended.
  if (SlotOf(attribute) == 0) ValueChanged();
  return EQ_AssignStatus::Ok;
}

bool EQ_VarParam::UserSet(Attribute attribute) const { return slots_[SlotOf(attribute)].user; }

bool EQ_VarParam::IsDefaultAssignment() const {
  const Slot& slot = slots_[0];
  return !slot.user && slot.round != Recorder::Current().round;
}

bool EQ_VarParam::IsSolverVariable() const { return false; }

bool EQ_VarParam::Accepts(Attribute, const EQ_Value& value, std::string& why) const {
  why = std::string("a value of kind ") + zrk::KindName(value.kind()) + " does not fit here";
  return false;
}

void EQ_VarParam::Store(Attribute, const EQ_Value&) {}
void EQ_VarParam::ValueChanged() {}

SUValue& EQ_VarParam::NumberSlot(Attribute attribute) {
  // Any attribute other than Lower or Upper selects value_.
  return attribute == Attribute::Lower ? lower_ : attribute == Attribute::Upper ? upper_ : value_;
}

void EQ_VarParam::StoreNumber(Attribute attribute, SUValue number) { NumberSlot(attribute) = std::move(number); }
void EQ_VarParam::StoreReal(Attribute attribute, double number) { NumberSlot(attribute).SetReal(number); }

int EQ_VarParam::EQ_PQCol() const { return 0; }
int EQ_VarParam::EQ_PQRow() const { return 0; }
bool EQ_VarParam::IsDerivative() const { return false; }
bool EQ_VarParam::IsRealVariable() const { return false; }
EQ_VarParam* EQ_VarParam::VarPtr() { return this; }

// ---- paths -----------------------------------------------------------------

namespace zrk {

// Example: a key of text "WATER" then integer 1 gives "WATER" in quotes, then ", 1". An empty key
// gives "".
std::string KeyText(const ArrayKey& key) {
  std::string text;
  for (size_t k = 0; k < key.size(); ++k) {
    if (k > 0) text += ", ";
    if (key[k].isText)
      text += "\"" + key[k].text + "\"";
    else
      text += std::to_string(key[k].integer);
  }
  return text;
}

std::string DisplayPath(const EQ_VarParamProp* property) {
  std::string path = PathOf(property, nullptr);
  // A path is empty only for an object without an owner and with an empty name.
  if (!path.empty()) return path;
  // A structure shown alone is no model.
  auto* type = dynamic_cast<const EQ_Type*>(property);
  const char* identity = type != nullptr ? type->EQ_DefaultDESCRIPTION() : nullptr;
  // Checks the first 10 characters of the default description against "Structure ".
  return identity != nullptr && std::strncmp(identity, "Structure ", 10) == 0 ? "the structure" : "the model";
}

std::string PathOf(const EQ_VarParamProp* property, const EQ_VarParamProp* root) {
  if (property == nullptr) return "(none)";
  if (property == root) return "";
  const EQ_VarParamProp* owner = property->Owner();
  auto* var = property->AsVarParam();
  // A derivative is written as "$" followed by its owner's path, so it has no name of its own.
  if (var != nullptr && var->IsDerivative()) {
    std::string derivative = "$";  // appended: GCC 12 warns of "$" + a temporary
    return derivative += PathOf(owner, root);
  }
  // Climbing stops at root or at an object with no owner, so the path is relative to root.
  std::string above = (owner == nullptr || owner == root) ? "" : PathOf(owner, root);
  if (property->IsElement()) return above + "(" + KeyText(property->ElementKey()) + ")";
  return above.empty() ? property->Name() : above + "." + property->Name();
}

const std::vector<EQ_Type*>& MembersOf(const EQ_Type* object) {
  // A static empty vector keeps the returned reference valid for null and non-container objects.
  static const std::vector<EQ_Type*> none;
  auto* container = object != nullptr ? object->AsContainer() : nullptr;
  return container ? container->Members() : none;
}

}  // namespace zrk

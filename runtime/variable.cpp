/*
 * Implements real variables. The copy operations carry the base state and the three host-set
 * flags; the copy constructor also carries scale, quantity and unit. InitializeSystemAttributes
 * fills value, bounds, spec, record flag, scale, quantity, unit and the flags from the virtual
 * default members, and the QV_DEFAULT_VALUE lines give the runtime's own defaults. The host sets
 * the flags through Connect and Match, while assigning through a flag is refused with a recorded
 * error. DERIVATIVE builds one derivative operand on first use, owned by the variable and deleted
 * in its destructor.
 */
#include "runtime/variable.h"

#include <string>

#include "runtime/default_value.h"

using zrk::Attribute;

namespace {

// The time derivative of a variable, as an operand of equations.
class Derivative final : public EQ_VarParam {
 public:
  explicit Derivative(EQ_Type* variable) { SetPlace(variable, ""); }
  bool IsDerivative() const override { return true; }
  bool IsRealVariable() const override { return true; }
};

}  // namespace

EQ_Variable::EQ_Variable() = default;
// derivative_ keeps its null initializer here, so a copy never shares the original's derivative
// and each object deletes only its own.
EQ_Variable::EQ_Variable(const EQ_Variable& other)
    : EQ_VarParam(other), scale_(other.scale_), quantity_(other.quantity_), unit_(other.unit_) {
  // Flag assignment copies only on_, so each copy's flags still name this object when they report
  // a refused assignment.
  ISCONNECTED = other.ISCONNECTED;
  ISCONNECTEDASOUTPUT = other.ISCONNECTEDASOUTPUT;
  ISMATCHED = other.ISMATCHED;
}
// derivative_ is left untouched, so this object keeps the derivative operand it already owns.
EQ_Variable& EQ_Variable::operator=(const EQ_Variable& other) {
  EQ_VarParam::operator=(other);
  ISCONNECTED = other.ISCONNECTED;
  ISCONNECTEDASOUTPUT = other.ISCONNECTEDASOUTPUT;
  ISMATCHED = other.ISMATCHED;
  return *this;
}
// Deleting null is harmless when DERIVATIVE was never called.
EQ_Variable::~EQ_Variable() { delete derivative_; }

// Virtual calls made during construction resolve to the class being constructed, so a type that
// redefines default members must get this called from its own constructor for its overrides to be
// read.
void EQ_Variable::InitializeSystemAttributes() {
  // With the runtime's defaults this gives value 1.0, bounds -1e10 and 1e10, spec Calculated,
  // scale 1.0 and all three flags off.
  value_ = SUValue(EQ_DefaultVALUE()->AsDouble());
  lower_ = SUValue(EQ_DefaultLOWER()->AsDouble());
  upper_ = SUValue(EQ_DefaultUPPER()->AsDouble());
  spec_ = EQ_DefaultSPEC()->AsSpec();
  record_ = EQ_DefaultRECORD()->AsBool();
  scale_ = EQ_DefaultSCALE()->AsDouble();
  quantity_ = EQ_DefaultPHYSICALQUANTITY()->AsText();
  unit_ = EQ_DefaultBASEUOMNAME()->AsText();
  ISCONNECTED.on_ = EQ_DefaultISCONNECTED()->AsBool();
  ISCONNECTEDASOUTPUT.on_ = EQ_DefaultISCONNECTEDASOUTPUT()->AsBool();
  ISMATCHED.on_ = EQ_DefaultISMATCHED()->AsBool();
}

// The value is ignored and on_ is left as it was.
EQ_AssignStatus EQ_ConnectionFlag::Assign(EQ_Value* value) {
  (void)value;
  // Only ISMATCHED gets the wording "matches"; the other two flags get "connects", e.g.
  // "<path>.ISCONNECTEDASOUTPUT: only the host connects a variable; the assignment is refused".
  const bool matched = std::string(name_) == "ISMATCHED";
  zrk::Recorder::Current().Error(zrk::PathOf(variable_, nullptr) + "." + name_ + ": only the host " +
                                 (matched ? "matches" : "connects") + " a variable; the assignment is refused");
  return EQ_AssignStatus::Refused;
}

// Nothing in this file clears ISCONNECTED once it is set.
void EQ_Variable::Connect(bool asOutput) {
  ISCONNECTED.on_ = true;
  ISCONNECTEDASOUTPUT.on_ = asOutput;  // a later connection replaces an earlier one
}

void EQ_Variable::Match() { ISMATCHED.on_ = true; }

double EQ_Variable::Time() { return zrk::Recorder::Current().time; }

// The runtime's own defaults of a real variable.
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultDERIVATIVE, 0.0, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultSPEC, EQ_SpecType::Calculated, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultVALUE, 1.0, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultDIRECTION, 0, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultISCONNECTED, false, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultISMATCHED, false, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultLLAGRANGE, 0.0, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultLOWER, -1e10, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultPHYSICALQUANTITY, "", 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultBASEUOMNAME, "", 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultRECORD, false, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultSCALE, 1.0, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultTAG, "", 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultULAGRANGE, 0.0, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultUNITS, "", 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultUPPER, 1e10, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultISCONNECTEDASOUTPUT, false, 0)
QV_DEFAULT_VALUE(EQ_Variable, EQ_DefaultINTEGERPHYSICALQUANTITY, 0, 0)

EQ_SpecType EQ_Variable::CurrSpec() const { return spec_; }
int EQ_Variable::EQ_PQCol() const { return 0; }
int EQ_Variable::EQ_PQRow() const { return 0; }
bool EQ_Variable::IsDerivative() const { return false; }
bool EQ_Variable::IsRealVariable() const { return true; }
EQ_VarParam* EQ_Variable::VarPtr() { return this; }
bool EQ_Variable::IsSolverVariable() const { return true; }
double EQ_Variable::EQ_LOWERValue() const { return lower_.AsReal(); }
double EQ_Variable::EQ_UPPERValue() const { return upper_.AsReal(); }
// A null set is stored as empty text, so EQ_UOMSetValue never returns null.
void EQ_Variable::EQ_SetUOMSet(const char* set) { uomSet_ = set ? set : ""; }
const char* EQ_Variable::EQ_UOMSetValue() const { return uomSet_.c_str(); }
// Under the default spec, Calculated, a variable is not a state.
bool EQ_Variable::IsState() const {
  return spec_ == EQ_SpecType::Initial || spec_ == EQ_SpecType::Lagged;
}

EQ_VarParam& EQ_Variable::DERIVATIVE() {
  // Later calls return the same object, so every equation that uses the derivative refers to one
  // operand.
  if (derivative_ == nullptr) derivative_ = new Derivative(this);
  if (derivative_ == nullptr) {
    zrk::Recorder::Current().Error(zrk::PathOf(this, nullptr) + ": no memory for its derivative");
    return *this;
  }
  return *derivative_;
}

// why is written only on refusal. Value, ValueAttr, Lower and Upper need a number, Spec a
// specification code and Record a logical; for example a number given to Record is refused with
// "the record flag takes a logical value".
bool EQ_Variable::Accepts(Attribute attribute, const EQ_Value& value, std::string& why) const {
  switch (attribute) {
    case Attribute::Value:
    case Attribute::ValueAttr:
    case Attribute::Lower:
    case Attribute::Upper:
      if (zrk::IsNumber(value)) return true;
      why = std::string("a real variable takes a number, not a value of kind ") +
            zrk::KindName(value.kind());
      return false;
    case Attribute::Spec:
      if (value.kind() == EQ_Value::Kind::Spec) return true;
      why = std::string("a specification takes a specification code, not a value of kind ") +
            zrk::KindName(value.kind());
      return false;
    case Attribute::Record:
      if (value.kind() == EQ_Value::Kind::Bool) return true;
      why = "the record flag takes a logical value";
      return false;
    default:
      why = std::string("a real variable has no ") + zrk::AttributeName(attribute) + " attribute";
      return false;
  }
}

// Any attribute outside these six is ignored without a message.
void EQ_Variable::Store(Attribute attribute, const EQ_Value& value) {
  switch (attribute) {
    case Attribute::Value:
    case Attribute::ValueAttr:
    case Attribute::Lower:
    case Attribute::Upper: StoreReal(attribute, value.AsDouble()); break;
    case Attribute::Spec: spec_ = value.AsSpec(); break;
    case Attribute::Record: record_ = value.AsBool(); break;
    default: break;
  }
}

// The default argument true reads the defaults at once.
EQ_REALVARIABLE::EQ_REALVARIABLE(bool initialise) {
  if (initialise) InitializeSystemAttributes();
}
EQ_REALVARIABLE::EQ_REALVARIABLE(const EQ_REALVARIABLE&) = default;
EQ_REALVARIABLE& EQ_REALVARIABLE::operator=(const EQ_REALVARIABLE& other) {
  EQ_Variable::operator=(other);
  return *this;
}
EQ_REALVARIABLE::~EQ_REALVARIABLE() = default;

const char* EQ_REALVARIABLE::EQ_ContainerId() { return "Variable REALVARIABLE\tV7.3"; }

// True when SUValue::CompareCI reports identity equal to this type's own id; no other id is tested
// here.
bool EQ_REALVARIABLE::ContainerDerivesFrom(const char* identity) const {
  return SUValue::CompareCI(identity, EQ_ContainerId()) == 0;
}

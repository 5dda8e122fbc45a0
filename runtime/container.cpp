/*
 * Gives containers no-op equation hooks and a member lookup by name. Model types log into the
 * current Recorder everything generated code tells them: counts, equations, tokens, procedure
 * calls, conditions and incidence entries. Equation and procedure objects passed in are AddRef'd
 * and held until ResetExpressions or destruction releases them. Conditions need the order
 * AddConditional, then AddCondExpress, then EndCondExpress. A later equation goes into the
 * innermost open condition's ELSE branch until PlaceThenBranch moves it into the THEN branch of a
 * condition named after it.
 */
#include "runtime/container.h"

#include "runtime/links.h"
#include "runtime/procedure.h"

using zrk::Recorder;

// ---- EQ_Container ----------------------------------------------------------

EQ_Container::EQ_Container() = default;
// Members are registered by the copy's own construction, never copied.
EQ_Container::EQ_Container(const EQ_Container& other) : EQ_Type(other) {}
EQ_Container& EQ_Container::operator=(const EQ_Container& other) {
  EQ_Type::operator=(other);
  return *this;
}
EQ_Container::~EQ_Container() = default;

void EQ_Container::SetDims() {}
long EQ_Container::ExecuteAssignments(unsigned, unsigned) { return 0; }
int EQ_Container::SetUpEquations() { return 0; }
const unsigned short* EQ_Container::Script(const unsigned short*, int) { return nullptr; }
int EQ_Container::JacPattern(int*&, int*&, void**) { return 0; }
int EQ_Container::Residuals(double*, int, int) { return 0; }
int EQ_Container::Jacobian(double*, int, int) { return 0; }
EQ_COMPONENTLISTNAME* EQ_Container::HeldComponentList() { return nullptr; }
// Zeroes all three counts and returns false.
bool EQ_Container::Bookkeeping(int counts[3]) const {
  counts[0] = counts[1] = counts[2] = 0;
  return false;
}

// A null value leaves the set untouched and logs an error; otherwise the set, value, pass and next
// assignment place are recorded before the set is initialised.
void EQ_Container::InitialiseInternalIndexSet(EQ_SetParam& set, EQ_Value* value, int pass) {
  Recorder& r = Recorder::Current();
  if (value == nullptr) {
    r.Error(zrk::PathOf(&set, nullptr) + ": index set initialised without a value");
    return;
  }
  r.indexSets.push_back({this, &set, *value, pass, r.NextAssignmentPlace()});
  set.Initialise(*value);
}

// Searches the registered members in order; the first name that CompareCI matches wins, and no
// match yields null.
EQ_Type* EQ_Container::FindMember(const char* name) const {
  for (EQ_Type* m : members_)
    if (SUValue::CompareCI(m->Name().c_str(), name) == 0) return m;
  return nullptr;
}

// ---- EQ_ModelType ----------------------------------------------------------

int EQ_ModelType::m_stLastGroup = 0;

EQ_ModelType::EQ_ModelType() = default;
// Equations and procedure calls belong to the object's own expression pass.
EQ_ModelType::EQ_ModelType(const EQ_ModelType& other) : EQ_Container(other), EQ_ModelExtensions() {}
EQ_ModelType& EQ_ModelType::operator=(const EQ_ModelType& other) {
  EQ_Container::operator=(other);
  return *this;
}
EQ_ModelType::~EQ_ModelType() { ReleaseHeld(); }

void EQ_ModelType::ReleaseHeld() {
  // Swapping first leaves held_ empty before any Release runs; objects are released newest first.
  std::vector<IUnknown*> held;
  held.swap(held_);
  for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->Release();
}

void EQ_ModelType::SetGroupLimits(int group) {
  Recorder::Current().counts.push_back({this, zrk::CountOp::GroupLimits, group, nullptr});
  if (group > m_stLastGroup) m_stLastGroup = group;
}

void EQ_ModelType::AddNonZero(EQ_VarParam& operand) {
  Recorder::Current().counts.push_back({this, zrk::CountOp::NonZero, 0, &operand});
  ++m_nonZeroCount;
}

void EQ_ModelType::AddNonZero(EQ_IntegerSetIter& element) {
  Recorder::Current().counts.push_back({this, zrk::CountOp::NonZeroIter, *element, nullptr});
  ++m_nonZeroCount;
}

void EQ_ModelType::AddConditional() {
  Recorder& r = Recorder::Current();
  // In the expression pass a conditional is only marked pending, for AddCondExpress to take up; in
  // other passes it is logged as a count.
  if (r.pass == Recorder::Pass::Expressions) {
    // Only the next call tells whether this one opens or closes a condition.
    r.SettleConditionals();
    ++r.pendingConditionals;
    return;
  }
  r.counts.push_back({this, zrk::CountOp::Conditional, 0, nullptr});
}

int EQ_ModelType::SetLocalEqnCount(int count) {
  Recorder::Current().counts.push_back({this, zrk::CountOp::LocalEqnCount, count, nullptr});
  equationCount_ = count;
  return count;
}

void EQ_ModelType::AddEquation(const char* name, int& count, int group) {
  Recorder& r = Recorder::Current();
  // The equation becomes current with an empty token range starting at the present token count, so
  // the tokens that follow extend it.
  r.SettleConditionals();
  r.currentEquation = r.equations.size();
  r.equations.push_back({this, count, name, group, r.tokens.size(), r.tokens.size()});
  // Each open condition already in its ELSE branch widens maxIndex to cover this equation's index.
  for (Recorder::OpenCondition& open : r.openConditions)
    if (open.inElse && count > open.maxIndex) open.maxIndex = count;
  // In the ELSE branch of the innermost open condition, unless a condition
  // named later claims it for its THEN branch.
  if (!r.openConditions.empty())
    r.equations.back().place = {static_cast<int>(r.openConditions.back().record), false};
  ++count;
}

void EQ_ModelType::AddEquation(EQ_EquationType* equation, int& count, int group) {
  Recorder& r = Recorder::Current();
  if (equation == nullptr) {
    r.Error(zrk::DisplayPath(this) + ": a null equation object was added");
    return;
  }
  const char* name = equation->EquationName();
  AddEquation(name, count, group);
  // A procedure equation is remembered for AddProcExpression; the object gains one reference, held
  // in held_, and is also passed to the recorder's Hold.
  r.equations.back().procedure = dynamic_cast<const EQ_ProcedureEquationType*>(equation);
  equation->AddRef();
  held_.push_back(equation);
  r.Hold(equation);
}

void EQ_ModelType::AddProcCall(EQ_ProcedureType* call, int group) {
  Recorder& r = Recorder::Current();
  // A null call keeps the description prepared in describedCall. That description is cleared
  // either way, so it serves one call only.
  r.procedureCalls.push_back({this, call, group, call == nullptr ? std::move(r.describedCall) : nullptr});
  r.describedCall.reset();
  if (call == nullptr) return;
  call->AddRef();
  held_.push_back(call);
  r.Hold(call);
}

void EQ_ModelType::AddProcExpression(EQ_ProcedureType* call, int index, int eq, const char* label) {
  Recorder& r = Recorder::Current();
  const zrk::EquationRecord* current =
      r.currentEquation < r.equations.size() ? &r.equations[r.currentEquation] : nullptr;
  // The current equation must be a procedure equation for this call with the same output index and
  // equation index; any mismatch only logs an error.
  if (current == nullptr || current->procedure == nullptr || current->procedure->ProcedureEquation() != call ||
      current->procedure->Index() != index || current->index != eq)
    r.Error(zrk::DisplayPath(this) + ": procedure expression " + (label ? label : "") + " of output element " +
            std::to_string(index) + " does not follow its equation");
}

void EQ_ModelType::ResetExpressions() {
  // The recorder notes where this model's equations start again. No equation is current
  // afterwards, so later tokens are stored but extend no equation until the next AddEquation.
  ReleaseHeld();
  Recorder& r = Recorder::Current();
  r.SettleConditionals();
  r.resets.push_back({this, r.equations.size()});
  r.currentEquation = static_cast<size_t>(-1);
}

namespace {

// Appends a token to the current equation or condition.
void Emit(Recorder& r, zrk::TokenRecord token) {
  // While a condition expression is open, the token extends that condition's range; otherwise it
  // extends the current equation's range, if there is one.
  r.SettleConditionals();
  r.tokens.push_back(token);
  if (r.inCondition)
    r.conditions.back().endToken = r.tokens.size();
  else if (r.currentEquation < r.equations.size())
    r.equations[r.currentEquation].endToken = r.tokens.size();
}

zrk::TokenRecord Token(int eq, zrk::TokenKind kind) {
  zrk::TokenRecord t;
  t.eq = eq;
  t.kind = kind;
  t.integer = 0;
  return t;
}

// One incidence entry per variable operand of an equation.
void Incidence(Recorder& r, const void* operand, int*& rows, int*& columns, int eq) {
  // Tokens inside condition expressions, and any call made while rowsEnd is null, write no
  // incidence.
  if (r.inCondition || r.rowsEnd == nullptr) return;
  // Writing stops at rowsEnd. The first overflow logs one error and sets incidenceOverflow, and
  // later overflows are silent.
  if (rows == nullptr || columns == nullptr || rows >= r.rowsEnd) {
    if (!r.incidenceOverflow) r.Error("incidence buffer too small for the expression pass");
    r.incidenceOverflow = true;
    return;
  }
  *rows++ = eq;
  *columns++ = r.OperandId(operand);
  ++r.incidenceWritten;
}

// A condition is only named after its THEN branch was emitted: that branch
// is the latest equations and conditions of the container from index
// `first` on, back to where the enclosing ELSE branch began. Those that lie
// directly in the enclosing branch move into the new condition's THEN.
void PlaceThenBranch(Recorder& r, const EQ_Type* container, int first) {
  zrk::BranchPlace enclosing;
  if (!r.openConditions.empty()) enclosing = {static_cast<int>(r.openConditions.back().record), false};
  // since is the first token of the enclosing condition, or 0 at top level; records emitted before
  // it lie outside the enclosing branch.
  const size_t since = enclosing.parent < 0 ? 0 : r.conditions[static_cast<size_t>(enclosing.parent)].firstToken;
  // The new condition will be appended at index conditions.size(), so its THEN place is known
  // before the record exists.
  const zrk::BranchPlace inThen{static_cast<int>(r.conditions.size()), true};
  auto move = [&](const EQ_Type* owner, int index, size_t firstToken, zrk::BranchPlace& place) {
    // Only records of this container, at index first or later and emitted after since, belong to
    // the THEN branch. Of those, only records directly in the enclosing branch change place, and
    // nested ones keep their parent.
    if (owner != container || index < first || firstToken < since) return false;
    if (place.parent == enclosing.parent) place = inThen;
    return true;
  };
  // Equations are scanned newest first, stopping at the first one that does not belong.
  for (size_t k = r.equations.size(); k-- > 0;) {
    zrk::EquationRecord& e = r.equations[k];
    if (!move(e.container, e.index, e.firstToken, e.place)) break;
  }
  for (size_t k = r.conditions.size(); k-- > 0;) {
    zrk::ConditionRecord& c = r.conditions[k];
    if (static_cast<int>(k) == enclosing.parent || !move(c.container, c.first, c.firstToken, c.place)) break;
  }
}

}  // namespace

void EQ_ModelType::AddOp(EOp code, int eq) {
  zrk::TokenRecord t = Token(eq, zrk::TokenKind::Op);
  t.code = static_cast<int>(code);
  Emit(Recorder::Current(), t);
}

void EQ_ModelType::AddTerm(EQ_VarParam& operand, int*& rows, int*& columns, int eq) {
  Recorder& r = Recorder::Current();
  zrk::TokenRecord t = Token(eq, zrk::TokenKind::Var);
  t.var = &operand;
  Emit(r, t);
  Incidence(r, &operand, rows, columns, eq);
}

void EQ_ModelType::AddTerm(EQ_IntegerSetIter& element, int*&, int*&, int eq) {
  zrk::TokenRecord t = Token(eq, zrk::TokenKind::Iter);
  t.integer = *element;
  Emit(Recorder::Current(), t);
}

void EQ_ModelType::AddTerm(double constant, int eq) {
  zrk::TokenRecord t = Token(eq, zrk::TokenKind::Real);
  t.real = constant;
  Emit(Recorder::Current(), t);
}

void EQ_ModelType::AddTerm(int constant, int eq) {
  zrk::TokenRecord t = Token(eq, zrk::TokenKind::Int);
  t.integer = constant;
  Emit(Recorder::Current(), t);
}

void EQ_ModelType::AddTerm(const char* text, int eq) {
  Recorder& r = Recorder::Current();
  zrk::TokenRecord t = Token(eq, zrk::TokenKind::Text);
  t.text = r.Intern(text);
  Emit(r, t);
}

void EQ_ModelType::AddCondExpress(int first, const char* name, int depth) {
  Recorder& r = Recorder::Current();
  // Each condition takes up one pending AddConditional; without one an error is logged, but the
  // condition is still opened.
  if (r.pendingConditionals > 0) {
    --r.pendingConditionals;  // that call opened this condition
  } else {
    r.Error(std::string("run-time condition ") + (name ? name : "(unnamed)") + " of " + zrk::DisplayPath(this) +
            " was not opened by AddConditional before AddCondExpress");
  }
  r.SettleConditionals();
  // The THEN branch was emitted before this call, so it is placed now, before the new record
  // exists.
  PlaceThenBranch(r, this, first);
  // last stays -1 until EndCondExpress; the empty token range starting here collects the
  // condition's expression.
  r.conditions.push_back({this, name, depth, first, -1, r.tokens.size(), r.tokens.size()});
  // A nested condition sits in the ELSE branch of the innermost open one and then becomes the
  // innermost itself.
  if (!r.openConditions.empty())
    r.conditions.back().place = {static_cast<int>(r.openConditions.back().record), false};
  r.openConditions.push_back({r.conditions.size() - 1, false, -1});
  r.inCondition = true;
}

void EQ_ModelType::EndCondExpress(int eq) {
  Recorder& r = Recorder::Current();
  if (!r.inCondition || r.openConditions.empty()) {
    r.Error("EndCondExpress without AddCondExpress");
    return;
  }
  // Tokens return to the current equation, and the innermost condition enters its ELSE branch; it
  // stays in openConditions.
  r.inCondition = false;
  r.conditions[r.openConditions.back().record].last = eq;
  r.openConditions.back().inElse = true;
}

EQ_ModelTypeEx::EQ_ModelTypeEx() = default;
EQ_ModelTypeEx::EQ_ModelTypeEx(const EQ_ModelTypeEx& other) : EQ_ModelType(other), EQ_ModelDiscontinuity() {}
EQ_ModelTypeEx& EQ_ModelTypeEx::operator=(const EQ_ModelTypeEx& other) {
  EQ_ModelType::operator=(other);
  return *this;
}
EQ_ModelTypeEx::~EQ_ModelTypeEx() = default;

EQ_ModelTypeEx2::EQ_ModelTypeEx2() = default;
EQ_ModelTypeEx2::EQ_ModelTypeEx2(const EQ_ModelTypeEx2& other) : EQ_ModelTypeEx(other), EQ_ModelExtensions2() {}
EQ_ModelTypeEx2& EQ_ModelTypeEx2::operator=(const EQ_ModelTypeEx2& other) {
  EQ_ModelTypeEx::operator=(other);
  return *this;
}
EQ_ModelTypeEx2::~EQ_ModelTypeEx2() = default;

// ---- ports -----------------------------------------------------------------

EQ_PortType::EQ_PortType() : CONNECTED(true) { CONNECTED.SetPlace(this, "CONNECTED"); }
// The host-port kind belongs to the registration, which a copy does not share.
EQ_PortType::EQ_PortType(const EQ_PortType& other) : EQ_ModelType(other), CONNECTED(other.CONNECTED) {
  CONNECTED.SetPlace(this, "CONNECTED");
}
EQ_PortType& EQ_PortType::operator=(const EQ_PortType& other) {
  EQ_ModelType::operator=(other);
  CONNECTED = other.CONNECTED;
  return *this;
}
EQ_PortType::~EQ_PortType() = default;

void EQ_PortType::HostPortType(int kind) {
  hostPortType_ = kind;
  Recorder& r = Recorder::Current();
  r.hostPorts.push_back({this, kind, r.registrations.size()});
}

void EQ_PortType::DumpStructure() {}
int EQ_PortType::PortCount(bool) { return 1; }
// Index 0 becomes -1 and yields this port. A higher index drops by one and yields null, so a
// caller walking several containers can pass the index on.
EQ_PortType* EQ_PortType::GetPort(int& index, bool) {
  --index;
  return index < 0 ? this : nullptr;
}

EQ_PortTypeEx::EQ_PortTypeEx() = default;
EQ_PortTypeEx::EQ_PortTypeEx(const EQ_PortTypeEx&) = default;
EQ_PortTypeEx& EQ_PortTypeEx::operator=(const EQ_PortTypeEx& other) {
  EQ_PortType::operator=(other);
  return *this;
}
EQ_PortTypeEx::~EQ_PortTypeEx() = default;

// ---- structures ------------------------------------------------------------

EQ_StructureType::EQ_StructureType() = default;
EQ_StructureType::EQ_StructureType(const EQ_StructureType& other)
    : EQ_ModelType(other), EQ_ModelDiscontinuity() {}
EQ_StructureType& EQ_StructureType::operator=(const EQ_StructureType& other) {
  EQ_ModelType::operator=(other);
  return *this;
}
EQ_StructureType::~EQ_StructureType() = default;

EQ_AssignStatus EQ_StructureType::Assign(EQ_Value* value) {
  // A text assigned to a structure reached through another parameter goes to that parameter's
  // value attribute; anything else is assigned in the usual way.
  if (reachedThrough_ != nullptr && value != nullptr && value->kind() == EQ_Value::Kind::Text)
    return reachedThrough_->AssignAttribute(zrk::Attribute::Value, value);
  return EQ_ModelType::Assign(value);
}

EQ_StructureTypeEx::EQ_StructureTypeEx() = default;
EQ_StructureTypeEx::EQ_StructureTypeEx(const EQ_StructureTypeEx&) = default;
EQ_StructureTypeEx& EQ_StructureTypeEx::operator=(const EQ_StructureTypeEx& other) {
  EQ_StructureType::operator=(other);
  return *this;
}
EQ_StructureTypeEx::~EQ_StructureTypeEx() = default;

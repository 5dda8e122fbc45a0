/*
 * Implements calls to external library routines. EQ_ProcedureType owns zero-filled blocks from
 * MyAllocate: the arguments, the element table, the solver-input flags and the derivatives. It
 * packs element values into the argument block, noting whether any of them changed, and it checks
 * a call's status and outputs. FinalizeConstruction allocates the argument blocks, so it must run
 * before anything is packed; its Fortran and C overrides differ from each other in text fields
 * (blank-filled or NUL-terminated) and in their base index. EQ_ProcedureEquationType ties one
 * output of a shared procedure to an equation and holds a reference on it. The zrk functions run
 * residuals and Jacobians into vectors sized from the procedure's counts, and list an output's
 * incidence.
 */
#include "runtime/procedure.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "runtime/allocator.h"
#include "runtime/container.h"
#include "runtime/recorder.h"

using zrk::Recorder;

// ---- ConstProcValue --------------------------------------------------------

ConstProcValue::ConstProcValue() = default;
ConstProcValue::ConstProcValue(const ConstProcValue&) = default;
ConstProcValue& ConstProcValue::operator=(const ConstProcValue&) = default;
ConstProcValue::~ConstProcValue() = default;

// Each assignment sets the kind and one field; the fields of the other kinds keep whatever they
// held before.
ConstProcValue& ConstProcValue::operator=(double value) {
  kind_ = Kind::Real;
  real_ = value;
  return *this;
}

ConstProcValue& ConstProcValue::operator=(int value) {
  kind_ = Kind::Integer;
  integer_ = value;
  return *this;
}

ConstProcValue& ConstProcValue::operator=(const char* text) {
  kind_ = Kind::Text;
  // A null text is stored as an empty one.
  text_ = text ? text : "";
  return *this;
}

EQ_UpdateController::~EQ_UpdateController() = default;

// ---- EQ_ProcedureType ------------------------------------------------------

namespace {
// One controller serves every procedure; SetUpdateController replaces it and UpdateController
// returns it.
EQ_UpdateController* g_controller = nullptr;

// Zero-filled blocks; a count of zero or less gives null, so callers that need an address ask for
// at least one element.
template <class T>
T* Allocate(int count) {
  if (count <= 0) return nullptr;
  void* block = MyAllocate(sizeof(T) * static_cast<size_t>(count));
  if (block == nullptr) return nullptr;
  std::memset(block, 0, sizeof(T) * static_cast<size_t>(count));
  return static_cast<T*>(block);
}
}  // namespace

// A new procedure starts with one reference; m_dllFunction points at its own function_ member.
EQ_ProcedureType::EQ_ProcedureType() {
  AddRef();
  m_dllFunction = &function_;
}

EQ_ProcedureType::~EQ_ProcedureType() {
  MyFree(m_argBlock);
  MyFree(m_derivCache);
  MyFree(m_derivBlock);
  MyFree(m_elements);
  MyFree(m_solverInputs);
}

void EQ_ProcedureType::Destroy() { delete this; }
void EQ_ProcedureType::ClearArguments() { arguments_.clear(); }
// Copies argument.dimensions sizes from the array given, which must hold at least that many.
void EQ_ProcedureType::AddArgument(const zrk::ProcArgument& argument, const int* sizes) {
  arguments_.push_back(argument);
  arguments_.back().sizes.assign(sizes, sizes + argument.dimensions);
}
// Records a snapshot of this call for the current Recorder and replaces any earlier one; the
// elements are inputs followed by outputs, m_nInElems + m_nOutElems in all.
void EQ_ProcedureType::DescribeCallSite(const char* label, int callId, int flag) {
  auto described = std::make_shared<zrk::CallDescription>();
  described->type = &typeid(*this);
  described->library = DLLName();
  described->entry = ProcedureName();
  described->label = label != nullptr ? label : "";
  described->callId = callId;
  described->mode = mode_;
  described->flag = flag;
  described->arguments = arguments_;
  for (int k = 0; k < m_nInElems + m_nOutElems; ++k) described->elements.push_back(Element(k));
  Recorder::Current().describedCall = std::move(described);
}
const char* EQ_ProcedureType::Name() const { return ProcedureName(); }
EQ_COMPONENTLISTNAME* EQ_ProcedureType::ComponentListName() const { return nullptr; }
int EQ_ProcedureType::Precall(bool) { return 0; }
int EQ_ProcedureType::Postcall(bool) { return 0; }

EQ_VarParamProp* EQ_ProcedureType::OutputVar(int k) const {
  // Outputs follow the inputs in the element table, so output k sits at m_nInElems + k; the answer
  // is null when the table is missing or k is out of range.
  if (m_elements == nullptr || k < 0 || k >= m_nOutputs) return nullptr;
  return m_elements[m_nInElems + k];
}

void EQ_ProcedureType::SetMode(bool counting, int mode) {
  counting_ = counting;
  mode_ = mode;
}

// The byte size of a slot for each type code as the packers use it: codes 2 and 3 take 4 bytes, 4
// takes 8, 5 takes a text field of kTextField bytes, and any other code takes 0.
int EQ_ProcedureType::TypeSize(int type) const {
  switch (type) {
    case 2:
    case 3: return 4;
    case 4: return 8;
    case 5: return zrk::kTextField;
    default: return 0;
  }
}

std::string EQ_ProcedureType::Describe() const {
  return std::string("procedure ") + ProcedureName() + " of library " + DLLName();
}

// Marks the procedure and logs an error naming the block that could not be had.
void EQ_ProcedureType::NoteAllocationFailure(const char* what) {
  allocationFailed_ = true;
  Recorder::Current().Error(Describe() + ": no memory for its " + what);
}

void EQ_ProcedureType::FinalizeConstruction(int outputWord, int words) {
  outputWord_ = outputWord;
  // m_nOutputs starts at m_nOutElems; a failure below sets it to 0, so the output checks in
  // CheckIFailAndOutputs and OutputVar see no outputs.
  m_nOutputs = m_nOutElems;
  MyFree(m_argBlock);
  MyFree(m_elements);
  MyFree(m_solverInputs);
  // Never empty, so that a block without words still has an address.
  m_argBlock = Allocate<double>(words > 0 ? words : 1);
  m_elements = Allocate<EQ_VarParamProp*>(m_nInElems + m_nOutElems > 0 ? m_nInElems + m_nOutElems : 1);
  m_solverInputs = Allocate<bool>(m_nInElems > 0 ? m_nInElems : 1);
  // If any one of the three blocks failed, all three are freed and set to null, so the procedure
  // never holds part of a set.
  if (m_argBlock == nullptr || m_elements == nullptr || m_solverInputs == nullptr) {
    MyFree(m_argBlock);
    MyFree(m_elements);
    MyFree(m_solverInputs);
    m_argBlock = nullptr;
    m_elements = nullptr;
    m_solverInputs = nullptr;
    m_nOutputs = 0;
    NoteAllocationFailure("argument block");
  }
}

void EQ_ProcedureType::HandleDerivatives(bool negate) {
  if (!negate) {
    // One derivative per output element and input value: 3 outputs and 4 input values give 12
    // doubles in each block.
    m_derivCount = m_nOutElems * m_nInValues;
    MyFree(m_derivBlock);
    MyFree(m_derivCache);
    m_derivBlock = Allocate<double>(m_derivCount);
    m_derivCache = Allocate<double>(m_derivCount);
    // A count of 0 leaves both blocks null without an error; only a failed allocation of a
    // non-empty count is reported.
    if (m_derivCount > 0 && (m_derivBlock == nullptr || m_derivCache == nullptr)) {
      MyFree(m_derivBlock);
      MyFree(m_derivCache);
      m_derivBlock = m_derivCache = nullptr;
      m_derivCount = 0;
      NoteAllocationFailure("derivatives");
    }
    return;
  }
  // The negating path copies the block into the cache with its signs turned; with no blocks it
  // does nothing.
  if (m_derivBlock == nullptr || m_derivCache == nullptr) return;
  for (int k = 0; k < m_derivCount; ++k) m_derivCache[k] = -m_derivBlock[k];
}

int EQ_ProcedureType::CheckIFailAndOutputs(int status, CallType type, bool flag) {
  Recorder& r = Recorder::Current();
  auto report = [&](const std::string& text) {
    if (flag) r.Error(text);
    else r.Warning(text);
  };
  // A status below 1 is a failure: the last call is forgotten, the report is an error when flag is
  // set and a warning otherwise, and the result is -1.
  if (status < 1) {
    ForgetLastCall();
    report(Describe() + " failed with status " + std::to_string(status) + " (call code " +
           std::to_string(static_cast<int>(type)) + ")");
    return -1;
  }
  // The outputs start outputWord_ doubles into the argument block; with no block the check of
  // outputs is skipped.
  const double* outputs = m_argBlock != nullptr ? m_argBlock + outputWord_ : nullptr;
  for (int k = 0; outputs != nullptr && k < m_nOutputs; ++k) {
    // A NaN or an infinity fails the call in the same way, and the message numbers the element
    // from 1.
    if (!std::isfinite(outputs[k])) {
      ForgetLastCall();
      report(Describe() + " returned a value that is not a number for output element " + std::to_string(k + 1));
      return -1;
    }
  }
  // A status above 1 warns but still succeeds; lastCall_ is recorded only on success.
  if (status > 1)
    r.Warning(Describe() + " returned status " + std::to_string(status));
  lastCall_ = type;
  return 1;
}

EQ_UpdateController* EQ_ProcedureType::UpdateController() const { return g_controller; }

namespace {
// An element of the table: the call template declares each as a variable
// or parameter; an entry it never filled is null.
const EQ_VarParam* VarOf(const EQ_VarParamProp* e) { return static_cast<const EQ_VarParam*>(e); }
}  // namespace

// Packs the product of the sizes, e.g. 2 × 3 = 6 elements, taken from the cursor in order; a slot
// is written only when its value differs, then the cursor moves on by that count.
void EQ_ProcedureType::PackIntegerArray(int* place, int dimensions, const int* sizes) {
  int n = 1;
  for (int d = 0; d < dimensions; ++d) n *= sizes[d];
  char* bytes = reinterpret_cast<char*>(place);
  // The cursor and the flag in locals: stores into the block could alias
  // the members, which would be read and written once per element.
  EQ_VarParamProp* const* cursor = m_cursor;
  bool changed = false;
  for (int k = 0; k < n; ++k) {
    const EQ_VarParam* v = VarOf(cursor[k]);
    // An entry left null packs as 0.
    const int value = v != nullptr ? v->Integer() : 0;
    int old = 0;
    std::memcpy(&old, bytes + 4 * k, 4);
    if (old != value) {
      std::memcpy(bytes + 4 * k, &value, 4);
      changed = true;
    }
  }
  m_cursor += n;
  // m_changed is only ever set here, never cleared.
  if (changed) m_changed = true;
}

void EQ_ProcedureType::PackRealArray(double* place, int dimensions, const int* sizes) {
  int n = 1;
  for (int d = 0; d < dimensions; ++d) n *= sizes[d];
  EQ_VarParamProp* const* cursor = m_cursor;
  bool changed = false;
  for (int k = 0; k < n; ++k) {
    const EQ_VarParam* v = VarOf(cursor[k]);
    // An entry left null packs as 0.0.
    const double value = v != nullptr ? v->Real() : 0.0;
    double old = 0.0;
    std::memcpy(&old, place + k, sizeof old);
    // A NaN on either side counts as a difference.
    if (!(old == value)) {
      std::memcpy(place + k, &value, sizeof value);
      changed = true;
    }
  }
  m_cursor += n;
  if (changed) m_changed = true;
}

// ---- conventions -----------------------------------------------------------

namespace {

const char* TextOf(EQ_VarParamProp* e) {
  const EQ_VarParam* v = VarOf(e);
  // An entry left null gives an empty text.
  return v != nullptr ? v->String() : "";
}

// A Fortran field: the text cut to the field, filled with blanks.
bool PackFortranField(char* field, const char* text, bool& changed) {
  char packed[zrk::kTextField];
  std::memset(packed, ' ', sizeof packed);
  const size_t n = text ? std::strlen(text) : 0;
  // A text longer than the field is cut at kTextField bytes with no terminator; a shorter one is
  // padded with blanks; true is returned only when the field was rewritten.
  std::memcpy(packed, text ? text : "", n < sizeof packed ? n : sizeof packed);
  if (std::memcmp(field, packed, sizeof packed) == 0) return false;
  std::memcpy(field, packed, sizeof packed);
  changed = true;
  return true;
}

// A C field: the text cut to leave room for its terminator.
bool PackCField(char* field, const char* text, bool& changed) {
  char packed[zrk::kTextField];
  std::memset(packed, 0, sizeof packed);
  const size_t n = text ? std::strlen(text) : 0;
  // At most kTextField - 1 bytes are copied, so at least one NUL always ends the field; the rest
  // is zero.
  std::memcpy(packed, text ? text : "", n < sizeof packed - 1 ? n : sizeof packed - 1);
  if (std::memcmp(field, packed, sizeof packed) == 0) return false;
  std::memcpy(field, packed, sizeof packed);
  changed = true;
  return true;
}

// The product of the sizes; with no dimensions it is 1, a single element.
int ElementsOf(int dimensions, const int* sizes) {
  int n = 1;
  for (int d = 0; d < dimensions; ++d) n *= sizes[d];
  return n;
}

}  // namespace

EQ_ProcedureType_F::EQ_ProcedureType_F() = default;
EQ_ProcedureType_F::~EQ_ProcedureType_F() = default;
bool EQ_ProcedureType_F::IsFortran() const { return true; }
int EQ_ProcedureType_F::LanguageBaseIndex() const { return 1; }

void EQ_ProcedureType_F::PackStringArray(char* place, int dimensions, const int* sizes) {
  const int n = ElementsOf(dimensions, sizes);
  // The elements lie back to back, kTextField bytes apart, read from the cursor in order.
  for (int k = 0; k < n; ++k) PackFortranField(place + zrk::kTextField * k, TextOf(*m_cursor++), m_changed);
}

bool EQ_ProcedureType_F::PackStr(char* field, const char* text) { return PackFortranField(field, text, m_changed); }

EQ_ProcedureType_C::EQ_ProcedureType_C() = default;
EQ_ProcedureType_C::~EQ_ProcedureType_C() = default;
bool EQ_ProcedureType_C::IsFortran() const { return false; }
int EQ_ProcedureType_C::LanguageBaseIndex() const { return 0; }

void EQ_ProcedureType_C::FinalizeConstruction(int outputWord, int words) {
  EQ_ProcedureType::FinalizeConstruction(outputWord, words);
  // The C texts are set up only when the argument block was allocated.
  if (m_argBlock != nullptr) InitializeCStrings();
}

void EQ_ProcedureType_C::PackStringArray(char* place, int dimensions, const int* sizes) {
  const int n = ElementsOf(dimensions, sizes);
  // The texts follow the argument's pointer table.
  char* texts = place + 8 * ((zrk::kTextPointerSize * n + 7) / 8);
  for (int k = 0; k < n; ++k) PackCField(texts + TypeSize(5) * k, TextOf(*m_cursor++), m_changed);
}

bool EQ_ProcedureType_C::PackStr(char* field, const char* text) { return PackCField(field, text, m_changed); }

// ---- equations -------------------------------------------------------------

EQ_EquationType::EQ_EquationType() = default;
EQ_EquationType::~EQ_EquationType() = default;

// A null label or suffix is taken as empty; the name is the label followed by the suffix.
EQ_ProcedureEquationType::EQ_ProcedureEquationType(EQ_ProcedureType* procedure, int index, int callId,
                                                   EQ_Containable* container, const char* label, int eqNo, int flag,
                                                   const char* suffix)
    : procedure_(procedure),
      index_(index),
      callId_(callId),
      container_(container),
      label_(label ? label : ""),
      suffix_(suffix ? suffix : ""),
      name_(label_ + suffix_),
      eqNo_(eqNo),
      flag_(flag) {
  // The reference keeps the shared procedure alive as long as the equation; the destructor
  // releases it.
  if (procedure_ != nullptr) procedure_->AddRef();
}

EQ_ProcedureEquationType::~EQ_ProcedureEquationType() {
  if (procedure_ != nullptr) procedure_->Release();
}

int EQ_ProcedureEquationType::Precall(bool flag) { return procedure_ ? procedure_->Precall(flag) : 0; }
int EQ_ProcedureEquationType::Postcall(bool flag) { return procedure_ ? procedure_->Postcall(flag) : 0; }
EQ_VarParamProp* EQ_ProcedureEquationType::OutputVar() const {
  // index_ counts from 1, so index 1 reaches output 0.
  return procedure_ ? procedure_->OutputVar(index_ - 1) : nullptr;
}

// ---- services --------------------------------------------------------------

namespace zrk {

void SetUpdateController(EQ_UpdateController* controller) { g_controller = controller; }

int CallResiduals(EQ_ProcedureType& call, std::vector<double>& residuals) {
  // m_nOutputs zeros are prepared; the count filled by the call is discarded.
  residuals.assign(static_cast<size_t>(call.m_nOutputs), 0.0);
  int count = 0;
  return call.Residuals(residuals.data(), count);
}

int CallJacobian(EQ_ProcedureType& call, std::vector<double>& entries) {
  // m_nOutputs × (m_nInSolverVars + 1) entries: 2 outputs and 3 solver variables give 8.
  entries.assign(static_cast<size_t>(call.m_nOutputs) * static_cast<size_t>(call.m_nInSolverVars + 1), 0.0);
  int count = 0;
  return call.Jacobian(entries.data(), count);
}

std::vector<EQ_VarParamProp*> CallIncidence(const EQ_ProcedureType& call, int k) {
  std::vector<EQ_VarParamProp*> incidence;
  // The output's own element comes first, then each input that SolverInput marks; the list is
  // empty when the table is missing or k is out of range.
  if (call.m_elements == nullptr || k < 0 || k >= call.m_nOutputs) return incidence;
  incidence.push_back(call.m_elements[call.m_nInElems + k]);
  for (int i = 0; i < call.m_nInElems; ++i)
    if (call.SolverInput(i)) incidence.push_back(call.m_elements[i]);
  return incidence;
}

}  // namespace zrk

#include "runtime/recorder.h"

#include "runtime/com.h"
#include "runtime/container.h"
#include "runtime/property.h"

namespace zrk {

namespace {
// Read for every count, token and assignment. The runtime is linked to the
// programs that use it, so its thread's slot is reached directly, not
// through a lookup call.
#if defined(__GNUC__) && !defined(_WIN32)
__attribute__((tls_model("initial-exec")))
#endif
thread_local Recorder* t_current = nullptr;

Recorder& Fallback() {
  static Recorder* fallback = new Recorder();  // lives as long as the process
  return *fallback;
}
}  // namespace

const char* AttributeName(Attribute a) {
  switch (a) {
    case Attribute::Value: return "";
    case Attribute::Spec: return "SPEC";
    case Attribute::Lower: return "LOWER";
    case Attribute::Upper: return "UPPER";
    case Attribute::Record: return "RECORD";
    case Attribute::Valid: return "VALID";
    case Attribute::ValueAttr: return "VALUE";
    case Attribute::Structure: return "STRUCTURE";
  }
  return "?";
}

Recorder::Recorder() = default;

Recorder::~Recorder() {
  // What it releases forgets itself here, not in whatever recorder (or none)
  // is installed while this one goes.
  const Scope self(*this);
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) (*it)->Release();
  // Flowsheet-wide objects go in reverse order of creation.
  for (auto it = structures_.rbegin(); it != structures_.rend(); ++it) it->second->Release();
  for (auto it = globals_.rbegin(); it != globals_.rend(); ++it) it->second->Release();
}

Recorder& Recorder::Current() {
  Recorder* current = t_current;
  return current != nullptr ? *current : Fallback();
}

Recorder* Recorder::Installed() noexcept { return t_current; }

Recorder::Scope::Scope(Recorder& r) : previous_(t_current) { t_current = &r; }
Recorder::Scope::~Scope() { t_current = previous_; }

void Recorder::SubModelsChanged(const EQ_VarParamProp* where) {
  if (working == nullptr) return;
  for (const EQ_VarParamProp* at = where; at != nullptr; at = at->Owner())
    if (at == working) return;
  ++changesOutside;
}

void Recorder::Hold(IUnknown* object) {
  if (object == nullptr) return;
  object->AddRef();
  held_.push_back(object);
}

void Recorder::Error(std::string text) { errors.push_back(std::move(text)); }
void Recorder::Warning(std::string text) {
  if (warned_.insert(text).second) warnings.push_back(std::move(text));
}

EQ_Type* Recorder::FindGlobal(const char* name) const {
  for (const auto& [n, object] : globals_)
    if (SUValue::CompareCI(n.c_str(), name) == 0) return object;
  return nullptr;
}

void Recorder::AddGlobal(const char* name, EQ_Type* object) {
  object->AddRef();
  globals_.emplace_back(name, object);
}

EQ_ModelType* Recorder::FindStructure(const char* name) const {
  for (const auto& [n, object] : structures_)
    if (SUValue::CompareCI(n.c_str(), name) == 0) return object;
  return nullptr;
}

void Recorder::AddStructure(const char* name, EQ_ModelType* structure) {
  structure->AddRef();
  structures_.emplace_back(name, structure);
  // A new structure has assignments of its own to run.
  SubModelsChanged(nullptr);
  ++changes;
  lastChange = std::string("structure ") + name;
  rounds.Lasting(lastChange);
}

const char* Recorder::Intern(const char* text) {
  texts_.emplace_back(text ? text : "");
  return texts_.back().c_str();
}

const char* Recorder::Concatenated(std::string text) {
  concatenated_.push_back(std::move(text));
  return concatenated_.back().c_str();
}

}  // namespace zrk

namespace zrk {

void Recorder::SettleConditionals() {
  for (; pendingConditionals > 0; --pendingConditionals) {
    if (openConditions.empty() || !openConditions.back().inElse) {
      Error("AddConditional without a matching run-time condition");
      continue;
    }
    OpenCondition open = openConditions.back();
    openConditions.pop_back();
    ConditionRecord& c = conditions[open.record];
    c.thenCount = c.last - c.first + 1;
    c.elseCount = open.maxIndex < c.first ? 0 : open.maxIndex - c.first + 1;
    if (c.thenCount != c.elseCount)
      Error(std::string("run-time condition ") + (c.name ? c.name : "(unnamed)") + " of " +
            DisplayPath(c.container) + " has " +
            std::to_string(c.thenCount) + " equations in its THEN branch and " +
            std::to_string(c.elseCount) + " in its ELSE branch");
  }
}

int Recorder::OperandId(const void* operand) {
  // Numbered in the order operands are first seen.
  // Widened before the shift: on the 32-bit target a pointer has no high half.
  const uint64_t address = reinterpret_cast<uintptr_t>(operand);
  const uint64_t hash =
      HashInteger(HashInteger(kHashStart, static_cast<int>(address)), static_cast<int>(address >> 32));
  const int found = operandIds_.Find(hash, [&](int id) { return operands_[static_cast<size_t>(id)] == operand; });
  if (found >= 0) return found;
  const int id = static_cast<int>(operands_.size());
  operands_.push_back(operand);
  operandIds_.Insert(hash, id);
  return id;
}

}  // namespace zrk

// The stand-in runtime's record of what the model library did: registrations,
// assignments, index-set initialisations, the counting pass and the
// expression pass, plus the flowsheet-wide objects (globals, structures) and
// the problems found. A host installs one recorder for a run; operands are
// kept as pointers and texts are built only when the host renders them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/position_table.h"
#include "runtime/round_changes.h"
#include "runtime/value.h"
#include "runtime/zrk_api.h"

class EQ_Type;
class EQ_VarParamProp;
class EQ_VarParam;
class EQ_ModelType;
class EQ_ProcedureType;
class EQ_ProcedureEquationType;
struct IUnknown;

namespace zrk {

struct CallDescription;

// How a member was registered on its owner.
enum class MemberKind : unsigned char { None, Plain, Global, External, StructureRef, Virtual };

// Attribute of a property that an assignment targets.
enum class Attribute : unsigned char { Value, Spec, Lower, Upper, Record, Valid, ValueAttr, Structure };
ZRK_API const char* AttributeName(Attribute a);  // "", "SPEC", "LOWER", ...

struct RegistrationRecord {
  const EQ_Type* owner;
  const EQ_Type* member;
  MemberKind kind;
};

struct HostPortRecord {
  const EQ_Type* port;
  int kind;
  size_t registrations = 0;  // registrations recorded before the call
};

struct NameMapRecord {
  const EQ_Type* array;
  std::vector<std::string> names;  // pairs: reference name, holder's property
  size_t registrations;            // registrations recorded before the call
};

struct AssignmentRecord {
  // Made in place: a drive records an assignment for every element it sets.
  AssignmentRecord(const EQ_Type* container, const EQ_VarParamProp* target, Attribute attribute, const EQ_Value& value,
                   bool applied, size_t order)
      : container(container), target(target), attribute(attribute), value(value), applied(applied), order(order) {}
  const EQ_Type* container;  // the container being driven
  const EQ_VarParamProp* target;
  Attribute attribute;
  EQ_Value value;
  bool applied;  // false: refused by the level rule or by a check
  size_t order = 0;  // place among the assignments and index-set fillings
};

struct IndexSetRecord {
  const EQ_Type* container;
  const EQ_Type* set;
  EQ_Value value;
  int pass;
  size_t order = 0;  // place among the assignments and index-set fillings
};

enum class CountOp : unsigned char { GroupLimits, NonZero, NonZeroIter, Conditional, LocalEqnCount };

struct CountRecord {
  const EQ_Type* container;
  CountOp op;
  int value;                   // group, count, or iterator element
  const EQ_VarParam* operand;  // NonZero
};

enum class TokenKind : unsigned char { Op, Var, Iter, Int, Real, Text };

struct TokenRecord {
  int eq;
  TokenKind kind;
  union {
    int code;
    const EQ_VarParam* var;
    int integer;
    double real;
    const char* text;
  };
};

// Where an equation or a run-time condition lies among the run-time
// conditions of its container: in the THEN or ELSE branch of condition
// `parent` (an index into Recorder::conditions), or in none (-1).
struct BranchPlace {
  int parent = -1;
  bool inThen = false;
};

// Equation and condition names are the generated code's literals and are kept
// as pointers; text operands are copied.
struct EquationRecord {
  const EQ_Type* container;
  int index;
  const char* name;
  int group;
  size_t firstToken, endToken;
  BranchPlace place = {};
  // A procedure call's equation: its tokens are its incidence, the output
  // first.
  const EQ_ProcedureEquationType* procedure = nullptr;
};

// A procedure call registered with its container (null: a call without
// output elements).
struct ProcedureCallRecord {
  const EQ_Type* container;
  EQ_ProcedureType* call;
  int group;
  // A call without output elements: what its call site described, since no
  // object and no equation carries it.
  std::shared_ptr<const CallDescription> described;
};

struct ConditionRecord {
  const EQ_Type* container;
  const char* name;
  int depth;
  int first;  // index of the first equation of the THEN branch
  int last;   // equation index its tokens carry
  size_t firstToken, endToken;
  int thenCount = -1, elseCount = -1;
  BranchPlace place = {};
};

// A lookup of a component-list option: the list asked, the list its options
// came from, the name asked and whether the option was given.
struct OptionLookupRecord {
  const EQ_Type* list;
  const EQ_Type* origin;
  std::string name;
  bool found;
};

// An array dimensioned over its sets, in index order.
struct DimRecord {
  const EQ_Type* array;
  std::vector<const EQ_Type*> sets;
};

// A call of EQ_Script::Script: what the script object held and what the
// caller passed.
struct ScriptRecord {
  std::string name;
  int lines = 0;           // text lines after the name
  int declaredLength = 0;  // the total length the object was built with
  std::u16string text;     // the text returned (empty when none)
  const unsigned short* textArgument = nullptr;
  int n = 0;
};

struct ResetRecord {
  const EQ_Type* container;
  size_t firstEquation;
};

class ZRK_API Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The recorder the runtime writes to: the innermost installed one, or a
  // process-wide fallback when no host installed any.
  static Recorder& Current();
  // The innermost installed recorder, or null: what a destructor tells, since
  // it must neither allocate the fallback nor throw. Never allocates.
  static Recorder* Installed() noexcept;

  // Installs a recorder for the lifetime of the scope.
  class ZRK_API Scope {
   public:
    explicit Scope(Recorder& r);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Recorder* previous_;
  };

  // Problems, as texts naming the object and the offending value. A warning
  // already given is not given again: every drive of a session finds the
  // same ones.
  void Error(std::string text);
  void Warning(std::string text);

  // The pass the host is running.
  enum class Pass : unsigned char { None, Assignments, Counting, Expressions };
  Pass pass = Pass::None;
  // The container the host is driving: assignment records carry it.
  const EQ_Type* driving = nullptr;
  // Assignment rounds: attributes set by the library in an earlier round
  // count as unset.
  int round = 1;
  // The simulation time in model time units, as the host sets it.
  double time = 0.0;
  // What the base library's generic containers return from their assignment
  // and counting passes: 0, or a failure a test gives them to see it passed
  // on.
  int baseStatus = 0;
  // Advanced whenever a set or an array changes: the host walks its tree
  // anew, since sub-models may have come or gone.
  long long changes = 0;
  std::string lastChange;
  // What the current assignment round changed for good.
  RoundChanges rounds;
  // The container the host is working on while it walks the tree as it
  // changes (null: none). A change of the sub-models the tree holds outside
  // it (an array of sub-models, a replaceable member, a structure reference
  // or the flowsheet's structures) counts in `changesOutside`: the host's
  // walk may then hold what is gone, and it walks the tree anew.
  const EQ_VarParamProp* working = nullptr;
  long long changesOutside = 0;
  // The runtime: what sub-models `where` holds has changed.
  void SubModelsChanged(const EQ_VarParamProp* where);
  // Called when an array has made elements of new indices, or a structure
  // reference has come to reach another structure, so that the host gives
  // them the values it holds for them before any statement reads them; null
  // when the host holds none.
  void (*elementsMade)(void* context) = nullptr;
  void* elementsMadeContext = nullptr;
  // Makes an object of the exported type of that name (ignoring case) for a
  // replaceable member the user plugs; null when the library exports no such
  // type. The host sets it: the runtime knows none of the library's types.
  EQ_Type* (*makeType)(const char* name, void* context) = nullptr;
  void* makeTypeContext = nullptr;

  // Incidence buffer of the expression pass: AddTerm writes one entry per
  // variable operand into [*, rowsEnd).
  const int* rowsEnd = nullptr;
  long long incidenceWritten = 0;
  bool incidenceOverflow = false;

  std::vector<RegistrationRecord> registrations;
  std::vector<HostPortRecord> hostPorts;
  std::vector<NameMapRecord> nameMaps;
  std::vector<AssignmentRecord> assignments;
  std::vector<IndexSetRecord> indexSets;
  // The place the next assignment or index-set filling takes: both lists
  // read in this order give the order of the pass.
  size_t NextAssignmentPlace() const { return assignments.size() + indexSets.size(); }
  std::vector<OptionLookupRecord> optionLookups;
  std::vector<DimRecord> dims;
  std::vector<CountRecord> counts;
  std::vector<EquationRecord> equations;
  std::vector<TokenRecord> tokens;
  std::vector<ConditionRecord> conditions;
  std::vector<ResetRecord> resets;
  std::vector<ProcedureCallRecord> procedureCalls;
  // The description of a call without output elements, until its container
  // registers the call.
  std::shared_ptr<const CallDescription> describedCall;
  std::vector<ScriptRecord> scripts;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  // Flowsheet-wide objects, created on first use and released with the
  // recorder.
  EQ_Type* FindGlobal(const char* name) const;
  void AddGlobal(const char* name, EQ_Type* object);
  EQ_ModelType* FindStructure(const char* name) const;
  void AddStructure(const char* name, EQ_ModelType* structure);
  const std::vector<std::pair<std::string, EQ_Type*>>& globals() const { return globals_; }
  const std::vector<std::pair<std::string, EQ_ModelType*>>& structures() const { return structures_; }

  // Expression-pass bookkeeping of open run-time conditions.
  struct OpenCondition {
    size_t record;
    bool inElse;
    int maxIndex;  // highest equation index registered in the ELSE branch
  };
  std::vector<OpenCondition> openConditions;
  bool inCondition = false;
  int pendingConditionals = 0;  // AddConditional calls not yet known as opening or closing
  size_t currentEquation = static_cast<size_t>(-1);

  // Keeps an object alive as long as the recorder (procedure calls and their
  // equations, which records name).
  void Hold(IUnknown* object);

  // Closes the conditions whose closing AddConditional is still pending.
  void SettleConditionals();
  // A copy of a text token's text that lives as long as the recorder.
  const char* Intern(const char* text);
  // Keeps a joined text of EQ_Concat until ReleaseConcatenated.
  const char* Concatenated(std::string text);
  // The host, when a container's ExecuteAssignments has returned: its joined
  // texts are gone.
  void ReleaseConcatenated() { concatenated_.clear(); }
  // A small stable number for an operand, for incidence entries.
  int OperandId(const void* operand);

 private:
  std::vector<std::pair<std::string, EQ_Type*>> globals_;
  std::vector<std::pair<std::string, EQ_ModelType*>> structures_;
  // Operands by id, and ids by the operand's hash.
  std::vector<const void*> operands_;
  PositionTable operandIds_;
  std::deque<std::string> texts_;
  std::deque<std::string> concatenated_;
  std::vector<IUnknown*> held_;
  std::unordered_set<std::string> warned_;
};

}  // namespace zrk

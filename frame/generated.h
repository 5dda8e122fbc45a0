// What every generated container shares: identity, derivation test, the
// three passes and the bookkeeping integers. A container class is
//
//   #define QV_X_MEMBERS(M) M(MEMBER, EQ_POWER, W, "Power") ...
//   class QV_API EQ_X : public qv::Generated<EQ_X, BASE> {
//     QV_CONTAINER(EQ_X, QV_X_MEMBERS)
//     // optional: void Statements(const qv::Assignments&);
//     //           void Equations(qv::EquationWalk&);
//   };
//
// and in its source file QV_CONTAINER_DEFINITIONS(EQ_X, "Model X", QV_X_MEMBERS).
//
// with the member list written once, as an X-macro (frame/members.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "frame/equations.h"
#include "frame/int_range.h"
#include "frame/members.h"
#include "frame/qv_api.h"
#include "runtime/allocator.h"
#include "runtime/container.h"

namespace qv {

// Runs a type's own assignment statements: each builds one value with the
// statement's number and hands it to its target.
class Assignments {
 public:
  Assignments(EQ_Container& container, unsigned level, unsigned word)
      : container_(container), level_(level), word_(word) {}

  // target.Assign(EQ_Value(value, word, level, number)).
  template <class Target, class V>
  void operator()(int number, Target&& target, const V& value) const {
    EQ_Value assigned(value, word_, level_, number);
    target.Assign(&assigned);
  }

  // A start value computed from other values: one that comes out NaN or
  // infinite is not assigned (the target keeps its value and no row is
  // recorded); a finite one is assigned as given.
  template <class Target>
  void finite(int number, Target&& target, double value) const {
    if (std::isfinite(value)) (*this)(number, target, value);
  }

  // An internal index set, filled in both passes of the loop.
  template <class V>
  void indexSet(int number, EQ_SetParam& set, const V& value, int pass) const {
    EQ_Value assigned(value, word_, level_, number);
    container_.InitialiseInternalIndexSet(set, &assigned, pass);
  }

  // A set given an integer range; a range too large to hold is an error
  // naming the container, the set and the size, and the set is left empty.
  template <class Target>
  void operator()(int number, Target&& set, const IntRange& range) const {
    if (range.TooLarge()) TooLarge("set", set, range.Asked());
    (*this)(number, set, range.Value());
  }
  // The same for an internal index set.
  void indexSet(int number, EQ_SetParam& set, const IntRange& range, int pass) const {
    if (range.TooLarge()) TooLarge("index set", set, range.Asked());
    indexSet(number, set, range.Value(), pass);
  }

  // The two-iteration loop: index sets at the top of each iteration, the
  // other statements once, in the first.
  template <class IndexSets, class Statements>
  void run(IndexSets indexSets, Statements statements) const {
    for (int pass = 0;; ++pass) {
      indexSets(pass);
      if (pass != 0) break;
      statements();
    }
  }

 private:
  void TooLarge(const char* what, const EQ_SetParam& set, long long asked) const {
    // The class name, from the identity ("Port TVPORT\tV7.3" gives EQ_TVPORT).
    const std::string identity = container_.EQ_DefaultDESCRIPTION();
    const size_t blank = identity.find(' '), tab = identity.find('\t');
    const std::string type = blank == std::string::npos ? identity : "EQ_" + identity.substr(blank + 1, tab - blank - 1);
    const std::string text = type + " (" + zrk::DisplayPath(&container_) + "): " + what + " " + set.Name() +
                             " would hold " + std::to_string(asked) + " elements, more than " +
                             std::to_string(IntRange::kMaxElements) + "; it is left empty";
    zrk::Recorder& r = zrk::Recorder::Current();
    // Both passes of every round run the statement: one error is enough.
    if (std::find(r.errors.begin(), r.errors.end(), text) == r.errors.end()) r.Error(text);
  }

  EQ_Container& container_;
  unsigned level_;
  unsigned word_;
};

// A pass that ran out of memory reports this status.
inline constexpr int kOutOfMemory = -1;
// So does a pass whose equation list ended it with an error.
inline constexpr int kListFailed = -1;

// Its members are defined after the class (Windows exports no inline
// function); QV_CONTAINER_DEFINITIONS instantiates them for each container,
// so that each is exported under the container's generated base.
template <class Self, class Base>
class QV_TEMPLATE_API Generated : public Base {
 public:
  using GeneratedBase = Base;
  explicit Generated(bool);
  // A container is copied by assignment only: its members register on
  // construction.
  Generated(const Generated&) = delete;
  Generated& operator=(const Generated& other);

  const char* EQ_DefaultDESCRIPTION() const override;
  bool ContainerDerivesFrom(const char* identity) const override;

  void Construct();

  // Own arrays first, then the base's.
  void SetDims() override;
  void Dims();

  long ExecuteAssignments(unsigned level, unsigned word) override;
  // The base's statements one level down, then the type's own; the base's
  // status is the result.
  long ExecuteAssignments0(unsigned level, unsigned word, long status);
  // A type's own statements; one without any still runs the two-pass loop.
  void Statements(const Assignments& set);

  int SetUpEquations() override;
  int JacPattern(int*& rows, int*& columns, void** types) override;
  void Equations(EquationWalk&);

  void CopyContent(const EQ_Type& other) override;

  int Residuals(double*, int, int) override;
  int Jacobian(double*, int, int) override;

  bool Bookkeeping(int counts[3]) const override;

  int m_groupBase = 0;
  int m_localEqnCount = 0;
  int m_patternLength = 0;

 private:
  Self& self();
  // Runs the equation list: 0, or the negative status that ends the pass
  // when memory ran out or the list failed on the way.
  int Walk(EquationWalk&& walk, int& count);
};

template <class Self, class Base>
Generated<Self, Base>::Generated(bool) : Base(false) {}

template <class Self, class Base>
Generated<Self, Base>& Generated<Self, Base>::operator=(const Generated& other) {
  Base::operator=(other);
  m_groupBase = other.m_groupBase;
  m_localEqnCount = other.m_localEqnCount;
  m_patternLength = other.m_patternLength;
  return *this;
}

template <class Self, class Base>
const char* Generated<Self, Base>::EQ_DefaultDESCRIPTION() const {
  return Self::EQ_ContainerId();
}

template <class Self, class Base>
bool Generated<Self, Base>::ContainerDerivesFrom(const char* identity) const {
  return SUValue::CompareCI(identity, Self::EQ_ContainerId()) == 0 || Base::ContainerDerivesFrom(identity);
}

template <class Self, class Base>
void Generated<Self, Base>::Construct() {
  Base::Construct();
}

template <class Self, class Base>
void Generated<Self, Base>::SetDims() {
  self().Dims();
  Base::SetDims();
}

// Dims, Statements and Equations are hidden by a container's own; kept so
// that every generated base has them (and no warning calls them unused).
template <class Self, class Base>
QV_KEEP void Generated<Self, Base>::Dims() {}

template <class Self, class Base>
long Generated<Self, Base>::ExecuteAssignments(unsigned level, unsigned word) {
  return ExecuteAssignments0(level, word, 0);
}

template <class Self, class Base>
long Generated<Self, Base>::ExecuteAssignments0(unsigned level, unsigned word, long status) {
  status = Base::ExecuteAssignments(level - 1, word);
  const Assignments set(*this, level, word);
  self().Statements(set);
  return status;
}

template <class Self, class Base>
QV_KEEP void Generated<Self, Base>::Statements(const Assignments& set) {
  set.run([](int) {}, [] {});
}

template <class Self, class Base>
int Generated<Self, Base>::SetUpEquations() {
  const int base = Base::SetUpEquations();
  if (base < 0) return base;
  m_groupBase = EQ_ModelType::m_stLastGroup;
  m_localEqnCount = 0;
  int count = base;
  if (const int failed = Walk(EquationWalk(*this, m_groupBase, base), count); failed < 0) return failed;
  m_localEqnCount = count - base;
  return this->SetLocalEqnCount(count);
}

template <class Self, class Base>
int Generated<Self, Base>::JacPattern(int*& rows, int*& columns, void** types) {
  this->ResetExpressions();
  const int base = Base::JacPattern(rows, columns, types);
  if (base < 0) return base;
  int* const start = rows;
  int count = base;
  const int failed = Walk(EquationWalk(*this, m_groupBase, base, rows, columns), count);
  m_patternLength = static_cast<int>(rows - start);
  return failed < 0 ? failed : count;
}

template <class Self, class Base>
QV_KEEP void Generated<Self, Base>::Equations(EquationWalk&) {}

template <class Self, class Base>
void Generated<Self, Base>::CopyContent(const EQ_Type& other) {
  if (auto* same = dynamic_cast<const Self*>(&other)) self() = *same;
}

template <class Self, class Base>
int Generated<Self, Base>::Residuals(double*, int, int) {
  return 0;
}

template <class Self, class Base>
int Generated<Self, Base>::Jacobian(double*, int, int) {
  return 0;
}

template <class Self, class Base>
bool Generated<Self, Base>::Bookkeeping(int counts[3]) const {
  counts[0] = m_groupBase;
  counts[1] = m_localEqnCount;
  counts[2] = m_patternLength;
  return true;
}

template <class Self, class Base>
Self& Generated<Self, Base>::self() {
  return static_cast<Self&>(*this);
}

template <class Self, class Base>
int Generated<Self, Base>::Walk(EquationWalk&& walk, int& count) {
  try {
    self().Equations(walk);
    walk.finish();
  } catch (const std::bad_alloc&) {
    Arena::Current().Clear();
    zrk::NoteRefusal();
    return kOutOfMemory;
  } catch (const PassFailed& failed) {
    Arena::Current().Clear();
    // Both passes walk the same list to the same fault: one error is enough.
    zrk::Recorder& r = zrk::Recorder::Current();
    if (std::find(r.errors.begin(), r.errors.end(), failed.error) == r.errors.end()) r.Error(failed.error);
    return kListFailed;
  }
  count = walk.count();
  return 0;
}

}  // namespace qv

// The members every container class declares, from its member list: the
// members in declaration order, the constructor with its build flag
// (registration only when it is set), copy assignment, operator*, Construct
// and Dims. QV_CONTAINER_DEFINITIONS in the class's source file defines them,
// with the identity ("Model X", completed with the version), and instantiates
// the class's generated base there, so that every member is exported with it.
#define QV_CONTAINER(CLASS, MEMBERS)              \
 public:                                          \
  static const char* EQ_ContainerId();            \
  MEMBERS(QV_DECLARE)                             \
  explicit CLASS(bool build = true);              \
  ~CLASS() override;                              \
  CLASS& operator=(const CLASS& other);           \
  [[maybe_unused]] CLASS& operator*();            \
  void Construct();                               \
  void Dims();

#define QV_CONTAINER_DEFINITIONS(CLASS, IDENTITY, MEMBERS)                \
  template class qv::Generated<CLASS, CLASS::GeneratedBase>;             \
  const char* CLASS::EQ_ContainerId() { return IDENTITY "\tV7.3"; }      \
  CLASS::CLASS(bool build) : Generated(false) {                          \
    if (build) Construct();                                              \
  }                                                                      \
  CLASS::~CLASS() = default;                                             \
  CLASS& CLASS::operator=(const CLASS& other) {                          \
    Generated::operator=(other);                                         \
    MEMBERS(QV_COPY)                                                     \
    return *this;                                                        \
  }                                                                      \
  CLASS& CLASS::operator*() { return *this; }                            \
  void CLASS::Construct() {                                              \
    Generated::Construct();                                              \
    MEMBERS(QV_REGISTER)                                                 \
  }                                                                      \
  void CLASS::Dims() { MEMBERS(QV_DIMS) }

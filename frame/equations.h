// A model's equation list is written once, as a function of an EquationWalk;
// the counting pass and the expression pass each run it with a walk of their
// own kind, so both passes see the same equations, groups and choices.
//
//   void EQ_X::Equations(qv::EquationWalk& eq) {
//     eq.equation(1, "EQ_Eqn1", W - IN_WS.W);
//     eq.forEach(NSIG, [&](EQ_IntegerSetIter& i) {
//       eq.runtimeIf("EQ_If1",
//                    [&] { eq.equation(1, "EQ_Eqn1", SIG(*i) - INPUT_(*i)); },
//                    [&] { return ABS(i - SELSIG) < 0.4; },
//                    [&] { eq.equation(1, "EQ_Eqn2", SIG(*i)); });
//     });
//   }
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "frame/expr.h"
#include "frame/shared_functions.h"
#include "runtime/container.h"

namespace qv {

// What ends a pass early (EquationWalk::fail): the error the pass reports.
struct PassFailed {
  std::string error;
};

class QV_API EquationWalk {
 public:
  enum class Mode { Counting, Expressions };

  // A counting walk: count starts at the base's equation count.
  EquationWalk(EQ_ModelType& model, int groupBase, int count);
  // An expression walk over the pass's incidence arrays.
  EquationWalk(EQ_ModelType& model, int groupBase, int count, int*& rows, int*& columns);
  ~EquationWalk();
  EquationWalk(const EquationWalk&) = delete;
  EquationWalk& operator=(const EquationWalk&) = delete;

  Mode mode() const { return mode_; }
  // Called when the equation list has run: a stale handle used after the
  // last equation is the same hard error.
  void finish() const { CheckHandles("expression", "after the last equation"); }
  bool counting() const { return mode_ == Mode::Counting; }
  // Ends the pass where the list cannot go on (an element a statement needs
  // is missing): the pass returns a negative status and reports `error`,
  // which names the model, what is missing and the statement.
  [[noreturn]] void fail(std::string error) const { throw PassFailed{std::move(error)}; }
  int count() const { return count_; }

  // One equation instance of the statement numbered `group` within the type.
  void equation(int group, const char* name, Ex residual);

  // An IF whose condition the runtime decides while solving. Both branches
  // must hold the same number of equations; the ELSE branch may be empty.
  template <class Then, class Condition, class Else>
  void runtimeIf(const char* name, Then thenBranch, Condition condition, Else elseBranch) {
    int first = BeginCondition();
    thenBranch();
    if (!counting()) EmitCondition(first, name, condition());
    MiddleCondition(first);
    elseBranch();
    EndCondition();
  }
  template <class Then, class Condition>
  void runtimeIf(const char* name, Then thenBranch, Condition condition) {
    runtimeIf(name, thenBranch, condition, [] {});
  }

  // A FOR statement over an integer or string set.
  // The body takes the element text of a string set or an EQ_IntegerSetIter&
  // of an integer set.
  template <class Body>
  void forEach(const SUValue& set, Body body) {
    if constexpr (std::is_invocable_v<Body, const char*>) {
      for (EQ_StringSetIter s(set); s.More(); s.Next()) body(*s);
    } else {
      for (EQ_IntegerSetIter i(set); i.More(); i.Next()) body(i);
    }
  }

  // What a procedure call site needs (frame/procedure_call.h): the container,
  // its first group, the running equation count and the incidence arrays.
  EQ_ModelType& model() { return model_; }
  int groupBase() const { return groupBase_; }
  int& counter() { return count_; }
  int*& rows() { return rows_; }
  int*& columns() { return columns_; }

  // Parameters are read with v in the counting pass and fv in the expression
  // pass.
  template <class P>
  auto read(const P& p) const {
    return counting() ? p.v() : p.fv();
  }
  // A choice made while emitting: whether an option reads `text`, ignoring
  // case.
  template <class P>
  bool is(const P& option, const char* text) const {
    return TextIs(read(option), text);
  }

 private:
  // Stops the program when the tree of `name` uses a handle of an earlier one.
  void CheckHandles(const char* what, const char* name) const;
  [[noreturn]] void StaleHandle(const char* what, const char* name) const;
  int BeginCondition();
  void EmitCondition(int first, const char* name, Ex condition);
  void MiddleCondition(int first);
  void EndCondition();
  void Emit(int node, int eq);
  void CountOperands(int node);
  void CountLeaf(const Counted& leaf);

  Mode mode_;
  EQ_ModelType& model_;
  int groupBase_;
  int count_;
  int depth_ = 0;
  int* scratch_ = nullptr;
  int*& rows_;
  int*& columns_;
  bool arenaCounted_;  // the arena's mode before this walk
};

}  // namespace qv

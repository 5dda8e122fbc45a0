// A procedure call written as a row of its type's statement table: the
// class, mode, component list, call id and flag live in the row, the
// arguments at the call site. The statement row gives the group and the
// name (Row::group, Row::Name()); CallRow gives the rest:
//
//   struct Row : SomeStatement<160>, qv::CallRow<EQProc_PCOPY1, 0, Lists::none, 91007720, 1> {};
//   qv::RunCallRow<Row>(eq, nullptr, [&](auto& a) { a(IN_F.AV, OUT_P.AV); });
//
// A row's LIST is an enumerator of the table's own list enum, whose
// enumerator `none` says the class takes no component list; any other names
// the list that the caller hands to RunCallRow.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <type_traits>

#include "frame/procedure_call.h"
#include "runtime/component_list.h"
#include "runtime/parameter.h"

namespace qv {

// Whether a call table's statements run in rising order.
template <size_t N>
constexpr bool Rising(const int (&statements)[N]) {
  for (size_t k = 1; k < N; ++k)
    if (statements[k - 1] >= statements[k]) return false;
  return true;
}

template <class P, int Mode, auto List, int Id, int Flag>
struct CallRow {
  using Class = P;
  using ListKind = decltype(List);
  static_assert(Mode == P::kMode, "the call's mode is its class's");
  static_assert(std::is_constructible_v<P, bool, int, EQ_COMPONENTLISTNAME*> == (List != ListKind::none),
                "a class takes a component list exactly when its row names one");
  static constexpr int mode = Mode;
  static constexpr ListKind list = List;
  static constexpr int callId = Id;
  static constexpr int flag = Flag;
};

// An array argument: the array and the set its elements are taken over.
template <class A>
struct Over {
  A& array;
  SUValue set;
};

// An array argument whose elements a function gives, over one to three
// sets, the first index fastest (ArrayArgument).
template <class F, size_t N = 1>
struct ElementsOver {
  F element;
  std::array<SUValue, N> sets;
};

// The argument list of one call: each argument in order, inputs first.
template <class P>
class CallArguments {
 public:
  explicit CallArguments(P& p) : p_(p) {}
  template <class... A>
  void operator()(A&&... arguments) {
    (One(arguments), ...);
  }

 private:
  void One(EQ_VarParam& scalar) { p_.Argument(scalar); }
  void One(double constant) { p_.Argument(constant); }
  void One(int constant) { p_.Argument(constant); }
  // The text of the set element the loop stands at.
  void One(EQ_StringSetIter& element) { p_.Argument(element); }
  template <class A>
  void One(const Over<A>& over) {
    p_.Argument();
    p_.SetDimensionSize(over.set.SetSize());
    for (EQ_StringSetIter e(over.set); e.More(); e.Next()) p_.Element(over.array(*e));
  }
  template <class F, size_t N>
  void One(const ElementsOver<F, N>& elements) {
    std::apply([&](const auto&... sets) { ArrayArgument(p_, elements.element, sets...); }, elements.sets);
  }
  P& p_;
};

// The call of Row, its arguments declared by declare(args) with a
// CallArguments of the row's class; `list` is the component list the row
// names (unused for a row whose list is none).
template <class Row, class Declare>
void RunCallRow(EquationWalk& walk, EQ_COMPONENTLISTNAME* list, Declare declare) {
  using P = typename Row::Class;
  auto declareAll = [&](P& p) {
    CallArguments<P> arguments(p);
    declare(arguments);
  };
  if constexpr (Row::list == Row::ListKind::none) {
    ProcedureCall<P>(walk, Row::group, Row::Name(), Row::callId, Row::flag, declareAll);
  } else {
    if (list == nullptr) {
      zrk::Recorder::Current().Error(std::string(Row::Name()) + ": the call's component list is missing");
      return;
    }
    ProcedureCall<P>(walk, Row::group, Row::Name(), Row::callId, Row::flag, declareAll, list);
  }
}

}  // namespace qv

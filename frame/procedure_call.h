// A procedure call in a model's equation list. The call site is one
// declaration function, which the counting pass runs once and the expression
// pass twice, so the three declarations cannot differ:
//
//   qv::ProcedureCall<EQProc_PPH>(eq, 1, "EQ_Eqn1", 86927424, 0,
//       [&](EQProc_PPH& p) {
//         p.Argument(*T);
//         p.Argument(*P);
//         p.Argument();
//         p.SetDimensionSize(COMPONENTS.v().SetSize());
//         eq.forEach(COMPONENTS.v(), [&](const char* c) { p.Element(*Z(c)); });
//         p.Argument(*PH);
//       },
//       /* constructor arguments after the counting flag and the mode: */ &list);
//
// The mode is the class's own (P::kMode) where it has one; for a class
// without one it is the first of the constructor arguments given here.
// Array elements are declared with the first dimension varying fastest;
// ArrayArgument declares an array over sets in that order:
//
//   qv::ArrayArgument(p, [&](qv::SetIndex c, qv::SetIndex s) -> EQ_VarParam& { return M(c, s); },
//                     COMPS.v(), SOLIDS.v());
#pragma once

#include <new>

#include "frame/equations.h"
#include "runtime/value.h"
#include "runtime/container.h"

namespace qv {

// Element k of a set, read as a text or an integer as the array's index
// takes it.
struct SetIndex {
  const SUValue* set;
  int k;
  operator const char*() const { return set->Element(k); }
  operator int() const { return set->Integer(k); }
};

// An array argument over one to three sets: its sizes in dimension order,
// then element(i, j, ...) with the first index varying fastest.
template <class Call, class Element, class... Sets>
void ArrayArgument(Call& call, Element element, const Sets&... sets) {
  static_assert(sizeof...(Sets) >= 1 && sizeof...(Sets) <= 3, "arrays have one to three dimensions");
  call.Argument();
  (call.SetDimensionSize(sets.SetSize()), ...);
  const SUValue* s[] = {&sets...};
  if constexpr (sizeof...(Sets) == 1) {
    for (int i = 0; i < s[0]->SetSize(); ++i) call.Element(element(SetIndex{s[0], i}));
  } else if constexpr (sizeof...(Sets) == 2) {
    for (int j = 0; j < s[1]->SetSize(); ++j)
      for (int i = 0; i < s[0]->SetSize(); ++i) call.Element(element(SetIndex{s[0], i}, SetIndex{s[1], j}));
  } else {
    for (int k = 0; k < s[2]->SetSize(); ++k)
      for (int j = 0; j < s[1]->SetSize(); ++j)
        for (int i = 0; i < s[0]->SetSize(); ++i)
          call.Element(element(SetIndex{s[0], i}, SetIndex{s[1], j}, SetIndex{s[2], k}));
  }
}

// The procedure object of a call: counting true on the caller's stack, false
// through the library's allocation.
template <class P, class... Args>
P ConstructProcedure(bool counting, Args... args) {
  if constexpr (requires { P::kMode; })
    return P(counting, P::kMode, args...);
  else
    return P(counting, args...);
}
template <class P, class... Args>
P* NewProcedure(Args... args) {
  if constexpr (requires { P::kMode; })
    return new P(false, P::kMode, args...);
  else
    return new P(false, args...);
}

template <class P, class Declare, class... Args>
void ProcedureCall(EquationWalk& eq, int group, const char* label, int callId, int flag, Declare declare,
                   Args... args) {
  EQ_ModelType& container = eq.model();
  auto* model = dynamic_cast<EQ_ModelTypeEx*>(&container);
  auto* structure = model == nullptr ? dynamic_cast<EQ_StructureTypeEx*>(&container) : nullptr;
  if (model == nullptr && structure == nullptr) {
    zrk::Recorder::Current().Error(zrk::DisplayPath(&container) + ": only models and structures call procedures");
    return;
  }
  if (eq.counting()) {
    // The call's non-zeros go straight to the container's total.
    P call = ConstructProcedure<P>(true, args...);
    declare(call);
    container.m_nonZeroCount += model != nullptr
                                    ? call.NZAndEqnContribution(model, eq.groupBase() + group, eq.counter())
                                    : call.NZAndEqnContribution(structure, eq.groupBase() + group, eq.counter());
    return;
  }
  P* call = NewProcedure<P>(args...);
  if (call == nullptr) throw std::bad_alloc();
  declare(*call);
  call->LastArgument();
  declare(*call);
  call->LastArgument();
  if (!call->AllocationFailed()) {
    if (model != nullptr)
      call->CreateEquationsAndSetGroup(eq.groupBase() + group, callId, eq.rows(), eq.columns(), eq.counter(), model,
                                       label, flag);
    else
      call->CreateEquationsAndSetGroup(eq.groupBase() + group, callId, eq.rows(), eq.columns(), eq.counter(),
                                       structure, label, flag);
  }
  const bool failed = call->AllocationFailed();
  call->Release();
  if (failed) throw std::bad_alloc();
}

}  // namespace qv

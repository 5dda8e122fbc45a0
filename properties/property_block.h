// What the phase property blocks share: their leading members, the state
// statements, and the call sites of their procedure tables.
//
// A block's equations are one table of rows (properties/<block>.def), walked
// by its Equations in both passes:
//
//   void EQ_PROPS_X::Equations(qv::EquationWalk& eq) {
//     const qv::PropertyCallSites sites(eq, &PROPMODE, &POLYMERPROP, ComponentList(), &SEGMENTS);
//   #include "properties/props_x.def"
//   }
//
// Rows, in emission order:
//   QV_PROPS_CALL(BRANCH, GROUP, NAME, CLASS, LIST, ID, FLAG, (INPUTS...), OUTPUT)
//   QV_PROPS_EQUATION(BRANCH, GROUP, NAME, RESIDUAL)
//   BRANCH  when the row is emitted: ALWAYS; RIGOROUS (PROPMODE "Rigorous",
//           ignoring case); CONVENTIONAL or POLYMER (rigorous, and POLYMERPROP
//           "No" or any other text); LOCAL (PROPMODE any other text)
//   GROUP   the group within the block (1 is m_groupBase + 1)
//   NAME    the equation name: the statement's label, or EQ_Eqn and its
//           ordinal among the block's statements, as written
//   CLASS   the procedure class EQProc_<CLASS>; its mode is the class's own
//   LIST    list: the block's component list goes to the constructor; none
//   ID      the call id          FLAG  the flag handed with the call
//   INPUTS  members (a reference is dereferenced; a composition array runs
//           over the component set, a segment array over SEGMENTS) or an
//           integer constant; OUTPUT a member
//   RESIDUAL an explicit equation's residual, in the expression builder
#pragma once

#include "frame/evaluation.h"
#include "frame/expr.h"
#include "frame/generated.h"
#include "frame/procedure_call.h"
#include "frame/table_macros.h"
#include "procedures/procedure_classes.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

// Members 1 to 5: the global links, in case-insensitive order.
#define QV_PROPS_LINKS(M)                                                   \
  M(GLOBAL, EQ_PROPERTYMODE, GLOBALPROPMODE, "Global property mode")        \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")          \
  M(GLOBAL, EQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")          \
  M(GLOBAL, EQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")         \
  M(GLOBAL, EQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")
#define QV_PROPS_MODE(M) M(MEMBER, EQ_PROPERTYMODE, PROPMODE, "Property calculation method")
// The state a block holds itself; COMPOSITION is X or Y.
#define QV_PROPS_STATE(M, COMPOSITION)           \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)          \
  M(MEMBER, EQ_PRESSURE, P, nullptr)             \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, COMPOSITION, nullptr, OVER(ComponentList()))
// The options and inputs of the polymer-segment procedures.
#define QV_PROPS_POLYMER(M)                                                   \
  M(MEMBER, EQ_YESNO, POLYMERPROP, nullptr)                                   \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                  \
  M(MEMBER, EQ_ZMOM_MASS, ZMOMC, nullptr)                                     \
  M(ARRAY, EQ_ARRAY_S, EQ_SEG_MASS, SFLOWC, nullptr, OVER(SEGMENTS))          \
  M(MEMBER, EQ_SMOM_MASS, SMOMC, nullptr)

namespace qv {

using Composition = EQ_ARRAY_S<EQ_MOLEFRACTION, EQ_MOLEFRACTION>;
using Segments = EQ_ARRAY_S<EQ_SEG_MASS, EQ_SEG_MASS>;
using KValues = EQ_ARRAY_S<EQ_K_VALUE, EQ_K_VALUE>;

template <class T>
T& Deref(T& member) {
  return member;
}
template <class T>
T& Deref(EQ_External<T>& reference) {
  return *reference;
}

// Start values 1 / n of a composition over n components, one statement
// number for all its elements.
inline void EvenStart(const Assignments& set, int number, Composition& x, const SUValue& components) {
  for (EQ_StringSetIter c(components); c.More(); c.Next()) set(number, x(*c), 1.0 / c.Size());
}

// Statement `number` fixes array(c) for each component, the next gives
// each the value.
template <class Array>
void FixEach(const Assignments& set, const SUValue& components, int number, Array& array, double value) {
  for (EQ_StringSetIter c(components); c.More(); c.Next()) set(number, array(*c).SPEC(), EQ_SpecType::Fixed);
  for (EQ_StringSetIter c(components); c.More(); c.Next()) set(number + 1, array(*c), value);
}

// The links' defaults of the global limits of P and T: statements first to
// first + 3.
template <class Block>
void LimitDefaults(Block& b, const Assignments& set, int first) {
  set(first, b.P_MAX.LinkedParameter(), 500.0);
  set(first + 1, b.P_MIN.LinkedParameter(), 1e-05);
  set(first + 2, b.T_MAX.LinkedParameter(), 9726.85);
  set(first + 3, b.T_MIN.LinkedParameter(), -253.15);
}

// Statements first to first + 3: the bounds of T and P (the holder's, for a
// block that reaches them) from the global limits.
template <class Block>
void StateBounds(Block& b, const Assignments& set, int first) {
  set(first, Deref(b.T).LOWER(), b.T_MIN.LinkedParameter().v());
  set(first + 1, Deref(b.T).UPPER(), b.T_MAX.LinkedParameter().v());
  set(first + 2, Deref(b.P).LOWER(), b.P_MIN.LinkedParameter().v());
  set(first + 3, Deref(b.P).UPPER(), b.P_MAX.LinkedParameter().v());
}

// A phase factor against its phase fraction, smoothed by the tolerance (a
// member, or an expression of one).
inline Ex SmoothPhaseFactor(EQ_VarParam& factor, EQ_VarParam& fraction, Ex tolerance) {
  return factor - 0.5 * ((factor - fraction) + SQRT(SQR(factor - fraction) + tolerance));
}
// A liquid's molar density against its mass density and molar weight.
inline Ex MolarDensity(EQ_VarParam& massDensity, EQ_VarParam& molarWeight, EQ_VarParam& molarDensity) {
  return (0.05 * massDensity) / molarWeight - 0.05 * molarDensity;
}

// The sum of a composition (the block's own or its holder's) over the
// block's component names, at current values.
template <class Block>
double CompositionSum(Block& b, Composition& x) {
  return SumOver(b.ComponentList().v(), [&](const char* c) { return x(c).v(); });
}

// Polymer properties off (statement `polymer`) and the segments from the
// component list's option (statement `segments`).
template <class Block>
void PolymerOptions(Block& b, const Assignments& set, int polymer, int segments) {
  set(polymer, *b.POLYMERPROP, "No");
  set(segments, *b.SEGMENTS, EQ_SetValue(b.ComponentList().Options()("SEGMENTS").v()));
}

// A "Yes" that stands after the polymer statement forces the rigorous
// properties.
template <class Block>
void RigorousForPolymer(Block& b, const Assignments& set, int number) {
  if (SUValue::CompareCI((*b.POLYMERPROP).v(), "Yes") == 0) set(number, *b.PROPMODE, "Rigorous");
}

// Statements 1 to 5 and, in the one pass, 6 to 11: the links' defaults,
// PROPMODE from the global mode, the bounds of T and P, and the even start
// composition over the block's component set (through references where the
// block has them).
template <class Block, class Then>
void PropertyStatements(Block& b, const Assignments& set, Composition& x, Then more) {
  set(1, b.GLOBALPROPMODE.LinkedParameter(), "Rigorous");
  LimitDefaults(b, set, 2);
  set.run([](int) {},
          [&] {
            set(6, *b.PROPMODE, b.GLOBALPROPMODE.LinkedParameter().v());
            StateBounds(b, set, 7);
            EvenStart(set, 11, x, b.ComponentList().v());
            more();
          });
}

// Statements 1 to 14 of a block with polymer support: 1 to 11, then the
// polymer options (12, 13) and the rigorous properties they may force (14).
template <class Block>
void PolymerBlockStatements(Block& b, const Assignments& set, Composition& x) {
  PropertyStatements(b, set, x, [&] {
    PolymerOptions(b, set, 12, 13);
    RigorousForPolymer(b, set, 14);
  });
}

// The choices and sets of one pass over a block's call table, read once.
class PropertyCallSites {
 public:
  enum Branch { ALWAYS, RIGOROUS, CONVENTIONAL, POLYMER, LOCAL };

  // A null mode or polymer option is one the block does not test.
  PropertyCallSites(const EquationWalk& eq, EQ_PROPERTYMODE* mode, EQ_YESNO* polymer, EQ_COMPONENTLISTNAME& list,
                    EQ_STRINGSET* segments)
      : components(eq.read(list)), segments(segments != nullptr ? eq.read(*segments) : SUValue::TextSet()) {
    rigorous_ = mode != nullptr && SUValue::CompareCI(eq.read(*mode), "Rigorous") == 0;
    polymer_ = rigorous_ && polymer != nullptr && SUValue::CompareCI(eq.read(*polymer), "No") != 0;
  }

  bool Takes(Branch b) const {
    switch (b) {
      case ALWAYS: return true;
      case RIGOROUS: return rigorous_;
      case CONVENTIONAL: return rigorous_ && !polymer_;
      case POLYMER: return polymer_;
      case LOCAL: return !rigorous_;
    }
    return false;
  }

  // One argument of a call: a scalar by reference, a constant by value, an
  // array with its size and its elements in its set's order.
  template <class P>
  void Declare(P& p, EQ_VarParam& v) const {
    p.Argument(v);
  }
  template <class P>
  void Declare(P& p, int constant) const {
    p.Argument(constant);
  }
  template <class P, class T>
  void Declare(P& p, EQ_External<T>& reference) const {
    Declare(p, *reference);
  }
  template <class P>
  void Declare(P& p, Composition& x) const {
    DeclareEach(p, x, components);
  }
  template <class P>
  void Declare(P& p, Segments& s) const {
    DeclareEach(p, s, segments);
  }
  template <class P>
  void Declare(P& p, KValues& k) const {
    DeclareEach(p, k, components);
  }
  // A call's arguments in order.
  template <class P, class... A>
  void DeclareAll(P& p, A&&... arguments) const {
    (Declare(p, arguments), ...);
  }

  const SUValue components;
  const SUValue segments;

 private:
  template <class P, class A>
  static void DeclareEach(P& p, A& array, const SUValue& set) {
    p.Argument();
    p.SetDimensionSize(set.SetSize());
    for (EQ_StringSetIter e(set); e.More(); e.Next()) p.Element(array(*e));
  }

  bool rigorous_ = false;
  bool polymer_ = false;
};

}  // namespace qv

#define QV_PROPS_LIST_list , &ComponentList()
#define QV_PROPS_LIST_none
#define QV_PROPS_CALL(BRANCH, GROUP, NAME, CLASS, LIST, ID, FLAG, INPUTS, OUTPUT)                \
  if (sites.Takes(qv::PropertyCallSites::BRANCH))                                                \
    qv::ProcedureCall<EQProc_##CLASS>(                                                           \
        eq, GROUP, NAME, ID, FLAG,                                                               \
        [&](EQProc_##CLASS& p) { sites.DeclareAll(p, QV_EXPAND INPUTS, OUTPUT); } QV_PROPS_LIST_##LIST);
#define QV_PROPS_EQUATION(BRANCH, GROUP, NAME, RESIDUAL) \
  if (sites.Takes(qv::PropertyCallSites::BRANCH)) eq.equation(GROUP, NAME, RESIDUAL);

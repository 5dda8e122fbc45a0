#include "streams/assay_blend.h"

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

// What both element classes do, written once for either.
namespace qv::assayblend {

// Every mole fraction starts at 0.0 as a given value; a user's value set on
// an element outlasts the statement.
template <class Element>
void Statements(Element& e, const Assignments& set) {
  set.run([](int) {},
          [&] {
            const SUValue& components = e.ComponentList().v();
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(1, e.ZN(*c), 0.0);
            for (EQ_StringSetIter c(components); c.More(); c.Next()) set(2, e.ZN(*c).SPEC(), EQ_SpecType::Fixed);
          });
}

// The mass fractions always; the standard-liquid-volume fractions when the
// holder's flow or composition basis is a standard-liquid-volume one (the
// composition basis is read only when the flow basis is not).
template <class Element>
void Equations(Element& e, EquationWalk& eq) {
  const SUValue& components = e.ComponentList().v();
  const auto moles = [&] { return SIGMA(components, [&](const char* i) -> Ex { return e.ZN(i); }); };
  eq.forEach(components, [&](const char* c) {
    MolarWeights& mwc = *e.MWC;
    eq.equation(1, "EQ_Eqn1",
                e.ZMN(c) * SIGMA(components, [&](const char* i) -> Ex { return mwc(i) * e.ZN(i); }) -
                    moles() * e.ZN(c) * mwc(c));
  });
  const bool stdVol =
      eq.is(*e.FLOWBASIS, "StdVol") || ElementInSet(eq.read(*e.COMPBASIS), EQ_StrSetValue("StdVol-Flow\"StdVol-Frac\"").Set());
  if (!stdVol) return;
  eq.forEach(components, [&](const char* c) {
    StdLiquidVolumes& vlstdc = *e.VLSTDC;
    eq.equation(2, "EQ_Eqn2",
                e.ZVLSTDN(c) * SIGMA(components, [&](const char* i) -> Ex { return e.ZN(i) * vlstdc(i); }) -
                    moles() * e.ZN(c) * vlstdc(c));
  });
}

// The four lists' sums on current values.
template <class Element>
double MassSum(Element& e) {
  return SumOver(e.ComponentList().v(), [&](const char* i) { return (*e.MWC)(i).v() * e.ZN(i).v(); });
}
template <class Element>
double MoleSum(Element& e) {
  return SumOver(e.ComponentList().v(), [&](const char* i) { return e.ZN(i).v(); });
}
template <class Element>
double VolumeSum(Element& e) {
  return SumOver(e.ComponentList().v(), [&](const char* i) { return e.ZN(i).v() * (*e.VLSTDC)(i).v(); });
}

}  // namespace qv::assayblend

#define QV_ASSAY_BLEND(NAME, MASS, MOLES_M, VOLUME, MOLES_V)                                                     \
  QV_CONTAINER_DEFINITIONS(EQ_##NAME, "Model " #NAME, QV_ASSAY_BLEND_MEMBERS)                                   \
  void EQ_##NAME::Statements(const qv::Assignments& set) { qv::assayblend::Statements(*this, set); }            \
  void EQ_##NAME::Equations(qv::EquationWalk& eq) { qv::assayblend::Equations(*this, eq); }                     \
  double EQ_##NAME::Sigma##MASS(EQ_StringSetIter&) { return qv::assayblend::MassSum(*this); }                   \
  double EQ_##NAME::Sigma##MOLES_M(EQ_StringSetIter&) { return qv::assayblend::MoleSum(*this); }                \
  double EQ_##NAME::Sigma##VOLUME(EQ_StringSetIter&) { return qv::assayblend::VolumeSum(*this); }               \
  double EQ_##NAME::Sigma##MOLES_V(EQ_StringSetIter&) { return qv::assayblend::MoleSum(*this); }                \
  QV_REFERENCE_INSTANCES(EQ_##NAME)                                                                             \
  template class EQ_ARRAY_S<EQ_##NAME, EQ_##NAME>;
#include "streams/assay_blend.def"

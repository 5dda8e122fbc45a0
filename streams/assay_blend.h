// The assay and blend elements of a stream: one element per named assay or
// blend, holding its mole fractions ZN as given values and deriving from
// them its mass fractions ZMN and, where the stream works on a
// standard-liquid-volume basis, its standard-liquid-volume fractions
// ZVLSTDN, with the component molar weights and volumes of the stream that
// holds it. COMPBASIS, FLOWBASIS, MWC and VLSTDC are references to the
// holder's properties of those names. The two classes differ only in name,
// identity and the numbers of their evaluation members
// (streams/assay_blend.def).
#pragma once

#include "basekit/generic.h"
#include "frame/generated.h"
#include "types/component_arrays.h"
#include "types/parameter_types.h"

#define QV_ASSAY_BLEND_MEMBERS(M)                                             \
  M(EXTERNAL, EQ_STRINGPARAMETER, COMPBASIS, nullptr)                         \
  M(EXTERNAL, EQ_STRINGPARAMETER, FLOWBASIS, nullptr)                         \
  M(EXTERNAL, qv::MolarWeights, MWC, nullptr)                                 \
  M(EXTERNAL, qv::StdLiquidVolumes, VLSTDC, nullptr)                          \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZN, nullptr, OVER(ComponentList()))   \
  M(ARRAY, EQ_ARRAY_S, EQ_MASSFRACTION, ZMN, nullptr, OVER(ComponentList()))  \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, ZVLSTDN, nullptr, OVER(ComponentList()))

// The sums of the two equations' lists over the component names at current
// values, in the order the equations emit them: MWC*ZN, ZN, ZN*VLSTDC, ZN.
// Each takes the iterator of an enclosing loop and does not read it.
#define QV_ASSAY_BLEND(NAME, MASS, MOLES_M, VOLUME, MOLES_V)                      \
  class QV_API EQ_##NAME : public qv::Generated<EQ_##NAME, EQ_GENERICMODEL> {    \
    QV_CONTAINER(EQ_##NAME, QV_ASSAY_BLEND_MEMBERS)                              \
    void Statements(const qv::Assignments& set);                                 \
    void Equations(qv::EquationWalk& eq);                                        \
    double Sigma##MASS(EQ_StringSetIter&);                                       \
    double Sigma##MOLES_M(EQ_StringSetIter&);                                    \
    double Sigma##VOLUME(EQ_StringSetIter&);                                     \
    double Sigma##MOLES_V(EQ_StringSetIter&);                                    \
  };                                                                             \
  QV_REFERENCE_DECLARATIONS(EQ_##NAME)                                           \
  QV_INSTANCE_DECLARATION(EQ_ARRAY_S<EQ_##NAME, EQ_##NAME>)
#include "streams/assay_blend.def"

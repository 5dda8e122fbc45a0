// A model of the tests' own that holds assays and blends as a stream holds
// them: the composition and flow bases with the stream's types, the
// component molar weights and standard-liquid volumes over its list, and the
// two arrays of elements over their names. The elements' references reach
// its COMPBASIS, FLOWBASIS, MWC and VLSTDC.
#pragma once

#include "basekit/generic.h"
#include "frame/generated.h"
#include "streams/assay_blend.h"

#define QV_ELEMENT_HOLDER_MEMBERS(M)                                           \
  M(MEMBER, EQ_COMPBASISVAL_MATERIALSTREAM, COMPBASIS, nullptr)                \
  M(MEMBER, EQ_FLOWBASISVAL_MATERIALSTREAM, FLOWBASIS, nullptr)                \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, nullptr, OVER(ComponentList()))      \
  M(ARRAY, EQ_ARRAY_S, EQ_VOL_MOL_LIQ, VLSTDC, nullptr, OVER(ComponentList())) \
  M(MEMBER, EQ_STRINGSET, ASSAYNAMES, nullptr)                                 \
  M(MEMBER, EQ_STRINGSET, BLENDNAMES, nullptr)                                 \
  M(ARRAY, EQ_ARRAY_S, EQ_ASSAY, ASSAYS, nullptr, OVER(ASSAYNAMES))            \
  M(ARRAY, EQ_ARRAY_S, EQ_BLEND, BLENDS, nullptr, OVER(BLENDNAMES))

class ElementHolder : public qv::Generated<ElementHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(ElementHolder, QV_ELEMENT_HOLDER_MEMBERS)
};

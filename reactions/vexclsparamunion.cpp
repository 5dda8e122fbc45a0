/*
 * Sizes the class's GLHHW and EQUIL blocks from its RXNCLASS option and defaults the subclass
 * count and both its bounds to 1.
 */
#include "reactions/vexclsparamunion.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXCLSPARAMUNION, "Structure VEXCLSPARAMUNION", QV_VEXCLSPARAMUNION_MEMBERS)

void EQ_VEXCLSPARAMUNION::Statements(const qv::Assignments& set) {
  // The 0 or 1 result is used as a size or multiplier, so a non-matching class gets an upper bound
  // of 0 for that block.
  const auto isClass = [&](const char* kind) { return qv::OptionIs((*RXNCLASS).v(), kind) ? 1 : 0; };
  set.run(
      [&](int pass) {
        // Pass 0 reads the number of subclasses from before statement 3.
        set.indexSet(1, EQ_GLHHW_SET1, qv::IntRange(1, static_cast<long long>(isClass("GLHHW")) * (*NSUBCLS).v()), pass);
        set.indexSet(2, EQ_EQUIL_SET1, EQ_IntSetValue(1, isClass("Equil")), pass);
      },
      [&] {
        set(3, *NSUBCLS, 1);
        set(4, (*NSUBCLS).LOWER(), 1);
        set(5, (*NSUBCLS).UPPER(), 1);
      });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_VEXCLSPARAMUNION)

// What the liquid-free-water and liquid-liquid blocks share: the runs of
// members that split one liquid into two, and the statements that give the
// split its options, bounds and start values.
//
// Each block family writes its equation list once, as a function template
// over the block, that reaches the split's state through Deref: the block's
// own members, or the holder's properties through the references of a block
// with external state. The emission goes through the statement emitter and
// a statement table per type (frame/statement_table.h); the tables of a
// block and of its external-state variant are one .def file whose call ids are written
// QV_<FAMILY>_ID(id of the block, id of the variant).
#pragma once

#include "frame/evaluation.h"
#include "frame/generated.h"
#include "frame/statement_table.h"
#include "properties/property_block.h"

// The options both families take from their globals.
#define QV_EQUILIBRIUM_OPTIONS(M)                                              \
  M(MEMBER, EQ_PROPERTYMODE, PROPMODE, "Physical property calculation method") \
  M(MEMBER, EQ_FLASHMODE, FLASHBASIS, "Basis for solving flash")               \
  M(MEMBER, EQ_FLASHSMOOTHTOL, FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")

// The overall composition and enthalpy of the liquid that is split, own to
// every block.
#define QV_EQUILIBRIUM_Z(M) M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))
#define QV_EQUILIBRIUM_H(M) M(MEMBER, EQ_ENTH_MOL, H, nullptr)

// The state of the split as a block holds it itself.
#define QV_EQUILIBRIUM_STATE(M)                                             \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                     \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, nullptr, OVER(ComponentList())) \
  QV_EQUILIBRIUM_Z(M)                                                       \
  M(MEMBER, EQ_FRACTION, LF1, nullptr)                                      \
  M(MEMBER, EQ_FRACTION, LF2, nullptr)                                      \
  QV_EQUILIBRIUM_H(M)                                                       \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                  \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL2, nullptr)

// The same eight quantities reached in the holder, in the order of their
// names, by a block with external state.
#define QV_EQUILIBRIUM_REFERENCES(M)         \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL1, nullptr) \
  M(EXTERNAL, EQ_ENTH_MOL_LIQ, HL2, nullptr) \
  M(EXTERNAL, EQ_FRACTION, LF1, nullptr)     \
  M(EXTERNAL, EQ_FRACTION, LF2, nullptr)     \
  M(EXTERNAL, EQ_PRESSURE, P, nullptr)       \
  M(EXTERNAL, EQ_TEMPERATURE, T, nullptr)    \
  M(EXTERNAL, qv::Composition, X1, nullptr)  \
  M(EXTERNAL, qv::Composition, X2, nullptr)

// Each liquid's molar density and molecular weight.
#define QV_EQUILIBRIUM_PHASES(M)             \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL1, nullptr) \
  M(MEMBER, EQ_DENS_MOL_LIQ, RHOL2, nullptr) \
  M(MEMBER, EQ_MOLWEIGHT, MWL1, nullptr)     \
  M(MEMBER, EQ_MOLWEIGHT, MWL2, nullptr)
#define QV_EQUILIBRIUM_MASS_DENSITIES(M)       \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML1, nullptr) \
  M(MEMBER, EQ_DENS_MASS_LIQ, RHOML2, nullptr)
// The phase factors, their common procedure output and the local-parameter
// set.
#define QV_EQUILIBRIUM_FACTORS(M)              \
  M(MEMBER, EQ_PHASEFACTOR, L1FACTOR, nullptr) \
  M(MEMBER, EQ_PHASEFACTOR, L2FACTOR, nullptr) \
  M(MEMBER, EQ_NOTYPE, ZFACTOR, nullptr)       \
  M(MEMBER, EQ_NOTYPE, DSID, nullptr)

namespace qv {

// The options from the globals, statements first to first + 2: the
// property mode and the flash basis as texts, the smoothing tolerance as a
// real.
template <class Block>
void EquilibriumOptions(Block& b, const Assignments& set, int first) {
  set(first, *b.PROPMODE, b.GLOBALPROPMODE.LinkedParameter().v());
  set(first + 1, *b.FLASHBASIS, b.GLOBALFLASHBASIS.LinkedParameter().v());
  set(first + 2, *b.FLASHSMOOTHTOL, b.GLOBALFLASHSMOOTHTOL.LinkedParameter().v());
}

// Statements first to first + 5: the bounds of T and P from the global
// limits, then 1/n in each element of X1 and of X2 over the block's own
// component names (the holder's, for a block with external state).
template <class Block>
void EquilibriumStart(Block& b, const Assignments& set, const SUValue& components, int first) {
  StateBounds(b, set, first);
  EvenStart(set, first + 4, Deref(b.X1), components);
  EvenStart(set, first + 5, Deref(b.X2), components);
}

// Polymer properties off; a "Yes" that stands after that statement (the
// holder's or the user's) makes the properties rigorous.
template <class Block>
void EquilibriumPolymer(Block& b, const Assignments& set, int number) {
  set(number, *b.POLYMERPROP, "No");
  RigorousForPolymer(b, set, number + 1);
}

// Sums over a block's component names of its compositions' current values,
// in the list's order from 0.0; a block with external state sums the
// holder's compositions over its own names.
class CompositionSums {
 public:
  explicit CompositionSums(const SUValue& components) : components_(components) {}
  // Of x(c).
  double Plain(Composition& x) const {
    return SumOver(components_, [&](const char* c) { return x(c).v(); });
  }
  // Of x(c) times w(c).
  template <class Weight>
  double Weighted(Composition& x, Weight& w) const {
    return SumOver(components_, [&](const char* c) { return x(c).v() * w(c).v(); });
  }

 private:
  SUValue components_;
};

}  // namespace qv

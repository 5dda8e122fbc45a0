// The coefficients of a reaction's forward and reverse driving-force
// constants, K = exp(A + B / T + C ln T + D T) with T in kelvin, and the two
// parameter blocks that hold nothing else: the power-law block and the
// generalized-LHHW block. The two are distinct types (the host tells them
// apart by identity) with one member list and one set of statements.
#pragma once

#include "frame/generated.h"

#define QV_DRIVING_FORCE_MEMBERS(M)                                                                 \
  M(MEMBER, EQ_REALVARIABLE, AF, "First coef for calculation of forward driving force constant")    \
  M(MEMBER, EQ_REALVARIABLE, BF, "Second coef for calculation of forward driving force constant")   \
  M(MEMBER, EQ_REALVARIABLE, CF, "Third coef for calculation of forward driving force constant")    \
  M(MEMBER, EQ_REALVARIABLE, DF, "Fourth coef for calculation of forward driving force constant")   \
  M(MEMBER, EQ_REALVARIABLE, AR, "First coef for calculation of reverse driving force constant")    \
  M(MEMBER, EQ_REALVARIABLE, BR, "Second coef for calculation of reverse driving force constant")   \
  M(MEMBER, EQ_REALVARIABLE, CR, "Third coef for calculation of reverse driving force constant")    \
  M(MEMBER, EQ_REALVARIABLE, DR, "Fourth coef for calculation of reverse driving force constant")

// The coefficients of a block that declares QV_DRIVING_FORCE_MEMBERS, in order.
#define QV_DRIVING_FORCE_COEFFICIENTS {&AF, &BF, &CF, &DF, &AR, &BR, &CR, &DR}

namespace qv {

// Statements first to first + 31: per coefficient its value, SPEC (fixed),
// LOWER and UPPER. Every coefficient starts at 0.0 but AR, at -10.0, so the
// reverse constant is exp(-10) until the user gives one.
void DrivingForceStatements(const Assignments& set, int first, EQ_REALVARIABLE* const (&coefficients)[8]);

}  // namespace qv

class QV_API EQ_POWERLAWRXNPARAM : public qv::Generated<EQ_POWERLAWRXNPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_POWERLAWRXNPARAM, QV_DRIVING_FORCE_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_POWERLAWRXNPARAM)

class QV_API EQ_GLHHWRXNPARAM : public qv::Generated<EQ_GLHHWRXNPARAM, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(EQ_GLHHWRXNPARAM, QV_DRIVING_FORCE_MEMBERS)
  void Statements(const qv::Assignments& set);
};
QV_STRUCTURE_REFERENCE_DECLARATIONS(EQ_GLHHWRXNPARAM)

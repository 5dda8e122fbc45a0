// Checks of a driven model that hold for every type: its two passes agree
// with each other and with the incidence they wrote, and its analytic
// Jacobian agrees with central differences of its residuals. Each returns
// the problems it found as texts naming the equation or container; none
// found is an empty list. The checks that end every drive (Session::Checks)
// are defined in checks.cpp as well.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/driver.h"

namespace host {

// The counting pass against the expression pass: per container, the
// equation count against the indices registered; the non-zero total
// against the operands emitted; the incidence buffer against the variable
// operands, entry by entry. (The drive itself reports streams that do not
// parse and operand lists that differ per container: Session::Checks.)
std::vector<std::string> PassProblems(const Session& session);

// The integer parameters that hold less than their lower bound, each a text
// naming it, its value and its bound: a count below its bound sizes sets
// that the residuals cannot be evaluated over (a minimum of no inputs).
std::vector<std::string> CountsBelowBounds(const Session& session);

// One residual of the system with its analytic derivatives.
struct JacobianRow {
  std::string name;
  // The residual at the current values; false with the reason when it
  // cannot be evaluated.
  std::function<bool(double& value, std::string& why)> residual;
  // The declared incidence: each operand once, with the derivative of the
  // residual with respect to it.
  std::vector<std::pair<EQ_VarParam*, double>> entries;
  // Whether the residual is computed outside the token streams (a
  // procedure), so that operands outside its incidence must be checked to
  // leave it unchanged.
  bool opaque = false;
  // Whether the runtime forms the row's derivatives by forward differences,
  // its procedure giving none of its own: they then hold only to the
  // rounding of the procedure's value over the runtime's step.
  bool differenced = false;
};

// The rows of the equations that the current values select, at TIME 0.
// Equations that cannot be evaluated are added to `problems`.
// The rows perturb the session's variables: the session must outlive them.
std::vector<JacobianRow> JacobianRows(Session& session, std::vector<std::string>& problems);

// Compares every entry of every row with a central difference of its
// residual: within a relative 1e-6, or an absolute 1e-9 near zero; an entry
// of a differenced row also within the rounding of its forward difference.
// An opaque row must not change when any other of `unknowns` moves. Every
// value is restored afterwards.
std::vector<std::string> DerivativeProblems(const std::vector<JacobianRow>& rows,
                                            const std::vector<EQ_VarParam*>& unknowns);

// JacobianRows and DerivativeProblems over all operands of the system.
std::vector<std::string> NumericProblems(Session& session);

}  // namespace host

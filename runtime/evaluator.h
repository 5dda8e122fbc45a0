// The runtime's evaluation of what a model emitted: the value of each
// recorded residual at the current values of its operands, and its
// derivative with respect to each of its incidence entries (forward mode
// over the prefix token stream, one rule per operator code of
// runtime/eop.def). Run-time conditions choose which of an IF's two branches
// holds an equation index.
#pragma once

#include <string>
#include <vector>

#include "runtime/recorder.h"
#include "runtime/zrk_api.h"

namespace zrk {

struct Evaluation {
  bool ok = false;
  std::string error;  // names the equation or condition, the token and the fault
  // The stream holds an operator that the current values alone cannot give
  // (DELAY needs its operand's history, operator 17 is the runtime's own):
  // not a fault of the equation.
  bool refused = false;
  double value = 0.0;
  // The stream's variable operands in emission order: an equation's
  // incidence entries, one per occurrence.
  std::vector<const EQ_VarParam*> operands;
  // With derivatives asked for: the derivative of the value with respect to
  // each occurrence in `operands`. An operand that occurs twice has two
  // entries, which add up to the derivative with respect to it.
  std::vector<double> derivatives;
};

class ZRK_API Evaluator {
 public:
  // Reads the equations and conditions of `recorder`'s last expression pass;
  // paths in messages are taken below `root`, which `rootName` names.
  Evaluator(const Recorder& recorder, const EQ_VarParamProp* root, std::string rootName);
  ~Evaluator();

  // The simulation time that TIME gives: the recorder's, as the host set it.
  double time = 0.0;

  // Residual of recorded equation k (an index into recorder.equations): of
  // its token stream, or, for a procedure call's equation, its row of the
  // procedure object's Residuals and Jacobian.
  Evaluation Equation(size_t k, bool derivatives = true) const;
  // Recorded run-time condition j: value 1 when it holds, else 0.
  Evaluation Condition(size_t j) const;
  // Whether equation k lies on the branches its run-time conditions take at
  // the current values; false with `error` set when a condition fails.
  bool Active(size_t k, std::string* error = nullptr) const;
  // The recorded equations that the current values select: one per equation
  // index of each container.
  std::vector<size_t> ActiveEquations(std::string* error = nullptr) const;

  // "EQ_Eqn1 (equation 0) of IN_WS": how messages name equation k.
  std::string EquationName(size_t k) const;

  // Any stream, named `what` in its error message.
  static Evaluation Stream(const TokenRecord* first, const TokenRecord* end, const std::string& what,
                           double time, bool derivatives);

 private:
  Evaluation ProcedureRow(size_t k, bool derivatives) const;
  // Whether every condition above `place` takes the branch it lies in.
  bool Holds(BranchPlace place, std::string* error) const;
  std::string Where(const EQ_Type* container) const;

  const Recorder& r_;
  const EQ_VarParamProp* root_;
  std::string rootName_;
};

}  // namespace zrk

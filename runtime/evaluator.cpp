/*
 * Evaluates what the recorder kept of a model's expression pass. Each equation's token stream is
 * walked once in prefix order, computing its value and, in forward mode, its derivatives; each
 * operator code's value, partials, fault test and message come from its row of runtime/eop.def. A
 * procedure call's equation is instead read off the residual and Jacobian arrays its procedure
 * object fills. Run-time conditions are streams too, and Holds climbs from an equation's branch
 * place through the enclosing conditions to decide whether the equation is active. Every failure
 * ends in an Evaluation with ok false and an error naming the equation or condition and, where
 * there is one, the token.
 */
#include "runtime/evaluator.h"

#include <cmath>
#include <cstdio>

#include "runtime/eop.h"
#include "runtime/procedure.h"
#include "runtime/property.h"

namespace zrk {

namespace {

// How Apply treats an operator. End and Refused always fail with the row's message. Time reads the
// simulation time. Test compares two operands to give 1 or 0. Number combines one or two operands.
// Fold combines a list closed by op 0.
enum class Rule { End, Number, Test, Fold, Time, Refused };

// One row of runtime/eop.def as evaluation rules.
struct OpRule {
  Rule rule;
  // value receives the simulation time from Time and Test rules and 0 from Combine. da and db
  // receive the result r already computed, so a partial can reuse it. fault receives the list
  // length n only from Fold; Number passes 0.
  double (*value)(double a, double b, double time);
  double (*da)(double a, double b, double r);
  double (*db)(double a, double b, double r);
  double start;
  bool (*fault)(double a, double b, int n);
  const char* why;
  const EOpInfo* info;
};

// Each row is built from the same eop.def entry as kEOps, so info is the entry of the same code.
// The macro's expressions become lambda bodies over a, b, time, r and n.
const OpRule kRules[] = {
#define QV_EOP(CODE, IDENT, ARITY, FORM, PREC, SPELLING, RULE, VALUE, DA, DB, START, FAULT, WHY) \
  {Rule::RULE,                                                                                     \
   [](double a, double b, double time) -> double { return (VALUE); },                              \
   [](double a, double b, double r) -> double { return (DA); },                                    \
   [](double a, double b, double r) -> double { return (DB); },                                    \
   (START),                                                                                        \
   [](double a, double b, int n) -> bool { return (FAULT); },                                      \
   WHY,                                                                                            \
   FindEOp(CODE)},
#include "runtime/eop.def"
};

// A linear search, made once per operator token Apply reads. A code with no row gives null, which
// Apply reports as an unknown operator code.
const OpRule* RuleOf(int code) {
  for (const OpRule& rule : kRules)
    if (rule.info->code == code) return &rule;
  return nullptr;
}

std::string Number(double v) {
  char buffer[32];
  // %.17g prints enough significant digits that the message shows the exact double, not a rounded
  // neighbour.
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// Names a token for error messages; a null text shows as an empty quoted string.
std::string TokenDescription(const TokenRecord& t) {
  switch (t.kind) {
    case TokenKind::Op: return "op " + std::to_string(t.code);
    case TokenKind::Var: return "operand " + DisplayPath(t.var);
    case TokenKind::Iter: return "element " + std::to_string(t.integer);
    case TokenKind::Int: return "integer " + std::to_string(t.integer);
    case TokenKind::Real: return "real " + Number(t.real);
    case TokenKind::Text: return std::string("text \"") + (t.text ? t.text : "") + "\"";
  }
  return "?";
}

// A value met while walking a stream: a number with its derivatives, or a
// text (only run-time conditions compare texts).
struct Operand {
  double v = 0.0;
  const char* text = nullptr;
  // d has one slot per variable occurrence of the stream, or none when no derivatives are asked
  // for. text is set only for a text operand, and then v and d carry nothing.
  std::vector<double> d;
};

// Recursive descent over one prefix stream, evaluating as it reads.
class StreamWalk {
 public:
  StreamWalk(const TokenRecord* first, const TokenRecord* end, const std::string& what, double time,
             bool derivatives, Evaluation& out)
      : t_(first), n_(static_cast<size_t>(end - first)), what_(what), time_(time), out_(out) {
    // Every Var token is an occurrence with a derivative slot of its own, listed in stream order.
    // Read numbers occurrences in the order it meets them, which is the same order because the
    // walk reads tokens left to right. With derivatives off, width_ is 0 and every d stays empty.
    for (size_t k = 0; k < n_; ++k)
      if (t_[k].kind == TokenKind::Var) out_.operands.push_back(t_[k].var);
    width_ = derivatives ? out_.operands.size() : 0;
  }

  bool Run() {
    Operand result;
    // An empty stream has no tree at all. A tree that stops short of the end leaves tokens that no
    // operator takes, and the fault is reported at the first of them.
    if (n_ == 0) return Fail(0, "the stream is empty");
    if (!Tree(result)) return false;
    if (pos_ != n_) return Fail(pos_, "tokens left after the tree");
    if (result.text != nullptr) return Fail(0, "the stream gives a text, not a number");
    // Intermediates follow IEEE arithmetic (a MIN or MAX may bring an
    // overflow back to a finite cap); only the result must be finite.
    if (!std::isfinite(result.v)) return Fail(n_, "the residual is " + Number(result.v));
    // A finite value can still carry a non-finite derivative, so each slot is checked too, and the
    // message names its operand's path.
    for (size_t k = 0; k < result.d.size(); ++k)
      if (!std::isfinite(result.d[k]))
        return Fail(n_, "the derivative with respect to " + DisplayPath(out_.operands[k]) + " is " +
                            Number(result.d[k]));
    out_.value = result.v;
    out_.derivatives = std::move(result.d);
    out_.ok = true;
    return true;
  }

 private:
  // Faults placed at or past the end (at >= n_) leave out the token part, e.g. "equation EQ_Eqn1
  // (equation 0) of IN_WS: the residual is inf". An empty stream's fault also has no token part,
  // since 0 < 0 fails.
  bool Fail(size_t at, const std::string& fault) {
    out_.error = what_ + ": " +
                 (at < n_ ? "token " + std::to_string(at) + " (" + TokenDescription(t_[at]) + "): " : "") + fault;
    return false;
  }

  // Reads the subtree starting at pos_ into out, zeroing out's derivatives first so that a
  // constant or a text carries none. Depth counts only operators: the 400th nested operator is
  // taken at depth 399, and the 401st is refused at depth 400 before the recursion grows further.
  bool Tree(Operand& out) {
    if (pos_ >= n_) return Fail(pos_, "the stream ends where an operand is expected");
    const size_t at = pos_++;
    const TokenRecord& tok = t_[at];
    out.d.assign(width_, 0.0);
    switch (tok.kind) {
      case TokenKind::Op: {
        if (depth_ >= kMaxStreamDepth)
          return Fail(at, "operators nested deeper than " + std::to_string(kMaxStreamDepth) + " levels");
        ++depth_;
        const bool ok = Apply(at, out);
        --depth_;
        return ok;
      }
      case TokenKind::Var: return Read(at, *tok.var, out);
      case TokenKind::Iter:
      // An index-set element reads as its integer, like an integer constant, with no derivative.
      case TokenKind::Int: out.v = tok.integer; return true;
      case TokenKind::Real: out.v = tok.real; return true;
      case TokenKind::Text: out.text = tok.text ? tok.text : ""; return true;
    }
    return Fail(at, "unknown token kind");
  }

  // Each call takes the next occurrence number, even for a text, so the numbering stays in step
  // with the constructor's list. An empty value reads as 0 and a logical as 1 or 0. Only a finite
  // value is taken, and it is seeded with derivative 1 in its own slot: the third variable read
  // gets d = [0, 0, 1, ...].
  bool Read(size_t at, const EQ_VarParam& var, Operand& out) {
    const size_t occurrence = occurrence_++;
    const SUValue& value = var.CurrentValue();
    switch (value.ValueType()) {
      case SUValue::kEmpty: out.v = 0.0; break;
      case SUValue::kInteger: out.v = value.AsInteger(); break;
      case SUValue::kReal: out.v = value.AsReal(); break;
      case SUValue::kLogical: out.v = value.AsLogical() ? 1.0 : 0.0; break;
      case SUValue::kText: out.text = value.AsText(); return true;
      default: return Fail(at, "a set where a number is expected");
    }
    if (!std::isfinite(out.v)) return Fail(at, "its value is " + Number(out.v));
    if (occurrence < width_) out.d[occurrence] = 1.0;
    return true;
  }

  bool Apply(size_t at, Operand& out) {
    // Dispatches on the row's rule. Refused sets out_.refused before failing, so the caller can
    // tell this kind of fault apart from the others. A Number rule of arity 2 reads two operands;
    // otherwise it reads one. The row's fault test sees both values before Combine runs.
    const OpRule* rule = RuleOf(t_[at].code);
    if (rule == nullptr) return Fail(at, "unknown operator code");
    const EOpInfo& op = *rule->info;
    switch (rule->rule) {
      case Rule::End: return Fail(at, rule->why);
      case Rule::Refused:
        out_.refused = true;
        return Fail(at, rule->why);
      case Rule::Time: out.v = rule->value(0, 0, time_); return true;
      case Rule::Test: return Test(at, *rule, out);
      case Rule::Number: {
        Operand a, b;
        if (!Numbers(at, op.arity, a, b)) return false;
        if (rule->fault(a.v, b.v, 0)) return Fail(at, rule->why);
        Combine(*rule, a, b, out);
        return true;
      }
      // Starting from the row's start value, out serves as both a and result of each Combine step:
      // a list of three items gives three steps and n = 3. Only after the closing op 0 is consumed
      // does the row's fault test judge the count.
      case Rule::Fold: {
        out.v = rule->start;
        int n = 0;
        for (;; ++n) {
          if (pos_ >= n_) return Fail(at, "the list is not closed by op 0");
          // op 0 closes the list. Checking for it before Tree keeps Tree from reading it as an
          // operand, where its End rule would fail.
          if (t_[pos_].kind == TokenKind::Op && t_[pos_].code == static_cast<int>(EOp::End)) break;
          Operand b;
          if (!Tree(b)) return false;
          if (b.text != nullptr) return Fail(at, "a text in the list");
          Combine(*rule, out, b, out);
        }
        ++pos_;
        if (rule->fault(0, 0, n)) return Fail(at, rule->why);
        return true;
      }
    }
    return Fail(at, "unknown rule");
  }

  // For a unary operator, b keeps v = 0 and gets a zero row of derivatives. This lets Combine
  // index b.d like a.d, and db is never taken.
  bool Numbers(size_t at, int arity, Operand& a, Operand& b) {
    if (!Tree(a)) return false;
    if (arity == 2 && !Tree(b)) return false;
    if (arity == 1) b.d.assign(width_, 0.0);
    if (a.text != nullptr || b.text != nullptr) return Fail(at, "a text where a number is expected");
    return true;
  }

  // Two texts compare case-insensitively: x becomes CompareCI's result and y becomes 0, so the
  // row's numeric test of x against y applies to the comparison. out.d stays the zero row that
  // Tree set, so a test passes no derivative on.
  bool Test(size_t at, const OpRule& rule, Operand& out) {
    Operand a, b;
    if (!Tree(a) || !Tree(b)) return false;
    double x = a.v, y = b.v;
    if (a.text != nullptr || b.text != nullptr) {
      if (a.text == nullptr || b.text == nullptr) return Fail(at, "compares a text with a number");
      x = SUValue::CompareCI(a.text, b.text);
      y = 0;
    }
    out.v = rule.value(x, y, time_) != 0 ? 1.0 : 0.0;
    return true;
  }

  // out = VALUE(a, b) with the chain rule; `out` may be `a` itself. A
  // partial is taken only where its operand varies, so that a constant
  // operand never brings in the partial's infinity or NaN; a partial of
  // zero (the operand a MIN or MAX did not take) passes nothing on, not
  // even an infinite derivative of that operand.
  static void Combine(const OpRule& rule, const Operand& a, const Operand& b, Operand& out) {
    // Example: with two occurrences, a.d = [1, 0] and b.d = [0, 0], so only da is taken; if da is
    // 3, out.d becomes [3, 0]. r and both flags are computed before the loop writes out.d, which
    // is what lets out alias a.
    const double r = rule.value(a.v, b.v, 0);
    bool aVaries = false, bVaries = false;
    for (size_t k = 0; k < a.d.size(); ++k) {
      aVaries = aVaries || a.d[k] != 0;
      bVaries = bVaries || b.d[k] != 0;
    }
    const double da = aVaries ? rule.da(a.v, b.v, r) : 0.0;
    const double db = bVaries ? rule.db(a.v, b.v, r) : 0.0;
    for (size_t k = 0; k < out.d.size(); ++k)
      out.d[k] = (a.d[k] != 0 && da != 0 ? da * a.d[k] : 0.0) + (b.d[k] != 0 && db != 0 ? db * b.d[k] : 0.0);
    out.v = r;
  }

  const TokenRecord* t_;
  size_t n_;
  size_t pos_ = 0;
  size_t width_ = 0;
  // Counts Var tokens read so far; its value before each read is that occurrence's index into d.
  size_t occurrence_ = 0;
  int depth_ = 0;  // operators above the token being read
  // A reference: the caller's string must outlive the walk, as it does within Stream.
  const std::string& what_;
  double time_;
  Evaluation& out_;
};

}  // namespace

// The walk writes into out whether it succeeds or not. On failure, out keeps ok false, the error,
// refused where that applies, and the operands the constructor collected.
Evaluation Evaluator::Stream(const TokenRecord* first, const TokenRecord* end, const std::string& what,
                             double time, bool derivatives) {
  Evaluation out;
  StreamWalk(first, end, what, time, derivatives, out).Run();
  return out;
}

// time starts as the recorder's time; being a public field, a caller may change it before
// evaluating.
Evaluator::Evaluator(const Recorder& recorder, const EQ_VarParamProp* root, std::string rootName)
    : time(recorder.time), r_(recorder), root_(root), rootName_(std::move(rootName)) {}

Evaluator::~Evaluator() = default;

// An empty path from PathOf shows as rootName_.
std::string Evaluator::Where(const EQ_Type* container) const {
  std::string path = PathOf(container, root_);
  return path.empty() ? rootName_ : path;
}

std::string Evaluator::EquationName(size_t k) const {
  const EquationRecord& e = r_.equations[k];
  return std::string(e.name ? e.name : "(unnamed)") + " (equation " + std::to_string(e.index) + ") of " +
         Where(e.container);
}

// A procedure call's equation has no operators of its own to walk; its token range serves only to
// list its incidence for ProcedureRow.
Evaluation Evaluator::Equation(size_t k, bool derivatives) const {
  const EquationRecord& e = r_.equations[k];
  if (e.procedure != nullptr) return ProcedureRow(k, derivatives);
  return Stream(r_.tokens.data() + e.firstToken, r_.tokens.data() + e.endToken, "equation " + EquationName(k),
                time, derivatives);
}

// Derivatives are never taken for a condition: only its 0 or 1 is used.
Evaluation Evaluator::Condition(size_t j) const {
  const ConditionRecord& c = r_.conditions[j];
  return Stream(r_.tokens.data() + c.firstToken, r_.tokens.data() + c.endToken,
                std::string("condition ") + (c.name ? c.name : "(unnamed)") + " of " + Where(c.container), time,
                false);
}

// Why a call failed: the runtime's own cause when it recorded one during the
// call (a library it cannot load, an entry it lacks), else the status.
static std::string FailedCall(const EQ_ProcedureType& call, const char* part, int status, size_t errorsBefore) {
  // errorsBefore is the error count read just before the call, so only a message the call itself
  // added is used: with 2 errors before and 3 after, the third is returned.
  const std::vector<std::string>& errors = Recorder::Current().errors;
  if (errors.size() > errorsBefore) return errors.back();
  return part + std::string(call.ProcedureName()) + " failed with status " + std::to_string(status);
}

// A procedure call's equation: its row of the residuals and of the Jacobian
// that the procedure object computes, as the runtime asks for them; the
// record's operands are its incidence, the output first.
Evaluation Evaluator::ProcedureRow(size_t k, bool derivatives) const {
  const EquationRecord& e = r_.equations[k];
  Evaluation out;
  for (size_t t = e.firstToken; t < e.endToken; ++t)
    if (r_.tokens[t].kind == TokenKind::Var) out.operands.push_back(r_.tokens[t].var);
  const std::string what = "equation " + EquationName(k);
  EQ_ProcedureType* call = e.procedure->ProcedureEquation();
  // Index() numbers output elements from 1, so element 1 is row 0 of the residuals.
  const int row = e.procedure->Index() - 1;
  if (call == nullptr || row < 0 || row >= call->m_nOutputs) {
    out.error = what + ": its procedure has no output element " + std::to_string(row + 1);
    return out;
  }
  // Each Jacobian row has one entry for the output and one per input solver variable, matching the
  // incidence that lists the output first. A count mismatch would misalign derivatives with
  // operands, so it fails instead.
  const size_t width = static_cast<size_t>(call->InputSolverVariables()) + 1;
  if (out.operands.size() != width) {
    out.error = what + ": its incidence has " + std::to_string(out.operands.size()) + " entries, its Jacobian row " +
                std::to_string(width);
    return out;
  }
  std::vector<double> values;
  // The recorder's error count is read before each call, so a message left by an earlier call is
  // never blamed on this one.
  size_t errorsBefore = Recorder::Current().errors.size();
  int status = CallResiduals(*call, values);
  if (status < 0) {
    out.error = what + ": " + FailedCall(*call, "", status, errorsBefore);
    return out;
  }
  out.value = values[static_cast<size_t>(row)];
  if (!std::isfinite(out.value)) {
    out.error = what + ": the residual is " + Number(out.value);
    return out;
  }
  if (derivatives) {
    errorsBefore = Recorder::Current().errors.size();
    status = CallJacobian(*call, values);
    if (status < 0) {
      out.error = what + ": " + FailedCall(*call, "the Jacobian of ", status, errorsBefore);
      return out;
    }
    // The Jacobian comes row-major with width entries per row: with width 4, output element 2 (row
    // 1) takes entries 4 to 7.
    out.derivatives.assign(values.begin() + static_cast<std::ptrdiff_t>(row * width),
                           values.begin() + static_cast<std::ptrdiff_t>((row + 1) * width));
    for (size_t j = 0; j < width; ++j)
      if (!std::isfinite(out.derivatives[j])) {
        out.error = what + ": the derivative with respect to " + DisplayPath(out.operands[j]) + " is " +
                    Number(out.derivatives[j]);
        return out;
      }
  }
  out.ok = true;
  return out;
}

bool Evaluator::Holds(BranchPlace place, std::string* error) const {
  // place.parent is the index of the condition directly enclosing place, negative at the top. Each
  // step evaluates that condition, requires its truth to match the branch place sits in, then
  // climbs to that condition's own place. Example: an equation in the else branch of condition 2,
  // which sits in the then branch of condition 0, holds only when condition 2 gives 0 and
  // condition 0 gives 1. The climb stops at the first mismatch, so conditions above it are never
  // evaluated.
  while (place.parent >= 0) {
    const size_t j = static_cast<size_t>(place.parent);
    const Evaluation c = Condition(j);
    if (!c.ok) {
      if (error != nullptr) *error = c.error;
      return false;
    }
    if ((c.value != 0) != place.inThen) return false;
    place = r_.conditions[j].place;
  }
  return true;
}

bool Evaluator::Active(size_t k, std::string* error) const { return Holds(r_.equations[k].place, error); }

// A failed condition drops only the equations it guards, and the walk goes on. It keeps just the
// first message, and only when *error was empty on entry.
std::vector<size_t> Evaluator::ActiveEquations(std::string* error) const {
  std::vector<size_t> active;
  for (size_t k = 0; k < r_.equations.size(); ++k) {
    std::string why;
    if (Active(k, &why)) {
      active.push_back(k);
    } else if (!why.empty() && error != nullptr && error->empty()) {
      *error = why;
    }
  }
  return active;
}

}  // namespace zrk

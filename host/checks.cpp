#include "host/checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

#include "host/render.h"
#include "procedures/procedure_rows.h"
#include "runtime/evaluator.h"
#include "runtime/links.h"
#include "runtime/matrix.h"
#include "runtime/parameter.h"
#include "runtime/procedure.h"

namespace host {

namespace {

// Whether the recorded tokens [first, end) hold one well-formed tree whose
// tokens all carry equation `eq`, read straight from the record: only a
// stream that fails is turned into tokens, for CheckStream to name its
// fault. `awaited` is StreamShape's room.
bool WellFormed(const zrk::Recorder& r, size_t first, size_t end, int eq, std::vector<int>& awaited) {
  if (end > r.tokens.size()) return false;
  StreamShape shape(awaited);
  for (size_t k = first; k < end; ++k) {
    const zrk::TokenRecord& t = r.tokens[k];
    if (t.eq != eq || !(t.kind == zrk::TokenKind::Op ? shape.Operator(t.code) : shape.Operand())) return false;
  }
  return shape.Complete();
}

// The sets that number reactions, by the identity of the type that holds
// them: the chemistry's own and the electrolyte flashes', which rebuild
// theirs from the chemistry's or take the user's.
struct ReactionNumbers {
  const char* identity;
  const char* kind;
  const char* sets[2];
};
constexpr ReactionNumbers kReactionNumbers[] = {
    {"Structure CHEMISTRY\tV7.3", "chemistry", {"NRXN", "NSRXN"}},
    {"Model PROPS_EFLASH\tV7.3", "electrolyte flash", {"NRXN", "NSRXN"}},
    {"Model PROPS_EFLASH_EXT\tV7.3", "electrolyte flash", {"NRXN", "NSRXN"}},
};

// At most this many of a folded warning's elements are named; the rest are
// counted.
constexpr size_t kNamed = 5;

// "a", "a and b", "a, b, c, d, e and 36 more".
std::string Listed(const std::vector<std::string>& items) {
  const size_t named = items.size() > kNamed ? kNamed : items.size();
  std::string out;
  for (size_t k = 0; k < named; ++k)
    out += (k == 0 ? "" : k + 1 == named && named == items.size() ? " and " : ", ") + items[k];
  if (named < items.size()) out += " and " + std::to_string(items.size() - named) + " more";
  return out;
}

// The nearest of `object` and its holders that is an element of an array,
// or null.
const EQ_VarParamProp* ElementHolding(const EQ_VarParamProp* object) {
  for (const EQ_VarParamProp* at = object; at != nullptr; at = at->Owner())
    if (at->IsElement()) return at;
  return nullptr;
}

}  // namespace

// The drive's own checks, its last part: references, elements outside their
// sets, streams that do not parse and operand lists that differ per
// container.
void Session::Checks() {
  zrk::Recorder& r = *recorder_;
  r.pass = zrk::Recorder::Pass::None;
  // References, and elements that lie outside their sets now that the rounds
  // have settled (one reached early, before its set held it, is none).
  // An array's elements outside its sets are one warning, and the same
  // warning of every element of an array of sub-models is one, naming the
  // elements or counting them: a model made a thousand times warns once.
  struct Folded {
    std::vector<std::string> places;
    std::string what;
  };
  std::vector<Folded> folded;
  std::unordered_map<std::string, size_t> foldedAt;
  for (const DrivenContainer& c : containers_) {
    // The chemistry marks a component that takes no part in a reaction with
    // the number 0, and drops 0 from each component's reactions: a reaction
    // numbered 0 would be in no equation.
    for (const ReactionNumbers& numbers : kReactionNumbers)
      if (c.object->ContainerDerivesFrom(numbers.identity)) {
        for (const char* set : numbers.sets)
          if (auto* reactions = dynamic_cast<const EQ_SetParam*>(c.object->FindMember(set)))
            if (reactions->CurrentValue().Contains(0))
              r.Error(std::string(numbers.kind) + " " + Where(c.object) + ": " + set +
                      " numbers a reaction 0; reaction numbers are non-zero");
        break;
      }
    const EQ_VarParamProp* element = ElementHolding(c.object);
    for (EQ_Type* member : c.object->Members()) {
      if (auto* e = member->AsExternal()) e->ExternalLink();
      auto* array = ArrayAt(member);
      if (array == nullptr) continue;
      std::vector<std::string> outside;
      for (int k = 0; k < array->ElementCount(); ++k)
        if (array->ElementOutside(k)) outside.push_back(zrk::PathOf(array->Element(k), array));
      if (outside.empty()) continue;
      const std::string what =
          "array " + member->Name() + " has " +
          (outside.size() == 1 ? "element " + outside.front()
                               : std::to_string(outside.size()) + " elements") +
          " outside its index sets" + (outside.size() == 1 ? "" : ": " + Listed(outside));
      // Keyed by the array of sub-models and the path below its element.
      const std::string key = element == nullptr
                                  ? Where(c.object) + '\0' + what
                                  : std::to_string(reinterpret_cast<std::uintptr_t>(element->Owner())) + '\0' +
                                        zrk::PathOf(c.object, element) + '\0' + what;
      const auto [at, added] = foldedAt.try_emplace(key, folded.size());
      if (added) folded.push_back({{}, what});
      folded[at->second].places.push_back(Where(c.object));
    }
  }
  for (const Folded& f : folded) r.Warning(Listed(f.places) + ": " + f.what);
  // Every equation and condition parses to one tree; a procedure call's
  // equations carry their incidence instead.
  std::vector<int> awaited;
  for (const zrk::EquationRecord& e : r.equations) {
    if (e.procedure != nullptr || WellFormed(r, e.firstToken, e.endToken, e.index, awaited)) continue;
    ParseResult p = CheckStream(TokensOf(r, e.firstToken, e.endToken, root_), e.index);
    if (!p.ok) r.Error(Where(e.container) + ": equation " + e.name + " (" + std::to_string(e.index) + "): " + p.error);
  }
  for (const zrk::ConditionRecord& c : r.conditions) {
    if (WellFormed(r, c.firstToken, c.endToken, c.last, awaited)) continue;
    ParseResult p = CheckStream(TokensOf(r, c.firstToken, c.endToken, root_), c.last);
    if (!p.ok) r.Error(Where(c.container) + ": condition " + (c.name ? c.name : "") + ": " + p.error);
  }
  // The counting pass's operands are the expression pass's, in order, where
  // both passes ran to the end.
  // Containers a drive no longer holds are dropped now and then.
  if (operands_.size() > 2 * containers_.size() + 16) operands_.clear();
  for (auto& [container, lists] : operands_) {
    lists.first.clear();
    lists.second.clear();
  }
  for (const zrk::CountRecord& k : r.counts)
    if (k.op == zrk::CountOp::NonZero || k.op == zrk::CountOp::NonZeroIter)
      operands_[k.container].first.emplace_back(k.operand, k.op == zrk::CountOp::NonZeroIter ? k.value : 0);
  for (const zrk::EquationRecord& e : r.equations)
    if (e.procedure == nullptr) {
      Operands& emitted = operands_[e.container].second;
      for (size_t t = e.firstToken; t < e.endToken; ++t) {
        const zrk::TokenRecord& tok = r.tokens[t];
        if (tok.kind == zrk::TokenKind::Var) emitted.emplace_back(tok.var, 0);
        if (tok.kind == zrk::TokenKind::Iter) emitted.emplace_back(nullptr, tok.integer);
      }
    }
  for (const DrivenContainer& c : containers_) {
    if (c.equations < 0) continue;
    const auto found = operands_.find(c.object);
    if (found == operands_.end()) continue;
    const auto& [counted, emitted] = found->second;
    if (counted != emitted) {
      size_t k = 0;
      while (k < counted.size() && k < emitted.size() && counted[k] == emitted[k]) ++k;
      r.Error(Where(c.object) + ": the counting pass registered " + std::to_string(counted.size()) +
              " non-zeros, the expression pass emitted " + std::to_string(emitted.size()) +
              " operands; they first differ at operand " + std::to_string(k + 1));
    }
  }
}

std::vector<std::string> CountsBelowBounds(const Session& session) {
  std::vector<std::string> problems;
  for (const DrivenContainer& c : session.containers())
    for (const EQ_Type* member : c.object->Members()) {
      auto* count = dynamic_cast<const EQ_INTEGERPARAMETER*>(member);
      if (count == nullptr) continue;
      const SUValue &value = count->CurrentValue(), &lower = count->CurrentLower();
      if (value.ValueType() != SUValue::kInteger || lower.ValueType() != SUValue::kInteger) continue;
      if (value.AsInteger() < lower.AsInteger())
        problems.push_back(zrk::PathOf(count, session.root()) + " holds " + std::to_string(value.AsInteger()) +
                           ", below its lower bound " + std::to_string(lower.AsInteger()) +
                           ", and the model's residuals cannot all be evaluated");
    }
  return problems;
}

std::vector<std::string> PassProblems(const Session& session) {
  std::vector<std::string> problems;
  const zrk::Recorder& r = session.recorder();

  // Every container registers the indices 0 to n-1 of the n equations its
  // counting pass announced (its bases' included).
  std::unordered_map<const EQ_Type*, std::vector<int>> indicesOf;
  for (const zrk::EquationRecord& e : r.equations) indicesOf[e.container].push_back(e.index);
  for (const DrivenContainer& c : session.containers()) {
    if (c.equations < 0) continue;  // the driver reported the failed pass
    const auto registered = indicesOf.find(c.object);
    std::vector<int> indices = registered != indicesOf.end() ? registered->second : std::vector<int>();
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    const int n = static_cast<int>(indices.size());
    if (n != c.equations || (n > 0 && (indices.front() != 0 || indices.back() != n - 1)))
      problems.push_back(session.Where(c.object) + ": the counting pass gave " + std::to_string(c.equations) +
                         " equations, the expression pass registered " + std::to_string(n) + " indices" +
                         (n > 0 ? " from " + std::to_string(indices.front()) + " to " + std::to_string(indices.back())
                                : ""));
  }

  // One non-zero per variable or element operand, one incidence entry per
  // variable operand, in emission order.
  long long operands = 0, variables = 0;
  const std::vector<int>& rows = session.incidenceRows();
  const std::vector<int>& columns = session.incidenceColumns();
  // Each operand's column, and the first operand given each column.
  std::unordered_map<const void*, int> columnOf;
  std::unordered_map<int, const void*> operandOf;
  bool entryReported = false;
  for (const zrk::EquationRecord& e : r.equations) {
    for (size_t t = e.firstToken; t < e.endToken; ++t) {
      const zrk::TokenRecord& tok = r.tokens[t];
      if (tok.kind == zrk::TokenKind::Iter) ++operands;
      if (tok.kind != zrk::TokenKind::Var) continue;
      const size_t k = static_cast<size_t>(variables);
      ++operands;
      ++variables;
      if (entryReported || k >= rows.size() || k >= static_cast<size_t>(session.incidenceEntries())) continue;
      auto known = columnOf.find(tok.var);
      auto holder = operandOf.find(columns[k]);
      const bool columnClash = holder != operandOf.end() && holder->second != tok.var;
      if (rows[k] != e.index || (known != columnOf.end() && known->second != columns[k]) || columnClash) {
        problems.push_back("incidence entry " + std::to_string(k) + " (row " + std::to_string(rows[k]) +
                           ", column " + std::to_string(columns[k]) + ") does not match operand " +
                           zrk::PathOf(tok.var, session.root()) + " of equation " + (e.name ? e.name : "") +
                           " (" + std::to_string(e.index) + ") of " + session.Where(e.container));
        entryReported = true;
      }
      if (known == columnOf.end()) {
        columnOf.emplace(tok.var, columns[k]);
        operandOf.try_emplace(columns[k], tok.var);
      }
    }
  }
  if (session.nonZeros() != operands)
    problems.push_back("the counting pass counted " + std::to_string(session.nonZeros()) +
                       " non-zeros; the equations hold " + std::to_string(operands) + " variable and element operands");
  if (session.incidenceEntries() != variables || r.incidenceOverflow)
    problems.push_back("the incidence buffer holds " + std::to_string(session.incidenceEntries()) + " entries" +
                       (r.incidenceOverflow ? " and overflowed" : "") + "; the equations hold " +
                       std::to_string(variables) + " variable operands");
  return problems;
}

namespace {

// A real value that can be moved by a small step; integers, logicals and
// texts cannot.
bool RealValue(const EQ_VarParam& v, double& x) {
  const SUValue& value = v.CurrentValue();
  if (value.ValueType() == SUValue::kReal) {
    x = value.AsReal();
    return true;
  }
  if (value.ValueType() == SUValue::kEmpty && v.IsDerivative()) {
    x = 0.0;
    return true;
  }
  return false;
}

// The central difference of `row` with respect to `v`, refined once by
// Richardson extrapolation, or false with the reason. `noise` bounds what
// the rounding of the residuals alone can make of it: a residual far larger
// than its step (1e9 * H) loses the difference's last digits.
bool CentralDifference(const JacobianRow& row, EQ_VarParam& v, double& slope, double& noise, std::string& why) {
  why.clear();
  double x = 0;
  if (!RealValue(v, x)) return false;
  const SUValue saved = v.CurrentValue();
  double largest = 0;
  auto at = [&](double point, double& f) {
    v.SetCurrentValue(SUValue(point));
    const bool ok = row.residual(f, why);
    if (ok) largest = std::max(largest, std::fabs(f));
    return ok;
  };
  auto difference = [&](double h, double& d) {
    double up = 0, down = 0;
    if (!at(x + h, up) || !at(x - h, down)) return false;
    d = (up - down) / (2 * h);
    return true;
  };
  const double h = 1e-4 * std::max(1.0, std::fabs(x));
  double wide = 0, narrow = 0;
  const bool ok = difference(h, wide) && difference(h / 2, narrow);
  v.SetCurrentValue(saved);
  if (ok) slope = (4 * narrow - wide) / 3;
  noise = 8 * std::numeric_limits<double>::epsilon() * largest / h;
  return ok;
}

bool Agree(double analytic, double numeric, double noise) {
  const double gap = std::fabs(analytic - numeric);
  return gap <= 1e-9 || gap <= noise || gap <= 1e-6 * std::max(std::fabs(analytic), std::fabs(numeric));
}

// Whether the procedure of a call gives its own derivatives (its class's
// row says so; the classes that share an entry agree on it).
bool GivesDerivatives(const EQ_ProcedureType& call) {
  for (const qv::ProcedureRow& r : qv::kProcedureRows)
    if (std::string(r.entry) == call.ProcedureName() && SUValue::CompareCI(r.library, call.DLLName()) == 0)
      return (r.overrides & qv::kReturnsDerivatives) != 0;
  return true;
}

// The rounding of the runtime's forward difference of a procedure value of
// size `value` with respect to an input at `x`: its step is 1e-6 of the
// input, at least 1e-6, and each of the two values it subtracts is rounded.
double ForwardRounding(double value, double x) {
  const double step = 1e-6 * std::max(1.0, std::fabs(x));
  return 4 * std::numeric_limits<double>::epsilon() * std::fabs(value) / step;
}

}  // namespace

std::vector<JacobianRow> JacobianRows(Session& session, std::vector<std::string>& problems) {
  std::vector<JacobianRow> rows;
  auto evaluator = std::make_shared<zrk::Evaluator>(session.recorder(), session.root(), session.typeName());
  std::string why;
  for (size_t k : evaluator->ActiveEquations(&why)) {
    const zrk::Evaluation e = evaluator->Equation(k, true);
    // A row the current values alone cannot give has nothing to check.
    if (!e.ok) {
      if (!e.refused) problems.push_back(e.error);
      continue;
    }
    JacobianRow row;
    row.name = evaluator->EquationName(k);
    row.opaque = session.recorder().equations[k].procedure != nullptr;
    if (row.opaque) {
      const EQ_ProcedureType* call = session.recorder().equations[k].procedure->ProcedureEquation();
      row.differenced = call != nullptr && !GivesDerivatives(*call);
    }
    row.residual = [evaluator, k](double& value, std::string& reason) {
      const zrk::Evaluation at = evaluator->Equation(k, false);
      value = at.value;
      reason = at.error;
      return at.ok;
    };
    // The recorder keeps operands as it was given them; the model owns them
    // and the session lets them be moved.
    for (size_t j = 0; j < e.operands.size(); ++j) {
      auto* operand = const_cast<EQ_VarParam*>(e.operands[j]);
      auto entry = std::find_if(row.entries.begin(), row.entries.end(),
                                [&](const auto& p) { return p.first == operand; });
      if (entry == row.entries.end())
        row.entries.emplace_back(operand, e.derivatives[j]);
      else
        entry->second += e.derivatives[j];
    }
    rows.push_back(std::move(row));
  }
  if (!why.empty()) problems.push_back(why);
  return rows;
}

std::vector<std::string> DerivativeProblems(const std::vector<JacobianRow>& rows,
                                            const std::vector<EQ_VarParam*>& unknowns) {
  std::vector<std::string> problems;
  for (const JacobianRow& row : rows) {
    double value = 0;
    std::string why;
    if (!row.residual(value, why)) {
      problems.push_back(row.name + ": " + why);
      continue;
    }
    if (!std::isfinite(value)) problems.push_back(row.name + ": the residual is " + FormatReal(value));
    // A procedure row's first operand is its output: the procedure's value
    // is the output's less the residual.
    double procedureValue = 0, x = 0;
    if (row.differenced && !row.entries.empty() && RealValue(*row.entries.front().first, x))
      procedureValue = std::fabs(x) + std::fabs(value);
    for (const auto& [operand, analytic] : row.entries) {
      double numeric = 0, noise = 0;
      if (!CentralDifference(row, *operand, numeric, noise, why)) {
        if (!why.empty()) problems.push_back(row.name + ": moving " + zrk::DisplayPath(operand) + ": " + why);
        continue;
      }
      if (row.differenced && RealValue(*operand, x)) noise += ForwardRounding(procedureValue, x);
      if (!Agree(analytic, numeric, noise))
        problems.push_back(row.name + ": the derivative with respect to " + zrk::DisplayPath(operand) + " is " +
                           FormatReal(analytic) + ", its central difference " + FormatReal(numeric));
    }
    if (!row.opaque) continue;
    for (EQ_VarParam* other : unknowns) {
      if (std::any_of(row.entries.begin(), row.entries.end(), [&](const auto& p) { return p.first == other; }))
        continue;
      double numeric = 0, noise = 0;
      if (CentralDifference(row, *other, numeric, noise, why) && !Agree(0.0, numeric, noise))
        problems.push_back(row.name + ": depends on " + zrk::DisplayPath(other) +
                           ", which is outside its incidence (central difference " + FormatReal(numeric) + ")");
    }
  }
  return problems;
}

std::vector<std::string> NumericProblems(Session& session) {
  std::vector<std::string> problems;
  const std::vector<JacobianRow> rows = JacobianRows(session, problems);
  // The solver's unknowns: a parameter a procedure reads (a stoichiometric
  // coefficient) is an input of the call, outside every incidence.
  std::vector<EQ_VarParam*> unknowns;
  for (const JacobianRow& row : rows)
    for (const auto& entry : row.entries)
      if (entry.first->IsSolverVariable() &&
          std::find(unknowns.begin(), unknowns.end(), entry.first) == unknowns.end())
        unknowns.push_back(entry.first);
  std::vector<std::string> more = DerivativeProblems(rows, unknowns);
  problems.insert(problems.end(), more.begin(), more.end());
  return problems;
}

}  // namespace host

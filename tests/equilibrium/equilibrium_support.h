// The liquid-free-water and liquid-liquid blocks driven as their users drive
// them, alone or inside a small model that owns the state a block with
// external state reaches; what the runtime recorded, read as rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "equilibrium/props_lle.h"
#include "equilibrium/props_lle_ext.h"
#include "equilibrium/props_lwe.h"
#include "equilibrium/props_lwe_ext.h"
#include "proclib/proclib.h"
#include "runtime/evaluator.h"
#include "runtime/procedure.h"
#include "tests/support/flash_support.h"

// The state of a split as a model owns it, under the names a block with
// external state reaches: T, P, X1, X2 over the model's components, LF1, LF2,
// HL1, HL2.
#define QV_SPLIT_STATE(M)                                                   \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                     \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X1, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X2, nullptr, OVER(ComponentList())) \
  M(MEMBER, EQ_FRACTION, LF1, nullptr)                                      \
  M(MEMBER, EQ_FRACTION, LF2, nullptr)                                      \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL1, nullptr)                                  \
  M(MEMBER, EQ_ENTH_MOL_LIQ, HL2, nullptr)

namespace eqtest {

using flashtest::Inputs;
using Names = std::vector<std::string>;
using Tokens = std::vector<std::string>;
template <class Block>
using BlockRun = flashtest::FlashRun<Block>;

// One recorded assignment: number, target with its attribute, kind, value.
struct Assigned {
  int number;
  std::string target, attribute, kind, value;
  bool operator==(const Assigned&) const = default;
};
inline void PrintTo(const Assigned& s, std::ostream* os) {
  *os << s.number << " " << s.target << (s.attribute.empty() ? "" : "." + s.attribute) << " (" << s.kind << ") "
      << s.value;
}

// The assignments of the last round that `container` ran ("" for the model
// driven alone), each with its level checked.
inline std::vector<Assigned> AssignmentsOf(const host::Report& report, const std::string& container = "") {
  std::vector<Assigned> out;
  for (const host::Report::Assignment& a : report.assignments)
    if (a.container == container) out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}
inline std::vector<int> NumbersOf(const std::vector<Assigned>& assigned) {
  std::vector<int> numbers;
  for (const Assigned& a : assigned)
    if (numbers.empty() || numbers.back() != a.number) numbers.push_back(a.number);
  return numbers;
}

// The first sizing of each of the block's own arrays, in order.
inline Names SizingOrder(const host::Session& session, const EQ_Type* block) {
  Names order;
  for (const zrk::DimRecord& d : session.recorder().dims)
    if (d.array->Owner() == block && std::find(order.begin(), order.end(), d.array->Name()) == order.end())
      order.push_back(d.array->Name());
  return order;
}

// The elements of an array that lie inside its index sets (an element
// reached with an index outside them is made on demand, with a warning).
inline int ElementsInside(const host::Report& report, const std::string& array) {
  int n = 0;
  for (const host::Report::Member& m : report.members)
    if (m.kind == "element" && !m.outside && m.path.rfind(array + "(", 0) == 0) ++n;
  return n;
}

// "name gGROUP" of each recorded call and explicit equation, in emission
// order; a call's output elements count once.
template <class Block>
Names Emitted(const BlockRun<Block>& run) {
  Names out;
  for (const host::Report::Equation& e : run.report.equations) {
    const size_t bracket = e.name.find('[');
    if (bracket != std::string::npos && e.name.compare(bracket, std::string::npos, "[1]") != 0 &&
        e.name.compare(bracket, 4, "[1_1") != 0)
      continue;
    out.push_back(e.name.substr(0, bracket) + " g" + std::to_string(e.localGroup));
  }
  return out;
}

// The residual of recorded equation k at the current values, with its
// derivatives, as the runtime evaluates it.
inline zrk::Evaluation Evaluate(const host::Session& session, size_t k) {
  const zrk::Evaluator evaluator(session.recorder(), session.root(), session.typeName());
  return evaluator.Equation(k, true);
}
inline size_t Index(const host::Report& report, const std::string& name) {
  for (const host::Report::Equation& e : report.equations)
    if (e.name == name) return static_cast<size_t>(e.index);
  ADD_FAILURE() << "no equation " << name;
  return 0;
}

// The current value of a member, given as the solver would give it.
inline void Value(host::Session& session, const std::string& path, double value) {
  auto* p = dynamic_cast<EQ_VarParam*>(session.Find(path));
  ASSERT_NE(p, nullptr) << path;
  p->SetCurrentValue(SUValue(value));
}

// A token with the block's own members named as the block alone names them.
inline std::string Unprefixed(const std::string& token, const std::string& prefix) {
  const std::string var = "var:" + prefix;
  return token.rfind(var, 0) == 0 ? "var:" + token.substr(var.size()) : token;
}

// Makes the residual call of the call labelled `label` once, its procedure
// moving its input value number `value` (from 0) by 0.25; false when the
// drive made no such call or the call failed.
inline bool CallMovingAnInput(host::Session& session, const host::Report& report, const std::string& label,
                              int value) {
  const auto& records = session.recorder().procedureCalls;
  for (size_t k = 0; k < report.procedureCalls.size() && k < records.size(); ++k) {
    if (report.procedureCalls[k].label != label || records[k].call == nullptr) continue;
    proclib::Behaviour& behaviour = proclib::BehaviourOf(report.procedureCalls[k].entry);
    behaviour.writeBack = true;
    behaviour.writeBackDelta = 0.25;
    behaviour.writeBackValues = {value};
    std::vector<double> residuals;
    const int status = zrk::CallResiduals(*records[k].call, residuals);
    proclib::Reset();
    return status >= 0;
  }
  return false;
}

// The runs of members both blocks share: the flash links less the damping
// link, and the two liquids.
inline flashtest::MemberClasses BlockLinkClasses() {
  flashtest::MemberClasses links;
  for (const auto& member : flashtest::FlashLinkClasses())
    if (member.first != "GLOBALPROPDAMPING") links.push_back(member);
  return links;
}
inline flashtest::MemberClasses TwoLiquidsClasses() {
  return {
      {"T", "EQ_TEMPERATURE"},
      {"P", "EQ_PRESSURE"},
      {"X1", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"X2", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"Z", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"LF1", "EQ_FRACTION"},
      {"LF2", "EQ_FRACTION"},
      {"H", "EQ_ENTH_MOL"},
      {"HL1", "EQ_ENTH_MOL_LIQ"},
      {"HL2", "EQ_ENTH_MOL_LIQ"},
      {"RHOL1", "EQ_DENS_MOL_LIQ"},
      {"RHOL2", "EQ_DENS_MOL_LIQ"},
      {"MWL1", "EQ_MOLWEIGHT"},
      {"MWL2", "EQ_MOLWEIGHT"},
  };
}
// What the external-state blocks reach in their holder.
inline std::set<std::string> TwoLiquidsReferences() { return {"HL1", "HL2", "LF1", "LF2", "P", "T", "X1", "X2"}; }

// The liquid-free-water block's members and their classes.
inline flashtest::MemberClasses LweMemberClasses() {
  return flashtest::Join({BlockLinkClasses(),
                          {{"MWW", "EQ_Global<EQ_REALPARAMETER>"},
                           {"WATERID", "EQ_Global<EQ_STRINGPARAMETER>"},
                           {"PROPMODE", "EQ_PROPERTYMODE"},
                           {"FLASHBASIS", "EQ_FLASHMODE"},
                           {"FLASHSMOOTHTOL", "EQ_FLASHSMOOTHTOL"}},
                          TwoLiquidsClasses(),
                          {{"EFF", "EQ_POS_SMALL"},
                           {"KLW", "EQ_K_VALUE"},
                           {"RHOML1", "EQ_DENS_MASS_LIQ"},
                           {"RHOML2", "EQ_DENS_MASS_LIQ"},
                           {"L1FACTOR", "EQ_PHASEFACTOR"},
                           {"L2FACTOR", "EQ_PHASEFACTOR"},
                           {"ZFACTOR", "EQ_NOTYPE"},
                           {"DSID", "EQ_NOTYPE"}},
                          flashtest::PolymerClasses()});
}

// The liquid-liquid block's members and their classes.
inline flashtest::MemberClasses LleMemberClasses() {
  return flashtest::Join({BlockLinkClasses(),
                          {{"C_TO_K", "EQ_Global<EQ_REALPARAMETER>"},
                           {"GLOBALLLSTABILITYCHECK", "EQ_Global<EQ_ONOFF>"},
                           {"PROPMODE", "EQ_PROPERTYMODE"},
                           {"FLASHBASIS", "EQ_FLASHMODE"},
                           {"FLASHSMOOTHTOL", "EQ_FLASHSMOOTHTOL"},
                           {"KLLSPEC", "EQ_KLLSPECTYPE_PROPS_LLE"},
                           {"KLLBASIS", "EQ_KLLBASISTYPE_PROPS_LLE"}},
                          flashtest::KeyComponentClasses(),
                          TwoLiquidsClasses(),
                          {{"EFF", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
                           {"KLL_A", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                           {"KLL_B", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                           {"KLL_C", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                           {"KLL_D", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                           {"K", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
                           {"RHOML1", "EQ_DENS_MASS_LIQ"},
                           {"RHOML2", "EQ_DENS_MASS_LIQ"},
                           {"LOCK1", "EQ_NOTYPE"},
                           {"LOCK2", "EQ_NOTYPE"},
                           {"L1FACTOR", "EQ_PHASEFACTOR"},
                           {"L2FACTOR", "EQ_PHASEFACTOR"},
                           {"ZFACTOR", "EQ_NOTYPE"},
                           {"DSID", "EQ_NOTYPE"},
                           {"MWC", "EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT>"},
                           {"VLSTDC", "EQ_ARRAY_S<EQ_VOL_MOL_LIQ,EQ_VOL_MOL_LIQ>"}},
                          flashtest::PolymerClasses()});
}

}  // namespace eqtest

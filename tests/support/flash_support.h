// The flash test library: a flash or any block of its kind driven alone or
// under its holder, what the runtime recorded, and the checks the flash,
// equilibrium and sensor tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/checks.h"
#include "host/report.h"
#include "runtime/allocator.h"
#include "runtime/container.h"
#include "runtime/property.h"
#include "runtime/value.h"
#include "tests/support/adopt.h"
#include "tests/support/quorvel.h"

namespace flashtest {

struct Inputs {
  std::vector<std::string> components = {"A", "B", "C"};
  // Member path and text, set as the user sets them, in order.
  std::vector<std::pair<std::string, std::string>> sets;
  // The component list's option "SEGMENTS", when given.
  std::vector<std::string> segments;
  bool giveSegments = false;
  // A member whose valid set is widened to take `outsideText`, which the
  // user then gives it.
  std::string outsideMember, outsideText;
  // Run on the session before the sets: what the flowsheet holds besides
  // the model (a global structure the model names).
  std::function<void(host::Session&)> prepare;
};

// The text a choice of inputs gives a member, the last one given, or
// `otherwise`; and whether two texts are equal, case ignored, as the models
// compare their options.
inline std::string GivenText(const Inputs& in, const std::string& member, const std::string& otherwise) {
  std::string text = otherwise;
  for (const auto& [path, value] : in.sets)
    if (path == member) text = value;
  if (in.outsideMember == member) text = in.outsideText;
  return text;
}
inline bool SameText(const std::string& a, const std::string& b) {
  return SUValue::CompareCI(a.c_str(), b.c_str()) == 0;
}

// The type name of a model class: its identity "Model NAME\tV7.3" less the
// kind and the version.
template <class Model>
std::string TypeName() {
  const std::string identity = Model::EQ_ContainerId();
  return identity.substr(6, identity.find('\t') - 6);
}

// Gives a session the inputs. Under a holder (`flash` names the flash it
// holds) EFFTYPE is the holder's and every other member the flash's.
inline void Give(host::Session& session, const Inputs& in, const std::string& flash = "") {
  auto path = [&](const std::string& member) {
    return flash.empty() || member == "EFFTYPE" ? member : flash + "." + member;
  };
  session.SetComponents("", in.components);
  if (in.prepare) in.prepare(session);
  if (in.giveSegments) session.SetOption("", "SEGMENTS", in.segments);
  for (const auto& [member, text] : in.sets) EXPECT_TRUE(session.Set(path(member), text)) << member << " = " << text;
  if (!in.outsideMember.empty()) {
    auto* option = dynamic_cast<EQ_VarParam*>(session.Find(path(in.outsideMember)));
    SUValue wider = option->CurrentValid();
    wider += in.outsideText.c_str();
    EQ_Value valid(EQ_SetValue(wider), 0, zrk::kUserLevel, 0);
    option->VALID().Assign(&valid);
    EXPECT_TRUE(session.Set(path(in.outsideMember), in.outsideText));
  }
}

// A driven session, what it recorded and its report, read for the flash in
// it.
class DrivenFlash {
 public:
  host::Session session;
  bool driven = false;
  host::Report report;

  int ownEquations() const { return report.containers.at(container_).localEqnCount; }
  // AddNonZero calls of the counting pass for the flash's explicit
  // equations.
  int explicitNonZeros() const {
    int n = 0;
    for (const zrk::CountRecord& c : session.recorder().counts)
      if (c.op == zrk::CountOp::NonZero && c.container == flash_) ++n;
    return n;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const host::Report::Equation& e : report.equations) out.push_back(e.name);
    return out;
  }
  const host::Report::Equation* equation(const std::string& name) const {
    for (const host::Report::Equation& e : report.equations)
      if (e.name == name) return &e;
    return nullptr;
  }
  const host::Report::ProcedureCall* call(const std::string& label) const {
    for (const host::Report::ProcedureCall& c : report.procedureCalls)
      if (c.label == label) return &c;
    return nullptr;
  }

 protected:
  // Drives the session; the flash is the report's container `container`.
  void Drive(const EQ_Type* flash, size_t container) {
    flash_ = flash;
    container_ = container;
    driven = session.Drive();
    EXPECT_TRUE(driven) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }

 private:
  const EQ_Type* flash_ = nullptr;
  size_t container_ = 0;
};

// A flash driven on its own.
template <class Flash>
struct FlashRun : DrivenFlash {
  Flash* flash = nullptr;

  explicit FlashRun(const Inputs& in = {}) {
    flash = testsupport::AdoptNew<Flash>(session, TypeName<Flash>().c_str());
    Give(session, in);
    Drive(flash, 0);
  }
};

// A flash held as FLASH by a Holder that holds the state the flash reaches.
template <class Holder>
struct HolderRun : DrivenFlash {
  Holder* holder = nullptr;
  std::remove_reference_t<decltype(std::declval<Holder&>().FLASH)>* flash = nullptr;

  explicit HolderRun(const Inputs& in = {}) {
    holder = testsupport::AdoptNew<Holder>(session, TypeName<Holder>().c_str());
    flash = &holder->FLASH;
    Give(session, in, "FLASH");
    Drive(flash, 1);
  }
};

// A statement of a flash type's table: number, name, group, and for a call
// its class, mode, whether it takes the component list, call id and flag.
struct Statement {
  int number;
  const char* name;
  int group;
  const char* cls;  // null: an explicit equation
  int mode;
  bool list;
  int callId;
  int flag;
};
// Every residual of a driven session evaluates to a finite number.
inline void ExpectRowsEvaluate(host::Session& session) {
  std::vector<std::string> problems;
  const std::vector<host::JacobianRow> rows = host::JacobianRows(session, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(static_cast<int>(rows.size()), session.equationCount());
  for (const host::JacobianRow& row : rows) {
    double value = 0.0;
    std::string why;
    EXPECT_TRUE(row.residual(value, why)) << row.name << ": " << why;
    EXPECT_TRUE(std::isfinite(value)) << row.name;
  }
}

// Each registered member's class against the members table, by name (the
// registration order is checked elsewhere); array elements and the
// component list are left out, `prefix` is the block's path below its holder.
inline void ExpectMemberClasses(const host::Report& report, const std::string& prefix,
                                std::vector<std::pair<std::string, std::string>> expected) {
  std::vector<std::pair<std::string, std::string>> registered;
  for (const host::Report::Member& m : report.members)
    if (m.kind != "element" && m.path.rfind(prefix, 0) == 0 && m.path != prefix + "ComponentList")
      registered.emplace_back(m.path.substr(prefix.size()), m.cls);
  std::sort(registered.begin(), registered.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(registered, expected);
}

using MemberClasses = std::vector<std::pair<std::string, std::string>>;

// The class of a reference to a holder's member of class `type`.
inline std::string Reference(const std::string& type) {
  return "EQ_External<" + type + (type.back() == '>' ? " >" : ">");
}

// A members table as the external-state sister has it: the members named in
// `reached` are references to the holder's, those in `dropped` are left out.
inline MemberClasses WithReferences(const MemberClasses& members, const std::set<std::string>& reached,
                                    const std::set<std::string>& dropped = {}) {
  MemberClasses out;
  for (const auto& [name, cls] : members)
    if (dropped.count(name) == 0) out.emplace_back(name, reached.count(name) != 0 ? Reference(cls) : cls);
  return out;
}

// Runs of members put together in order.
inline MemberClasses Join(std::initializer_list<MemberClasses> runs) {
  MemberClasses out;
  for (const MemberClasses& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

// The runs of members that several tables share: the flashes' global
// links, the polymer members, the vapour and two liquids of the free-water
// and three-phase flashes, and the entropies with their parameter handles
// (the second liquid's named `liquid2`).
inline MemberClasses FlashLinkClasses() {
  return {
      {"GLOBALFLASHBASIS", "EQ_Global<EQ_FLASHMODE>"},
      {"GLOBALFLASHSMOOTHTOL", "EQ_Global<EQ_FLASHSMOOTHTOL>"},
      {"GLOBALPROPDAMPING", "EQ_Global<EQ_ONOFF>"},
      {"GLOBALPROPMODE", "EQ_Global<EQ_PROPERTYMODE>"},
      {"P_MAX", "EQ_Global<EQ_REALPARAMETER>"},
      {"P_MIN", "EQ_Global<EQ_REALPARAMETER>"},
      {"T_MAX", "EQ_Global<EQ_REALPARAMETER>"},
      {"T_MIN", "EQ_Global<EQ_REALPARAMETER>"},
  };
}
inline MemberClasses PolymerClasses() {
  return {
      {"POLYMERPROP", "EQ_YESNO"},
      {"SEGMENTS", "EQ_STRINGSET"},
      {"ZMOMC", "EQ_ZMOM_MASS"},
      {"SFLOWC", "EQ_ARRAY_S<EQ_SEG_MASS,EQ_SEG_MASS>"},
      {"SMOMC", "EQ_SMOM_MASS"},
  };
}
inline std::set<std::string> PolymerNames() {
  std::set<std::string> names;
  for (const auto& [name, cls] : PolymerClasses()) names.insert(name);
  return names;
}
inline MemberClasses KeyComponentClasses() {
  return {
      {"LLSTABILITYCHECK", "EQ_ONOFF"},
      {"KEYCOMPS", "EQ_STRINGSET"},
      {"EQ_KEYCOMPSA_SET1", "EQ_STRINGSET"},
      {"KEYCOMPSA", "EQ_ARRAY_S<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER>"},
      {"LIQIDMETHOD", "EQ_LIQIDMETHODPARAM"},
  };
}
inline MemberClasses VapourAndTwoLiquidsClasses() {
  return {
      {"T", "EQ_TEMPERATURE"},
      {"P", "EQ_PRESSURE"},
      {"X1", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"X2", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"Y", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"Z", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
      {"LF1", "EQ_LIQFRACTION"},
      {"LF2", "EQ_LIQFRACTION"},
      {"VF", "EQ_VAPFRACTION"},
      {"VFR", "EQ_VAPFRACTION_WIDE"},
      {"H", "EQ_ENTH_MOL"},
      {"HL1", "EQ_ENTH_MOL_LIQ"},
      {"HL2", "EQ_ENTH_MOL_LIQ"},
      {"HV", "EQ_ENTH_MOL_VAP"},
      {"RHOL1", "EQ_DENS_MOL_LIQ"},
      {"RHOL2", "EQ_DENS_MOL_LIQ"},
      {"RHOV", "EQ_DENS_MOL_VAP"},
      {"MWL1", "EQ_MOLWEIGHT"},
      {"MWL2", "EQ_MOLWEIGHT"},
      {"MWV", "EQ_MOLWEIGHT"},
  };
}
// What the external-state free-water and three-phase flashes reach in
// their holder.
inline std::set<std::string> VapourAndTwoLiquidsReferences() {
  return {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"};
}
inline MemberClasses EntropyClasses(const std::string& liquid2) {
  return {
      {"S", "EQ_ENTR_MOL"},
      {"SL1", "EQ_ENTR_MOL_LIQ"},
      {"SL2", "EQ_ENTR_MOL_LIQ"},
      {"SV", "EQ_ENTR_MOL_VAP"},
      {"DSID_ENTR_VAP", "EQ_NOTYPE"},
      {"DSID_ENTR_LIQ1", "EQ_NOTYPE"},
      {"DSID_ENTR_" + liquid2, "EQ_NOTYPE"},
  };
}

inline std::string Describe(const Inputs& in) {
  std::string text = std::to_string(in.components.size()) + " components";
  for (const auto& [path, value] : in.sets) text += ", " + path + "=" + value;
  if (!in.outsideMember.empty()) text += ", " + in.outsideMember + "=" + in.outsideText;
  return text;
}

inline std::vector<std::string> Components(int n) {
  std::vector<std::string> names;
  for (int k = 0; k < n; ++k) names.push_back(std::string(1, static_cast<char>('A' + k)));
  return names;
}

// Through the test procedure libraries, in each configuration, every
// residual evaluates and every derivative agrees with central differences.
// Run drives a flash of the type from Inputs.
template <class Run>
void ExpectEachEvaluates(const std::vector<Inputs>& configurations) {
  for (const Inputs& in : configurations) {
    SCOPED_TRACE(Describe(in));
    Run run(in);
    ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
  }
}
// The library of each procedure class the flashes, blocks, streams, stream
// sensor and control blocks call; empty for a class not listed.
inline std::string LibraryOf(const std::string& cls) {
  static const std::map<std::string, std::vector<std::string>> libraries = {
      {"gpp",
       {"PDENS_MOL_LIQ", "PDENS_MOL_LIQP", "PDENS_MOL_SOL_PK", "PDENS_MOL_VAP", "PDENS_MOL_VAPP", "PDENS_MOL_WAT",
        "PENTH_MOL_LIQ", "PENTH_MOL_LIQP", "PENTH_MOL_SOL_PK", "PENTH_MOL_VAP", "PENTH_MOL_VAPP", "PENTH_MOL_WAT",
        "PENTR_MOL_LIQ", "PENTR_MOL_LIQP", "PENTR_MOL_SOL", "PENTR_MOL_VAP", "PENTR_MOL_WAT", "PMOLWEIGHT",
        "PKVALUES", "PKVALUES_WAT", "PKVALUESP_MOL", "PKVALUESP_WAT", "PKLLVALUES", "PKLLVALUESP_MOL", "PKLWVALUES",
        "PKLWVALUESP", "PYKXP", "PEQRESID", "PSALTRESID", "PFLASH", "PFLASHPH", "PFLASHPHP", "PFLASHPV", "PFLASHPVP",
        "PFLASHTV", "PFLASHTVP", "PFLASHP_MOL", "PFLASH3", "PFLASH3PH", "PFLASH3PHP", "PFLASH3PV", "PFLASH3PVP",
        "PFLASH3TV", "PFLASH3TVP", "PFLASH3P_MOL", "PFLASH3KC", "PFLASH3PHKC", "PFLASH3PVKC", "PFLASH3TVKC",
        "PTRUECMPVLS", "PPROPZ", "PPROPZPCT", "PPROPZPPCT", "PPH", "PMOLWEIGHTS", "PMOLWEIGHTS_SEG",
        "PENTH_MASS_NCSOLID", "PDENS_MASS_NCSOLID", "PENTH_MOL_CISOL", "PDENS_MOL_CISOL", "PACT_COEFF_LIQ", "PFUGA_LIQ",
        "PFUGA_VAP", "PGIBBS_MOL_IDLGAS", "PKEQ_ELEC"}},
      {"EQPropMod",
       {"PLIQUID_PAR", "PVAPOR_PAR", "PLIQ_ENTR_PAR", "PVAP_ENTR_PAR", "PWAT_ENTR_PAR", "PFLASH2_PAR", "PFLASH2W_PAR",
        "PFLASH3KC_PAR", "PLLEKC_PAR", "PLWE_PAR", "PENTH_MOL_LIQL", "PENTH_MOL_VAPL", "PENTH_MOL_WATL",
        "PDENS_MASS_LIQL", "PDENS_MASS_WATL", "PDENS_MOL_VAPL", "PENTR_MOL_LIQL", "PENTR_MOL_VAPL", "PENTR_MOL_WATL",
        "PMOLWEIGHTL", "PKVALUESL", "PKVALUES_WATL", "PKLLVALUESL", "PKLWVALUEL", "PYKX", "PYKX_MURPHREE",
        "PYKX_WAT", "PYKX_MURPHREE_WAT", "PYKXL", "PYKX_MURPHREEL"}},
      {"Quorvel", {"PPHASEFAC", "PPOW"}},
      {"quorvel", {"PSOLMODE", "PGAUSS", "PINT", "PCOPY1", "PCOPYZ"}},
  };
  for (const auto& [library, classes] : libraries)
    for (const std::string& c : classes)
      if (cls == "EQProc_" + c) return library;
  return "";
}

// What a matrix of runs reached: call sites by number, explicit names.
struct StatementsSeen {
  std::set<int> calls;
  std::set<std::string> explicitNames;
};

// Each recorded call and explicit equation of a run is a row of the table,
// with the row's name, group, class, mode, list and flag; call ids rise in
// emission order and only the loop sites `loops` repeat theirs (a loop over
// two sites goes back to its first site's id for the next element, and a
// loop that chooses one of two sites per element may emit the lower one
// after the higher). A run is
// a FlashRun or any run that holds its session, its report and the flash.
template <class Run>
void CheckAgainstTable(const Run& run, const std::vector<Statement>& table, std::set<int> loops,
                       StatementsSeen& seen) {
  const auto& records = run.session.recorder().procedureCalls;
  ASSERT_EQ(records.size(), run.report.procedureCalls.size());
  int lastId = 0, highestBefore = 0;
  std::set<int> loopIds;
  for (size_t k = 0; k < records.size(); ++k) {
    const host::Report::ProcedureCall& c = run.report.procedureCalls[k];
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const Statement& s) { return s.cls != nullptr && s.callId == c.callId; });
    ASSERT_NE(row, table.end()) << c.label << " " << c.callId;
    EXPECT_EQ(c.label, row->name);
    EXPECT_EQ(c.cls, row->cls);
    EXPECT_EQ(c.library, LibraryOf(c.cls)) << c.label;
    EXPECT_EQ(c.mode, row->mode);
    EXPECT_EQ(c.flag, row->flag);
    EXPECT_EQ(c.group, row->group);
    EXPECT_EQ(records[k].call->ComponentListName() == &run.flash->ComponentList(), row->list) << c.label;
    // A loop that chooses one of its sites per element may emit a site of
    // its own not emitted yet below the last one, but above every id before
    // the last call.
    if (c.callId < lastId) {
      EXPECT_TRUE(loopIds.count(c.callId) == 1 || c.callId > highestBefore)
          << c.label << ": call ids fall in emission order";
    }
    if (c.callId <= lastId) {
      EXPECT_EQ(loops.count(row->number), 1u) << c.label;
    }
    if (loops.count(row->number) != 0) loopIds.insert(c.callId);
    highestBefore = std::max(highestBefore, lastId);
    lastId = c.callId;
    seen.calls.insert(row->number);
  }
  for (const host::Report::Equation& e : run.report.equations) {
    if (e.name.find('[') != std::string::npos) continue;
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const Statement& s) { return s.cls == nullptr && e.name == s.name; });
    ASSERT_NE(row, table.end()) << e.name;
    EXPECT_EQ(e.group, row->group) << e.name;
    seen.explicitNames.insert(e.name);
  }
}

// The counting pass's AddNonZero operands, in order, are the operands of
// the explicit equations the expression pass emits, and it opens the groups
// of the explicit equations and calls the expression pass makes (for a run
// whose every call has outputs).
inline void ExpectThePassesAgree(const DrivenFlash& run) {
  std::vector<std::string> counted, emitted;
  std::vector<int> countedGroups, emittedGroups;
  for (const zrk::CountRecord& c : run.session.recorder().counts) {
    if (c.op == zrk::CountOp::NonZero) counted.push_back("var:" + zrk::PathOf(c.operand, run.session.root()));
    if (c.op == zrk::CountOp::GroupLimits) countedGroups.push_back(c.value);
  }
  for (const host::Report::Equation& e : run.report.equations) {
    if (e.name.find('[') != std::string::npos) continue;
    emittedGroups.push_back(e.group);
    for (const std::string& t : e.tokens)
      if (t.rfind("var:", 0) == 0) emitted.push_back(t);
  }
  for (const host::Report::ProcedureCall& c : run.report.procedureCalls) emittedGroups.push_back(c.group);
  EXPECT_EQ(counted, emitted);
  std::sort(countedGroups.begin(), countedGroups.end());
  std::sort(emittedGroups.begin(), emittedGroups.end());
  EXPECT_EQ(countedGroups, emittedGroups);
}

inline void ExpectAllSeen(const std::vector<Statement>& table, const StatementsSeen& seen) {
  std::set<int> calls;
  std::set<std::string> explicitNames;
  for (const Statement& s : table) {
    if (s.cls != nullptr)
      calls.insert(s.number);
    else
      explicitNames.insert(s.name);
  }
  EXPECT_EQ(seen.calls, calls);
  EXPECT_EQ(seen.explicitNames, explicitNames);
}

// Each run of the matrix against the table (CheckAgainstTable, and `also`
// on the run), and the matrix reaches every call site and every explicit
// statement. Returns the call ids the runs made.
template <class Run, class Also>
std::set<int> ExpectTheMatrixCoversTheTable(const std::vector<Inputs>& matrix, const std::vector<Statement>& table,
                                            const std::set<int>& loops, Also also) {
  StatementsSeen seen;
  std::set<int> ids;
  for (const Inputs& in : matrix) {
    SCOPED_TRACE(Describe(in));
    Run run(in);
    CheckAgainstTable(run, table, loops, seen);
    also(run);
    for (const host::Report::ProcedureCall& c : run.report.procedureCalls) ids.insert(c.callId);
  }
  ExpectAllSeen(table, seen);
  return ids;
}
template <class Run>
std::set<int> ExpectTheMatrixCoversTheTable(const std::vector<Inputs>& matrix, const std::vector<Statement>& table,
                                            const std::set<int>& loops) {
  return ExpectTheMatrixCoversTheTable<Run>(matrix, table, loops, [](const Run&) {});
}

// Inputs whose basis lies outside its valid set.
inline Inputs OutsideBasis(std::vector<std::string> components) {
  Inputs in;
  in.components = std::move(components);
  in.outsideMember = "FLASHBASIS";
  in.outsideText = "Other";
  return in;
}

// With a basis outside its valid set no flash is emitted: for 0, 1 and 3
// components, equations + n own equations and (where given) the explicit
// equations' non-zeros.
template <class Run>
void ExpectNoFlashOutsideTheBasisSet(std::vector<std::string> (*components)(int), int equations,
                                     std::optional<int> nonZeros) {
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(n) + " components");
    Run run(OutsideBasis(components(n)));
    EXPECT_EQ(run.ownEquations(), equations + n);
    if (nonZeros) {
      EXPECT_EQ(run.explicitNonZeros(), *nonZeros);
    }
    EXPECT_EQ(run.equation("Enth_constraint"), nullptr);
  }
}

// Both passes of a run agree with each other and with the session.
inline void ExpectConsistentPasses(DrivenFlash& run) {
  EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
  EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
  EXPECT_EQ(run.ownEquations(), run.session.equationCount());
}

// The flash counted again and emitted again after the last group was
// `40`: it counts `equations` equations, opens the groups `groups` (each
// after 40), and the expression pass numbers its equations from them, the
// first in the first group, the second in the second ..., the rest in the
// last.
template <class Flash>
void ExpectGroupsFollowTheLastGroup(Flash& flash, zrk::Recorder& r, int equations, const std::set<int>& groups) {
  r.counts.clear();
  EQ_ModelType::m_stLastGroup = 40;
  EXPECT_EQ(flash.SetUpEquations(), equations);
  EXPECT_EQ(flash.m_groupBase, 40);
  std::set<int> counted;
  for (const zrk::CountRecord& c : r.counts)
    if (c.op == zrk::CountOp::GroupLimits) counted.insert(c.value);
  EXPECT_EQ(counted, groups);

  // The expression pass numbers its groups from what the counting pass kept.
  std::vector<int> rows(static_cast<size_t>(flash.m_nonZeroCount)), columns(rows.size());
  int* p = rows.data();
  int* q = columns.data();
  r.equations.clear();
  r.rowsEnd = p + rows.size();
  EQ_ModelType::m_stLastGroup = 0;
  EXPECT_EQ(flash.JacPattern(p, q, nullptr), equations);
  r.rowsEnd = nullptr;
  std::vector<int> emitted;
  for (const zrk::EquationRecord& e : r.equations) emitted.push_back(e.group);
  ASSERT_EQ(emitted.size(), static_cast<size_t>(equations));
  const std::vector<int> opened(groups.begin(), groups.end());
  for (size_t k = 0; k < emitted.size(); ++k) EXPECT_EQ(emitted[k], opened[std::min(k, opened.size() - 1)]) << k;
  EXPECT_EQ(flash.m_patternLength, static_cast<int>(p - rows.data()));
}

// What refusing each allocation of a drive in turn gave: the drives that
// failed, those whose errors say the expression pass ended with a negative
// status, and the calls a drive that was refused nothing makes.
struct Refusals {
  int failures = 0;
  size_t negative = 0;
  size_t calls = 0;
};
// Drives a flash of the type from the inputs once for each allocation a
// drive makes, that allocation refused: a drive that fails says why, one
// that does not has the equations of a drive refused nothing, and each
// gives back every block it took.
template <class Flash>
void RefuseEachAllocation(const Inputs& in, Refusals& out) {
  { FlashRun<Flash> warm(in); }
  const long long before = zrk::CurrentAllocatorCounters().allocations;
  int clean = 0;
  {
    FlashRun<Flash> run(in);
    clean = run.session.equationCount();
    out.calls = run.report.procedureCalls.size();
  }
  const long long n = zrk::CurrentAllocatorCounters().allocations - before;
  ASSERT_GT(n, 0);
  const std::string type = TypeName<Flash>();
  const std::string negative = type + ": expression pass failed with status -";
  for (long long k = 1; k <= n; ++k) {
    const long long live = zrk::CurrentAllocatorCounters().live();
    {
      host::Session session;
      testsupport::AdoptNew<Flash>(session, type.c_str());
      session.SetComponents("", in.components);
      for (const auto& [path, text] : in.sets) session.Set(path, text);
      zrk::FailNthAllocation(k);
      const bool ok = session.Drive();
      zrk::FailNthAllocation(0);
      if (!ok) {
        ++out.failures;
        EXPECT_FALSE(session.recorder().errors.empty()) << "allocation " << k;
        for (const std::string& e : session.recorder().errors)
          if (e.rfind(negative, 0) == 0) {
            ++out.negative;
            break;
          }
      } else {
        EXPECT_EQ(session.equationCount(), clean) << "allocation " << k;
      }
    }
    ASSERT_EQ(zrk::CurrentAllocatorCounters().live(), live) << "allocation " << k << ": blocks not given back";
  }
}

// POLYMERPROP read two ways: the assignments force rigorous properties only
// for "Yes" in any case, the equations take the polymer forms for any text
// but "No". A case gives the option's text ("Maybe" lies outside its valid
// set) and the global mode, and says which mode the flash is left with and
// whether the equations take the polymer forms.
struct PolymerReading {
  const char* polymer;
  const char* global;
  const char* mode;
  bool polymerForms;
};
// The calls that show the forms a run took: under the procedure basis
// `basis` its plain or polymer flash (whatever the mode), under the
// equation basis the local parameter call, or the plain or polymer
// rigorous liquid call.
struct FormCalls {
  const char* basis;
  const char* plainFlash;
  const char* polymerFlash;
  const char* local;
  const char* plainLiquid;
  const char* polymerLiquid;
};
template <class Run>
void ExpectThePolymerReadings(const std::vector<PolymerReading>& cases, const FormCalls& calls,
                              const std::vector<std::string>& components) {
  for (const PolymerReading& c : cases)
    for (const char* basis : {"Equation", calls.basis}) {
      SCOPED_TRACE(std::string(c.polymer) + ", " + c.global + ", " + basis);
      Inputs in;
      in.components = components;
      in.sets = {{"GLOBALPROPMODE", c.global}, {"FLASHBASIS", basis}};
      if (std::string(c.polymer) == "Maybe") {
        in.outsideMember = "POLYMERPROP";
        in.outsideText = c.polymer;
      } else {
        in.sets.push_back({"POLYMERPROP", c.polymer});
      }
      Run run(in);
      EXPECT_STREQ(run.flash->PROPMODE.v(), c.mode);
      const bool procedure = std::string(basis) == calls.basis;
      const bool local = std::string(c.mode) == "Local";
      const char* expected = procedure        ? (c.polymerForms ? calls.polymerFlash : calls.plainFlash)
                             : local          ? calls.local
                             : c.polymerForms ? calls.polymerLiquid
                                              : calls.plainLiquid;
      EXPECT_NE(run.call(expected), nullptr) << expected;
    }
}

// One declared argument of a recorded call, as the report gives it.
struct Argument {
  std::string direction, type;
  std::vector<int> sizes;
  std::vector<std::string> elements;
  std::string constant;
  bool operator==(const Argument&) const = default;
};
inline void PrintTo(const Argument& a, std::ostream* os) {
  *os << a.direction << " " << a.type << testing::PrintToString(a.sizes) << testing::PrintToString(a.elements)
      << a.constant;
}
inline std::vector<Argument> Arguments(const host::Report::ProcedureCall& call) {
  std::vector<Argument> out;
  for (const auto& a : call.arguments)
    out.push_back({a.direction, a.type, a.sizes, a.elements, a.constant.value_or("")});
  return out;
}
inline Argument In(const std::string& member) { return {"in", "real", {}, {member}, ""}; }
inline Argument Out(const std::string& member) { return {"out", "real", {}, {member}, ""}; }
inline Argument Text(const std::string& member) { return {"in", "text", {}, {member}, ""}; }
// A whole array over the elements `over`, in their order.
inline Argument Over(const std::string& direction, const std::string& array, const std::vector<std::string>& over) {
  Argument a{direction, "real", {static_cast<int>(over.size())}, {}, ""};
  for (const std::string& e : over) a.elements.push_back(array + "(\"" + e + "\")");
  return a;
}
inline Argument Constant(const std::string& type, const std::string& value) { return {"in", type, {}, {}, value}; }

// One assignment of the flash's own statements, as the report gives it.
struct Assignment {
  int number;
  std::string target, attribute, kind, value;
  bool operator==(const Assignment&) const = default;
};
inline void PrintTo(const Assignment& s, std::ostream* os) {
  *os << s.number << " " << s.target << "." << s.attribute << " (" << s.kind << ") " << s.value;
}
inline std::vector<Assignment> OwnAssignments(const DrivenFlash& run) {
  std::vector<Assignment> out;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container.empty()) out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}
// The first assignment of statement `number` (to `target`, where given).
inline const Assignment* Find(const std::vector<Assignment>& assignments, int number, const std::string& target = "") {
  for (const Assignment& s : assignments)
    if (s.number == number && (target.empty() || s.target == target)) return &s;
  return nullptr;
}
// A choice of inputs, the assignments it reaches and the statements it
// leaves out.
struct Choice {
  const char* what;
  Inputs in;
  std::vector<Assignment> present;
  std::vector<int> absent;
};
template <class Run>
void ExpectTheChoices(const std::vector<Choice>& cases) {
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.what);
    Run run(c.in);
    const std::vector<Assignment> assignments = OwnAssignments(run);
    for (const Assignment& s : c.present) {
      const Assignment* found = Find(assignments, s.number, s.target);
      ASSERT_NE(found, nullptr) << s.number << " " << s.target;
      EXPECT_EQ(*found, s);
    }
    for (int number : c.absent) EXPECT_EQ(Find(assignments, number), nullptr) << number;
  }
}
// "Yes" in any case forces the rigorous properties over a local global
// mode; "No" leaves the global mode.
template <class Run>
void ExpectPolymerTextSetsTheMode() {
  struct Case {
    const char* polymer;
    const char* global;
    const char* mode;
  };
  for (const Case& c : {Case{"Yes", "Local", "Rigorous"}, Case{"yes", "Local", "Rigorous"},
                        Case{"No", "Local", "Local"}, Case{"No", "Rigorous", "Rigorous"}}) {
    SCOPED_TRACE(std::string(c.polymer) + ", " + c.global);
    Inputs in;
    in.sets = {{"POLYMERPROP", c.polymer}, {"GLOBALPROPMODE", c.global}};
    Run run(in);
    EXPECT_STREQ(run.flash->PROPMODE.v(), c.mode);
  }
}

// A member a flash registers: name, kind, description and, where the table
// gives it, class.
struct Registration {
  const char* name;
  const char* kind;
  const char* description;  // null: none
  std::string cls = {};     // empty: the type's class table gives it
};
// The classes of an array over one set, over an integer set, over an
// integer and a string set, and of a global link.
inline std::string ArrayS(const std::string& type) { return "EQ_ARRAY_S<" + type + "," + type + ">"; }
inline std::string ArrayI(const std::string& type) { return "EQ_ARRAY_I<" + type + "," + type + ">"; }
inline std::string ArrayIS(const std::string& type) { return "EQ_ARRAY_IS<" + type + "," + type + ">"; }
inline std::string Global(const std::string& type) { return "EQ_Global<" + type + ">"; }
// The report's members below `prefix` (a held model's path with its dot),
// less the component list, array elements and the members of structures (a
// flowsheet's, or one a reference reaches), are the table's, in order, none
// with a direction.
inline void ExpectRegisteredInOrder(const host::Report& report, const std::vector<Registration>& table,
                                    const std::string& prefix = "") {
  std::vector<const host::Report::Member*> members;
  for (const host::Report::Member& m : report.members)
    if (m.kind != "element" && m.kind != "flowsheet structure" && m.path.rfind(prefix, 0) == 0 &&
        m.path != prefix + "ComponentList" && m.path.find('.', prefix.size()) == std::string::npos)
      members.push_back(&m);
  ASSERT_EQ(members.size(), table.size());
  for (size_t k = 0; k < table.size(); ++k) {
    SCOPED_TRACE(std::to_string(k + 1) + " " + table[k].name);
    EXPECT_EQ(members[k]->path, prefix + table[k].name);
    EXPECT_EQ(members[k]->kind, table[k].kind);
    EXPECT_EQ(members[k]->description,
              table[k].description != nullptr ? std::optional<std::string>(table[k].description) : std::nullopt);
    if (!table[k].cls.empty()) {
      EXPECT_EQ(members[k]->cls, table[k].cls);
    }
    EXPECT_EQ(members[k]->direction, 0);
  }
}
// The first sizing of each array `owner` sizes itself, in order: the array's
// name, then the path of each set it is sized over (its component list
// included), blank-separated. Stops where the first array comes round again.
inline std::vector<std::string> FirstSizing(const host::Session& session, const EQ_Type* owner) {
  std::vector<std::string> out;
  const EQ_Type* first = nullptr;
  for (const zrk::DimRecord& d : session.recorder().dims) {
    if (d.array->Owner() != owner) continue;
    if (d.array == first) break;
    if (first == nullptr) first = d.array;
    std::string row = d.array->Name();
    for (const EQ_Type* set : d.sets) row += " " + zrk::PathOf(set, session.root());
    out.push_back(row);
  }
  return out;
}

// A new model registers nothing until Construct, which registers the
// table's members in order and nothing else (the base registers none).
// Row is any row with the member's name.
template <class Model, class Row>
void ExpectNothingRegisteredUntilConstruct(const std::vector<Row>& table) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  auto* model = new Model(false);
  model->AddRef();  // a new object holds no reference yet
  auto own = [&] {
    std::vector<std::string> names;
    for (const zrk::RegistrationRecord& r : recorder.registrations)
      if (r.owner == model) names.push_back(r.member->Name());
    return names;
  };
  EXPECT_EQ(own(), std::vector<std::string>{});
  model->Construct();
  std::vector<std::string> expected;
  for (const Row& row : table) expected.push_back(row.name);
  EXPECT_EQ(own(), expected);
  model->Release();
}

// A token or argument element of a held flash with the flash's own members
// named as the flash on its own names them.
inline std::string Unprefixed(const std::string& text) {
  for (const std::string prefix : {"var:FLASH.", "FLASH."})
    if (text.rfind(prefix, 0) == 0) return prefix.substr(0, prefix.size() - 6) + text.substr(prefix.size());
  return text;
}

// A held block whose holder does not fit it, and what each misfit gives.
// Shown alone (`show` the command's arguments), each of its references
// reaches nothing: the exit status is 1 and the text has "error: reference
// NAME" and then `after` for each, and `counts` where given. Held by a
// holder (`holder` adopts it) over `components`, the block (`held`) given a
// component D more: the drive succeeds and the holder's arrays get the
// element, each with one of `warnings`, in order. Held by a holder with a
// text where the block expects a variable (`textHolder` adopts it): the
// drive fails with `error` among its errors, or first where `first`. Either
// holder may be left out.
struct Misfit {
  const char* type;
  std::string show;
  std::vector<std::string> references;
  const char* after;
  const char* counts;
  void (*holder)(host::Session&);
  std::vector<std::string> components;
  std::string held;
  std::vector<std::string> warnings;
  void (*textHolder)(host::Session&);
  std::string error;
  bool first = false;
};
inline void PrintTo(const Misfit& m, std::ostream* os) { *os << m.type; }
inline std::string MisfitName(const testing::TestParamInfo<Misfit>& info) { return info.param.type; }

// The fixture of the tests over misfits; a test program that instantiates
// it defines its one test, which calls ExpectTheMisfitsReported.
class AHolderThatDoesNotFit : public testing::TestWithParam<Misfit> {};

inline void ExpectTheMisfitsReported(const Misfit& m) {
  const testsupport::Output alone = testsupport::Quorvel(m.show);
  EXPECT_EQ(alone.status, 1);
  for (const std::string& name : m.references)
    EXPECT_NE(alone.text.find("error: reference " + name + m.after), std::string::npos) << name;
  if (m.counts != nullptr) {
    EXPECT_NE(alone.text.find(m.counts), std::string::npos) << alone.text;
  }
  if (m.holder != nullptr) {
    host::Session session;
    m.holder(session);
    std::vector<std::string> more = m.components;
    more.push_back("D");
    session.SetComponents("", m.components);
    session.SetComponents(m.held, more);
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    EXPECT_EQ(session.recorder().warnings, m.warnings);
  }
  if (m.textHolder != nullptr) {
    host::Session session;
    m.textHolder(session);
    EXPECT_FALSE(session.Drive());
    const std::vector<std::string>& errors = session.recorder().errors;
    ASSERT_FALSE(errors.empty());
    if (m.first) {
      EXPECT_EQ(errors.front(), m.error);
    }
    EXPECT_NE(std::find(errors.begin(), errors.end(), m.error), errors.end()) << testing::PrintToString(errors);
  }
}

}  // namespace flashtest

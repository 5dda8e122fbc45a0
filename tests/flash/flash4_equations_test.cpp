// The four-phase flash's equations: what the polymers, MONSET and the
// damping emit, the statements' names, numbers, groups and call sites, the
// residuals' token streams and their values at given values.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/flash/flash4_support.h"
#include "tests/support/equation_rows.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Flash4Case;
using flashtest::Flash4Inputs;
using flashtest::Flash4Run;
using flashtest::Statement;

const std::vector<std::string> kABC = {"A", "B", "C"};

// The 31 statements. The polymer phase's enthalpy takes the polymer
// component list (false here: not the model's).
const std::vector<Statement> kStatements = {
    {1, "Phase_fractions", 1, nullptr, 0, false, 0, 0},
    {2, "Equilibrium3", 2, nullptr, 0, false, 0, 0},
    {3, "Equilibrium4", 3, nullptr, 0, false, 0, 0},
    {4, "Equilibrium5", 4, "EQProc_PPHASEFAC", 20, false, 89185720, 0},
    {5, "Equilibrium6", 5, "EQProc_PPHASEFAC", 20, false, 89186312, 0},
    {6, "Equilibrium7", 6, "EQProc_PPHASEFAC", 20, false, 89186864, 0},
    {7, "Equilibrium8", 7, nullptr, 0, false, 0, 0},
    {8, "Loc_flash3_par", 8, "EQProc_PFLASH3KC_PAR", 25, true, 89189664, 1},
    {9, "Loc_flash3_par", 8, "EQProc_PFLASH3KC_PAR", 25, true, 89192232, 1},
    {10, "Loc_Equilibrium1a", 9, "EQProc_PYKXL", 0, true, 89193376, 0},
    {11, "Loc_Equilibrium2a", 9, "EQProc_PYKXL", 0, true, 89194424, 0},
    {12, "EQ_Eqn12", 10, nullptr, 0, false, 0, 0},
    {13, "EQ_Eqn13", 11, nullptr, 0, false, 0, 0},
    {14, "EQ_Eqn14", 12, nullptr, 0, false, 0, 0},
    {15, "Loc_enth_mol_vap", 13, "EQProc_PENTH_MOL_VAPL", 0, false, 89195688, 0},
    {16, "Loc_dens_mol_vap", 14, "EQProc_PDENS_MOL_VAPL", 0, false, 89196360, 0},
    {17, "Loc_enth_mol_liq1", 15, "EQProc_PENTH_MOL_LIQL", 0, false, 89197032, 0},
    {18, "Loc_dens_mass_liq1", 16, "EQProc_PDENS_MASS_LIQL", 0, false, 89197624, 0},
    {19, "Loc_MW_liq1", 17, "EQProc_PMOLWEIGHTL", 0, false, 89198200, 0},
    {20, "Loc_enth_mol_liq2", 18, "EQProc_PENTH_MOL_LIQL", 0, false, 89198872, 0},
    {21, "Loc_dens_mass_liq2", 19, "EQProc_PDENS_MASS_LIQL", 0, false, 89199464, 0},
    {22, "Loc_MW_liq2", 20, "EQProc_PMOLWEIGHTL", 0, false, 89200040, 0},
    {23, "Loc_mole_dens_liq2", 21, nullptr, 0, false, 0, 0},
    {24, "Loc_MW_vap", 22, "EQProc_PMOLWEIGHTL", 0, false, 89201112, 0},
    {25, "Loc_kvalues1", 23, "EQProc_PKVALUESL", 0, false, 89201760, 0},
    {26, "Loc_kvalues2", 24, "EQProc_PKVALUESL", 0, false, 89202424, 0},
    {27, "hlp_pr", 25, "EQProc_PENTH_MOL_LIQP", 0, false, 89203352, 0},
    {28, "Mwp_pr", 26, "EQProc_PMOLWEIGHT", 0, true, 89203840, 0},
    {29, "EQ_Eqn29", 27, nullptr, 0, false, 0, 0},
    {30, "EQ_Eqn30", 28, nullptr, 0, false, 0, 0},
    {31, "EQ_Eqn31", 29, nullptr, 0, false, 0, 0},
};

// Own equations, the explicit equations' non-zeros and every non-zero of
// the model, by hand. With n components, p polymers, m components in MONSET,
// b components in neither and s segments:
//   equations      23 + 3p + 2(n - p) + 2n + b + m
//   explicit       11 + 5n + 3p + 6b + 7m  (phase fractions 3, each phase-
//                  factor balance 2 + 2n, Equilibrium8 1, each polymer
//                  exclusion 1, Loc_mole_dens_liq2 3, the closing sum n,
//                  the partition 6, the solvent activity 7)
//   calls          89 + 47n - 16p + s  (outputs times solver-variable
//                  inputs plus one: phase factors 3 each, flash parameters
//                  3 (16 + 5n), each equilibrium call 8, vapour enthalpy
//                  n + 4, vapour density 4, liquid enthalpies n + 3,
//                  liquid densities 3, molar weights n + 2, K-values 4n
//                  each, polymer enthalpy n + s + 5, polymer molar weight
//                  n + 1)
struct Count {
  const char* what;
  Flash4Inputs in;
  int equations, explicitNonZeros, nonZeros;
};

Flash4Inputs WithSegments(Flash4Inputs in, std::vector<std::string> segments) {
  in.giveSegments = true;
  in.segments = std::move(segments);
  return in;
}

// The explicit equations, by hand from their residuals: the holder's state
// under its own names, the flash's own members below it. The polymer
// exclusions run over POLYMER, the partition over the components neither
// in POLYMER nor in MONSET, the solvent activity over MONSET.
std::vector<testsupport::EquationRow<Flash4Inputs>> Equations() {
  const auto always = [](const Flash4Inputs&) { return true; };
  return {
      {"Phase_fractions", always, "", "op:20 real:1.0 op:19 op:19 var:VF var:LF1 var:LF2"},
      {"Equilibrium3", always, "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:L1FACTOR op:44 each:c var:X1(c) end op:0"},
      {"Equilibrium4", always, "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:L2FACTOR op:44 each:c var:X2(c) end op:0"},
      {"Equilibrium8", always, "", "op:19 real:-1.0 var:ZFACTOR"},
      {"EQ_Eqn12", always, "POLYMER", "op:1 var:Y(i)"},
      {"EQ_Eqn13", always, "POLYMER", "op:1 var:X1(i)"},
      {"EQ_Eqn14", always, "POLYMER", "op:1 var:X2(i)"},
      {"Loc_mole_dens_liq2", always, "",
       "op:20 op:22 op:21 real:0.05 var:RHOML2 var:MWL2 op:21 real:0.05 var:RHOL2"},
      {"EQ_Eqn29", always, "", "op:19 real:-1.0 op:44 each:c var:XP(c) end op:0"},
      {"EQ_Eqn30", always, "partition",
       "op:20 var:XP(i) op:21 op:22 op:21 op:21 op:19 int:1 var:LOCK2 var:KP2(i) var:MWP var:MWL2 var:X2(i)"},
      {"EQ_Eqn31", always, "MONSET",
       "op:20 op:37 op:22 op:22 op:21 var:Y(i) var:P var:PSAT(i) op:20 int:1 var:PHIP op:19 var:PHIP op:21 "
        "var:CHI(i) op:40 var:PHIP"},
  };
}

// The loops of a configuration: its components, its polymers, MONSET as
// given, and the components in neither, in the components' order.
testsupport::Loops LoopsOf(const Flash4Inputs& in) {
  std::vector<std::string> monset;
  std::string given = flashtest::GivenText(in, "MONSET", "");
  for (size_t from = 0; !given.empty() && from <= given.size();) {
    const size_t comma = std::min(given.find(',', from), given.size());
    monset.push_back(given.substr(from, comma - from));
    from = comma + 1;
  }
  std::vector<std::string> partition;
  for (const std::string& c : in.components)
    if (std::count(in.polymer.begin(), in.polymer.end(), c) == 0 && std::count(monset.begin(), monset.end(), c) == 0)
      partition.push_back(c);
  testsupport::Loops loops = testsupport::ComponentLoops(in.components);
  loops["POLYMER"] = flashtest::Each(in.polymer);
  loops["MONSET"] = flashtest::Each(monset);
  loops["partition"] = flashtest::Each(partition);
  return loops;
}

TEST(Flash4Equations, CountsNonZerosAndResidualsOfEachConfiguration) {
  const std::vector<Count> cases = {
      {"no components", Flash4Case({}), 23, 11, 100},
      {"one component", Flash4Case({"A"}), 28, 22, 158},
      {"three components", Flash4Case(kABC), 38, 44, 274},
      {"one of them a polymer", Flash4Case(kABC, {"B"}), 38, 41, 255},
      {"one of them in MONSET", Flash4Case(kABC, {}, "C"), 38, 45, 275},
      {"a polymer, a solvent of MONSET, two segments", WithSegments(Flash4Case(kABC, {"B"}, "C"), {"S1", "S2"}), 38,
       42, 258},
      {"a polymer in MONSET too", Flash4Case(kABC, {"B"}, "B"), 39, 48, 262},
      {"the one component a polymer", Flash4Case({"A"}, {"A"}), 28, 19, 139},
      {"every component a polymer", Flash4Case(kABC, {"A", "B", "C"}), 38, 35, 217},
      {"every component in MONSET", Flash4Case(kABC, {}, "A,B,C"), 38, 47, 277},
      {"damped", Flash4Case(kABC, {}, "", {{"PROPDAMPING", "On"}}), 38, 44, 274},
      // No other option changes what is emitted.
      {"every other option", Flash4Case(kABC, {}, "",
                                        {{"PROPMODE", "Rigorous"},
                                         {"FLASHBASIS", "ProcedurePH"},
                                         {"LLSTABILITYCHECK", "Off"},
                                         {"FLASHSMOOTHTOL", "0.01"},
                                         {"LIQIDMETHOD", "Key components"},
                                         {"KEYCOMPS", "A"}}),
       38, 44, 274},
  };
  const std::vector<testsupport::EquationRow<Flash4Inputs>> rows = Equations();
  const testsupport::TokenName name = testsupport::PlacedBy(flashtest::HeldFlashPath(flashtest::FourPhaseReferences()));
  std::set<size_t> met;
  for (const Count& c : cases) {
    SCOPED_TRACE(c.what);
    Flash4Run run(c.in);
    EXPECT_EQ(run.ownEquations(), c.equations);
    EXPECT_EQ(run.explicitNonZeros(), c.explicitNonZeros);
    EXPECT_EQ(run.session.nonZeros(), c.nonZeros);
    flashtest::ExpectConsistentPasses(run);
    flashtest::ExpectThePassesAgree(run);
    testsupport::ExpectEquationRows(run.report, "FLASH", c.in, rows, {LoopsOf(c.in), {}, name}, met);
  }
  EXPECT_EQ(testsupport::RowsNotMet(rows, met), std::vector<std::string>{});
}

TEST(Flash4Equations, TheDampingChoosesTheFlashParameterCall) {
  struct Case {
    const char* damping;
    int callId;
    const char* argument;
  };
  for (const Case& c : {Case{"Off", 89189664, "0"}, Case{"off", 89189664, "0"}, Case{"OFF", 89189664, "0"},
                        Case{"On", 89192232, "1"}, Case{"on", 89192232, "1"}}) {
    SCOPED_TRACE(c.damping);
    Flash4Run run(Flash4Case(kABC, {}, "", {{"PROPDAMPING", c.damping}}));
    std::vector<const host::Report::ProcedureCall*> calls;
    for (const host::Report::ProcedureCall& call : run.report.procedureCalls)
      if (call.label == "Loc_flash3_par") calls.push_back(&call);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->callId, c.callId);
    EXPECT_EQ(calls[0]->group, run.report.containers.at(1).groupBase + 8);
    EXPECT_EQ(calls[0]->flag, 1);
    EXPECT_EQ(calls[0]->equations.size(), 3u);
    ASSERT_EQ(calls[0]->arguments.size(), 26u);
    EXPECT_EQ(calls[0]->arguments[20].constant, c.argument);
  }
  // Any text but "Off" damps: a text outside the option's set.
  flashtest::Flash4Inputs other = Flash4Case(kABC);
  other.outsideMember = "PROPDAMPING";
  other.outsideText = "Sometimes";
  Flash4Run run(other);
  ASSERT_NE(run.call("Loc_flash3_par"), nullptr);
  EXPECT_EQ(run.call("Loc_flash3_par")->callId, 89192232);
  EXPECT_EQ(run.ownEquations(), 38);
}

TEST(Flash4Equations, EveryRecordedStatementIsInTheTable) {
  // Components in every run: a call over none has no output, and so no
  // equation that carries its label and id.
  std::vector<Flash4Inputs> matrix;
  for (const char* damping : {"Off", "On"})
    for (int n : {1, 3}) {
      const std::vector<std::string> c = flashtest::Components(n);
      matrix.push_back(Flash4Case(c, {}, "", {{"PROPDAMPING", damping}}));
      matrix.push_back(WithSegments(Flash4Case(c, {c.back()}, c.front(), {{"PROPDAMPING", damping}}), {"S1"}));
      matrix.push_back(Flash4Case(c, {c.front()}, "", {{"PROPDAMPING", damping}}));
    }
  flashtest::StatementsSeen seen;
  for (const Flash4Inputs& in : matrix) {
    SCOPED_TRACE(flashtest::Describe(in));
    Flash4Run run(in);
    flashtest::CheckAgainstTable(run, kStatements, {10, 11}, seen);
    // The polymer phase's enthalpy goes to the polymer component list.
    const auto& records = run.session.recorder().procedureCalls;
    for (size_t k = 0; k < records.size(); ++k)
      if (run.report.procedureCalls[k].label == "hlp_pr") {
        EXPECT_EQ(records[k].call->ComponentListName(), &run.flash->POLYNRTL);
      }
  }
  flashtest::ExpectAllSeen(kStatements, seen);
}

TEST(Flash4Equations, EquationNamesAndGroupsInOrder) {
  // {A, B}: B a polymer, A in MONSET: no partition, B excluded from the
  // vapour and both liquids.
  Flash4Run run(Flash4Case({"A", "B"}, {"B"}, "A"));
  std::vector<std::string> named;
  for (const host::Report::Equation& e : run.report.equations)
    named.push_back(e.name + " " + std::to_string(e.localGroup));
  EXPECT_EQ(named, (std::vector<std::string>{
                       "Phase_fractions 1",        "Equilibrium3 2",           "Equilibrium4 3",
                       "Equilibrium5[1] 4",        "Equilibrium6[1] 5",        "Equilibrium7[1] 6",
                       "Equilibrium8 7",           "Loc_flash3_par[1] 8",      "Loc_flash3_par[2] 8",
                       "Loc_flash3_par[3] 8",      "Loc_Equilibrium1a[1] 9",   "Loc_Equilibrium2a[1] 9",
                       "EQ_Eqn12 10",              "EQ_Eqn13 11",              "EQ_Eqn14 12",
                       "Loc_enth_mol_vap[1] 13",   "Loc_dens_mol_vap[1] 14",   "Loc_enth_mol_liq1[1] 15",
                       "Loc_dens_mass_liq1[1] 16", "Loc_MW_liq1[1] 17",        "Loc_enth_mol_liq2[1] 18",
                       "Loc_dens_mass_liq2[1] 19", "Loc_MW_liq2[1] 20",        "Loc_mole_dens_liq2 21",
                       "Loc_MW_vap[1] 22",         "Loc_kvalues1[1_1] 23",     "Loc_kvalues1[1_2] 23",
                       "Loc_kvalues2[1_1] 24",     "Loc_kvalues2[1_2] 24",     "hlp_pr[1] 25",
                       "Mwp_pr[1] 26",             "EQ_Eqn29 27",              "EQ_Eqn31 29"}));
  EXPECT_EQ(run.ownEquations(), 33);  // 23 + 3 + 2 + 4 + 0 + 1

  // Each liquid's equilibrium of one component before the next's, over the
  // components that are not polymers.
  Flash4Run three(Flash4Case(kABC, {"B"}));
  std::vector<std::string> equilibrium;
  for (const host::Report::ProcedureCall& c : three.report.procedureCalls)
    if (c.label.rfind("Loc_Equilibrium", 0) == 0) equilibrium.push_back(c.label + " " + c.arguments[6].constant.value_or(""));
  EXPECT_EQ(equilibrium, (std::vector<std::string>{"Loc_Equilibrium1a \"A\"", "Loc_Equilibrium2a \"A\"",
                                                   "Loc_Equilibrium1a \"C\"", "Loc_Equilibrium2a \"C\""}));
}

// Which component each per-component statement reaches: a polymer in
// MONSET too is absent from the vapour and the liquids and has its solvent
// activity, but no equilibrium calls and no partition.
TEST(Flash4Equations, ThePolymersAndMonsetChooseTheComponents) {
  struct Case {
    const char* what;
    Flash4Inputs in;
    std::vector<std::string> equilibrium, excluded, partitioned, solvents;
  };
  const std::vector<Case> cases = {
      {"neither", Flash4Case({"A", "B"}), {"A", "B"}, {}, {"A", "B"}, {}},
      {"a polymer", Flash4Case({"A", "B"}, {"B"}), {"A"}, {"B"}, {"A"}, {}},
      {"a solvent", Flash4Case({"A", "B"}, {}, "A"), {"A", "B"}, {}, {"B"}, {"A"}},
      {"a polymer in MONSET", Flash4Case({"A", "B"}, {"B"}, "B"), {"A"}, {"B"}, {"A"}, {"B"}},
      {"MONSET in its own order", Flash4Case({"A", "B", "C"}, {}, "C,A"), kABC, {}, {"B"}, {"C", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flash4Run run(c.in);
    // The component an instance is for, from its first array element.
    auto components = [&](const std::string& name, const std::string& array) {
      std::vector<std::string> out;
      for (const host::Report::Equation& e : run.report.equations)
        if (e.name == name)
          for (const std::string& t : e.tokens)
            if (t.rfind("var:" + array + "(\"", 0) == 0) {
              out.push_back(t.substr(array.size() + 6, t.size() - array.size() - 8));
              break;
            }
      return out;
    };
    std::vector<std::string> equilibrium;
    for (const host::Report::ProcedureCall& call : run.report.procedureCalls)
      if (call.label == "Loc_Equilibrium1a") equilibrium.push_back(call.arguments[6].constant.value_or(""));
    std::vector<std::string> quoted;
    for (const std::string& e : c.equilibrium) quoted.push_back("\"" + e + "\"");
    EXPECT_EQ(equilibrium, quoted);
    EXPECT_EQ(components("EQ_Eqn12", "Y"), c.excluded);
    EXPECT_EQ(components("EQ_Eqn14", "X2"), c.excluded);
    EXPECT_EQ(components("EQ_Eqn30", "XP"), c.partitioned);
    EXPECT_EQ(components("EQ_Eqn31", "Y"), c.solvents);
  }
}

TEST(Flash4Equations, TheGroupsFollowTheLastGroupBefore) {
  Flash4Run run(Flash4Case(kABC, {"B"}, "C"));
  EQ_PROPS_FLASH4& flash = *run.flash;
  zrk::Recorder& r = run.session.recorder();
  r.counts.clear();
  EQ_ModelType::m_stLastGroup = 40;
  EXPECT_EQ(flash.SetUpEquations(), 38);
  EXPECT_EQ(flash.m_groupBase, 40);
  EXPECT_EQ(flash.m_localEqnCount, 38);
  std::set<int> opened;
  for (const zrk::CountRecord& c : r.counts)
    if (c.op == zrk::CountOp::GroupLimits) opened.insert(c.value);
  std::set<int> all;
  for (int g = 41; g <= 69; ++g) all.insert(g);
  EXPECT_EQ(opened, all);

  // The expression pass numbers its groups from what the counting pass kept.
  std::vector<int> rows(static_cast<size_t>(flash.m_nonZeroCount)), columns(rows.size());
  int* p = rows.data();
  int* q = columns.data();
  r.equations.clear();
  r.rowsEnd = p + rows.size();
  EQ_ModelType::m_stLastGroup = 0;
  EXPECT_EQ(flash.JacPattern(p, q, nullptr), 38);
  r.rowsEnd = nullptr;
  std::set<int> emitted;
  for (const zrk::EquationRecord& e : r.equations) emitted.insert(e.group);
  EXPECT_EQ(emitted, all);
  EXPECT_EQ(flash.m_patternLength, static_cast<int>(p - rows.data()));
}

void ExpectDerivatives(const zrk::Evaluation& e, const std::vector<double>& expected) {
  ASSERT_EQ(e.derivatives.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_DOUBLE_EQ(e.derivatives[k], expected[k]) << k;
}

// Residuals and their derivatives (by operand occurrence, in token order)
// at values given by hand.
TEST(Flash4Equations, ResidualsAtGivenValues) {
  Flash4Run run(Flash4Case(kABC, {"B"}, "C"));
  host::Session& s = run.session;
  using flashtest::Value;

  // XP(A) - (1 + LOCK2) KP2(A) MWP / MWL2 X2(A).
  Value(s, "XP(\"A\")", 0.25);
  Value(s, "FLASH.LOCK2", 0.5);
  Value(s, "KP2(\"A\")", 2);
  Value(s, "MWP", 60);
  Value(s, "MWL2", 40);
  Value(s, "X2(\"A\")", 0.125);
  const zrk::Evaluation partition = flashtest::EvaluateNamed(s, "EQ_Eqn30");
  ASSERT_TRUE(partition.ok) << partition.error;
  EXPECT_DOUBLE_EQ(partition.value, 0.25 - 1.5 * 2 * 60 / 40 * 0.125);
  ExpectDerivatives(partition, {1, -2.0 * 60 / 40 * 0.125, -1.5 * 60 / 40 * 0.125, -1.5 * 2 / 40 * 0.125,
                                1.5 * 2 * 60 * 0.125 / (40.0 * 40), -1.5 * 2 * 60 / 40});

  // ln(Y(C) P / PSAT(C) / (1 - PHIP)) - (PHIP + CHI(C) PHIP^2).
  Value(s, "Y(\"C\")", 0.2);
  Value(s, "P", 2);
  Value(s, "PSAT(\"C\")", 0.8);
  Value(s, "PHIP", 0.5);
  Value(s, "CHI(\"C\")", 0.4);
  const zrk::Evaluation activity = flashtest::EvaluateNamed(s, "EQ_Eqn31");
  ASSERT_TRUE(activity.ok) << activity.error;
  EXPECT_NEAR(activity.value, -0.6, 1e-15);
  // Y, P, PSAT, PHIP under the logarithm, PHIP, CHI, PHIP squared.
  ExpectDerivatives(activity, {1 / 0.2, 1 / 2.0, -1 / 0.8, 1 / (1 - 0.5), -1, -0.25, -0.4 * 2 * 0.5});

  Value(s, "FLASH.RHOML2", 800);
  Value(s, "RHOL2", 0.5);
  const zrk::Evaluation density = flashtest::EvaluateNamed(s, "Loc_mole_dens_liq2");
  ASSERT_TRUE(density.ok) << density.error;
  EXPECT_DOUBLE_EQ(density.value, 0.05 * 800 / 40 - 0.05 * 0.5);

  Value(s, "XP(\"B\")", 0.5);
  Value(s, "XP(\"C\")", 0.125);
  const zrk::Evaluation closing = flashtest::EvaluateNamed(s, "EQ_Eqn29");
  ASSERT_TRUE(closing.ok) << closing.error;
  EXPECT_EQ(closing.value, -0.125);

  Value(s, "X1(\"B\")", 0.25);
  const zrk::Evaluation exclusion = flashtest::EvaluateNamed(s, "EQ_Eqn13");
  ASSERT_TRUE(exclusion.ok) << exclusion.error;
  EXPECT_EQ(exclusion.value, 0.25);

  // A solvent activity at PHIP 1 cannot be evaluated: a division by zero
  // under the logarithm, reported, not a number.
  Value(s, "PHIP", 1);
  const zrk::Evaluation pure = flashtest::EvaluateNamed(s, "EQ_Eqn31");
  EXPECT_FALSE(pure.ok);
}

class Flash4Numbers : public testcalls::InProcessLibraries {};

// Through the test procedure libraries: every residual evaluates and every
// derivative agrees with central differences.
TEST_F(Flash4Numbers, ResidualsAndJacobianRows) {
  std::vector<Flash4Inputs> configurations = {
      Flash4Case(kABC), WithSegments(Flash4Case(kABC, {"B"}, "C", {{"PROPDAMPING", "On"}, {"KEYCOMPS", "A"}}),
                                     {"S1", "S2"})};
  for (const Flash4Inputs& in : configurations) {
    SCOPED_TRACE(flashtest::Describe(in));
    Flash4Run run(in);
    flashtest::ExpectRowsEvaluate(run.session);
    EXPECT_EQ(host::NumericProblems(run.session), std::vector<std::string>{});
  }
}

}  // namespace

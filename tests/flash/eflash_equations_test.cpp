// The electrolyte flash's equations: which statements each choice of options
// and each chemistry emits, their names, numbers, groups and call sites, the
// declarations of its calls and their incidence, the residuals' token
// streams, and the rows evaluated through the test procedure libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/flash/eflash_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Argument;
using flashtest::EflashRun;
using flashtest::Inputs;
using flashtest::NamingC1;
using flashtest::SaltFixture;
using flashtest::SaltFixtureWith;
using flashtest::Statement;
using Names = std::vector<std::string>;

// The 63 statements.
const std::vector<Statement> kStatements = {
    {1, "Material_Bal", 1, nullptr, 0, false, 0, 0},
    {2, "Component_Bal", 1, nullptr, 0, false, 0, 0},
    {3, "Energy_Bal", 2, nullptr, 0, false, 0, 0},
    {4, "True_Fix", 3, nullptr, 0, false, 0, 0},
    {5, "True_mole", 4, nullptr, 0, false, 0, 0},
    {6, "True_enth", 4, nullptr, 0, false, 0, 0},
    {7, "True_entr", 4, nullptr, 0, false, 0, 0},
    {8, "True_comp_salt", 4, nullptr, 0, false, 0, 0},
    {9, "True_comp", 4, nullptr, 0, false, 0, 0},
    {10, "True_mole", 4, nullptr, 0, false, 0, 0},
    {11, "True_enth", 4, nullptr, 0, false, 0, 0},
    {12, "True_entr", 4, nullptr, 0, false, 0, 0},
    {13, "True_comp_salt", 4, nullptr, 0, false, 0, 0},
    {14, "True_comp", 4, nullptr, 0, false, 0, 0},
    {15, "Rig_enth_mol_vap", 5, "EQProc_PENTH_MOL_VAP", 0, true, 89446704, 0},
    {16, "Rig_entr_mol_vap", 5, "EQProc_PENTR_MOL_VAP", 0, true, 89447552, 0},
    {17, "Rig_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAP", 0, true, 89448272, 0},
    {18, "Rig_molweight", 5, "EQProc_PMOLWEIGHT", 0, true, 89448768, 0},
    {19, "Mole_liq_salt", 5, nullptr, 0, false, 0, 0},
    {20, "Rig_enth_mol_liq_salt", 5, nullptr, 0, false, 0, 0},
    {21, "Rig_entr_mol_liq_salt", 5, nullptr, 0, false, 0, 0},
    {22, "Rig_dens_mol_liq_salt", 5, nullptr, 0, false, 0, 0},
    {23, "Rig_dens_mas_liq_salt", 5, nullptr, 0, false, 0, 0},
    {24, "Rig_MW_liq_salt", 5, "EQProc_PMOLWEIGHT", 0, true, 89454584, 0},
    {25, "Liq_salt_comp", 5, nullptr, 0, false, 0, 0},
    {26, "Rig_enth_mol_liq", 5, "EQProc_PENTH_MOL_LIQ", 0, true, 89457336, 0},
    {27, "Rig_entr_mol_liq", 5, "EQProc_PENTR_MOL_LIQ", 0, true, 89458160, 0},
    {28, "Rig_dens_mol_liq", 5, "EQProc_PDENS_MOL_LIQ", 0, true, 89458952, 0},
    {29, "Rig_dens_mas_liq", 5, nullptr, 0, false, 0, 0},
    {30, "Rig_MW_liq", 5, "EQProc_PMOLWEIGHT", 0, true, 89459904, 0},
    {31, "Rig_enth_mol_vap", 5, "EQProc_PENTH_MOL_VAP", 0, true, 89460728, 0},
    {32, "Rig_entr_mol_vap", 5, "EQProc_PENTR_MOL_VAP", 0, true, 89461576, 0},
    {33, "Rig_dens_mol_vap", 5, "EQProc_PDENS_MOL_VAP", 0, true, 89462296, 0},
    {34, "Rig_MW_vap", 5, "EQProc_PMOLWEIGHT", 0, true, 89462792, 0},
    {35, "EQ_Eqn35", 5, nullptr, 0, false, 0, 0},
    {36, "EQ_Eqn36", 5, "EQProc_PPHASEFAC", 20, false, 89463848, 0},
    {37, "Salt_Factor", 5, nullptr, 0, false, 0, 0},
    {38, "Salt_comp_one", 5, nullptr, 0, false, 0, 0},
    {39, "Salt_comp_zero", 5, nullptr, 0, false, 0, 0},
    {40, "Rig_enth_mol_salt", 5, "EQProc_PENTH_MOL_SOL_PK", 0, true, 89466632, 0},
    {41, "Rig_entr_mol_salt", 5, "EQProc_PENTR_MOL_SOL", 0, true, 89467472, 0},
    {42, "Rig_dens_mol_salt", 5, "EQProc_PDENS_MOL_SOL_PK", 0, true, 89468328, 0},
    {43, "Rig_dens_mol_salt", 5, "EQProc_PDENS_MOL_SOL_PK", 0, true, 89469120, 0},
    {44, "Rig_dens_mas_salt", 5, nullptr, 0, false, 0, 0},
    {45, "Rig_MW_sol", 5, "EQProc_PMOLWEIGHT", 0, true, 89470000, 0},
    {46, "Required_VF", 5, nullptr, 0, false, 0, 0},
    {47, "Vapor_Fraction", 5, nullptr, 0, false, 0, 0},
    {48, "Liquid_Fraction", 5, nullptr, 0, false, 0, 0},
    {49, "LFactorEq", 5, "EQProc_PPHASEFAC", 20, false, 89472320, 0},
    {50, "VFactorEq", 5, "EQProc_PPHASEFAC", 20, false, 89472920, 0},
    {51, "Vapor_Factor", 5, nullptr, 0, false, 0, 0},
    {52, "Liquid_Factor", 5, nullptr, 0, false, 0, 0},
    {53, "Flash", 5, nullptr, 0, false, 0, 0},
    {54, "VLE", 5, "EQProc_PYKX", 0, true, 89476648, 0},
    {55, "VLE_Murphree", 5, "EQProc_PYKX_MURPHREE", 0, true, 89477776, 0},
    {56, "Salt_comp", 5, nullptr, 0, false, 0, 0},
    {57, "Equilibrium", 5, "EQProc_PEQRESID", 0, true, 89479736, 0},
    {58, "Equilibrium_off", 5, nullptr, 0, false, 0, 0},
    {59, "Dis_Rxn", 5, nullptr, 0, false, 0, 0},
    {60, "SaltEquilibrium", 5, "EQProc_PSALTRESID", 0, true, 89482120, 0},
    {61, "Equilibrium_off", 5, nullptr, 0, false, 0, 0},
    {62, "Extent", 5, nullptr, 0, false, 0, 0},
    {63, "EQ_Eqn63", 5, nullptr, 0, false, 0, 0},
};
// The sites of the salt loop and of the chemistry loop, which chooses one
// of two sites per reaction.
const std::set<int> kLoopSites = {36, 40, 41, 42, 43, 45, 57, 60};

// Counts only exact matches, so names emitted with an index suffix such as "Rig_MW_liq_salt[1]"
// are not counted under their bare name. Unindexed names such as "Equilibrium_off", "Salt_comp" or
// "Extent" are counted once per emission.
int Count(const EflashRun& run, const std::string& name) {
  int n = 0;
  for (const std::string& emitted : run.names()) n += emitted == name ? 1 : 0;
  return n;
}

// Each option set has its own total of own equations, and none of them may raise a warning. The
// "chemistry off" case gives the same 50 as the defaults because each own reaction swaps its
// residual call for an off statement.
TEST(EflashEquations, HowManyEachChoiceEmits) {
  struct Case {
    const char* what;
    Inputs in;
    int equations;
  };
  // The last case must stay "chemistry off", because cases.back() below is rerun to count its off
  // statements.
  const std::vector<Case> cases = {
      {"defaults", SaltFixture(), 50},
      {"balances and entropy",
       SaltFixtureWith({{"MATERIALBALANCE", "Yes"}, {"ENERGYBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}}), 61},
      {"vapour only", SaltFixtureWith({{"VALIDPHASES", "Vapor-Only"}}), 4},
      {"vapour only with entropy", SaltFixtureWith({{"VALIDPHASES", "Vapor-Only"}, {"ENTROPYCALCULATION", "Yes"}}), 5},
      {"liquid only", SaltFixtureWith({{"VALIDPHASES", "Liquid-Only"}}), 37},
      {"solid only", SaltFixtureWith({{"VALIDPHASES", "Solid-Only"}}), 31},
      {"vapour-liquid-liquid", SaltFixtureWith({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), 31},
      {"smooth", SaltFixtureWith({{"FLASHBASIS", "SmoothEquation"}}), 49},
      {"procedure PH", SaltFixtureWith({{"FLASHBASIS", "ProcedurePH"}}), 49},
      {"reactions off", SaltFixtureWith({{"TCRXNS", "No"}}), 48},
      {"chemistry off", NamingC1(flashtest::SaltChemistry().Set("STATUS", "Off"), {"A", "S", "P", "M", "Q"},
                                 {"A", "S", "P", "M"}),
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EflashRun run(c.in);
    EXPECT_EQ(run.ownEquations(), c.equations);
    EXPECT_EQ(run.session.recorder().warnings, Names{});
  }
  // With the chemistry's status Off, both own reactions take the "Equilibrium_off" site. Defaults
  // emit SaltEquilibrium[1] and Equilibrium[1] instead, which is why the total stays 50.
  EflashRun off(cases.back().in);
  EXPECT_EQ(Count(off, "Equilibrium_off"), 2);

  // No chemistry: nothing over salts or reactions.
  for (const auto& [n, equations] : std::vector<std::pair<int, int>>{{0, 22}, {3, 34}}) {
    SCOPED_TRACE(n);
    Inputs in;
    // Only the component list is set; every other input keeps its default.
    in.components = flashtest::Components(n);
    EflashRun run(in);
    EXPECT_EQ(run.ownEquations(), equations);
  }
}

// The names of the fixture's defaults, in emission order: the salt reaction
// 1 before the equilibrium 2, so the higher call id first.
TEST(EflashEquations, TheFixturesDefaultsInOrder) {
  // The list holds 50 names, the same total as the "defaults" case above, so a change in emission
  // has to be made in both tests. The bracketed names are call sites: VLE[1_1] to VLE[1_4] run
  // over the four components, and the four "Extent" rows are one per component.
  EflashRun run(SaltFixture());
  EXPECT_EQ(run.names(),
            (Names{"True_Fix", "True_mole", "True_enth", "True_comp", "True_comp_salt", "True_comp", "True_comp",
                   "Mole_liq_salt", "Rig_enth_mol_liq_salt", "Rig_dens_mol_liq_salt", "Rig_dens_mas_liq_salt",
                   "Rig_MW_liq_salt[1]", "Liq_salt_comp", "Liq_salt_comp", "Liq_salt_comp", "Liq_salt_comp",
                   "Rig_enth_mol_liq[1]", "Rig_dens_mol_liq[1]", "Rig_dens_mas_liq", "Rig_MW_liq[1]",
                   "Rig_enth_mol_vap[1]", "Rig_dens_mol_vap[1]", "Rig_MW_vap[1]", "EQ_Eqn35", "EQ_Eqn36[1]",
                   "Salt_comp_zero", "Salt_comp_one", "Salt_comp_zero", "Salt_comp_zero", "Rig_enth_mol_salt[1]",
                   "Rig_dens_mol_salt[1]", "Rig_dens_mas_salt", "Rig_MW_sol[1]", "Required_VF", "Vapor_Fraction",
                   "Liquid_Fraction", "LFactorEq[1]", "VFactorEq[1]", "Flash", "VLE[1_1]", "VLE[1_2]", "VLE[1_3]",
                   "VLE[1_4]", "Salt_comp", "SaltEquilibrium[1]", "Equilibrium[1]", "Extent", "Extent", "Extent",
                   "Extent"}));
}

// The returned set is the call ids the matrix reached. 25 is the number of non-zero ids in
// kStatements, so every call site of the table must be hit by some choice.
TEST(EflashEquations, TheTableOverTheOptionMatrix) {
  const std::set<int> ids = flashtest::ExpectTheMatrixCoversTheTable<EflashRun>(
      flashtest::EflashMatrix(), kStatements, kLoopSites, [](const EflashRun& run) {
        // Every run of the matrix also has to be free of warnings.
        EXPECT_EQ(run.session.recorder().warnings, Names{});
        flashtest::ExpectThePassesAgree(run);
      });
  EXPECT_EQ(ids.size(), 25u);
}

// Builds a one-dimensional "in" text argument whose length is the element count. For example, four
// CTYPE names give a dimension of 4.
Argument Texts(const Names& elements) { return {"in", "text", {static_cast<int>(elements.size())}, elements, ""}; }
// Builds the real argument for row i of an array over the given components. For example,
// Row("C1.STOIC", 2, {"A", "S"}) gives the elements C1.STOIC(2, "A") and C1.STOIC(2, "S").
Argument Row(const std::string& array, int i, const Names& over) {
  Argument a{"in", "real", {static_cast<int>(over.size())}, {}, ""};
  for (const std::string& c : over) a.elements.push_back(array + "(" + std::to_string(i) + ", \"" + c + "\")");
  return a;
}

// The chemistry's component types go over the flash's components, in the
// flash's order, whatever order the chemistry lists them in.
TEST(EflashEquations, DeclarationsOfTheChemistrysCalls) {
  // This is the flash's component order, and the expected arguments follow it.
  const Names c = {"A", "S", "P", "M"};
  using flashtest::In;
  using flashtest::Out;
  using flashtest::Over;
  // The chemistry lists Q, which the flash lacks, and lists its components forwards and then
  // reversed. The arguments must come out the same both times.
  for (const Names& listed : {Names{"A", "S", "P", "M", "Q"}, Names{"Q", "M", "P", "S", "A"}}) {
    SCOPED_TRACE(testing::PrintToString(listed));
    EflashRun run(NamingC1(flashtest::SaltChemistry(), listed, c));
    const host::Report::ProcedureCall* equilibrium = run.call("Equilibrium");
    ASSERT_NE(equilibrium, nullptr);
    // Reaction 2 is the equilibrium reaction, so its call reads STOIC row 2 and writes EQRESID(2).
    EXPECT_EQ(flashtest::Arguments(*equilibrium),
              (std::vector<Argument>{In("T"), In("P"), Over("in", "X", c),
                                     Texts({"C1.CTYPE(\"A\")", "C1.CTYPE(\"S\")", "C1.CTYPE(\"P\")",
                                            "C1.CTYPE(\"M\")"}),
                                     Row("C1.STOIC", 2, c), Out("EQRESID(2)")}));
    const host::Report::ProcedureCall* salt = run.call("SaltEquilibrium");
    ASSERT_NE(salt, nullptr);
    const std::vector<Argument> arguments = flashtest::Arguments(*salt);
    // Only the last three of the seven salt arguments are checked here. They are STOIC row 1, the
    // slack SFACTOR(1) and the output EQRESID(1) of salt reaction 1.
    ASSERT_EQ(arguments.size(), 7u);
    EXPECT_EQ(arguments[4], Row("C1.STOIC", 1, c));
    EXPECT_EQ(arguments[5], In("SFACTOR(1)"));
    EXPECT_EQ(arguments[6], Out("EQRESID(1)"));
  }
  // The chemistry's texts name what the flash's components are.
  EflashRun run(SaltFixture());
  EXPECT_STREQ((*run.flash->CHEM).CTYPE("S").v(), "Salt");
  EXPECT_STREQ((*run.flash->CHEM).CTYPE("A").v(), "VLE");
}

// Every call of every choice has its site's arguments, and every explicit
// equation the tokens of its row (tests/flash/eflash_support.h).
TEST(EflashEquations, EveryCallAndEquationOfEveryChoice) {
  // The name mapper returns each name unchanged. The held-flash test passes a path mapper at this
  // point instead.
  flashtest::ExpectEveryEflashCallAndEquationAsItsRow<EflashRun>(
      flashtest::EflashCallLines(), [](const std::string& name) { return name; }, false);
}

// A salt that is a reactant of two own salt reactions is kept from the
// liquid twice; a salt whose CSALT names no salt reaction reaches SF(0),
// made with a warning.
TEST(EflashEquations, SaltsOfTwoReactionsAndOfNone) {
  flashtests::Chemistry twice = flashtest::SaltChemistry();
  // Reaction 5 adds S as a second salt-reaction reactant, and NSRXN is widened to 1, 3 and 5. S is
  // then a reactant of reactions 1 and 5, which gives two Salt_comp rows.
  twice.Reaction(5, "Salt").Reactant(5, "S", "-1").Product(5, "P", "1").Set("NSRXN", "1,3,5");
  EflashRun run(NamingC1(twice, {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"}));
  EXPECT_EQ(Count(run, "Salt_comp"), 2);
  EXPECT_EQ(run.session.recorder().warnings, Names{});

  flashtests::Chemistry none = flashtest::SaltChemistry();
  // A CSALT of 0 points S at no salt reaction. The reference therefore lands on SF(0), which is
  // outside SF's index set.
  none.Set("CSALT(\"S\")", "0");
  EflashRun unnamed(NamingC1(none, {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"}));
  // The out-of-set element only warns, so the run still drives.
  EXPECT_TRUE(unnamed.driven);
  EXPECT_EQ(unnamed.session.recorder().warnings,
            (Names{"PROPS_EFLASH: array SF has element (0) outside its index sets"}));
  const host::Report::Equation* split = unnamed.equation("True_comp_salt");
  ASSERT_NE(split, nullptr);
  // The salt's true-composition split ends with the SF(0) operand that was made with the warning.
  EXPECT_EQ(split->tokens.back(), "var:SF(0)");
}

// A flash component the chemistry does not list: its type, salt reaction,
// coefficients and reactions are made where the equations reach them, with
// warnings, and the flash emits as for a component of type "VLE".
TEST(EflashEquations, AComponentTheChemistryLacks) {
  // X is a flash component that the chemistry does not list.
  EflashRun run(NamingC1(flashtest::SaltChemistry(), {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M", "X"}));
  EXPECT_TRUE(run.driven);
  const Names& warnings = run.session.recorder().warnings;
  for (const char* array : {"CTYPE", "RXNSET"}) {
    const std::string warning = std::string("C1: array ") + array + " has element (\"X\") outside its index sets";
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), warning), warnings.end())
        << warning << testing::PrintToString(warnings);
  }
  // S stays a salt, so the other four components, X among them, each get a True_comp. The fixture
  // alone gets three. There is one Extent per component, which gives five here against four by
  // default.
  EXPECT_EQ(Count(run, "True_comp"), 4);
  EXPECT_EQ(Count(run, "Extent"), 5);
}

// Tests under this fixture evaluate rows through the in-process test procedure libraries.
class EflashNumbers : public testcalls::InProcessLibraries {};

// The smoothed salt slack at SFACTOR = SF = 0.5 and STOL 0.001:
// 0.5 - 0.5 (0 + sqrt(0 + 1e-6)); its derivatives 1 - 0.5 and 0.5.
// The chemistry calls' incidence leaves out the coefficients and texts.
TEST_F(EflashNumbers, TheSaltSlackAndTheCallsIncidence) {
  // The smooth basis selects the smoothed Salt_Factor row, and SFACTOR(1) and SF(1) both start at
  // 0.5.
  EflashRun run(SaltFixtureWith({{"FLASHBASIS", "SmoothEquation"}, {"SFACTOR(1)", "0.5"}, {"SF(1)", "0.5"}}));
  std::vector<std::string> problems;
  const std::vector<host::JacobianRow> rows = host::JacobianRows(run.session, problems);
  EXPECT_EQ(problems, Names{});
  int checked = 0;
  for (const host::JacobianRow& row : rows) {
    // rfind at position 0 is a prefix test. The row names carry a trailing " (" and more after the
    // equation name.
    if (row.name.rfind("Salt_Factor (", 0) == 0) {
      double value = 0.0;
      std::string why;
      ASSERT_TRUE(row.residual(value, why)) << why;
      // The value is 0.5 - 0.5 × (0 + sqrt(0 + 1e-6)) = 0.5 - 0.5 × 0.001 = 0.4995.
      EXPECT_NEAR(value, 0.4995, 1e-15);
      int slackAndFraction = 0;
      for (const auto& [operand, derivative] : row.entries)
        if (operand == &run.flash->SFACTOR(1) || operand == &run.flash->SF(1)) {
          EXPECT_NEAR(derivative, 0.5, 1e-12);
          ++slackAndFraction;
        }
      // Exactly two entries of the row belong to SFACTOR(1) and SF(1), and each has derivative
      // 0.5.
      EXPECT_EQ(slackAndFraction, 2);
      ++checked;
    }
    if (row.name.rfind("Equilibrium[1] (", 0) == 0) {
      // The equilibrium row has 7 incidence entries and the salt row has 8. Neither count includes
      // the chemistry's coefficients or texts.
      EXPECT_EQ(row.entries.size(), 7u);
      ++checked;
    }
    if (row.name.rfind("SaltEquilibrium[1] (", 0) == 0) {
      EXPECT_EQ(row.entries.size(), 8u);
      ++checked;
    }
  }
  // All three prefixes must have matched, so a renamed row cannot quietly skip the checks above.
  EXPECT_EQ(checked, 3);
  const host::Report::Equation* salt = run.equation("Salt_Factor");
  ASSERT_NE(salt, nullptr);
  int operands = 0;
  // Counts the tokens that name a variable operand; the Salt_Factor stream holds six of them.
  for (const std::string& t : salt->tokens) operands += t.rfind("var:", 0) == 0 ? 1 : 0;
  EXPECT_EQ(operands, 6);
}

TEST_F(EflashNumbers, EveryRowEvaluatesOverTheOptionMatrix) {
  // Every residual of every choice in the option matrix must evaluate.
  flashtest::ExpectEachEvaluates<EflashRun>(flashtest::EflashMatrix());
}

}  // namespace

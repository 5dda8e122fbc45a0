// Every procedure call and every equation of the rate laws, the class
// adsorption model and the equilibrium-constant model: one table of call
// lines and one of equation lines per type, written from the types' tables,
// run over no, one and three components in every option that changes which
// calls and equations are written or how, in the rate laws' holder and as
// the library's reaction model holds them. Each run is checked for its
// calls and its equations, and each line is met by some run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reactions/vexrxnrate.h"
#include "tests/reactions/call_lines.h"
#include "tests/reactions/equation_lines.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/set_u.h"

namespace {

using flashtest::Each;
using reactiontests::Also;
using reactiontests::CallNames;
using reactiontests::CallRow;
using reactiontests::EquationLine;
using reactiontests::InRateLawHolder;
using reactiontests::Line;
using reactiontests::Placed;
using reactiontests::ReactionSet;
using reactiontests::Terms;
using Names = std::vector<std::string>;

// The first n of A, B and C.
Names Components(size_t n) {
  const Names abc = {"A", "B", "C"};
  return Names(abc.begin(), abc.begin() + static_cast<long>(n));
}
const std::string kReaction = "RS1.RXNPARAM(\"R1\")";
const std::string kClassBlock = "CLSPARAM(1).GLHHW(1).";

// The three kinetic laws' power calls: the concentration in the user's
// unit, the exponent of the reaction's parameters and the configuration's
// tolerance in, the component's factor out; forward over the reaction's
// ACTIVECOMPS, backward over its ACTIVECOMPSREV.
const std::vector<CallRow> kPowerLaw = {
    {87101624, "CONCUSER(i), EXPONENT(i), EPSPOW -> COMPDRVFORCETERM(i)"},
    {87109320, "CONCUSER(i), EXPONENTREV(i), EPSPOW -> COMPDRVFORCETERMREV(i)"},
};
// The LHHW law adds the powers of its adsorption terms: t the term, i each
// of the term's components, the exponent the term's.
const std::vector<CallRow> kLhhw = {
    {87153784, "CONCUSER(i), ADSPARAM(t).EXPONENT(i), EPSPOW -> ADSCOMPDRVFORCETERM(t, i)"},
    {87166840, "CONCUSER(i), EXPONENT(i), EPSPOW -> COMPDRVFORCETERM(i)"},
    {87174616, "CONCUSER(i), EXPONENTREV(i), EPSPOW -> COMPDRVFORCETERMREV(i)"},
};
const std::vector<CallRow> kGlhhw = flashtest::Renumbered(kPowerLaw, {{87218888, 87101624}, {87226344, 87109320}});
// The class adsorption model: the powers of its subclass's terms.
const std::vector<CallRow> kClassAdsorption = {
    {87034184, "CONCUSER(i), ADSPARAM(t).EXPONENT(i), EPSPOW -> ADSCOMPDRVFORCETERM(t, i)"},
};
// The equilibrium law: the solution mode; the concentration or activity
// powers with the reaction's stoichiometric coefficient in its phase ph;
// the phase's coefficients from the state's temperature and pressure and
// the composition ZEQ.
const std::vector<CallRow> kEquil = {
    {87263296, "-> SOLMODE"},
    {87268128, "CONCUSER(i), CSTOICH(ph, i).COEF(\"R1\"), EPSPOW -> COMPDRVFORCETERM(i)"},
    {87270432, "T, P, ZEQ[c] -> FUGA_COEFF_VAP[c]"},
    {87271872, "T, P, ZEQ[c] -> FUGA_COEFF_LIQ[c]"},
    {87273408, "T, P, ZEQ[c] -> GAMMA[c]"},
    {87277760, "A(i), CSTOICH(ph, i).COEF(\"R1\"), EPSPOW -> COMPDRVFORCETERM(i)"},
};
// The equilibrium-constant model: the ideal-gas Gibbs energies of the
// components at TEQ, or the electrolyte constant of the reaction (KEQ, not
// its logarithm) from the coefficients over the component list.
const std::vector<CallRow> kEquilibriumConstant = {
    {87066560, "TEQ, ZEQ[c] -> G_0[c]"},
    {87071440, "TEQ, STOIC_COEF[c] -> KEQ(\"R1\")"},
};

// ------------------------------------------------------- equation lines
//
// R1's own elements are written with its name; the sets the lists and loops
// run over are named: F the reaction's ACTIVECOMPS, B its ACTIVECOMPSREV,
// TERMS the adsorption terms and TERM(t) the components of term t; RP the
// reactants and products, REACTANTS and PRODUCTS each alone.

// Residuals the kinetic laws' tables write alike.
namespace residual {
const std::string kStandardK =
    R"(op:20 var:K("R1") op:21 op:21 var:PRE_EXP op:24 op:19 var:T var:C_TO_K var:TEMP_EXP op:36 op:22 op:21 real:-1000000.0 )"
    R"(var:ACT_ENERGY op:21 var:R op:19 var:T var:C_TO_K)";
const std::string kStandardKInNsqm =
    R"(op:20 op:22 var:K("R1") op:19 real:1e-35 var:PRE_EXP op:21 op:24 op:19 var:T var:C_TO_K var:TEMP_EXP op:36 op:22 op:21 )"
    R"(real:-1000000.0 var:ACT_ENERGY op:21 var:R op:19 var:T var:C_TO_K)";
const std::string kReferenceK =
    R"(op:20 var:K("R1") op:21 op:21 var:PRE_EXP op:24 op:22 op:19 var:T var:C_TO_K op:19 var:TREF var:C_TO_K var:TEMP_EXP op:36 op:15 op:21 )"
    R"(op:22 op:21 real:1000000.0 var:ACT_ENERGY var:R op:20 op:22 int:1 op:19 var:T var:C_TO_K op:22 int:1 op:19 var:TREF var:C_TO_K)";
const std::string kReferenceKInNsqm =
    R"(op:20 op:22 var:K("R1") op:19 real:1e-35 var:PRE_EXP op:21 op:24 op:22 op:19 var:T var:C_TO_K op:19 var:TREF var:C_TO_K var:TEMP_EXP )"
    R"(op:36 op:15 op:21 op:22 op:21 real:1000000.0 var:ACT_ENERGY var:R op:20 op:22 int:1 op:19 var:T var:C_TO_K op:22 int:1 )"
    R"(op:19 var:TREF var:C_TO_K)";
const std::string kNoK = R"(op:1 var:K("R1"))";
const std::string kConcentration =
    "op:20 var:CONCUSER(c) op:22 op:20 var:DRVFORCE(1).CONC(c) var:CONCUNITCONV2 var:CONCUNITCONV1";
const std::string kQuotientPower =
    "op:20 int:1 op:22 var:COMPDRVFORCETERM(c) op:24 op:98 var:CONCUSER(c) real:1e-35 var:EXPONENT(c)";
const std::string kReverseQuotientPower =
    "op:20 int:1 op:22 var:COMPDRVFORCETERMREV(c) op:24 op:98 var:CONCUSER(c) real:1e-35 var:EXPONENTREV(c)";
const std::string kForwardTerm =
    R"(op:20 var:DRVFORCETERM("R1") op:21 op:21 op:22 real:1.0 var:DRVSCALE var:DFC op:45 each:c:F var:COMPDRVFORCETERM(c) end op:0)";
const std::string kReverseTerm =
    R"(op:20 var:DRVFORCETERMREV("R1") op:21 op:21 op:22 real:1.0 var:DRVSCALE var:DFCREV op:45 )"
    R"(each:c:B var:COMPDRVFORCETERMREV(c) end op:0)";
// A driving-force constant from the four coefficients ("F" or "R").
std::string Constant(const std::string& constant, const std::string& d) {
  return "op:20 var:" + constant + " op:36 op:19 op:19 var:A" + d + " op:22 var:B" + d +
         " op:19 var:T var:C_TO_K op:19 op:21 var:C" + d + " op:37 op:19 var:T var:C_TO_K op:21 var:D" + d +
         " op:19 var:T var:C_TO_K";
}
const std::string kReverseK = R"(op:20 var:KREV("R1") var:K("R1"))";
const std::string kOneDfc = "op:19 real:-1.0 var:DFC";
const std::string kOneDfcRev = "op:19 real:-1.0 var:DFCREV";
const std::string kEquilibriumReverseK = R"(op:20 op:21 var:KREV("R1") var:KEQ("R1") var:K("R1"))";
const std::string kNoReverseTerm = R"(op:1 var:DRVFORCETERMREV("R1"))";
const std::string kNoReverseK = R"(op:1 var:KREV("R1"))";
const std::string kDifference =
    R"(op:20 op:21 var:K("R1") var:DRVFORCETERM("R1") op:21 var:KREV("R1") var:DRVFORCETERMREV("R1"))";
// The adsorption terms' constants and expression, in the term's block.
const std::string kLnAdsorptionConstant =
    "op:20 var:LNKADS(t) op:19 op:19 var:KADSCOEF(t, 1) op:22 var:KADSCOEF(t, 2) op:19 var:T var:C_TO_K op:19 op:21 "
    "var:KADSCOEF(t, 3) "
    "op:37 op:19 var:T var:C_TO_K op:21 var:KADSCOEF(t, 4) op:19 var:T var:C_TO_K";
const std::string kAdsorptionConstant = "op:20 var:KADS(t) op:36 var:LNKADS(t)";
const std::string kAdsorptionPower =
    "op:20 int:1 op:22 var:ADSCOMPDRVFORCETERM(t, i) op:24 op:98 var:CONCUSER(i) real:1e-35 "
    "var:ADSPARAM(t).EXPONENT(i)";
const std::string kAdsorptionExpression =
    "op:20 var:ADSEXPRESS op:21 op:22 real:1.0 var:ADSSCALE op:24 op:44 "
    "each:t:TERMS op:21 var:KADS(t) op:45 each:c:TERM(t) var:ADSCOMPDRVFORCETERM(t, c) end op:0 end op:0 var:ADS_POWER";
const std::string kNoAdsorption = "op:19 real:-1.0 var:ADSEXPRESS";
}  // namespace residual

const std::vector<EquationLine> kPowerLawEquations = {
    Line(1, "RateConstantP", 1, residual::kStandardKInNsqm),
    Line(2, "RateConstant", 1, residual::kStandardK),
    Line(3, "RateConstantP", 1, residual::kReferenceKInNsqm),
    Line(4, "RateConstant", 1, residual::kReferenceK),
    Line(5, "RateConstant", 1, residual::kNoK),
    Line(6, "EQ_Eqn6", 2, residual::kConcentration),
    Line(7, "EQ_Eqn7", 3,
         "op:15 op:21 real:0.001 op:21 var:CONCUNITCONV1 op:20 var:COMPDRVFORCETERM(c) op:24 op:98 var:CONCUSER(c) "
         "real:1e-35 "
         "var:EXPONENT(c)"),
    Line(8, "EQ_Eqn8", 3,
         "op:15 op:21 int:100 op:20 var:COMPDRVFORCETERM(c) op:24 op:98 var:CONCUSER(c) real:1e-35 var:EXPONENT(c)"),
    Line(10, "DFTerm", 4, residual::kForwardTerm),
    Line(11, "DFConst", 5, residual::Constant("DFC", "F")),
    Line(12, "DFConstRev", 5, residual::Constant("DFCREV", "R")),
    Line(13, "RateConstantRev", 5, residual::kReverseK),
    Line(14, "EQ_Eqn14", 5, residual::kOneDfc),
    Line(15, "EQ_Eqn15", 5, residual::kOneDfcRev),
    Line(16, "EQ_Eqn16", 5, residual::kEquilibriumReverseK),
    Line(17, "EQ_Eqn17", 5, residual::kReverseQuotientPower),
    Line(19, "DFTermrev", 5, residual::kReverseTerm),
    Line(20, "EQ_Eqn20", 5, residual::kOneDfc),
    Line(21, "EQ_Eqn21", 5, residual::kNoReverseTerm),
    Line(22, "EQ_Eqn22", 5, residual::kNoReverseK),
    Line(
        23, "ReactionRate", 6,
        R"(op:20 var:RATE("R1") op:21 op:21 var:HR_TO_S var:RATEUNITCONV op:21 var:DRVSCALE )" + residual::kDifference),
    Line(
        24, "ReactionRate", 6,
        R"(op:20 op:21 var:RATE("R1") var:HOLDUP("Vapor") op:21 op:21 var:HR_TO_S var:RATEUNITCONV op:21 op:21 var:DRVSCALE op:20 real:1.0 )"
        R"(var:BEDVOIDAGE op:21 op:21 var:CATDENSITY var:CATEFF("Vapor") )" +
            residual::kDifference),
};

const std::vector<EquationLine> kLhhwEquations = {
    Line(1, "EQ_Eqn1", 1, residual::kConcentration),
    Line(2, "LnKadsTerm", 2, residual::kLnAdsorptionConstant),
    Line(3, "KadsTerm", 2, residual::kAdsorptionConstant),
    Line(4, "EQ_Eqn4", 3, residual::kAdsorptionPower),
    Line(6, "EQ_Eqn6", 4, residual::kNoAdsorption),
    Line(7, "AdsExpressTerm", 4, residual::kAdsorptionExpression),
    Line(8, "RateConstantP", 5, residual::kStandardKInNsqm),
    Line(9, "RateConstant", 5, residual::kStandardK),
    Line(10, "RateConstantP", 5, residual::kReferenceKInNsqm),
    Line(11, "RateConstant", 5, residual::kReferenceK),
    Line(12, "RateConstant", 5, residual::kNoK),
    Line(13, "EQ_Eqn13", 6, residual::kQuotientPower),
    Line(15, "DFTerm", 7, residual::kForwardTerm),
    Line(16, "DFConst", 8, residual::Constant("DFC", "F")),
    Line(17, "DFConstRev", 8, residual::Constant("DFCREV", "R")),
    Line(18, "RateConstantRev", 8, residual::kReverseK),
    Line(19, "EQ_Eqn19", 8, residual::kOneDfc),
    Line(20, "EQ_Eqn20", 8, residual::kOneDfcRev),
    Line(21, "EQ_Eqn21", 8, residual::kEquilibriumReverseK),
    Line(22, "EQ_Eqn22", 8, residual::kReverseQuotientPower),
    Line(24, "DFTermrev", 8, residual::kReverseTerm),
    Line(25, "EQ_Eqn25", 8, residual::kOneDfc),
    Line(26, "EQ_Eqn26", 8, "op:1 var:DFCREV"),
    Line(27, "EQ_Eqn27", 8, residual::kNoReverseTerm),
    Line(28, "EQ_Eqn28", 8, residual::kNoReverseK),
    Line(
        29, "ReactionRate", 9,
        R"(op:20 op:21 var:RATE("R1") var:ADSEXPRESS op:21 op:21 op:22 var:DRVSCALE var:ADSSCALE var:HR_TO_S op:21 var:RATEUNITCONV )" +
            residual::kDifference),
    Line(
        30, "ReactionRate", 9,
        R"(op:20 op:21 op:21 var:RATE("R1") var:ADSEXPRESS var:HOLDUP("Vapor") op:21 op:21 op:22 var:DRVSCALE var:ADSSCALE var:HR_TO_S op:21 )"
        R"(op:21 var:RATEUNITCONV op:20 real:1.0 var:BEDVOIDAGE op:21 op:21 var:CATDENSITY var:CATEFF("Vapor") )" +
            residual::kDifference),
};

const std::vector<EquationLine> kGlhhwEquations = {
    Line(1, "RateConstantP", 1, residual::kStandardKInNsqm),
    Line(2, "RateConstant", 1, residual::kStandardK),
    Line(3, "RateConstantP", 1, residual::kReferenceKInNsqm),
    Line(4, "RateConstant", 1, residual::kReferenceK),
    Line(5, "RateConstant", 1, residual::kNoK),
    Line(6, "ConcU", 2, residual::kConcentration),
    Line(7, "EQ_Eqn7", 3, residual::kQuotientPower),
    Line(9, "DFTerm", 4, residual::kForwardTerm),
    Line(10, "DFConst", 5, residual::Constant("DFC", "F")),
    Line(11, "DFConstRev", 5, residual::Constant("DFCREV", "R")),
    Line(12, "RateConstantRev", 5, residual::kReverseK),
    Line(13, "EQ_Eqn13", 5, residual::kOneDfc),
    Line(14, "EQ_Eqn14", 5, residual::kOneDfcRev),
    Line(15, "EQ_Eqn15", 5, residual::kEquilibriumReverseK),
    Line(16, "EQ_Eqn16", 5, residual::kReverseQuotientPower),
    Line(18, "DFTermrev", 5, residual::kReverseTerm),
    Line(19, "EQ_Eqn19", 5, residual::kOneDfc),
    Line(20, "EQ_Eqn20", 5, residual::kNoReverseTerm),
    Line(21, "EQ_Eqn21", 5, residual::kNoReverseK),
    Line(22, "ReactionRate", 6,
         R"(op:20 op:21 var:RATE("R1") var:CLSDIST(1).GLHHW(1).ADSEXPRESS op:21 op:21 op:22 var:DRVSCALE )"
         R"(var:CLSDIST(1).GLHHW(1).ADSSCALE var:HR_TO_S op:21 var:RATEUNITCONV )" +
             residual::kDifference),
    Line(
        23, "ReactionRate", 6,
        R"(op:20 op:21 op:21 var:RATE("R1") var:CLSDIST(1).GLHHW(1).ADSEXPRESS var:HOLDUP("Vapor") op:21 op:21 op:22 var:DRVSCALE )"
        R"(var:CLSDIST(1).GLHHW(1).ADSSCALE var:HR_TO_S op:21 op:21 var:RATEUNITCONV op:20 real:1.0 var:BEDVOIDAGE op:21 op:21 )"
        R"(var:CATDENSITY var:CATEFF("Vapor") )" +
            residual::kDifference),
};

// The class adsorption model: its terms' constants, the concentrations of
// their components, the powers and the expression, all of the subclass's
// block.
const std::vector<EquationLine> kClassAdsorptionEquations = {
    Line(1, "LnKadsTerm", 1, residual::kLnAdsorptionConstant),
    Line(2, "KadsTerm", 1, residual::kAdsorptionConstant),
    Line(3, "EQ_Eqn3", 2, residual::kConcentration),
    Line(4, "EQ_Eqn4", 3, residual::kAdsorptionPower),
    Line(6, "AdsExpressTerm", 4, residual::kAdsorptionExpression),
    Line(7, "EQ_Eqn6", 4, residual::kNoAdsorption),
};

// The equilibrium law in its phase ph: the concentrations or activities of
// the reaction's components, their product, and the rate under the
// steady-state test with the class's constant.
const std::string kCoefficient = R"(var:CSTOICH(ph, i).COEF("R1"))";
std::string Powers(const std::string& set, const std::string& of, bool negated = false) {
  return "op:45 each:i:" + set + " op:24 op:98 var:" + of + "(i) real:1e-35 " + (negated ? "op:15 " : "") +
         kCoefficient + " end op:0";
}
std::string EquilibriumTest(const std::string& of) {
  return "op:20 op:22 " + Powers("PRODUCTS", of) + R"( op:98 var:KEQ("R1") real:1e-05 )" +
         Powers("REACTANTS", of, true);
}
std::string EquilibriumRate(const std::string& of) {
  return R"(op:20 var:RATE("R1") op:21 var:CLSPARAM(1).EQUIL(1).K op:20 )" + Powers("REACTANTS", of, true) + " op:22 " +
         Powers("PRODUCTS", of) + R"( op:98 var:KEQ("R1") real:1e-05)";
}
const std::vector<EquationLine> kEquilEquations = {
    Line(2, "EQ_Eqn2", 2,
         "op:20 var:CONCUSER(i) op:22 op:20 var:DRVFORCE(1).CONC(i) var:CONCUNITCONV2 var:CONCUNITCONV1"),
    Line(3, "EQ_Eqn3", 2, "op:20 var:CONCPROD " + Powers("RP", "CONCUSER")),
    Line(5, "EQ_Eqn5", 2, "op:20 var:CONCPROD op:45 each:i:RP var:COMPDRVFORCETERM(i) end op:0"),
    Line(6, "EQ_Eqn6", 2, "op:20 var:ZEQ(c) var:Z(ph, c)"),
    Line(8, "VapAct", 2, "op:20 var:A(i) op:22 op:21 op:21 var:FUGA_COEFF_VAP(i) var:P var:ZEQ(i) var:P_REF"),
    Line(10, "LiqAct", 2, "op:20 var:A(i) op:22 op:21 op:21 var:FUGA_COEFF_LIQ(i) var:ZEQ(i) var:P var:P_REF"),
    Line(12, "ElecAct", 2, "op:20 var:A(i) op:21 var:GAMMA(i) var:ZEQ(i)"),
    Line(13, "EQ_Eqn13", 2, "op:20 var:CONCPROD " + Powers("RP", "A")),
    Line(15, "EQ_Eqn15", 2, "op:20 var:CONCPROD op:45 each:i:RP var:COMPDRVFORCETERM(i) end op:0"),
    Line(16, "SSEquilRate", 3, R"(op:20 var:KEQ("R1") var:CONCPROD)", "EQ_If10 then"),
    Line(
        17, "DynEquilRate", 3,
        R"(op:20 var:RATE("R1") op:22 op:21 var:CLSPARAM(1).EQUIL(1).K op:20 var:KEQ("R1") var:CONCPROD op:98 var:KEQ("R1") real:1e-05)",
        "EQ_If10 else"),
    Line(18, "EQ_Eqn18", 3, EquilibriumTest("A"), "EQ_If12 then"),
    Line(19, "EquilRateRig", 3, EquilibriumRate("A"), "EQ_If12 else"),
    Line(20, "EQ_Eqn20", 3, EquilibriumTest("CONCUSER"), "EQ_If13 then"),
    Line(21, "EquilRate", 3, EquilibriumRate("CONCUSER"), "EQ_If13 else"),
};

// The equilibrium-constant model of R1 at TEQ: by correlation, from the
// Gibbs energies over the reactants and products, or from the electrolyte
// constant with the coefficients over the component list.
const std::string kKeqFromItsLogarithm = R"(op:20 var:KEQ("R1") op:99 op:36 var:LNKEQ("R1") real:1000000000000000.0)";
const std::vector<EquationLine> kEquilibriumConstantEquations = {
    Line(1, "EQ_Eqn1", 1, "op:20 var:TEQ op:19 var:T var:DTEQ(1)"),
    Line(
        2, "LnKeqTermCorr", 2,
        R"(op:20 var:LNKEQ("R1") op:99 op:19 op:19 var:KEQCOEF(1, 1) op:22 var:KEQCOEF(1, 2) op:19 var:TEQ var:C_TO_K op:19 op:21 )"
        R"(var:KEQCOEF(1, 3) op:37 op:19 var:TEQ var:C_TO_K op:21 var:KEQCOEF(1, 4) op:19 var:TEQ var:C_TO_K int:35)"),
    Line(3, "KeqTermCorr", 2, kKeqFromItsLogarithm),
    Line(5, "EQ_Eqn5", 2, R"(op:20 var:DG_0 op:44 each:i:RP op:21 var:G_0(i) var:CSTOICH(ph, i).COEF("R1") end op:0)"),
    Line(
        6, "LnKeqTermRig", 2,
        R"(op:20 var:LNKEQ("R1") op:99 op:15 op:22 op:21 var:DG_0 var:GJ_TO_KJ op:21 var:R op:19 var:TEQ var:C_TO_K int:35)"),
    Line(7, "EQ_Eqn7", 2, R"(op:20 var:STOIC_COEF(i) var:CSTOICH(ph, i).COEF("R1"))"),
    Line(8, "EQ_Eqn8", 2, "op:1 var:STOIC_COEF(i)"),
    Line(10, "EQ_Eqn10", 2, kKeqFromItsLogarithm),
};

// Where a rate law's names lie: its own below `own`; the reaction's
// parameters in the set, the coefficients, terms and adsorption power in the
// reaction's block of the law (or the class's) `block`; the configuration's
// members in configuration 1; the reaction state, the concentration models
// and the class dispatchers where the state lies (`state`, "" the holder);
// the stoichiometry and the class parameters in the set; the global links
// as they are.
flashtest::NamePath LawPlaces(const std::string& own, const std::string& block = kReaction + ".LHHW(1)",
                              const std::string& state = "") {
  std::map<std::string, std::string> at;
  for (const char* p : {"PRE_EXP", "TEMP_EXP", "ACT_ENERGY", "TREF", "EXPONENT", "EXPONENTREV", "CONCUNITCONV1",
                        "CONCUNITCONV2", "RATEUNITCONV", "DTEQ", "KEQCOEF"})
    at[p] = kReaction;
  for (const char* p : {"AF", "BF", "CF", "DF", "AR", "BR", "CR", "DR", "KADSCOEF", "ADS_POWER", "ADSPARAM"})
    at[p] = block;
  for (const char* p : {"EPSPOW", "BEDVOIDAGE", "CATDENSITY"}) at[p] = "IRXNCFGMODEL(1)";
  for (const char* p : {"T", "P", "Z", "K", "KREV", "KEQ", "LNKEQ", "DRVFORCETERM", "DRVFORCETERMREV", "RATE", "HOLDUP",
                        "CATEFF", "DRVFORCE", "CLSDIST"})
    at[p] = state;
  for (const char* p : {"CSTOICH", "CLSPARAM"}) at[p] = "RS1";
  for (const char* p : {"C_TO_K", "R", "HR_TO_S", "GJ_TO_KJ"}) at[p] = "";
  return Placed(own, at);
}
// The class adsorption model's names: its class block holds the terms, the
// coefficients, the power and the unit factors.
flashtest::NamePath ClassPlaces(const std::string& own, const std::string& state = "") {
  const std::string block = "RS1.CLSPARAM(1).GLHHW(1)";
  return Placed(own, {{"KADSCOEF", block},
                      {"ADSPARAM", block},
                      {"ADS_POWER", block},
                      {"CONCUNITCONV1", block},
                      {"CONCUNITCONV2", block},
                      {"EPSPOW", "IRXNCFGMODEL(1)"},
                      {"T", state},
                      {"DRVFORCE", state},
                      {"C_TO_K", ""}});
}

// ------------------------------------------------------- the kinetic laws

// R1 of class `kind` over the first n of A, B and C: with three, A + B -> C
// driven forward by C and A (in that order), so back by A, B and C; with
// one, A -> nothing, driven by A both ways; with none, nothing. `reverse` is
// "No" or the reverse parameters' method, `power` the power method.
ReactionSet Law(const std::string& kind, size_t n, const std::string& reverse, const std::string& power) {
  ReactionSet r = reactiontests::RateLawSet(kind).Set("POWMETHOD", power);
  if (reverse != "No") r.Of("R1", "REVERSIBLE", "Yes").Of("R1", "REVPARAMCALC", reverse);
  if (n == 3)
    r.Of("R1", "REACTANTS", "A,B")
        .Of("R1", "PRODUCTS", "C")
        .Of("R1", "ACTIVECOMPS", "C,A")
        .Coefficient("Vapor", "A", "R1", "-1")
        .Coefficient("Vapor", "B", "R1", "-1")
        .Coefficient("Vapor", "C", "R1", "1");
  if (n == 1) r.Of("R1", "REACTANTS", "A").Of("R1", "ACTIVECOMPS", "A").Coefficient("Vapor", "A", "R1", "-1");
  return r;
}
// The reaction's forward and reverse sets, as Law makes them, and the law's
// own components: both sets' and, for the LHHW law, its terms'.
Names Forward(size_t n) { return n == 3 ? Names{"C", "A"} : Components(n); }
Names Backward(size_t n) { return Components(n); }
Names OwnComponents(size_t n, bool reversible, bool terms) {
  return n == 3 && (reversible || terms) ? Names{"C", "A", "B"} : Forward(n);
}

// Adsorption terms over the first n components: with three, {B} and {C, A};
// with one, {A}; with none, no term. `block` is where the terms' block lies
// in the set; Law's reaction is given them.
ReactionSet WithTerms(ReactionSet r, const std::string& block, size_t n) {
  const auto term = [&](int t, const Names& components) {
    const std::string at = block + "ADSPARAM(" + std::to_string(t) + ").";
    std::string list;
    for (const std::string& c : components) list += (list.empty() ? "" : ",") + c;
    r.Set(at + "ACTIVECOMPS", list);
  };
  r.Set(block + "NADSTERM", n == 3 ? "2" : n == 1 ? "1" : "0");
  if (n == 3) {
    term(1, {"B"});
    term(2, {"C", "A"});
  }
  if (n == 1) term(1, {"A"});
  return r;
}
std::vector<std::vector<std::string>> TermsOf(size_t n) {
  if (n == 3) return {{"B"}, {"C", "A"}};
  if (n == 1) return {{"A"}};
  return {};
}

// The names the adsorption expression's lists run over: TERMS, and TERM(t)
// for each term.
void NameTerms(CallNames& names, size_t n) {
  const std::vector<std::vector<std::string>> terms = TermsOf(n);
  names.sets["TERMS"] = {};
  for (size_t t = 0; t < terms.size(); ++t) {
    names.sets["TERMS"].push_back(std::to_string(t + 1));
    names.sets["TERM(" + std::to_string(t + 1) + ")"] = terms[t];
  }
}

// The loops of a table's statements, each written "x SET" (x bound to each
// element of the set the names give, "c" the components) or "t, i TERMS"
// (t each of the n components' terms, i each of its components); `also`
// binds further names in every statement, looped or not.
void BindLoops(CallNames& names, const std::vector<EquationLine>& table, const std::map<int, std::string>& loops,
               size_t n, const flashtest::Binding& also = {}) {
  for (const EquationLine& line : table) {
    std::vector<flashtest::Binding> loop = {{}};
    const auto given = loops.find(reactiontests::StatementOf(line));
    if (given != loops.end()) {
      const std::string& over = given->second;
      const size_t blank = over.rfind(' ');
      const std::string set = over.substr(blank + 1);
      if (over.rfind("t, i ", 0) == 0)
        loop = Terms(TermsOf(n));
      else
        loop = Each(set == "c" ? names.components : flashtest::NamedSet(names, set), set != "TERMS",
                    over.substr(0, over.find(' ')));
    }
    for (auto& b : loop) b.insert(also.begin(), also.end());
    names.loops[reactiontests::StatementOf(line)] = loop;
  }
}

// One option case of the kinetic laws and the statements each law's table
// emits in it (the LHHW law's adsorption expression aside, which follows
// its number of terms). "Other" is a method or basis outside its valid set,
// which the case widens to take it.
struct LawOptions {
  const char* reverse;  // "No" or REVPARAMCALC
  const char* power;    // POWMETHOD
  const char* kmethod;
  const char* basis;  // CBASIS
  const char* unit;   // PRESUNIT
  const char* rate;   // RBASIS
};
struct LawCase {
  const char* label;
  LawOptions options;
  std::vector<int> powerLaw, lhhw, glhhw;
};
const LawCase kLawCases[] = {
    {"Irreversible",
     {"No", "Procedure", "Standard", "Molarity", "N/sqm", "Reac-Vol"},
     {2, 6, 10, 20, 21, 22, 23},
     {1, 2, 3, 9, 15, 25, 26, 27, 28, 29},
     {2, 6, 9, 19, 20, 21, 22}},
    {"UserSpecified",
     {"User-Specified", "Procedure", "Standard", "Molarity", "N/sqm", "Reac-Vol"},
     {2, 6, 10, 11, 12, 13, 19, 23},
     {1, 2, 3, 9, 15, 16, 17, 18, 24, 29},
     {2, 6, 9, 10, 11, 12, 18, 22}},
    {"Automatic",
     {"Automatic", "Procedure", "Standard", "Molarity", "N/sqm", "Reac-Vol"},
     {2, 6, 10, 14, 15, 16, 19, 23},
     {1, 2, 3, 9, 15, 19, 20, 21, 24, 29},
     {2, 6, 9, 13, 14, 15, 18, 22}},
    {"AutomaticStandardPowers",
     {"Automatic", "Standard", "Standard", "Molarity", "N/sqm", "Reac-Vol"},
     {2, 6, 8, 10, 14, 15, 16, 17, 19, 23},
     {1, 2, 3, 4, 9, 13, 15, 19, 20, 21, 22, 24, 29},
     {2, 6, 7, 9, 13, 14, 15, 16, 18, 22}},
    {"PartialPressuresInNsqmPerCatalyst",
     {"No", "Standard", "Standard", "Partial pressure", "N/sqm", "Cat-Wt"},
     {1, 6, 7, 10, 20, 21, 22, 24},
     {1, 2, 3, 4, 8, 13, 15, 25, 26, 27, 28, 30},
     {1, 6, 7, 9, 19, 20, 21, 23}},
    {"PartialPressuresInBar",
     {"No", "Standard", "Standard", "Partial pressure", "bar", "Reac-Vol"},
     {2, 6, 7, 10, 20, 21, 22, 23},
     {1, 2, 3, 4, 9, 13, 15, 25, 26, 27, 28, 29},
     {2, 6, 7, 9, 19, 20, 21, 22}},
    {"ReferenceFugacities",
     {"User-Specified", "Standard", "Reference", "Fugacity", "N/sqm", "Reac-Vol"},
     {4, 6, 7, 10, 11, 12, 13, 17, 19, 23},
     {1, 2, 3, 4, 11, 13, 15, 16, 17, 18, 22, 24, 29},
     {4, 6, 7, 9, 10, 11, 12, 16, 18, 22}},
    {"ReferenceInNsqmPerCatalyst",
     {"Automatic", "Standard", "Reference", "Partial pressure", "N/sqm", "Cat-Wt"},
     {3, 6, 7, 10, 14, 15, 16, 17, 19, 24},
     {1, 2, 3, 4, 10, 13, 15, 19, 20, 21, 22, 24, 30},
     {3, 6, 7, 9, 13, 14, 15, 16, 18, 23}},
    {"AnotherMethodAndBasis",
     {"No", "Standard", "Other", "Molarity", "N/sqm", "Other"},
     {5, 6, 8, 10, 20, 21, 22},
     {1, 2, 3, 4, 12, 13, 15, 25, 26, 27, 28},
     {5, 6, 7, 9, 19, 20, 21}},
};

// Law's reaction in the case's options.
ReactionSet LawOf(const std::string& kind, size_t n, const LawOptions& c) {
  ReactionSet r = Law(kind, n, c.reverse, c.power).Of("R1", "CBASIS", c.basis).Of("R1", "PRESUNIT", c.unit);
  if (std::string(c.kmethod) != "Other") r.Of("R1", "KMETHOD", c.kmethod);
  if (std::string(c.rate) != "Other") r.Of("R1", "RBASIS", c.rate);
  return r;
}

// What a kinetic law's test runs: its class, its model's path and its
// block's, its call table with the forward, backward and adsorption lines,
// its equation table with its statements' loops, and the statements each
// case emits.
struct KineticLaw {
  const char* kind;
  const char* own;
  std::string block;
  const std::vector<CallRow>* calls;
  int forward, backward, adsorption;
  const std::vector<EquationLine>* equations;
  std::map<int, std::string> loops;
  std::vector<int> LawCase::*made;
};

// Each law's loops: OWN its own components, F the reaction's forward and B
// its reverse set, the terms and their components.
const KineticLaw kPowerLawRuns = {"PowerLaw",
                                  "POWERLAW(1)",
                                  kReaction + ".POWERLAW(1)",
                                  &kPowerLaw,
                                  87101624,
                                  87109320,
                                  0,
                                  &kPowerLawEquations,
                                  {{6, "c OWN"}, {7, "c F"}, {8, "c F"}, {17, "c B"}},
                                  &LawCase::powerLaw};
const KineticLaw kLhhwRuns = {
    "LHHW",
    "LHHW(1)",
    kReaction + ".LHHW(1)",
    &kLhhw,
    87166840,
    87174616,
    87153784,
    &kLhhwEquations,
    {{1, "c OWN"}, {2, "t TERMS"}, {3, "t TERMS"}, {4, "t, i TERMS"}, {13, "c F"}, {22, "c B"}},
    &LawCase::lhhw};
const KineticLaw kGlhhwRuns = {"GLHHW",
                               "GLHHW(1)",
                               kReaction + ".GLHHW(1)",
                               &kGlhhw,
                               87218888,
                               87226344,
                               0,
                               &kGlhhwEquations,
                               {{6, "c OWN"}, {7, "c F"}, {16, "c B"}},
                               &LawCase::glhhw};

// The names of a law's equations over the first n components: its sets and
// its statements' loops.
CallNames LawEquationNames(const KineticLaw& law, size_t n, bool reversible, const flashtest::NamePath& path) {
  CallNames names;
  names.components = Components(n);
  names.path = path;
  names.sets = {{"OWN", OwnComponents(n, reversible, law.adsorption != 0)}, {"F", Forward(n)}, {"B", Backward(n)}};
  NameTerms(names, n);
  BindLoops(names, *law.equations, law.loops, n);
  return names;
}

// A law's runs over the cases and the component counts: the calls of the
// model are the lines its case makes, the forward and backward lines (and
// the terms' line, where the law has one) looping over the reaction's sets;
// its equations are the statements its case emits, over the same sets.
void ExpectLawLines(const KineticLaw& law) {
  const std::string own = law.own;
  const bool terms = law.adsorption != 0;
  std::set<int> seenCalls;
  std::set<size_t> seenEquations;
  for (size_t n : {0, 1, 3})
    for (const LawCase& c : kLawCases) {
      SCOPED_TRACE(std::string(law.kind) + " " + c.label + " with " + std::to_string(n) + " components");
      const LawOptions& o = c.options;
      ReactionSet input = LawOf(law.kind, n, o);
      if (terms) input = WithTerms(input, "RXNPARAM(\"R1\").LHHW(1).", n);
      InRateLawHolder h(own, input, {}, Components(n));
      if (std::string(o.kmethod) == "Other")
        h.ok = h.ok && h.RedriveOutside("RXNPARAM(\"R1\").KMETHOD", "Other\"Reference\"Standard\"", "Other");
      if (std::string(o.rate) == "Other")
        h.ok = h.ok && h.RedriveOutside("RXNPARAM(\"R1\").RBASIS", "Cat-Wt\"Other\"Reac-Vol\"", "Other");
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      const host::Report report = h.report();
      const bool reversible = std::string(o.reverse) != "No";
      CallNames names;
      names.components = Components(n);
      names.path = LawPlaces(own, law.block);
      names.loops = {{law.forward, Each(Forward(n))}, {law.backward, Each(Backward(n))}};
      std::vector<int> made;
      if (std::string(o.power) == "Procedure") {
        made = {law.forward};
        if (reversible) made.push_back(law.backward);
        if (terms) {
          made.push_back(law.adsorption);
          names.loops[law.adsorption] = Terms(TermsOf(n));
        }
      }
      reactiontests::ExpectCallsAsLines(report, own, *law.calls, made, names, seenCalls);
      std::vector<int> emitted = c.*law.made;
      if (terms) emitted.push_back(n == 0 ? 6 : 7);
      reactiontests::ExpectEquationsAsLines(report, own, *law.equations, emitted,
                                            LawEquationNames(law, n, reversible, names.path), seenEquations);
    }
  EXPECT_EQ(flashtest::NotMet(*law.calls, seenCalls), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(*law.equations, seenEquations), std::vector<std::string>{});
}

TEST(RateLawLines, PowerLawEveryCallAndEquationAsItsLine) { ExpectLawLines(kPowerLawRuns); }

TEST(RateLawLines, LhhwEveryCallAndEquationAsItsLine) { ExpectLawLines(kLhhwRuns); }

TEST(RateLawLines, GlhhwEveryCallAndEquationAsItsLine) { ExpectLawLines(kGlhhwRuns); }

// The names of the class adsorption model's equations: its terms, their
// components and the components of all its terms (OWN).
CallNames ClassAdsorptionEquationNames(size_t n, const flashtest::NamePath& path) {
  CallNames names;
  names.components = Components(n);
  names.path = path;
  NameTerms(names, n);
  names.sets["OWN"] = n == 3 ? Names{"B", "C", "A"} : Components(n);
  BindLoops(names, kClassAdsorptionEquations, {{1, "t TERMS"}, {2, "t TERMS"}, {3, "c OWN"}, {4, "t, i TERMS"}}, n);
  return names;
}

// The class adsorption model of class 1's subclass, held by the class
// dispatcher, its terms in the class's block.
TEST(RateLawLines, ClassAdsorptionEveryCallAndEquationAsItsLine) {
  const std::string own = "CLSDIST(1).GLHHW(1)";
  std::set<int> seen;
  std::set<size_t> seenEquations;
  for (size_t n : {0, 1, 3})
    for (const char* power : {"Procedure", "Standard"}) {
      SCOPED_TRACE(std::string(power) + " with " + std::to_string(n) + " components");
      InRateLawHolder h(own, WithTerms(Law("GLHHW", n, "No", power), kClassBlock, n), {}, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      const host::Report report = h.report();
      CallNames names;
      names.components = Components(n);
      names.path = ClassPlaces(own);
      names.loops = {{87034184, Terms(TermsOf(n))}};
      const bool standard = std::string(power) == "Standard";
      reactiontests::ExpectCallsAsLines(report, own, kClassAdsorption,
                                        standard ? std::vector<int>{} : std::vector<int>{87034184}, names, seen);
      std::vector<int> made = {1, 2, 3, n == 0 ? 7 : 6};
      if (standard) made.push_back(4);
      reactiontests::ExpectEquationsAsLines(report, own, kClassAdsorptionEquations, made,
                                            ClassAdsorptionEquationNames(n, names.path), seenEquations);
    }
  EXPECT_EQ(flashtest::NotMet(kClassAdsorption, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(kClassAdsorptionEquations, seenEquations), std::vector<std::string>{});
}

// ----------------------------------------------------- the equilibrium law

// R1 of an "Equil" class in `phase` over the first n of A, B and C: with
// three, C + A -> B (so its components run C, A, B); with one, A -> nothing.
ReactionSet Equilibrium(size_t n, const std::string& phase) {
  ReactionSet r = reactiontests::RateLawSet("Equil").Of("R1", "PHASE", phase);
  if (n == 3)
    r.Of("R1", "REACTANTS", "C,A")
        .Of("R1", "PRODUCTS", "B")
        .Coefficient(phase, "C", "R1", "-1")
        .Coefficient(phase, "A", "R1", "-1")
        .Coefficient(phase, "B", "R1", "1");
  if (n == 1) r.Of("R1", "REACTANTS", "A").Coefficient(phase, "A", "R1", "-1");
  return r;
}
Names EquilibriumComponents(size_t n) { return n == 3 ? Names{"C", "A", "B"} : Components(n); }

// The names of R1's sets over the first n components, as Equilibrium (or,
// for a kinetic law, Law) makes it, in `phase`: RP its reactants and
// products, REACTANTS and PRODUCTS; IN the components of the list in the
// reaction, OUT the others of the first `listed`; every statement of
// `table` binds ph to the phase, and those `loops` gives loop.
CallNames EquilibriumEquationNames(size_t n, const std::string& phase, const std::vector<EquationLine>& table,
                                   const std::map<int, std::string>& loops, const flashtest::NamePath& path,
                                   bool kinetic = false, size_t listed = 0) {
  CallNames names;
  names.components = Components(std::max(n, listed));
  names.path = path;
  const Names reactants =
      kinetic ? (n == 3 ? Names{"A", "B"} : Components(n)) : (n == 3 ? Names{"C", "A"} : Components(n));
  const Names products = n == 3 ? Names{kinetic ? "C" : "B"} : Names{};
  names.sets = {{"RP", kinetic ? Components(n) : EquilibriumComponents(n)},
                {"REACTANTS", reactants},
                {"PRODUCTS", products},
                {"IN", Components(n)},
                {"OUT", Names(names.components.begin() + static_cast<long>(n), names.components.end())}};
  BindLoops(names, table, loops, n, {{"ph", "\"" + phase + "\""}});
  return names;
}
const std::map<int, std::string> kEquilLoops = {{2, "i RP"}, {6, "c c"}, {8, "i RP"}, {10, "i RP"}, {12, "i RP"}};
const std::map<int, std::string> kEquilibriumConstantLoops = {{7, "i IN"}, {8, "i OUT"}};

struct EquilCase {
  const char* label;
  const char* method;      // KEQMETHOD
  const char* properties;  // the set's PROPOPTION
  const char* phase;
  const char* ions;  // HASIONS
  bool product;      // the class's USECONCPRODUCT
  const char* power;
  std::vector<int> made;
  std::vector<int> equations;
};

const EquilCase kEquilCases[] = {
    {"Concentrations",
     "Correlation",
     "Rigorous",
     "Vapor",
     "No",
     true,
     "Procedure",
     {87263296, 87268128},
     {2, 5, 16, 17}},
    {"ConcentrationsBySimpleProperties",
     "Rigorous",
     "Simple",
     "Liquid",
     "No",
     true,
     "Procedure",
     {87263296, 87268128},
     {2, 5, 16, 17}},
    {"ConcentrationsStandard", "Correlation", "Rigorous", "Vapor", "No", true, "Standard", {87263296}, {2, 3, 16, 17}},
    {"ConcentrationsWithoutTheProduct",
     "Correlation",
     "Rigorous",
     "Vapor",
     "No",
     false,
     "Procedure",
     {87263296},
     {2, 20, 21}},
    {"VapourActivities",
     "Rigorous",
     "Rigorous",
     "Vapor",
     "No",
     true,
     "Procedure",
     {87263296, 87270432, 87277760},
     {6, 8, 15, 16, 17}},
    {"LiquidActivities",
     "Rigorous",
     "Rigorous",
     "Liquid",
     "No",
     true,
     "Procedure",
     {87263296, 87271872, 87277760},
     {6, 10, 15, 16, 17}},
    {"Liquid2ActivitiesStandard",
     "Rigorous",
     "Rigorous",
     "Liquid2",
     "No",
     true,
     "Standard",
     {87263296, 87271872},
     {6, 10, 13, 16, 17}},
    {"IonActivities",
     "Rigorous",
     "Rigorous",
     "Vapor",
     "Yes",
     true,
     "Procedure",
     {87263296, 87273408, 87277760},
     {6, 12, 15, 16, 17}},
    {"Liquid1IonActivitiesWithoutTheProduct",
     "Rigorous",
     "Rigorous",
     "Liquid1",
     "Yes",
     false,
     "Procedure",
     {87263296, 87273408},
     {6, 12, 18, 19}},
};

ReactionSet EquilibriumOf(const EquilCase& c, size_t n) {
  ReactionSet r = Equilibrium(n, c.phase)
                      .Of("R1", "KEQMETHOD", c.method)
                      .Of("R1", "HASIONS", c.ions)
                      .Set("PROPOPTION", c.properties)
                      .Set("POWMETHOD", c.power);
  if (!c.product) r.Set("CLSPARAM(1).EQUIL(1).USECONCPRODUCT", "false");
  return r;
}

// The equilibrium law's own names: its members and the reaction's unit
// factors; the state, the concentration models, the stoichiometry and the
// class's constant where LawPlaces has them.
flashtest::NamePath EquilibriumPlaces(const std::string& own, const std::string& state = "") {
  return LawPlaces(own, kReaction + ".EQUIL(1)", state);
}

TEST(RateLawLines, EquilibriumEveryCallAndEquationAsItsLine) {
  const std::string own = "EQUIL(1)";
  std::set<int> seen;
  std::set<size_t> seenEquations;
  for (size_t n : {0, 1, 3})
    for (const EquilCase& c : kEquilCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(n) + " components");
      InRateLawHolder h(own, EquilibriumOf(c, n), {}, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      const host::Report report = h.report();
      CallNames names;
      names.components = Components(n);
      names.path = EquilibriumPlaces(own);
      const std::string phase = std::string("\"") + c.phase + "\"";
      for (int power : {87268128, 87277760}) names.loops[power] = Also(Each(EquilibriumComponents(n)), "ph", phase);
      reactiontests::ExpectCallsAsLines(report, own, kEquil, c.made, names, seen);
      reactiontests::ExpectEquationsAsLines(
          report, own, kEquilEquations, c.equations,
          EquilibriumEquationNames(n, c.phase, kEquilEquations, kEquilLoops, names.path), seenEquations);
    }
  EXPECT_EQ(flashtest::NotMet(kEquil, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(kEquilEquations, seenEquations), std::vector<std::string>{});
}

// -------------------------------------------- the equilibrium-constant model

struct KeqCase {
  const char* label;
  const char* kind;  // the law that holds the model
  const char* own;   // the model's path
  const char* method;
  const char* properties;
  const char* ions;
  std::vector<int> made;
  std::vector<int> equations;
  size_t reaction = 3;  // the most components the reaction has
};

// The equilibrium law holds the model itself, the kinetic laws as the one
// element of an array when the reverse parameters are automatic. A method
// outside the valid set, with rigorous properties, takes no route.
const KeqCase kKeqCases[] = {
    {"GibbsInTheEquilibriumLaw",
     "Equil",
     "EQUIL(1).EQUILCALC",
     "Rigorous",
     "Rigorous",
     "No",
     {87066560},
     {1, 5, 6, 10}},
    {"ElectrolyteInTheEquilibriumLaw",
     "Equil",
     "EQUIL(1).EQUILCALC",
     "Rigorous",
     "Rigorous",
     "Yes",
     {87071440},
     {1, 7, 10}},
    {"CorrelationInTheEquilibriumLaw", "Equil", "EQUIL(1).EQUILCALC", "Correlation", "Rigorous", "No", {}, {1, 2, 3}},
    {"SimplePropertiesInTheEquilibriumLaw", "Equil", "EQUIL(1).EQUILCALC", "Rigorous", "Simple", "Yes", {}, {1, 2, 3}},
    {"GibbsInThePowerLaw",
     "PowerLaw",
     "POWERLAW(1).EQUILCALC(1)",
     "Rigorous",
     "Rigorous",
     "No",
     {87066560},
     {1, 5, 6, 10}},
    {"ElectrolyteInTheLhhwLaw", "LHHW", "LHHW(1).EQUILCALC(1)", "Rigorous", "Rigorous", "Yes", {87071440}, {1, 7, 10}},
    {"GibbsInTheGlhhwLaw", "GLHHW", "GLHHW(1).EQUILCALC(1)", "Rigorous", "Rigorous", "No", {87066560}, {1, 5, 6, 10}},
    {"ElectrolyteOfOneComponentInTheEquilibriumLaw",
     "Equil",
     "EQUIL(1).EQUILCALC",
     "Rigorous",
     "Rigorous",
     "Yes",
     {87071440},
     {1, 7, 8, 10},
     1},
    {"NoRouteInThePowerLaw", "PowerLaw", "POWERLAW(1).EQUILCALC(1)", "Other", "Rigorous", "No", {}, {1}},
};

TEST(RateLawLines, EquilibriumConstantEveryCallAndEquationAsItsLine) {
  std::set<int> seen;
  std::set<size_t> seenEquations;
  for (size_t n : {0, 1, 3})
    for (const KeqCase& c : kKeqCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(n) + " components");
      const std::string kind = c.kind;
      const size_t in = std::min(n, c.reaction);
      ReactionSet input = kind == "Equil" ? Equilibrium(in, "Vapor") : Law(kind, in, "Automatic", "Standard");
      input.Of("R1", "HASIONS", c.ions).Set("PROPOPTION", c.properties);
      const bool other = std::string(c.method) == "Other";
      if (!other) input.Of("R1", "KEQMETHOD", c.method);
      const std::string law = kind == "Equil" ? "EQUIL(1)" : std::string(c.own).substr(0, std::string(c.own).find('.'));
      InRateLawHolder h(law, input, {}, Components(n));
      if (other)
        h.ok = h.ok && h.RedriveOutside("RXNPARAM(\"R1\").KEQMETHOD", "Correlation\"Other\"Rigorous\"", "Other");
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      const host::Report report = h.report();
      CallNames names;
      names.components = Components(n);
      names.path = LawPlaces(c.own);
      reactiontests::ExpectCallsAsLines(report, c.own, kEquilibriumConstant, c.made, names, seen);
      // The reaction's components over the list: those in it by EQ_Eqn7,
      // the others by EQ_Eqn8.
      const CallNames equations = EquilibriumEquationNames(in, "Vapor", kEquilibriumConstantEquations,
                                                           kEquilibriumConstantLoops, names.path, kind != "Equil", n);
      reactiontests::ExpectEquationsAsLines(report, c.own, kEquilibriumConstantEquations, c.equations, equations,
                                            seenEquations);
    }
  EXPECT_EQ(flashtest::NotMet(kEquilibriumConstant, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(kEquilibriumConstantEquations, seenEquations), std::vector<std::string>{});
}

// ------------------------------------------------- held by the framework

// The laws as the library's reaction model holds them, in the reactor-facing
// block: R1's dispatcher holds the law of its class, the class dispatcher
// the class adsorption model, and their references reach the reaction
// model's state and the block's configuration. R1 is reversible with
// automatic reverse parameters from the ideal-gas Gibbs energies, every
// power by the procedure; switched off, it has no law and no call, while
// its class keeps its adsorption model, and its dispatcher fixes its rate
// at zero.
TEST(RateLawLines, LawsAsTheReactionModelHoldsThem) {
  struct Case {
    const char* kind;
    const char* law;  // R1's model in its dispatcher
    const std::vector<CallRow>* table;
    std::vector<int> made;
    const char* equilibrium;  // the equilibrium-constant model in the law
    const std::vector<EquationLine>* equations;
    const KineticLaw* runs;    // a kinetic law's loops
    std::vector<int> emitted;  // the law's statements (LHHW's expression aside)
    std::string block;
  };
  const Case cases[] = {
      {"PowerLaw",
       "POWERLAW(1)",
       &kPowerLaw,
       {87101624, 87109320},
       "EQUILCALC(1)",
       &kPowerLawEquations,
       &kPowerLawRuns,
       {2, 6, 10, 14, 15, 16, 19, 23},
       kReaction + ".POWERLAW(1)"},
      {"LHHW",
       "LHHW(1)",
       &kLhhw,
       {87153784, 87166840, 87174616},
       "EQUILCALC(1)",
       &kLhhwEquations,
       &kLhhwRuns,
       {1, 2, 3, 9, 15, 19, 20, 21, 24, 29},
       kReaction + ".LHHW(1)"},
      {"GLHHW",
       "GLHHW(1)",
       &kGlhhw,
       {87218888, 87226344},
       "EQUILCALC(1)",
       &kGlhhwEquations,
       &kGlhhwRuns,
       {2, 6, 9, 13, 14, 15, 18, 22},
       kReaction + ".GLHHW(1)"},
      {"Equil",
       "EQUIL(1)",
       &kEquil,
       {87263296, 87270432, 87277760},
       "EQUILCALC",
       &kEquilEquations,
       nullptr,
       {6, 8, 15, 16, 17},
       kReaction + ".EQUIL(1)"},
  };
  const std::vector<EquationLine> kOff = {Line(1, "EQ_Eqn1", 1, R"(op:1 var:IRXNMODEL.RATE("R1"))")};
  const std::string state = "IRXNMODEL";
  std::set<int> seen;
  std::set<size_t> seenEquations;
  for (size_t n : {0, 1, 3})
    for (const char* status : {"On", "Off"})
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + status + " with " + std::to_string(n) + " components");
        const bool on = std::string(status) == "On";
        const std::string kind = c.kind;
        ReactionSet input = kind == "Equil" ? Equilibrium(n, "Vapor") : Law(kind, n, "Automatic", "Procedure");
        if (kind == "LHHW") input = WithTerms(input, "RXNPARAM(\"R1\").LHHW(1).", n);
        if (kind == "GLHHW") input = WithTerms(input, kClassBlock, n);
        input.Of("R1", "KEQMETHOD", "Rigorous")
            .Of("R1", "HASIONS", "No")
            .Set("PROPOPTION", "Rigorous")
            .Set("POWMETHOD", "Procedure")
            .Set("CLSCONCTYPE(1)", "1")
            .Of("R1", "STATUS", status);
        reactiontests::BlockOnSet<EQ_VEXRXNRATE> b(input, {}, Components(n));
        ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
        const host::Report report = b.report();
        const std::string dispatcher = state + ".RXNDIST(\"R1\")";
        const std::string law = dispatcher + "." + c.law;
        CallNames names;
        names.components = Components(n);
        names.path = LawPlaces(law, c.block, state);
        for (int forward : {87101624, 87166840, 87218888}) names.loops[forward] = Each(Forward(n));
        for (int backward : {87109320, 87174616, 87226344}) names.loops[backward] = Each(Backward(n));
        names.loops[87153784] = Terms(TermsOf(n));
        names.loops[87277760] = Also(Each(EquilibriumComponents(n)), "ph", "\"Vapor\"");
        reactiontests::ExpectCallsAsLines(report, law, *c.table, on ? c.made : std::vector<int>{}, names, seen);
        // The law's equations, as in its own holder, over the same sets.
        const CallNames equations = kind == "Equil"
                                        ? EquilibriumEquationNames(n, "Vapor", kEquilEquations, kEquilLoops, names.path)
                                        : LawEquationNames(*c.runs, n, true, names.path);
        std::vector<int> emitted = c.emitted;
        if (kind == "LHHW") emitted.push_back(n == 0 ? 6 : 7);
        reactiontests::ExpectEquationsAsLines(report, law, *c.equations, on ? emitted : std::vector<int>{}, equations,
                                              seenEquations);
        reactiontests::ExpectEquationsAsLines(report, dispatcher, kOff, on ? std::vector<int>{} : std::vector<int>{1},
                                              {}, seenEquations);
        // The law's equilibrium constant from the Gibbs energies.
        const std::string keq = law + "." + c.equilibrium;
        names.path = LawPlaces(keq, "", state);
        reactiontests::ExpectCallsAsLines(report, keq, kEquilibriumConstant,
                                          on ? std::vector<int>{87066560} : std::vector<int>{}, names, seen);
        reactiontests::ExpectEquationsAsLines(
            report, keq, kEquilibriumConstantEquations, on ? std::vector<int>{1, 5, 6, 10} : std::vector<int>{},
            EquilibriumEquationNames(n, "Vapor", kEquilibriumConstantEquations, kEquilibriumConstantLoops, names.path,
                                     kind != "Equil"),
            seenEquations);
        if (kind != "GLHHW") continue;
        const std::string adsorption = state + ".CLSDIST(1).GLHHW(1)";
        names.path = ClassPlaces(adsorption, state);
        names.loops[87034184] = Terms(TermsOf(n));
        reactiontests::ExpectCallsAsLines(report, adsorption, kClassAdsorption, {87034184}, names, seen);
        reactiontests::ExpectEquationsAsLines(report, adsorption, kClassAdsorptionEquations, {1, 2, 3, n == 0 ? 7 : 6},
                                              ClassAdsorptionEquationNames(n, names.path), seenEquations);
      }
  for (const std::vector<CallRow>* table : {&kPowerLaw, &kLhhw, &kGlhhw, &kClassAdsorption})
    EXPECT_EQ(flashtest::NotMet(*table, seen), std::vector<int>{});
}

}  // namespace

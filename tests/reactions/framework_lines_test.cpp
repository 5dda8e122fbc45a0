// Every procedure call and every equation of the reaction framework's
// models: the concentration conversion and its link, the heat of reaction
// and the configuration model, the reaction model, its dispatchers and the
// four reactor-facing blocks. One table of call lines (the custom blocks'
// renumbered from their blocks') and one of equation lines per type,
// written from the types' tables, run over no, one and three components in
// every option that changes which calls and equations are written or how.
// Each run is checked for its calls and its equations, and each line is met
// by some run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reactions/vexplugrxnrate.h"
#include "reactions/vexplugrxnratecustom.h"
#include "reactions/vexrxnrate.h"
#include "reactions/vexrxnratecustom.h"
#include "tests/reactions/call_lines.h"
#include "tests/reactions/equation_lines.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/reaction_holder.h"
#include "tests/reactions/set_u.h"

namespace {

using flashtest::Binding;
using flashtest::Each;
using reactiontests::CallNames;
using reactiontests::CallRow;
using reactiontests::EquationLine;
using reactiontests::Line;
using reactiontests::Placed;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using reactiontests::Within;
using Names = std::vector<std::string>;
using Loop = std::vector<Binding>;

// The first n of A, B and C; with `water`, the water component in the
// middle of them.
Names Components(size_t n, bool water = false) {
  const Names abc = water ? Names{"A", "Water", "C"} : Names{"A", "B", "C"};
  if (water && n == 1) return {"Water"};
  return Names(abc.begin(), abc.begin() + static_cast<long>(n));
}

// A loop binding nothing but `name`, once, to `text` as written.
Loop Once(const std::string& name, const std::string& text) { return {{{name, text}}}; }

// The statements of a table that no run met, whatever each run checked.
template <class Check>
void ExpectEveryLineMet(const std::vector<EquationLine>& table, Check check) {
  std::set<size_t> seen;
  check(seen);
  EXPECT_EQ(testsupport::RowsNotMet(table, seen), std::vector<std::string>{});
}

// ------------------------------------------------ concentration conversion

// The coefficients of the basis's phase from the reaction state's
// temperature and pressure and the model's own composition.
const std::vector<CallRow> kConversion = {
    {86999128, "T, P, Z[c] -> GAMMA[c]"},          {87000440, "T, P, Z[c] -> GAMMA[c]"},
    {87003144, "T, P, Z[c] -> FUGA_COEFF_VAP[c]"}, {87004560, "T, P, Z[c] -> FUGA_COEFF_LIQ[c]"},
    {87006304, "T, P, Z[c] -> FUGA_COEFF_VAP[c]"}, {87007712, "T, P, Z[c] -> FUGA_COEFF_LIQ[c]"},
};

// The concentration of each component i on each basis; the molar weights
// of the configuration model that the holder's ICFG (2) selects; the water
// component by its global identifier's default.
const std::vector<EquationLine> kConversionEquations = {
    Line(1, "EQ_Eqn1", 1, "op:20 var:CONC(i) var:Z(i)"),
    Line(2, "EQ_Eqn2", 1, "op:20 var:CONC(i) op:22 op:21 var:Z(i) var:IRXNCFGMODEL(2).MWS(i) var:MW"),
    Line(3, "EQ_Eqn3", 1, "op:20 var:CONC(i) op:21 var:Z(i) var:RHO"),
    Line(
        4, "EQ_Eqn4", 1,
        R"(op:20 var:CONC(i) op:22 op:21 var:Z(i) var:KMOLE_TO_MOLE op:21 var:Z("Water") var:IRXNCFGMODEL(2).MWS("Water"))",
        "EQ_If5 then"),
    Line(5, "EQ_Eqn5", 1, "op:20 var:CONC(i) op:21 var:Z(i) var:RHO", "EQ_If5 else"),
    Line(6, "EQ_Eqn6", 1, "op:20 var:CONC(i) op:21 op:21 var:Z(i) var:P var:BAR_TO_N_M2"),
    Line(7, "EQ_Eqn7", 1, "op:20 var:CONC(i) op:21 op:21 var:Z(i) var:RHO var:IRXNCFGMODEL(2).MWS(i)"),
    Line(9, "EQ_Eqn9", 1, "op:20 var:CONC(i) op:21 var:Z(i) var:GAMMA(i)"),
    Line(
        11, "EQ_Eqn11", 1,
        R"(op:20 var:CONC(i) op:22 op:21 var:GAMMA(i) op:21 var:Z(i) var:KMOLE_TO_MOLE op:21 var:Z("Water") var:IRXNCFGMODEL(2).MWS("Water"))",
        "EQ_If10 then"),
    Line(12, "EQ_Eqn12", 1, "op:20 var:CONC(i) op:21 var:Z(i) var:GAMMA(i)", "EQ_If10 else"),
    Line(14, "EQ_Eqn14", 1, "op:20 var:CONC(i) op:21 op:21 var:FUGA_COEFF_VAP(i) var:P op:21 var:Z(i) var:BAR_TO_N_M2"),
    Line(16, "EQ_Eqn16", 1, "op:20 var:CONC(i) op:21 op:21 var:FUGA_COEFF_LIQ(i) var:Z(i) op:21 var:P var:BAR_TO_N_M2"),
    Line(18, "EQ_Eqn18", 1, "op:20 var:CONC(i) op:22 op:21 op:21 var:FUGA_COEFF_VAP(i) var:P var:Z(i) var:P_REF"),
    Line(20, "EQ_Eqn20", 1, "op:20 var:CONC(i) op:22 op:21 op:21 var:FUGA_COEFF_LIQ(i) var:Z(i) var:P var:P_REF"),
};

// The link model ties each concentration type k's conversion model to the
// state of its phase ph.
const std::vector<EquationLine> kLinkEquations = {
    Line(1, "EQ_Eqn1", 1, "op:20 var:DRVFORCE(k).RHO var:RHO(ph)"),
    Line(2, "EQ_Eqn2", 1, "op:20 var:DRVFORCE(k).Z(i) var:Z(ph, i)"),
    Line(3, "EQ_Eqn3", 1, "op:20 var:DRVFORCE(k).MW var:MW(ph)"),
};

struct ConversionCase {
  const char* basis;
  const char* phase;
  bool water;  // with the water component
  std::vector<int> made;
  std::vector<int> equations;
};

// Each basis, the molality bases with and without water, the procedures'
// phases in any letter case.
const ConversionCase kConversionCases[] = {
    {"Mole fraction", "Vapor", false, {}, {1}},
    {"Mass fraction", "Vapor", false, {}, {2}},
    {"Molarity", "Vapor", false, {}, {3}},
    {"Molality", "Liquid", true, {}, {4, 5}},
    {"Molality", "Liquid", false, {}, {}},
    {"Partial pressure", "Vapor", false, {}, {6}},
    {"mass concentration", "Liquid", false, {}, {7}},
    {"Mole gamma", "Vapor", false, {86999128}, {9}},
    {"Molal gamma", "Liquid", true, {87000440}, {11, 12}},
    {"Molal gamma", "Liquid", false, {}, {}},
    {"Fugacity", "Vapor", false, {87003144}, {14}},
    {"Fugacity", "Liquid", false, {87004560}, {16}},
    {"Activity", "VAPOR", false, {87006304}, {18}},
    {"Activity", "Liquid", false, {87007712}, {20}},
};

// Element 1 of the reaction model's DRVFORCE, of one concentration type, and
// the link model beside it; with two types of the two phases, both
// elements.
TEST(FrameworkLines, ConcentrationConversionEveryCallAndEquationAsItsLine) {
  const std::string own = "DRVFORCE(1)";
  std::set<int> seen;
  std::set<size_t> seenEquations, seenLinks;
  for (size_t n : {0, 1, 3})
    for (const ConversionCase& c : kConversionCases) {
      SCOPED_TRACE(std::string(c.basis) + " " + c.phase + (c.water ? " with water" : "") + " with " +
                   std::to_string(n) + " components");
      const Names components = Components(n, c.water);
      reactiontests::InRxnModel h(reactiontests::ConcentrationTypes({{c.phase, c.basis}}), components, own,
                                  {{"IRXNCFG", "RS1"}, {"ICFG", "2"}});
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      const host::Report report = h.report();
      CallNames names;
      names.components = components;
      names.path =
          Placed(own, {{"T", ""}, {"P", ""}, {"IRXNCFGMODEL", ""}, {"BAR_TO_N_M2", ""}, {"KMOLE_TO_MOLE", ""}});
      reactiontests::ExpectCallsAsLines(report, own, kConversion, c.water && n == 0 ? std::vector<int>{} : c.made,
                                        names, seen);
      for (const EquationLine& line : kConversionEquations)
        names.loops[reactiontests::StatementOf(line)] = Each(components);
      reactiontests::ExpectEquationsAsLines(report, own, kConversionEquations, c.equations, names, seenEquations);
      // The link: its phase the state's element, whatever the letter case
      // the type gives it.
      CallNames link;
      link.path = Placed("IDRVFORCE", {{"DRVFORCE", ""}, {"RHO", ""}, {"Z", ""}, {"MW", ""}});
      const Loop type = Once("k", "1");
      const std::string phase = std::string(c.phase) == "VAPOR" ? "Vapor" : c.phase;
      link.loops = {{1, Within(type, "ph", Names{phase})},
                    {2, Within(Within(type, "ph", Names{phase}), "i", components)},
                    {3, Within(type, "ph", Names{phase})}};
      reactiontests::ExpectEquationsAsLines(report, "IDRVFORCE", kLinkEquations, {1, 2, 3}, link, seenLinks);
    }
  EXPECT_EQ(flashtest::NotMet(kConversion, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(kConversionEquations, seenEquations), std::vector<std::string>{});
  EXPECT_EQ(testsupport::RowsNotMet(kLinkEquations, seenLinks), std::vector<std::string>{});
}

// Two types, of the liquid and of the vapour, in that order: each its own
// conversion equations and its own ties, type by type.
TEST(FrameworkLines, TwoConcentrationTypesTiedEachToItsPhase) {
  const Names components = Components(3);
  reactiontests::InRxnModel h(reactiontests::ConcentrationTypes({{"Liquid", "Mole fraction"}, {"Vapor", "Molarity"}}),
                              components, "DRVFORCE(1)", {{"IRXNCFG", "RS1"}, {"ICFG", "2"}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const host::Report report = h.report();
  std::set<size_t> seen;
  for (const auto& [own, statement] :
       {std::pair{std::string("DRVFORCE(1)"), 1}, std::pair{std::string("DRVFORCE(2)"), 3}}) {
    CallNames names;
    names.path = Placed(own, {});
    names.loops[statement] = Each(components);
    reactiontests::ExpectEquationsAsLines(report, own, kConversionEquations, {statement}, names, seen);
  }
  CallNames link;
  link.path = Placed("IDRVFORCE", {{"DRVFORCE", ""}, {"RHO", ""}, {"Z", ""}, {"MW", ""}});
  const Loop types = {{{"k", "1"}, {"ph", "\"Liquid\""}}, {{"k", "2"}, {"ph", "\"Vapor\""}}};
  link.loops = {{1, types}, {2, Within(types, "i", components)}, {3, types}};
  reactiontests::ExpectEquationsAsLines(report, "IDRVFORCE", kLinkEquations, {1, 2, 3}, link, seen);
}

// ---------------------------------------------------------- heat of reaction

// For each reaction i, the enthalpies of its stoichiometric reactant and
// product mixtures at the reaction's reference temperature and pressure:
// by the vapour procedure when its PHASE_DH is "Vapor", else the liquid's.
const std::vector<CallRow> kHeatOfReaction = {
    {86927424, "RXNPARAM(i).TREF_DH, RXNPARAM(i).PREF_DH, ZREAC(i)[c] -> HREAC(i)"},
    {86928064, "RXNPARAM(i).TREF_DH, RXNPARAM(i).PREF_DH, ZPROD(i)[c] -> HPROD(i)"},
    {86928784, "RXNPARAM(i).TREF_DH, RXNPARAM(i).PREF_DH, ZREAC(i)[c] -> HREAC(i)"},
    {86929424, "RXNPARAM(i).TREF_DH, RXNPARAM(i).PREF_DH, ZPROD(i)[c] -> HPROD(i)"},
};

// Per reaction r in its phase ph: the sums of its coefficients, the two
// mixtures' fractions (c a component of the set the loop names), the
// simple mixture enthalpies, the heat of reaction and its correction, and
// the correction placed on each phase q of the set. The reaction's own
// members written with its parameters (RXNPARAM), the holder's through
// the references.
const std::vector<EquationLine> kHeatEquations = {
    Line(1, "EQ_Eqn1", 1, "op:20 var:SUMREAC(r) op:44 each:c:REACTANTS(r) var:CSTOICH(ph, c).COEF(r) end op:0"),
    Line(2, "EQ_Eqn2", 1, "op:20 var:SUMPROD(r) op:44 each:c:PRODUCTS(r) var:CSTOICH(ph, c).COEF(r) end op:0"),
    Line(3, "EQ_Eqn3", 1, "op:20 var:ZREAC(r, c) op:22 var:CSTOICH(ph, c).COEF(r) var:SUMREAC(r)"),
    Line(4, "EQ_Eqn4", 1, "op:1 var:ZREAC(r, c)"),
    Line(5, "EQ_Eqn5", 1, "op:20 var:ZPROD(r, c) op:22 var:CSTOICH(ph, c).COEF(r) var:SUMPROD(r)"),
    Line(6, "EQ_Eqn6", 1, "op:1 var:ZPROD(r, c)"),
    Line(7, "EQ_Eqn7", 1, "op:1 var:ZREAC(r, c)"),
    Line(8, "EQ_Eqn8", 1, "op:1 var:ZPROD(r, c)"),
    Line(13, "EQ_Eqn13", 2,
         "op:20 op:21 real:1000000.0 var:HREAC(r) op:44 "
         "each:c:LIST op:21 op:21 var:ZREAC(r, c) var:CPMC(c) op:21 var:MWC(c) op:20 var:T var:RXNPARAM(r).TREF_DH end "
         "op:0"),
    Line(14, "EQ_Eqn14", 2,
         "op:20 op:21 real:1000000.0 var:HPROD(r) op:44 "
         "each:c:LIST op:21 op:21 var:ZPROD(r, c) var:CPMC(c) op:21 var:MWC(c) op:20 var:T var:RXNPARAM(r).TREF_DH end "
         "op:0"),
    Line(15, "EQ_Eqn15", 2,
         "op:20 var:DHPROP(r) op:19 op:21 var:HREAC(r) var:SUMREAC(r) op:21 var:HPROD(r) var:SUMPROD(r)"),
    Line(16, "EQ_Eqn16", 2, "op:20 var:DHRXNREF(r) var:RXNPARAM(r).DHRXNREF"),
    Line(17, "EQ_Eqn17", 2, "op:20 var:HREACTION(r) op:19 var:DHRXNREF(r) var:DHPROP(r)"),
    Line(18, "EQ_Eqn18", 2, "op:1 var:DHRXNCORR(r)"),
    Line(19, "EQ_Eqn19", 2, "op:20 var:DHRXNREF(r) var:RXNPARAM(r).DHRXNREF"),
    Line(20, "EQ_Eqn20", 2, "op:19 var:DHRXNCORR(r) op:20 var:DHRXNREF(r) var:DHPROP(r)"),
    Line(21, "EQ_Eqn21", 2, "op:20 var:DHRXNREF(r) var:DHPROP(r)"),
    Line(22, "EQ_Eqn22", 2, "op:1 var:DHRXNCORR(r)"),
    Line(23, "EQ_Eqn23", 2, "op:20 var:DHRXNCORRPHASE(ph, r) var:DHRXNCORR(r)"),
    Line(24, "EQ_Eqn24", 2, "op:1 var:DHRXNCORRPHASE(q, r)"),
};

// The configuration model: each reaction's total activity over its
// classes; with simple properties the heat model's molar weights and
// temperature.
const std::vector<EquationLine> kConfigurationEquations = {
    Line(1, "EQ_Eqn1", 1, "op:20 var:TOTALACT(r) op:45 each:a:ACTIVEACT(r) var:RXNACT(a) end op:0"),
    Line(2, "EQ_Eqn2", 2, "op:20 var:CALCDHRXN(1).MWC(c) var:MWS(c)"),
    Line(3, "EQ_Eqn3", 2, "op:20 var:CALCDHRXN(1).T var:T"),
};

// R1 and R2 of one power-law class over the first n of A, B and C: with
// three, A + B -> C and C -> A; with one, A -> nothing and nothing -> A;
// with none, nothing. R1 lies in the vapour, R2 in `phase2`; R1's
// enthalpies are the vapour's, R2's of `phase`. R1 is subject to the
// activity classes a2 and a1, R2 to none.
ReactionSet TwoReactions(size_t n, const std::string& phase, const std::string& phase2 = "Vapor") {
  ReactionSet r = ReactionSet().Class("PowerLaw").Reaction("R1", 1).Reaction("R2", 1);
  r.Of("R1", "PHASE", "Vapor").Of("R2", "PHASE", phase2).Of("R1", "PHASE_DH", "Vapor").Of("R2", "PHASE_DH", phase);
  r.Set("RXNACTDEF", "a1,a2").Set("ACTIVEACT(\"R1\")", "a2,a1");
  if (n == 3)
    r.Of("R1", "REACTANTS", "A,B")
        .Of("R1", "PRODUCTS", "C")
        .Of("R2", "REACTANTS", "C")
        .Of("R2", "PRODUCTS", "A")
        .Coefficient("Vapor", "A", "R1", "-1")
        .Coefficient("Vapor", "B", "R1", "-1")
        .Coefficient("Vapor", "C", "R1", "1")
        .Coefficient(phase2, "C", "R2", "-1")
        .Coefficient(phase2, "A", "R2", "1");
  if (n == 1)
    r.Of("R1", "REACTANTS", "A")
        .Of("R2", "PRODUCTS", "A")
        .Coefficient("Vapor", "A", "R1", "-1")
        .Coefficient(phase2, "A", "R2", "1");
  return r;
}

struct HeatCase {
  const char* label;
  const char* properties;  // the set's PROPOPTION
  const char* phase;       // R2's PHASE_DH
  const char* phase2;      // R2's PHASE
  const char* option;      // R2's DHOPT (R1's is "Calculated")
  const char* heat;        // the set's CALCHEATOFREACTION
  Names vapour, liquid;    // the reactions of each pair of calls
  std::vector<int> heatEquations, configurationEquations;
};

const HeatCase kHeatCases[] = {
    {"VapourAndLiquid",
     "Rigorous",
     "Liquid",
     "Vapor",
     "Not-Calculated",
     "Yes",
     {"R1"},
     {"R2"},
     {1, 2, 3, 4, 5, 6, 7, 8, 15, 21, 22, 23},
     {1}},
    {"BothVapourOneUserSpecified",
     "Rigorous",
     "Vapor",
     "Vapor",
     "User-Specified",
     "Yes",
     {"R1", "R2"},
     {},
     {1, 2, 3, 4, 5, 6, 7, 8, 15, 19, 20, 21, 22, 23},
     {1}},
    {"SimpleProperties",
     "Simple",
     "Liquid",
     "Vapor",
     "User-Specified",
     "Yes",
     {},
     {},
     {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 23},
     {1, 2, 3}},
    {"TwoPhases",
     "Rigorous",
     "Vapor",
     "Liquid",
     "Calculated",
     "Yes",
     {"R1", "R2"},
     {},
     {1, 2, 3, 4, 5, 6, 7, 8, 15, 21, 22, 23, 24},
     {1}},
    {"NoHeatOfReaction", "Simple", "Vapor", "Vapor", "Calculated", "No", {}, {}, {}, {1}},
};

// The elements of `a` that `b` lacks, in a's order.
Names Minus(const Names& a, const Names& b) {
  Names out;
  for (const std::string& x : a)
    if (std::find(b.begin(), b.end(), x) == b.end()) out.push_back(x);
  return out;
}

// The names of the heat model's loops over the reactions r of TwoReactions
// with n components, each with its phase ph: their reactants' and
// products' sets, the fractions' loops over the components of each, the
// inerts, the reactions of each DHOPT branch and the phases q other than
// the reaction's.
CallNames HeatEquationNames(size_t n, const HeatCase& c, const flashtest::NamePath& path) {
  CallNames names;
  names.path = path;
  const Names list = Components(n);
  names.sets = {{"LIST", list},
                {"REACTANTS(\"R1\")", n == 3 ? Names{"A", "B"} : list},
                {"PRODUCTS(\"R1\")", n == 3 ? Names{"C"} : Names{}},
                {"REACTANTS(\"R2\")", n == 3 ? Names{"C"} : Names{}},
                {"PRODUCTS(\"R2\")", n == 3 ? Names{"A"} : list}};
  const auto reactants = [&](const Binding& b) { return names.sets.at("REACTANTS(" + b.at("r") + ")"); };
  const auto products = [&](const Binding& b) { return names.sets.at("PRODUCTS(" + b.at("r") + ")"); };
  const Loop reactions = {{{"r", "\"R1\""}, {"ph", "\"Vapor\""}},
                          {{"r", "\"R2\""}, {"ph", "\"" + std::string(c.phase2) + "\""}}};
  for (const EquationLine& line : kHeatEquations) names.loops[reactiontests::StatementOf(line)] = reactions;
  names.loops[3] = Within(reactions, "c", reactants);
  names.loops[4] = Within(reactions, "c", [&](const Binding& b) { return Minus(products(b), reactants(b)); });
  names.loops[5] = Within(reactions, "c", products);
  names.loops[6] = Within(reactions, "c", [&](const Binding& b) { return Minus(reactants(b), products(b)); });
  names.loops[7] = names.loops[8] =
      Within(reactions, "c", [&](const Binding& b) { return Minus(Minus(list, products(b)), reactants(b)); });
  // R2 alone takes its DHOPT branch; R1 is calculated.
  const bool user = std::string(c.option) == "User-Specified";
  names.loops[19] = names.loops[20] = user ? Loop{reactions[1]} : Loop{};
  names.loops[21] = names.loops[22] = user ? Loop{reactions[0]} : reactions;
  const Names phases = std::string(c.phase2) == "Vapor" ? Names{"Vapor"} : Names{"Vapor", c.phase2};
  names.loops[24] = Within(
      reactions, "q", [&](const Binding& b) { return Minus(phases, {b.at("ph").substr(1, b.at("ph").size() - 2)}); });
  return names;
}

// The model as element 1 of the configuration model's CALCDHRXN, and the
// configuration model itself.
TEST(FrameworkLines, HeatOfReactionAndConfigurationEveryCallAndEquationAsItsLine) {
  const std::string own = "CALCDHRXN(1)";
  std::set<int> seen;
  std::set<size_t> seenHeat, seenConfiguration;
  for (size_t n : {0, 1, 3})
    for (const HeatCase& c : kHeatCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(n) + " components");
      ReactionSet input = TwoReactions(n, c.phase, c.phase2)
                              .Set("PROPOPTION", c.properties)
                              .Set("CALCHEATOFREACTION", c.heat)
                              .Of("R1", "DHOPT", "Calculated")
                              .Of("R2", "DHOPT", c.option);
      reactiontests::InConfiguration h(input, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      const host::Report report = h.report();
      CallNames names;
      names.components = Components(n);
      names.path = Placed(own, {{"RXNPARAM", "RS1"}});
      std::vector<int> made;
      for (int id : {86927424, 86928064}) names.loops[id] = Each(c.vapour);
      for (int id : {86928784, 86929424}) names.loops[id] = Each(c.liquid);
      if (!c.vapour.empty()) made.insert(made.end(), {86927424, 86928064});
      if (!c.liquid.empty()) made.insert(made.end(), {86928784, 86929424});
      reactiontests::ExpectCallsAsLines(report, own, kHeatOfReaction, made, names, seen);
      const flashtest::NamePath heatPlaces = Placed(own, {{"RXNPARAM", "RS1"},
                                                          {"CSTOICH", "RS1"},
                                                          {"DHRXNREF", ""},
                                                          {"DHRXNCORR", ""},
                                                          {"DHRXNCORRPHASE", ""},
                                                          {"HREACTION", ""}});
      reactiontests::ExpectEquationsAsLines(report, own, kHeatEquations, c.heatEquations,
                                            HeatEquationNames(n, c, heatPlaces), seenHeat);
      CallNames configuration;
      configuration.path = Placed("", {});
      configuration.sets = {{"ACTIVEACT(\"R1\")", {"a2", "a1"}}, {"ACTIVEACT(\"R2\")", {}}};
      configuration.loops = {{1, Each(Names{"R1", "R2"}, true, "r")}, {2, Each(Components(n), true, "c")}};
      reactiontests::ExpectEquationsAsLines(report, "", kConfigurationEquations, c.configurationEquations,
                                            configuration, seenConfiguration);
    }
  EXPECT_EQ(flashtest::NotMet(kHeatOfReaction, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(kHeatEquations, seenHeat), std::vector<std::string>{});
  EXPECT_EQ(testsupport::RowsNotMet(kConfigurationEquations, seenConfiguration), std::vector<std::string>{});
}

// ------------------------------------------------------------ the rate blocks

// The block's molar weights; its phase's density from its own temperature,
// pressure and composition, the liquid's for the three liquids.
const std::vector<CallRow> kRateBlock = {
    {87482144, "-> MWS[c]"},
    {87486536, "T, P, Z[c] -> RHO"},
    {87487448, "T, P, Z[c] -> RHO"},
};
const std::vector<CallRow> kCustomRateBlock =
    flashtest::Renumbered(kRateBlock, {{87506480, 87482144}, {87509744, 87486536}, {87510656, 87487448}});
// The plug-flow block's density per point i, from the point's temperature,
// pressure and column of Z.
const std::vector<CallRow> kPlugFlowBlock = {
    {87423088, "-> MWS[c]"},
    {87427656, "T(i), P(i), Z[c](i) -> RHO(i)"},
    {87428544, "T(i), P(i), Z[c](i) -> RHO(i)"},
};
const std::vector<CallRow> kCustomPlugFlowBlock =
    flashtest::Renumbered(kPlugFlowBlock, {{87456008, 87423088}, {87457416, 87427656}, {87458304, 87428544}});

// The blocks' connections: c each component (of both lists), x each active
// phase, r each reaction of both sets, ph the block's PHASE; the plug-flow
// blocks' per point i.
const std::vector<EquationLine> kRateBlockEquations = {
    Line(2, "EQ_Eqn2", 2, "op:20 var:IRXNCFGMODEL(1).MWS(c) var:MWS(c)"),
    Line(3, "EQ_Eqn3", 3, "op:20 var:IRXNCFGMODEL(1).CATDENSITY var:CATDENSITY"),
    Line(4, "EQ_Eqn4", 3, "op:20 var:IRXNCFGMODEL(1).BEDVOIDAGE var:BEDVOIDAGE"),
    Line(5, "EQ_Eqn5", 4, "op:20 var:IRXNMODEL.T var:T"),
    Line(6, "EQ_Eqn6", 5, "op:20 var:IRXNMODEL.P var:P"),
    Line(7, "EQ_Eqn7", 6, "op:19 real:-1.0 var:IRXNMODEL.HOLDUP(x)"),
    Line(10, "EQ_Eqn10", 8, "op:20 var:IRXNMODEL.Z(ph, c) var:Z(c)"),
    Line(11, "EQ_Eqn11", 9, "op:20 var:IRXNMODEL.RHO(ph) var:RHO"),
    Line(12, "EQ_Eqn12", 10, "op:20 var:RATE(c) var:IRXNMODEL.COMPRATE(ph, c)"),
    Line(13, "EQ_Eqn13", 11, "op:20 var:DHRXNREF(r) var:IRXNCFGMODEL(1).DHRXNREF(r)"),
    Line(14, "EQ_Eqn14", 12, "op:20 var:QRXNCORR var:IRXNMODEL.QRXNCORRPHASE(ph)"),
};
// The custom block writes its last two the other way round.
const std::vector<EquationLine> kCustomRateBlockEquations = [] {
  std::vector<EquationLine> lines(kRateBlockEquations.begin(), kRateBlockEquations.end() - 2);
  lines.push_back(Line(13, "EQ_Eqn13", 11, "op:20 var:QRXNCORR var:IRXNMODEL.QRXNCORRPHASE(ph)"));
  lines.push_back(Line(14, "EQ_Eqn14", 12, "op:20 var:DHRXNREF(r) var:IRXNCFGMODEL(1).DHRXNREF(r)"));
  return lines;
}();
const std::vector<EquationLine> kPlugFlowBlockEquations = {
    Line(2, "EQ_Eqn2", 2, "op:20 var:IRXNCFGMODEL(1).MWS(c) var:MWS(c)"),
    Line(3, "EQ_Eqn3", 3, "op:20 var:IRXNCFGMODEL(1).CATDENSITY var:CATDENSITY"),
    Line(4, "EQ_Eqn4", 3, "op:20 var:IRXNCFGMODEL(1).BEDVOIDAGE var:BEDVOIDAGE"),
    Line(7, "EQ_Eqn7", 4, "op:20 var:IRXNMODEL(i).T var:T(i)"),
    Line(8, "EQ_Eqn8", 4, "op:20 var:IRXNMODEL(i).P var:P(i)"),
    Line(9, "EQ_Eqn9", 4, "op:20 var:IRXNMODEL(i).Z(ph, c) var:Z(c, i)"),
    Line(10, "EQ_Eqn10", 4, "op:20 var:IRXNMODEL(i).RHO(ph) var:RHO(i)"),
    Line(11, "EQ_Eqn11", 4, "op:19 real:-1.0 var:IRXNMODEL(i).HOLDUP(x)"),
    Line(12, "EQ_Eqn12", 5, "op:20 var:RATE(c, i) var:IRXNMODEL(i).COMPRATE(ph, c)"),
    Line(13, "EQ_Eqn13", 6, "op:20 var:DHRXNREF(r) var:IRXNCFGMODEL(1).DHRXNREF(r)"),
    Line(14, "EQ_Eqn14", 7, "op:20 var:QRXNCORR(i) var:IRXNMODEL(i).QRXNCORRPHASE(ph)"),
};
// The custom plug-flow block: the same connections, numbered without the
// catalyst's two, in six groups.
const std::vector<EquationLine> kCustomPlugFlowBlockEquations = {
    Line(2, "EQ_Eqn2", 2, "op:20 var:IRXNCFGMODEL(1).MWS(c) var:MWS(c)"),
    Line(5, "EQ_Eqn5", 3, "op:20 var:IRXNMODEL(i).T var:T(i)"),
    Line(6, "EQ_Eqn6", 3, "op:20 var:IRXNMODEL(i).P var:P(i)"),
    Line(7, "EQ_Eqn7", 3, "op:20 var:IRXNMODEL(i).Z(ph, c) var:Z(c, i)"),
    Line(8, "EQ_Eqn8", 3, "op:20 var:IRXNMODEL(i).RHO(ph) var:RHO(i)"),
    Line(9, "EQ_Eqn9", 3, "op:19 real:-1.0 var:IRXNMODEL(i).HOLDUP(x)"),
    Line(10, "EQ_Eqn10", 4, "op:20 var:RATE(c, i) var:IRXNMODEL(i).COMPRATE(ph, c)"),
    Line(11, "EQ_Eqn11", 5, "op:20 var:DHRXNREF(r) var:IRXNCFGMODEL(1).DHRXNREF(r)"),
    Line(12, "EQ_Eqn12", 6, "op:20 var:QRXNCORR(i) var:IRXNMODEL(i).QRXNCORRPHASE(ph)"),
};

// The reaction model in the blocks: each phase p's molar weight, each
// component's rate in each phase (c outer), and the heat corrections, from
// the configuration model (IRXNCFGMODEL(1), the one ICFG selects).
const std::vector<EquationLine> kReactionModelEquations = {
    Line(1, "EQ_Eqn1", 1,
         "op:20 op:21 var:MW(p) op:44 each:c:c var:Z(p, c) end op:0 op:44 each:c:c op:21 var:IRXNCFGMODEL(1).MWS(c) "
         "var:Z(p, c) end op:0"),
    Line(2, "EQ_Eqn2", 2,
         "op:20 var:COMPRATE(p, c) op:21 op:21 var:IRXNCFGMODEL(1).HOMFRACREAC var:HOLDUP(p) op:44 "
         "each:r:ACTIVERXN(p, c) op:21 op:21 var:IRXNCFGMODEL(1).TOTALACT(r) var:RATE(r) var:CSTOICH(p, c).COEF(r) end "
         "op:0"),
    Line(3, "EQ_Eqn3", 3,
         "op:20 var:QRXNCORRPHASE(p) op:44 each:r:RXNSET op:21 op:21 var:IRXNCFGMODEL(1).DHRXNCORRPHASE(p, r) "
         "var:RATE(r) var:HOLDUP(p) end "
         "op:0"),
    Line(4, "EQ_Eqn4", 3, "op:20 var:QRXNCORR op:44 each:p:PHASES var:QRXNCORRPHASE(p) end op:0"),
    Line(5, "EQ_Eqn5", 3, "op:1 var:QRXNCORRPHASE(p)"),
    Line(6, "EQ_Eqn6", 3, "op:1 var:QRXNCORR"),
};

struct BlockCase {
  const char* phase;
  const char* points;  // NPOINTS, for the plug-flow blocks
  bool plugged;        // the custom blocks hold the library's derived models
  const char* catalyst = "No";
  const char* heat = "Yes";  // the set's CALCHEATOFREACTION
  bool twoPhases = false;    // R2 in the liquid, so both phases are active
};

const BlockCase kBlockCases[] = {
    {"Vapor", "2", true},
    {"Liquid", "2", false},
    {"Liquid1", "1", true},
    {"Liquid2", "0", true},
    {"Vapor", "1", true, "Yes", "No"},
    {"Vapor", "2", true, "No", "Yes", true},
};

// Set U in the case's phase, or with R2 in the liquid, of no components but
// with three.
ReactionSet BlockSet(const BlockCase& c, size_t n) {
  if (!c.twoPhases) return reactiontests::SetU(c.phase, n == 3).Set("CALCHEATOFREACTION", c.heat);
  ReactionSet r = ReactionSet().Class("PowerLaw").Reaction("R1", 1).Reaction("R2", 1);
  r.Of("R1", "PHASE", "Vapor").Of("R2", "PHASE", "Liquid");
  for (const std::string name : {"R1", "R2"}) r.Set("RXNCONCTYPE(\"" + name + "\")", "1");
  if (n == 3)
    for (const auto& [name, phase] : {std::pair{"R1", "Vapor"}, std::pair{"R2", "Liquid"}})
      r.Of(name, "REACTANTS", "A,B")
          .Of(name, "PRODUCTS", "C")
          .Coefficient(phase, "A", name, "-1")
          .Coefficient(phase, "B", name, "-1")
          .Coefficient(phase, "C", name, "1");
  return r.Set("CLSCONCTYPE(1)", "1")
      .Set("NCONCTYPE", "1")
      .Set("ACTIVECONCTYPE(1, 1)", "Vapor")
      .Set("ACTIVECONCTYPE(1, 2)", "Molarity")
      .Set("CALCHEATOFREACTION", c.heat);
}

// What a block's test runs: its call table and lines, its equation table
// with each statement's loop ("c" the components, "r" the reactions of both
// sets; per point, "i" alone, "i c" over the components or "i x" over the
// active phases; "" none), the catalyst's statements, and which kind it is.
struct Block {
  const std::vector<CallRow>* calls;
  int weights, liquid, vapour;
  const std::vector<EquationLine>* equations;
  std::map<int, std::string> loops;
  std::vector<int> catalyst;
  bool plugFlow, custom;
};

// A block on the case's set (of no components but with three), the calls
// of the block itself: the molar weights and, by the phase, the liquid or
// the vapour density, each once or per point; its equations: every
// connection, the catalyst's and the heats' where the case asks, per
// point; and the equations of the models it holds (the first point's
// reaction model, in a plug-flow block): the reaction model's by the heat
// switch, the configuration model's activities, and none of the dispatchers
// for reactions switched on, nor of the custom blocks' default base models.
template <class Type>
void ExpectBlockLines(const Block& block) {
  std::set<int> seen;
  std::set<size_t> seenEquations, seenModel, others;
  for (size_t n : {0, 1, 3})
    for (const BlockCase& c : kBlockCases) {
      SCOPED_TRACE(std::string(c.phase) + " " + c.points + " catalyst " + c.catalyst + " heat " + c.heat +
                   (c.twoPhases ? " two phases" : "") + " with " + std::to_string(n) + " components");
      Sets values = {{"PHASE", c.phase}, {"SOLIDCATALYSTPRESENT", c.catalyst}};
      if (block.plugFlow) values.push_back({"NPOINTS", c.points});
      if (block.custom && c.plugged)
        values.insert(values.end(), {{"IRXNCFGMODEL", "VEXRXNCFGMODEL"}, {"IRXNMODEL", "VEXRXNMODEL"}});
      reactiontests::BlockOnSet<Type> b(BlockSet(c, n), values, Components(n));
      ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
      const host::Report report = b.report();
      const Names components = Components(n);
      const int count = block.plugFlow ? std::stoi(c.points) : 1;
      Names points;
      for (int i = 1; i <= count; ++i) points.push_back(std::to_string(i));
      CallNames names;
      names.components = components;
      const int density = std::string(c.phase) == "Vapor" ? block.vapour : block.liquid;
      if (block.plugFlow) names.loops[density] = Each(points, false);
      reactiontests::ExpectCallsAsLines(report, "", *block.calls, {block.weights, density}, names, seen);

      const Names phases = c.twoPhases ? Names{"Vapor", "Liquid"} : Names{c.phase};
      const bool heat = c.heat == std::string("Yes");
      const Names reactions = heat ? Names{"R1", "R2"} : Names{};
      const Loop phase = Once("ph", "\"" + std::string(c.phase) + "\"");
      const Loop point = block.plugFlow ? Within(phase, "i", points) : phase;
      const std::map<std::string, Loop> loops = {
          {"c", Each(components, true, "c")},      {"r", Each(reactions, true, "r")},   {"i", point},
          {"i c", Within(point, "c", components)}, {"i x", Within(point, "x", phases)}, {"", Loop{{}}}};
      CallNames equations;
      equations.path = Placed("", {});
      std::vector<int> made;
      for (const auto& [statement, loop] : block.loops) {
        equations.loops[statement] = loops.at(loop);
        const bool catalyst =
            std::find(block.catalyst.begin(), block.catalyst.end(), statement) != block.catalyst.end();
        if (!catalyst || c.catalyst == std::string("Yes")) made.push_back(statement);
      }
      reactiontests::ExpectEquationsAsLines(report, "", *block.equations, made, equations, seenEquations);

      // The models it holds.
      if (block.plugFlow && count == 0) continue;
      const std::string model = block.plugFlow ? "IRXNMODEL(1)" : "IRXNMODEL";
      if (block.custom && !c.plugged) {
        for (const std::string& base : {model, std::string("IRXNCFGMODEL(1)")})
          reactiontests::ExpectEquationsAsLines(report, base, {}, {}, {}, others);
        continue;
      }
      CallNames held;
      held.components = components;
      held.path = Placed(model, {{"IRXNCFGMODEL", ""}, {"CSTOICH", "RS1"}});
      held.sets = {{"RXNSET", {"R1", "R2"}}, {"PHASES", phases}};
      // With three components each takes part in the reactions of its
      // phase.
      for (const std::string& p : phases)
        for (const std::string& x : components)
          held.sets["ACTIVERXN(\"" + p + "\", \"" + x + "\")"] = n != 3         ? Names{}
                                                                 : !c.twoPhases ? Names{"R1", "R2"}
                                                                 : p == "Vapor" ? Names{"R1"}
                                                                                : Names{"R2"};
      held.loops = {{1, Each(phases, true, "p")},
                    {2, Within(Each(components, true, "c"), "p", phases)},
                    {3, Each(phases, true, "p")},
                    {5, Each(phases, true, "p")}};
      reactiontests::ExpectEquationsAsLines(report, model, kReactionModelEquations,
                                            heat ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 2, 5, 6}, held,
                                            seenModel);
      CallNames configuration;
      configuration.path = Placed("IRXNCFGMODEL(1)", {});
      configuration.sets = {{"ACTIVEACT(\"R1\")", {}}, {"ACTIVEACT(\"R2\")", {}}};
      configuration.loops = {{1, Each(Names{"R1", "R2"}, true, "r")}};
      reactiontests::ExpectEquationsAsLines(report, "IRXNCFGMODEL(1)", kConfigurationEquations, {1}, configuration,
                                            others);
      for (const std::string& quiet : {model + ".RXNDIST(\"R1\")", model + ".RXNDIST(\"R2\")", model + ".CLSDIST(1)"})
        reactiontests::ExpectEquationsAsLines(report, quiet, {}, {}, {}, others);
    }
  EXPECT_EQ(flashtest::NotMet(*block.calls, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(*block.equations, seenEquations), std::vector<std::string>{});
  if (!block.custom) {
    EXPECT_EQ(testsupport::RowsNotMet(kReactionModelEquations, seenModel), std::vector<std::string>{});
  }
}

const std::map<int, std::string> kRateBlockLoops = {{2, "c"},    {3, ""},    {4, ""},     {5, "i"},
                                                    {6, "i"},    {7, "i x"}, {10, "i c"}, {11, "i"},
                                                    {12, "i c"}, {13, "r"},  {14, "i"}};
const std::map<int, std::string> kPlugFlowBlockLoops = {{2, "c"},    {3, ""},    {4, ""},   {7, "i"},
                                                        {8, "i"},    {9, "i c"}, {10, "i"}, {11, "i x"},
                                                        {12, "i c"}, {13, "r"},  {14, "i"}};

TEST(FrameworkLines, RateBlockEveryCallAndEquationAsItsLine) {
  ExpectBlockLines<EQ_VEXRXNRATE>(
      {&kRateBlock, 87482144, 87486536, 87487448, &kRateBlockEquations, kRateBlockLoops, {3, 4}, false, false});
}

TEST(FrameworkLines, CustomRateBlockEveryCallAndEquationAsItsLine) {
  std::map<int, std::string> loops = kRateBlockLoops;
  loops[13] = "i";
  loops[14] = "r";
  ExpectBlockLines<EQ_VEXRXNRATECUSTOM>(
      {&kCustomRateBlock, 87506480, 87509744, 87510656, &kCustomRateBlockEquations, loops, {3, 4}, false, true});
}

TEST(FrameworkLines, PlugFlowBlockEveryCallAndEquationAsItsLine) {
  ExpectBlockLines<EQ_VEXPLUGRXNRATE>({&kPlugFlowBlock,
                                       87423088,
                                       87427656,
                                       87428544,
                                       &kPlugFlowBlockEquations,
                                       kPlugFlowBlockLoops,
                                       {3, 4},
                                       true,
                                       false});
}

// No catalyst connection: the block's SOLIDCATALYSTPRESENT changes nothing.
TEST(FrameworkLines, CustomPlugFlowBlockEveryCallAndEquationAsItsLine) {
  ExpectBlockLines<EQ_VEXPLUGRXNRATECUSTOM>(
      {&kCustomPlugFlowBlock,
       87456008,
       87457416,
       87458304,
       &kCustomPlugFlowBlockEquations,
       {{2, "c"}, {5, "i"}, {6, "i"}, {7, "i c"}, {8, "i"}, {9, "i x"}, {10, "i c"}, {11, "r"}, {12, "i"}},
       {},
       true,
       true});
}

}  // namespace

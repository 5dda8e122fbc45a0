// Every procedure call of the rate laws, the class adsorption model and the
// equilibrium-constant model, argument by argument: one table of call lines
// per type, written from the types' call tables, run over no, one and three
// components in every option that makes a call (and in options that make
// none), in the rate laws' holder. Each line is met by some run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reactions/vexrxnrate.h"
#include "tests/reactions/call_lines.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/set_u.h"

namespace {

using flashtest::Each;
using reactiontests::Also;
using reactiontests::CallNames;
using reactiontests::CallRow;
using reactiontests::InRateLawHolder;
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

// Where a rate law's names lie: its own below `own`, the reaction's
// parameters in the set, the configuration's tolerance in configuration 1,
// the reaction state's and the stoichiometry in the holder and the set.
// `state` is where the reaction state lies ("" the holder).
flashtest::NamePath LawPlaces(const std::string& own, const std::string& terms = kReaction + ".LHHW(1)",
                              const std::string& state = "") {
  return Placed(own, {{"EXPONENT", kReaction},
                      {"EXPONENTREV", kReaction},
                      {"ADSPARAM", terms},
                      {"EPSPOW", "IRXNCFGMODEL(1)"},
                      {"CSTOICH", "RS1"},
                      {"T", state},
                      {"P", state},
                      {"KEQ", state}});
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
// The reaction's forward and reverse sets, as Law makes them.
Names Forward(size_t n) { return n == 3 ? Names{"C", "A"} : Components(n); }
Names Backward(size_t n) { return Components(n); }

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

struct LawCase {
  const char* reverse;
  const char* power;
};
// Each reverse method with the power procedure, and the standard powers,
// which call nothing.
const LawCase kLawCases[] = {
    {"No", "Procedure"}, {"User-Specified", "Procedure"}, {"Automatic", "Procedure"}, {"Automatic", "Standard"}};

// A law's runs over the cases and the component counts: the calls of the
// model at `own` are the lines its case makes, the forward and backward
// lines `forward` and `backward` (and `adsorption`, the terms' line, where
// the law has one) looping over the reaction's sets.
void ExpectLawCalls(const std::string& kind, const std::string& own, const std::vector<CallRow>& table, int forward,
                    int backward, int adsorption = 0) {
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const LawCase& c : kLawCases) {
      SCOPED_TRACE(kind + " " + c.reverse + " " + c.power + " with " + std::to_string(n) + " components");
      ReactionSet input = Law(kind, n, c.reverse, c.power);
      if (adsorption != 0) input = WithTerms(input, "RXNPARAM(\"R1\").LHHW(1).", n);
      InRateLawHolder h(own, input, {}, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      CallNames names;
      names.components = Components(n);
      names.path = LawPlaces(own);
      names.loops = {{forward, Each(Forward(n))}, {backward, Each(Backward(n))}};
      std::vector<int> made;
      if (std::string(c.power) == "Procedure") {
        made = {forward};
        if (std::string(c.reverse) != "No") made.push_back(backward);
        if (adsorption != 0) {
          made.push_back(adsorption);
          names.loops[adsorption] = Terms(TermsOf(n));
        }
      }
      reactiontests::ExpectCallsAsLines(h.report(), own, table, made, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(table, seen), std::vector<int>{});
}

TEST(RateLawCalls, PowerLawEveryCallAsItsLine) {
  ExpectLawCalls("PowerLaw", "POWERLAW(1)", kPowerLaw, 87101624, 87109320);
}

TEST(RateLawCalls, LhhwEveryCallAsItsLine) { ExpectLawCalls("LHHW", "LHHW(1)", kLhhw, 87166840, 87174616, 87153784); }

TEST(RateLawCalls, GlhhwEveryCallAsItsLine) { ExpectLawCalls("GLHHW", "GLHHW(1)", kGlhhw, 87218888, 87226344); }

// The class adsorption model of class 1's subclass, held by the class
// dispatcher, its terms in the class's block.
TEST(RateLawCalls, ClassAdsorptionEveryCallAsItsLine) {
  const std::string own = "CLSDIST(1).GLHHW(1)";
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const char* power : {"Procedure", "Standard"}) {
      SCOPED_TRACE(std::string(power) + " with " + std::to_string(n) + " components");
      InRateLawHolder h(own, WithTerms(Law("GLHHW", n, "No", power), kClassBlock, n), {}, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      CallNames names;
      names.components = Components(n);
      names.path = LawPlaces(own, "RS1.CLSPARAM(1).GLHHW(1)");
      names.loops = {{87034184, Terms(TermsOf(n))}};
      const std::vector<int> made = std::string(power) == "Procedure" ? std::vector<int>{87034184} : std::vector<int>{};
      reactiontests::ExpectCallsAsLines(h.report(), own, kClassAdsorption, made, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kClassAdsorption, seen), std::vector<int>{});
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

struct EquilCase {
  const char* label;
  const char* method;      // KEQMETHOD
  const char* properties;  // the set's PROPOPTION
  const char* phase;
  const char* ions;        // HASIONS
  bool product;            // the class's USECONCPRODUCT
  const char* power;
  std::vector<int> made;
};

const EquilCase kEquilCases[] = {
    {"Concentrations", "Correlation", "Rigorous", "Vapor", "No", true, "Procedure", {87263296, 87268128}},
    {"ConcentrationsBySimpleProperties", "Rigorous", "Simple", "Liquid", "No", true, "Procedure", {87263296, 87268128}},
    {"ConcentrationsStandard", "Correlation", "Rigorous", "Vapor", "No", true, "Standard", {87263296}},
    {"ConcentrationsWithoutTheProduct", "Correlation", "Rigorous", "Vapor", "No", false, "Procedure", {87263296}},
    {"VapourActivities", "Rigorous", "Rigorous", "Vapor", "No", true, "Procedure", {87263296, 87270432, 87277760}},
    {"LiquidActivities", "Rigorous", "Rigorous", "Liquid", "No", true, "Procedure", {87263296, 87271872, 87277760}},
    {"Liquid2ActivitiesStandard", "Rigorous", "Rigorous", "Liquid2", "No", true, "Standard", {87263296, 87271872}},
    {"IonActivities", "Rigorous", "Rigorous", "Vapor", "Yes", true, "Procedure", {87263296, 87273408, 87277760}},
    {"Liquid1IonActivitiesWithoutTheProduct", "Rigorous", "Rigorous", "Liquid1", "Yes", false, "Procedure",
     {87263296, 87273408}},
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

TEST(RateLawCalls, EquilibriumEveryCallAsItsLine) {
  const std::string own = "EQUIL(1)";
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const EquilCase& c : kEquilCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(n) + " components");
      InRateLawHolder h(own, EquilibriumOf(c, n), {}, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      CallNames names;
      names.components = Components(n);
      names.path = LawPlaces(own);
      const std::string phase = std::string("\"") + c.phase + "\"";
      for (int power : {87268128, 87277760}) names.loops[power] = Also(Each(EquilibriumComponents(n)), "ph", phase);
      reactiontests::ExpectCallsAsLines(h.report(), own, kEquil, c.made, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kEquil, seen), std::vector<int>{});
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
};

// The equilibrium law holds the model itself, the kinetic laws as the one
// element of an array when the reverse parameters are automatic.
const KeqCase kKeqCases[] = {
    {"GibbsInTheEquilibriumLaw", "Equil", "EQUIL(1).EQUILCALC", "Rigorous", "Rigorous", "No", {87066560}},
    {"ElectrolyteInTheEquilibriumLaw", "Equil", "EQUIL(1).EQUILCALC", "Rigorous", "Rigorous", "Yes", {87071440}},
    {"CorrelationInTheEquilibriumLaw", "Equil", "EQUIL(1).EQUILCALC", "Correlation", "Rigorous", "No", {}},
    {"SimplePropertiesInTheEquilibriumLaw", "Equil", "EQUIL(1).EQUILCALC", "Rigorous", "Simple", "Yes", {}},
    {"GibbsInThePowerLaw", "PowerLaw", "POWERLAW(1).EQUILCALC(1)", "Rigorous", "Rigorous", "No", {87066560}},
    {"ElectrolyteInTheLhhwLaw", "LHHW", "LHHW(1).EQUILCALC(1)", "Rigorous", "Rigorous", "Yes", {87071440}},
    {"GibbsInTheGlhhwLaw", "GLHHW", "GLHHW(1).EQUILCALC(1)", "Rigorous", "Rigorous", "No", {87066560}},
};

TEST(RateLawCalls, EquilibriumConstantEveryCallAsItsLine) {
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const KeqCase& c : kKeqCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(n) + " components");
      const std::string kind = c.kind;
      ReactionSet input = kind == "Equil" ? Equilibrium(n, "Vapor") : Law(kind, n, "Automatic", "Standard");
      input.Of("R1", "KEQMETHOD", c.method).Of("R1", "HASIONS", c.ions).Set("PROPOPTION", c.properties);
      const std::string law = kind == "Equil" ? "EQUIL(1)" : std::string(c.own).substr(0, std::string(c.own).find('.'));
      InRateLawHolder h(law, input, {}, Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      CallNames names;
      names.components = Components(n);
      names.path = LawPlaces(c.own);
      reactiontests::ExpectCallsAsLines(h.report(), c.own, kEquilibriumConstant, c.made, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kEquilibriumConstant, seen), std::vector<int>{});
}

// ------------------------------------------------- held by the framework

// The laws as the library's reaction model holds them, in the reactor-facing
// block: R1's dispatcher holds the law of its class, the class dispatcher
// the class adsorption model, and their references reach the reaction
// model's state and the block's configuration. R1 is reversible with
// automatic reverse parameters from the ideal-gas Gibbs energies, every
// power by the procedure; switched off, it has no law and no call, while
// its class keeps its adsorption model.
TEST(RateLawCalls, LawsAsTheReactionModelHoldsThem) {
  struct Case {
    const char* kind;
    const char* law;  // R1's model in its dispatcher
    const std::vector<CallRow>* table;
    std::vector<int> made;
    const char* equilibrium;  // the equilibrium-constant model in the law
  };
  const Case cases[] = {
      {"PowerLaw", "POWERLAW(1)", &kPowerLaw, {87101624, 87109320}, "EQUILCALC(1)"},
      {"LHHW", "LHHW(1)", &kLhhw, {87153784, 87166840, 87174616}, "EQUILCALC(1)"},
      {"GLHHW", "GLHHW(1)", &kGlhhw, {87218888, 87226344}, "EQUILCALC(1)"},
      {"Equil", "EQUIL(1)", &kEquil, {87263296, 87270432, 87277760}, "EQUILCALC"},
  };
  const std::string state = "IRXNMODEL";
  std::set<int> seen;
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
        const std::string law = state + ".RXNDIST(\"R1\")." + c.law;
        CallNames names;
        names.components = Components(n);
        names.path = LawPlaces(law, kReaction + ".LHHW(1)", state);
        for (int forward : {87101624, 87166840, 87218888}) names.loops[forward] = Each(Forward(n));
        for (int backward : {87109320, 87174616, 87226344}) names.loops[backward] = Each(Backward(n));
        names.loops[87153784] = Terms(TermsOf(n));
        names.loops[87277760] = Also(Each(EquilibriumComponents(n)), "ph", "\"Vapor\"");
        reactiontests::ExpectCallsAsLines(report, law, *c.table, on ? c.made : std::vector<int>{}, names, seen);
        // The law's equilibrium constant from the Gibbs energies.
        const std::string keq = law + "." + c.equilibrium;
        names.path = LawPlaces(keq, "", state);
        reactiontests::ExpectCallsAsLines(report, keq, kEquilibriumConstant,
                                          on ? std::vector<int>{87066560} : std::vector<int>{}, names, seen);
        if (kind != "GLHHW") continue;
        const std::string adsorption = state + ".CLSDIST(1).GLHHW(1)";
        names.path = LawPlaces(adsorption, "RS1.CLSPARAM(1).GLHHW(1)", state);
        names.loops[87034184] = Terms(TermsOf(n));
        reactiontests::ExpectCallsAsLines(report, adsorption, kClassAdsorption, {87034184}, names, seen);
      }
  for (const std::vector<CallRow>* table : {&kPowerLaw, &kLhhw, &kGlhhw, &kClassAdsorption})
    EXPECT_EQ(flashtest::NotMet(*table, seen), std::vector<int>{});
}

}  // namespace

// Every procedure call of the reaction framework's models, argument by
// argument: the concentration conversion, the heat of reaction and the four
// reactor-facing blocks, one table of call lines per type (the custom
// blocks renumbered from their blocks'), written from the types' call
// tables, run over no, one and three components in every option that makes
// a call (and in options that make none). Each line is met by some run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reactions/vexplugrxnrate.h"
#include "reactions/vexplugrxnratecustom.h"
#include "reactions/vexrxnrate.h"
#include "reactions/vexrxnratecustom.h"
#include "tests/reactions/call_lines.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/reaction_holder.h"
#include "tests/reactions/set_u.h"

namespace {

using flashtest::Each;
using reactiontests::CallNames;
using reactiontests::CallRow;
using reactiontests::Placed;
using reactiontests::ReactionSet;
using reactiontests::Sets;
using Names = std::vector<std::string>;

// The first n of A, B and C; with `water`, the water component in the
// middle of them.
Names Components(size_t n, bool water = false) {
  const Names abc = water ? Names{"A", "Water", "C"} : Names{"A", "B", "C"};
  if (water && n == 1) return {"Water"};
  return Names(abc.begin(), abc.begin() + static_cast<long>(n));
}

// ------------------------------------------------ concentration conversion

// The coefficients of the basis's phase from the reaction state's
// temperature and pressure and the model's own composition.
const std::vector<CallRow> kConversion = {
    {86999128, "T, P, Z[c] -> GAMMA[c]"},
    {87000440, "T, P, Z[c] -> GAMMA[c]"},
    {87003144, "T, P, Z[c] -> FUGA_COEFF_VAP[c]"},
    {87004560, "T, P, Z[c] -> FUGA_COEFF_LIQ[c]"},
    {87006304, "T, P, Z[c] -> FUGA_COEFF_VAP[c]"},
    {87007712, "T, P, Z[c] -> FUGA_COEFF_LIQ[c]"},
};

struct ConversionCase {
  const char* basis;
  const char* phase;
  bool water;  // the basis needs the water component: none with no components
  std::vector<int> made;
};

const ConversionCase kConversionCases[] = {
    {"Mole gamma", "Vapor", false, {86999128}}, {"Molal gamma", "Liquid", true, {87000440}},
    {"Fugacity", "Vapor", false, {87003144}},   {"Fugacity", "Liquid", false, {87004560}},
    {"Activity", "VAPOR", false, {87006304}},   {"Activity", "Liquid", false, {87007712}},
    {"Molarity", "Vapor", false, {}},           {"Molality", "Liquid", true, {}},
};

// Element 1 of the reaction model's DRVFORCE, of one concentration type.
TEST(FrameworkCalls, ConcentrationConversionEveryCallAsItsLine) {
  const std::string own = "DRVFORCE(1)";
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const ConversionCase& c : kConversionCases) {
      SCOPED_TRACE(std::string(c.basis) + " " + c.phase + " with " + std::to_string(n) + " components");
      const Names components = Components(n, c.water);
      reactiontests::InRxnModel h(reactiontests::ConcentrationTypes({{c.phase, c.basis}}), components);
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      CallNames names;
      names.components = components;
      names.path = Placed(own, {{"T", ""}, {"P", ""}});
      reactiontests::ExpectCallsAsLines(h.report(), own, kConversion, c.water && n == 0 ? std::vector<int>{} : c.made,
                                        names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kConversion, seen), std::vector<int>{});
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

// R1 and R2 of one power-law class in the vapour over the first n of A, B
// and C: with three, A + B -> C and C -> A; with one, A -> nothing and
// nothing -> A; with none, nothing. R1's enthalpies are the vapour's, R2's
// of `phase`.
ReactionSet TwoReactions(size_t n, const std::string& phase) {
  ReactionSet r = ReactionSet().Class("PowerLaw").Reaction("R1", 1).Reaction("R2", 1);
  r.Of("R1", "PHASE", "Vapor").Of("R2", "PHASE", "Vapor").Of("R1", "PHASE_DH", "Vapor").Of("R2", "PHASE_DH", phase);
  if (n == 3)
    r.Of("R1", "REACTANTS", "A,B")
        .Of("R1", "PRODUCTS", "C")
        .Of("R2", "REACTANTS", "C")
        .Of("R2", "PRODUCTS", "A")
        .Coefficient("Vapor", "A", "R1", "-1")
        .Coefficient("Vapor", "B", "R1", "-1")
        .Coefficient("Vapor", "C", "R1", "1")
        .Coefficient("Vapor", "C", "R2", "-1")
        .Coefficient("Vapor", "A", "R2", "1");
  if (n == 1)
    r.Of("R1", "REACTANTS", "A")
        .Of("R2", "PRODUCTS", "A")
        .Coefficient("Vapor", "A", "R1", "-1")
        .Coefficient("Vapor", "A", "R2", "1");
  return r;
}

struct HeatCase {
  const char* label;
  const char* properties;  // the set's PROPOPTION
  const char* phase;       // R2's PHASE_DH
  Names vapour, liquid;    // the reactions of each pair of calls
};

const HeatCase kHeatCases[] = {
    {"VapourAndLiquid", "Rigorous", "Liquid", {"R1"}, {"R2"}},
    {"BothVapour", "Rigorous", "Vapor", {"R1", "R2"}, {}},
    {"SimpleProperties", "Simple", "Liquid", {}, {}},
};

// The model as element 1 of the configuration model's CALCDHRXN.
TEST(FrameworkCalls, HeatOfReactionEveryCallAsItsLine) {
  const std::string own = "CALCDHRXN(1)";
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const HeatCase& c : kHeatCases) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(n) + " components");
      reactiontests::InConfiguration h(TwoReactions(n, c.phase).Set("PROPOPTION", c.properties), Components(n));
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      CallNames names;
      names.components = Components(n);
      names.path = Placed(own, {{"RXNPARAM", "RS1"}});
      std::vector<int> made;
      for (int id : {86927424, 86928064}) names.loops[id] = Each(c.vapour);
      for (int id : {86928784, 86929424}) names.loops[id] = Each(c.liquid);
      if (!c.vapour.empty()) made.insert(made.end(), {86927424, 86928064});
      if (!c.liquid.empty()) made.insert(made.end(), {86928784, 86929424});
      reactiontests::ExpectCallsAsLines(h.report(), own, kHeatOfReaction, made, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(kHeatOfReaction, seen), std::vector<int>{});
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

struct BlockCase {
  const char* phase;
  const char* points;  // NPOINTS, for the plug-flow blocks
  bool plugged;        // the custom blocks hold the library's derived models
};

const BlockCase kBlockCases[] = {
    {"Vapor", "2", true}, {"Liquid", "2", false}, {"Liquid1", "1", true}, {"Liquid2", "0", true},
};

// A block on set U in the case's phase (of no components but with three),
// the calls of the block itself: the molar weights (`weights`) and, by the
// phase, the liquid or the vapour density, each once or per point.
template <class Block>
void ExpectBlockCalls(const std::vector<CallRow>& table, int weights, int liquid, int vapour, bool plugFlow,
                      bool custom) {
  std::set<int> seen;
  for (size_t n : {0, 1, 3})
    for (const BlockCase& c : kBlockCases) {
      SCOPED_TRACE(std::string(c.phase) + " " + c.points + " with " + std::to_string(n) + " components");
      Sets values = {{"PHASE", c.phase}};
      if (plugFlow) values.push_back({"NPOINTS", c.points});
      if (custom && c.plugged)
        values.insert(values.end(), {{"IRXNCFGMODEL", "VEXRXNCFGMODEL"}, {"IRXNMODEL", "VEXRXNMODEL"}});
      reactiontests::BlockOnSet<Block> b(reactiontests::SetU(c.phase, n == 3), values, Components(n));
      ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
      CallNames names;
      names.components = Components(n);
      const int density = std::string(c.phase) == "Vapor" ? vapour : liquid;
      if (plugFlow) {
        const int points = std::stoi(c.points);
        names.loops[density] = Each(points == 2 ? Names{"1", "2"} : points == 1 ? Names{"1"} : Names{}, false);
      }
      reactiontests::ExpectCallsAsLines(b.report(), "", table, {weights, density}, names, seen);
    }
  EXPECT_EQ(flashtest::NotMet(table, seen), std::vector<int>{});
}

TEST(FrameworkCalls, RateBlockEveryCallAsItsLine) {
  ExpectBlockCalls<EQ_VEXRXNRATE>(kRateBlock, 87482144, 87486536, 87487448, false, false);
}

TEST(FrameworkCalls, CustomRateBlockEveryCallAsItsLine) {
  ExpectBlockCalls<EQ_VEXRXNRATECUSTOM>(kCustomRateBlock, 87506480, 87509744, 87510656, false, true);
}

TEST(FrameworkCalls, PlugFlowBlockEveryCallAsItsLine) {
  ExpectBlockCalls<EQ_VEXPLUGRXNRATE>(kPlugFlowBlock, 87423088, 87427656, 87428544, true, false);
}

TEST(FrameworkCalls, CustomPlugFlowBlockEveryCallAsItsLine) {
  ExpectBlockCalls<EQ_VEXPLUGRXNRATECUSTOM>(kCustomPlugFlowBlock, 87456008, 87457416, 87458304, true, true);
}

}  // namespace

// The whole stream as users drive it: the options met two at a time, both
// passes agreeing on every combination of a pairwise covering; the numbers
// evaluated on a reverse-flow, a chemistry and a solids stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/support/covering.h"

namespace {

using streamtest::Driven;
using streamtest::Given;
using streamtest::Names;
using streamtest::Solids;

// One level of a factor: its text in a failure message and what it adds to
// the stream's inputs (the components are chosen first).
struct Level {
  std::string text;
  std::function<void(Given&)> apply;
};
struct Factor {
  std::string name;
  std::vector<Level> levels;
};

Level Set(const std::string& path, const std::string& text) {
  return {text, [=](Given& g) { g.sets.push_back({path, text}); }};
}
Level Untouched() {
  return {"default", [](Given&) {}};
}
Factor Logical(const std::string& path) { return {path, {Untouched(), Set(path, "true")}}; }
Factor YesNo(const std::string& path) { return {path, {Set(path, "No"), Set(path, "Yes")}}; }
Factor Connection(const std::string& port) {
  return {port + " connected", {Untouched(), {"yes", [=](Given& g) { g.connects.push_back(port); }}}};
}
// Every text of an option's valid set, as a default drive leaves it.
Factor EveryText(const std::string& path) {
  Driven plain({});
  auto* option = dynamic_cast<EQ_STRINGPARAMETER*>(plain.session.Find(path));
  EXPECT_NE(option, nullptr) << path;
  Factor f{path, {}};
  if (option == nullptr) return f;
  const SUValue& valid = option->CurrentValid();
  for (int k = 0; k < valid.SetSize(); ++k) f.levels.push_back(Set(path, valid.Element(k)));
  return f;
}

// A port's own list: the stream's names without its first, and one of its own.
Level OwnList(const std::string& port) {
  return {port, [=](Given& g) {
            Names names(g.components.begin() + (g.components.empty() ? 0 : 1), g.components.end());
            names.push_back("D");
            g.lists.push_back({port, names});
          }};
}
Level SolidsOf(const char* streamClass) {
  return {streamClass, [=](Given& g) {
            const Given s = Solids(streamClass);
            g.sets.insert(g.sets.end(), s.sets.begin(), s.sets.end());
            g.lists.insert(g.lists.end(), s.lists.begin(), s.lists.end());
          }};
}
Level Components(int n) {
  return {std::to_string(n), [=](Given& g) { g.components.assign(streamtest::kABC.begin(), streamtest::kABC.begin() + n); }};
}
const Level kAssayAndBlend = {"one assay and one blend", [](Given& g) {
                                std::string feed;
                                for (const std::string& c : g.components) feed += c + ",";
                                g.sets.push_back({"ASSAYBLEND", "true"});
                                g.sets.push_back({"FEEDCOMPS", feed + "X1,B1"});
                                g.sets.push_back({"ASSAYNAMES", "X1"});
                                g.sets.push_back({"BLENDNAMES", "B1"});
                              }};
const Level kChemistry = {"C1", [](Given& g) {
                            g.chemistry = true;
                            g.options.push_back({"TRUE-COMP", {"Yes"}});
                            g.options.push_back({"CHEMISTRY", {"C1"}});
                          }};

// The stream's factors; the first one, the number of components, applies
// first.
std::vector<Factor> StreamFactors() {
  return {
      {"components", {Components(0), Components(1), Components(3)}},
      EveryText("VALIDPHASES"),
      Connection("IN_F"),
      Connection("OUT_P"),
      Logical("GLOBALRFLOW"),
      Logical("GLOBALPDRIVEN"),
      YesNo("MIXEDSUBSTREAM"),
      EveryText("PASSTHROUGH"),
      Logical("TEARSTREAM"),
      EveryText("FLOWBASIS"),
      EveryText("COMPBASIS"),
      Logical("TOTFLOWSPEC"),
      {"assays", {Untouched(), kAssayAndBlend}},
      {"chemistry", {Untouched(), kChemistry}},
      YesNo("SENSORACTIVE"),
      {"solids", {Untouched(), SolidsOf("MIXNCPSD"), SolidsOf("MIXCIPSD"), SolidsOf("MCINCPSD")}},
      {"own list", {Untouched(), OwnList("IN_F"), OwnList("OUT_P")}},
  };
}

// The group of statement n, counted from the stream's first.
int GroupOf(int n) { return n <= 143 ? n : n <= 340 ? 144 : n == 341 ? 145 : 146; }

// What is wrong with the name and group of one of the stream's equations.
std::string NameProblem(const host::Report::Equation& e) {
  const std::string prefix = "EQ_Eqn";
  const int number = e.name.rfind(prefix, 0) == 0 ? std::atoi(e.name.c_str() + prefix.size()) : 0;
  if (number < 1 || number > 373) return e.name + ": not a statement's name";
  // A call's equation names its output element: "[1]", or "[1_k]" for the
  // k-th element of an array output.
  static const std::regex suffix(R"((\[1(_[1-9][0-9]*)?\])?)");
  if (!std::regex_match(e.name.substr(prefix.size() + std::to_string(number).size()), suffix))
    return e.name + ": not a statement's name";
  if (e.localGroup != GroupOf(number)) return e.name + " in group " + std::to_string(e.localGroup);
  return "";
}

TEST(MaterialStreamOptions, BothPassesAgreeOnEveryPairOfOptions) {
  const std::vector<Factor> factors = StreamFactors();
  std::vector<int> levels;
  for (const Factor& f : factors) levels.push_back(static_cast<int>(f.levels.size()));
  // The valid sets as the stream's types give them.
  EXPECT_EQ(levels, (std::vector<int>{3, 7, 2, 2, 2, 2, 2, 4, 2, 4, 8, 2, 2, 2, 2, 4, 3}));
  const std::vector<std::vector<int>> rows = testsupport::PairwiseCovering(levels);
  // A covering, not the product.
  EXPECT_LT(rows.size(), 100u);
  for (const std::vector<int>& row : rows) {
    Given g;
    std::string described;
    for (size_t f = 0; f < factors.size(); ++f) {
      const Level& level = factors[f].levels[static_cast<size_t>(row[f])];
      level.apply(g);
      described += (f ? ", " : "") + factors[f].name + " " + level.text;
    }
    SCOPED_TRACE(described);
    Driven run(g);
    ASSERT_NE(run.stream, nullptr);
    // A port with a list of its own may leave EQ_If31's branches unequal:
    // the inlet's and the outlet's names shared with the stream differ.
    const bool ownList = row.back() != 0;
    Names errors;
    for (const std::string& e : run.errors())
      if (!ownList || e.find("run-time condition EQ_If31 ") == std::string::npos) errors.push_back(e);
    EXPECT_EQ(errors, Names{});
    EXPECT_EQ(host::PassProblems(run.session), Names{});
    const host::Report report = run.report();
    for (const host::Report::Equation& e : report.equations) {
      if (e.container.empty()) {
        EXPECT_EQ(NameProblem(e), "");
      }
    }
    // The index-set statements run in both passes of the last round.
    std::set<std::string> indexSets;
    for (const host::Report::Assignment& a : report.assignments)
      if (a.container.empty() && a.attribute.rfind("INDEXSET", 0) == 0)
        indexSets.insert(std::to_string(a.number) + " " + a.attribute);
    std::set<std::string> expected;
    for (int n = 30; n <= 50; ++n)
      for (const char* pass : {" INDEXSET0", " INDEXSET1"}) expected.insert(std::to_string(n) + pass);
    EXPECT_EQ(indexSets, expected);
  }
}

// The covering meets every two levels of two factors.
TEST(MaterialStreamOptions, TheCoveringMeetsEveryPair) {
  const std::vector<int> levels = {3, 7, 2, 4, 8, 1, 2};
  const std::vector<std::vector<int>> rows = testsupport::PairwiseCovering(levels);
  for (size_t f = 0; f < levels.size(); ++f)
    for (size_t g = f + 1; g < levels.size(); ++g)
      for (int a = 0; a < levels[f]; ++a)
        for (int b = 0; b < levels[g]; ++b) {
          bool met = false;
          for (const std::vector<int>& row : rows) met = met || (row[f] == a && row[g] == b);
          EXPECT_TRUE(met) << f << "=" << a << ", " << g << "=" << b;
        }
  EXPECT_GE(rows.size(), 56u);
  EXPECT_LE(rows.size(), 70u);
}

// The residuals and their derivatives where they are the stream's own
// arithmetic: flows that may reverse, true components, solids.
TEST(MaterialStreamOptions, TheNumbersOfAReverseFlowAChemistryAndASolidsStream) {
  struct Case {
    const char* what;
    Given given;
  };
  Given reverse, chemistry;
  reverse.components = chemistry.components = streamtest::kABC;
  reverse.sets = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  kChemistry.apply(chemistry);
  const std::vector<Case> cases = {
      {"reverse flow", reverse},
      {"chemistry", chemistry},
      // The attributes the calls read are given as a user gives them: their
      // type's default, 1e35, lies outside their bounds.
      {"solids", Solids("MCINCPSD", {{"PROXANALCOMPS", "COAL"},
                                     {"CAUSR1COMPS", "SAND"},
                                     {"OUT_P.PROXANAL(1, \"COAL\", \"ASH\")", "10"},
                                     {"OUT_P.PROXANAL(1, \"COAL\", \"FC\")", "50"},
                                     {"OUT_P.PROXANAL(1, \"COAL\", \"MOISTURE\")", "5"},
                                     {"OUT_P.PROXANAL(1, \"COAL\", \"VM\")", "35"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driven run(c.given);
    ASSERT_TRUE(run.ok) << testing::PrintToString(run.errors());
    EXPECT_EQ(host::NumericProblems(run.session), Names{});
  }
}

}  // namespace

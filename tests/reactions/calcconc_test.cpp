// The concentration link model as a reaction model's IDRVFORCE: its
// members, the equations that tie each conversion model to the phase of its
// concentration type, and what it does alone or with a type that names no
// active phase.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include "reactions/calcconc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/reactions/reaction_holder.h"
#include "tests/reactions/support.h"
#include "tests/support/held_model.h"

namespace {

using reactiontests::ConcentrationTypes;
using reactiontests::InRxnModel;
using Names = std::vector<std::string>;

const Names kABC = {"A", "B", "C"};
const std::string kLink = "IDRVFORCE";

// The link model's equations as "name: tokens".
Names LinkEquations(const host::Report& report) {
  Names rows;
  for (const host::Report::Equation& e : report.equations) {
    if (e.container != kLink) continue;
    std::string row = e.name + " " + std::to_string(e.localGroup) + ":";
    for (const std::string& t : e.tokens) row += " " + t;
    rows.push_back(row);
  }
  return rows;
}

// What ties conversion model `type` to phase `phase` over the components.
Names Tied(int type, const std::string& phase, const Names& components) {
  const std::string model = "var:DRVFORCE(" + std::to_string(type) + ").";
  const std::string ph = "\"" + phase + "\"";
  Names rows = {"EQ_Eqn1 1: op:20 " + model + "RHO var:RHO(" + ph + ")"};
  for (const std::string& c : components)
    rows.push_back("EQ_Eqn2 1: op:20 " + model + "Z(\"" + c + "\") var:Z(" + ph + ", \"" + c + "\")");
  rows.push_back("EQ_Eqn3 1: op:20 " + model + "MW var:MW(" + ph + ")");
  return rows;
}
Names Join(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The warnings of array elements outside their sets at the end of the drive
// (the configuration model's own statements reach its arrays before they are
// sized in the round that makes it, which is warned of apart).
Names ArrayWarnings(const InRxnModel& h) {
  Names warnings;
  for (const std::string& w : h.session->recorder().warnings)
    if (w.find(": array ") != std::string::npos) warnings.push_back(w);
  return warnings;
}

int OwnEquations(const host::Report& report) {
  for (const host::Report::Container& k : report.containers)
    if (k.path == kLink) return k.localEqnCount;
  return -1;
}

// The link model's equation NAME number `nth` (from 0) counted among all the
// drive's equations of that name (the configuration model emits some too).
int AmongAll(const host::Report& report, const std::string& name, int nth) {
  int all = 0;
  for (const host::Report::Equation& e : report.equations) {
    if (e.name != name) continue;
    if (e.container == kLink && nth-- == 0) return all;
    ++all;
  }
  return -1;
}

// Each type's RHO, Z and MW in turn, two non-zeros each.
TEST(CalcConcEquations, TwoTypesOfOnePhaseAreTiedSeparately) {
  InRxnModel h(ConcentrationTypes({{"Vapor", "Molarity"}, {"Vapor", "Mole fraction"}}), kABC, kLink);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const host::Report report = h.report();
  EXPECT_EQ(LinkEquations(report), Join(Tied(1, "Vapor", kABC), Tied(2, "Vapor", kABC)));
  EXPECT_EQ(OwnEquations(report), 10);
  EXPECT_EQ(h.link().m_nonZeroCount, 20);
  EXPECT_TRUE(h.Rows().empty());
  EXPECT_EQ(ArrayWarnings(h), Names{});
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
  // The conversion model's value comes first: equation 4 of the kind is
  // type 2's for B (the conversion models here have none of it).
  h.Value(h.conversion(2).Z("B"), 0.25);
  h.Value(h.holder->Z("Vapor", "B"), 0.75);
  EXPECT_EQ(testsupport::ResidualOf(*h.session, "HOLDER", "EQ_Eqn2", AmongAll(report, "EQ_Eqn2", 4)), 0.25 - 0.75);
}

struct CountCase {
  const char* label;
  std::vector<std::pair<std::string, std::string>> types;
  Names components;
  int equations;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.label; }

class CalcConcCounts : public testing::TestWithParam<CountCase> {};

TEST_P(CalcConcCounts, TwoNonZerosAnEquation) {
  const CountCase& c = GetParam();
  InRxnModel h(ConcentrationTypes(c.types), c.components, kLink);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(OwnEquations(h.report()), c.equations);
  EXPECT_EQ(h.link().m_nonZeroCount, 2 * c.equations);
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcConcCounts,
    testing::Values(
        CountCase{"NoConcentrationType", {}, kABC, 0},
        CountCase{"NoComponentsLeaveDensityAndMolarWeight", {{"Vapor", "Molarity"}, {"Liquid", "Molarity"}}, {}, 4},
        CountCase{"ThreeTypesOverTwoComponents",
                  {{"Vapor", "Molarity"}, {"Liquid", "Molarity"}, {"Liquid", "Activity"}},
                  {"A", "B"},
                  12}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CalcConcEquations, APhaseChangedBetweenDrivesMovesTheType) {
  InRxnModel h(ConcentrationTypes({{"Vapor", "Molarity"}, {"Vapor", "Molarity"}}), kABC, kLink);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.Redrive("ACTIVECONCTYPE(2, 1)", "Liquid")) << testing::PrintToString(h.errors());
  EXPECT_EQ(LinkEquations(h.report()), Join(Tied(1, "Vapor", kABC), Tied(2, "Liquid", kABC)));
  EXPECT_EQ(ArrayWarnings(h), Names{});
}

// No check of its own: the phase's elements are made where the state lacks
// them, and each is a warning naming it.
TEST(CalcConcBadInput, ATypeWithoutPhaseReachesElementsMadeOnDemand) {
  InRxnModel h(ConcentrationTypes({{"", "Molarity"}}), {"A"}, kLink);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(LinkEquations(h.report()), Tied(1, "", {"A"}));
  EXPECT_EQ(ArrayWarnings(h), (Names{"HOLDER: array Z has element (\"\", \"A\") outside its index sets",
                                     "HOLDER: array RHO has element (\"\") outside its index sets",
                                     "HOLDER: array MW has element (\"\") outside its index sets"}));
}

}  // namespace

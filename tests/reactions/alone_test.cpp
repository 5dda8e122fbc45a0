// The reaction types made by the factory and shown or driven alone, with no
// model around them to reach: the references each reports, and the arrays
// those over the component list size.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/driver.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/support.h"

namespace {

using Names = std::vector<std::string>;

// A type shown alone: the references it reports, and lines its report holds
// besides (its counts, the equations it keeps).
struct ReferencesCase {
  const char* type;
  Names references;
  Names lines = {};
};
void PrintTo(const ReferencesCase& c, std::ostream* os) { *os << c.type; }

class AloneReferences : public testing::TestWithParam<ReferencesCase> {};

TEST_P(AloneReferences, ReportsEachReference) {
  const ReferencesCase& c = GetParam();
  reactiontests::ExpectAloneReportsReferences(c.type, c.references, c.lines);
}

const Names kNoEquations = {"\nCounts: 0 equations, 0 non-zeros\n"};

INSTANTIATE_TEST_SUITE_P(
    Types, AloneReferences,
    testing::Values(
        ReferencesCase{"CALCCONC", {"DRVFORCE", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "Z"}, kNoEquations},
        // The default method's three equations stay.
        ReferencesCase{"CALCKEQ",
                       {"CLSDIST", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL", "IRXNCONCTYPE", "ISUBCLS", "KEQ", "LNKEQ",
                        "T"},
                       {"\n  0  EQ_Eqn1  group 1\n", "\n  1  LnKeqTermCorr  group 2\n",
                        "\n  2  KeqTermCorr  group 2\n", "\nCounts: 3 equations, 16 non-zeros\n"}},
        // The held model's pass through to them and add none.
        ReferencesCase{"EQUILRXNRATE",
                       {"CLSDIST", "DRVFORCE", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL", "IRXNCONCTYPE", "ISUBCLS",
                        "KEQ", "LNKEQ", "MW", "P", "RATE", "T", "Z"}},
        ReferencesCase{"GLHHWCLSDIST",
                       {"CATEFF", "DRVFORCE", "HOLDUP", "ICFG", "ICLS", "IRXNCFGMODEL", "MW", "P", "RHO", "T", "Z"}},
        ReferencesCase{"GLHHWRXNRATE", reactiontests::kRateLawReferences},
        ReferencesCase{"LHHWRXNRATE", reactiontests::kRateLawReferences},
        // With no basis it has no equations.
        ReferencesCase{"MF2CONC", {"ICFG", "IRXNCFGMODEL", "P", "T"}, kNoEquations},
        ReferencesCase{"POWERLAWRXNRATE", reactiontests::kRateLawReferences},
        ReferencesCase{"VEXCLSDISTUNION",
                       {"CATEFF", "DRVFORCE", "HOLDUP", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "T", "Z"}},
        ReferencesCase{"VEXRXNMODEL", {"IRXNCFGMODEL"}}),
    [](const testing::TestParamInfo<ReferencesCase>& info) { return std::string(info.param.type); });

// A type driven alone on a component list: the arrays it sizes itself, in
// declaration order, each over its component list alone and so with an
// element a component. Where `onlyItsOwn`, no other container sizes any
// (a type with an unnamed reaction set has that set's sized too).
struct ArraysCase {
  const char* label;
  const char* type;
  Names components;
  Names arrays;
  bool onlyItsOwn;
};
void PrintTo(const ArraysCase& c, std::ostream* os) { *os << c.label; }

class AloneArrays : public testing::TestWithParam<ArraysCase> {};

TEST_P(AloneArrays, DimensionsItsArraysOverTheComponentList) {
  const ArraysCase& c = GetParam();
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, c.type));
  ASSERT_TRUE(session.SetComponents("", c.components));
  session.Drive();
  EQ_Container* model = session.root();
  ASSERT_NE(model, nullptr);
  Names arrays;
  for (const zrk::DimRecord& d : reactiontests::SizedArrays(session)) {
    if (d.array->Owner() != model) {
      EXPECT_FALSE(c.onlyItsOwn) << d.array->Name();
      continue;
    }
    arrays.push_back(d.array->Name());
    EXPECT_EQ(d.sets, std::vector<const EQ_Type*>{model->HeldComponentList()}) << d.array->Name();
    EXPECT_EQ(static_cast<const EQ_Matrix*>(d.array)->ElementCount(), static_cast<int>(c.components.size()))
        << d.array->Name();
  }
  EXPECT_EQ(arrays, c.arrays);
}

INSTANTIATE_TEST_SUITE_P(
    Types, AloneArrays,
    testing::Values(ArraysCase{"CALCKEQ", "CALCKEQ", {"A", "B", "C"}, {"G_0", "ZEQ", "STOIC_COEF"}, false},
                    ArraysCase{"CALCKEQWithoutComponents", "CALCKEQ", {}, {"G_0", "ZEQ", "STOIC_COEF"}, false},
                    ArraysCase{"MF2CONC",
                               "MF2CONC",
                               {"A", "B", "Water"},
                               {"Z", "CONC", "FUGA_COEFF_VAP", "FUGA_COEFF_LIQ", "GAMMA"},
                               true}),
    [](const testing::TestParamInfo<ArraysCase>& info) { return std::string(info.param.label); });

}  // namespace

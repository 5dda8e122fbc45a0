// The reaction container: its configuration models numbered 1 to IMAXCFGS
// in whatever array is plugged in, no equations, and a plugged reaction
// model that reads the configuration model its user numbers.
#include "reactions/vexrxncontainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "reactions/vexrxncfgmodel.h"
#include "reactions/vexrxnmodel.h"
#include "tests/reactions/set_u.h"
#include "tests/reactions/support.h"
#include "tests/support/held_model.h"

namespace {

using reactiontests::Sets;
using Names = std::vector<std::string>;

struct Case {
  const char* name;
  Sets values;
  const char* set;  // as both passes give it
  int models;
  const std::type_info* type;
};

class ContainerSizing : public testing::TestWithParam<Case> {};

TEST_P(ContainerSizing, OneConfigurationModelPerNumber) {
  const Case& c = GetParam();
  reactiontests::Driven d("VEXRXNCONTAINER", c.values);
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  EXPECT_EQ(d.session.recorder().warnings, Names{});
  EXPECT_EQ(testsupport::HeldRows(host::MakeReport(d.session), ""),
            (Names{std::string("1 EQ_IRXNCFGMODEL_SET1.INDEXSET0 := ") + c.set + " (set)",
                   std::string("1 EQ_IRXNCFGMODEL_SET1.INDEXSET1 := ") + c.set + " (set)"}));
  auto* container = dynamic_cast<EQ_VEXRXNCONTAINER*>(d.session.root());
  ASSERT_NE(container, nullptr);
  EQ_Matrix& models = *container->IRXNCFGMODEL;
  ASSERT_EQ(models.ElementCount(), c.models);
  for (int k = 0; k < c.models; ++k) {
    EXPECT_EQ(typeid(*models.Element(k)), *c.type) << k;
    EXPECT_FALSE(models.ElementOutside(k)) << k;
  }
  EXPECT_EQ(reactiontests::SizingRows(d.session, ""), Names{"IRXNCFGMODEL over EQ_IRXNCFGMODEL_SET1"});
  EXPECT_EQ(d.session.equationCount(), 0);
  EXPECT_EQ(d.session.nonZeros(), 0);
  for (const host::DrivenContainer& held : d.session.containers()) EXPECT_EQ(held.equations, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByMaximum, ContainerSizing,
    testing::Values(Case{"NotSet", {}, "{}", 0, &typeid(EQ_VEXRXNBASECFGMODEL)},
                    Case{"Three", {{"IMAXCFGS", "3"}}, "{1, 2, 3}", 3, &typeid(EQ_VEXRXNBASECFGMODEL)},
                    Case{"ThreePlugged",
                         {{"IRXNCFGMODEL", "VEXRXNCFGMODEL"}, {"IMAXCFGS", "3"}},
                         "{1, 2, 3}",
                         3,
                         &typeid(EQ_VEXRXNCFGMODEL)},
                    Case{"Negative", {{"IMAXCFGS", "-1"}}, "{}", 0, &typeid(EQ_VEXRXNBASECFGMODEL)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A maximum too large to number is an error naming the set and the size;
// the set stays empty and no model is made.
TEST(ContainerSizingBadInput, AMaximumTooLargeIsAnErrorAndMakesNoModel) {
  reactiontests::Driven d("VEXRXNCONTAINER", {{"IMAXCFGS", "200000"}});
  EXPECT_FALSE(d.ok);
  EXPECT_EQ(d.errors(), (Names{"EQ_VEXRXNCONTAINER (the model): index set EQ_IRXNCFGMODEL_SET1 would hold "
                               "200000 elements, more than 100000; it is left empty"}));
  auto* container = dynamic_cast<EQ_VEXRXNCONTAINER*>(d.session.root());
  ASSERT_NE(container, nullptr);
  EXPECT_EQ((*container->IRXNCFGMODEL).ElementCount(), 0);
}

// Both plugged, two configuration models, the reaction model told which one
// it reads and which set: its own members and the set name are the user's.
struct Reading : reactiontests::HeldInSet<EQ_VEXRXNCONTAINER> {
  explicit Reading(const std::string& icfg)
      : HeldInSet("", reactiontests::SetU(),
                  {{"IRXNMODEL", "VEXRXNMODEL"},
                   {"IRXNCFGMODEL", "VEXRXNCFGMODEL"},
                   {"IMAXCFGS", "2"},
                   {"IRXNMODEL.IRXNCFG", "RS1"},
                   {"IRXNMODEL.ICFG", icfg},
                   {"IRXNCFGMODEL(1).IRXNCFG", "RS1"},
                   {"IRXNCFGMODEL(2).IRXNCFG", "RS1"}}) {}
  // The configuration models the reaction model's equations name.
  Names Read() const {
    Names read;
    for (const host::Report::Equation& e : report().equations)
      if (e.container == "IRXNMODEL")
        for (const std::string& token : e.tokens)
          if (token.rfind("var:IRXNCFGMODEL(", 0) == 0) {
            const std::string model = token.substr(4, token.find(')') - 3);
            if (std::find(read.begin(), read.end(), model) == read.end()) read.push_back(model);
          }
    return read;
  }
};

TEST(ContainerReading, TheReactionModelReadsTheConfigurationModelItIsGiven) {
  Reading r("2");
  ASSERT_TRUE(r.ok) << testing::PrintToString(r.errors());
  EXPECT_EQ(r.errors(), Names{});
  EXPECT_EQ(r.report().warnings, Names{});
  EXPECT_EQ(r.Read(), Names{"IRXNCFGMODEL(2)"});
}

TEST(ContainerReading, ANumberPastTheMaximumIsWarnedAbout) {
  Reading r("3");
  ASSERT_TRUE(r.ok) << testing::PrintToString(r.errors());
  int naming = 0;
  for (const std::string& w : r.report().warnings)
    if (w.find("IRXNCFGMODEL has element (3) outside its index sets") != std::string::npos) ++naming;
  EXPECT_EQ(naming, 1) << testing::PrintToString(r.report().warnings);
}

}  // namespace

// What the user gives an element that the drive makes, or made and dropped:
// a value, match or connection whose element is gone once the rounds have
// settled is an error naming it, and component lists and options are held
// for elements not made yet as values are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "basekit/generic.h"
#include "flash/props_eflash.h"
#include "frame/generated.h"
#include "host/driver.h"
#include "host/report.h"
#include "runtime/component_list.h"
#include "tests/support/adopt.h"
#include "tests/support/quorvel.h"

namespace {

// A model that holds the electrolyte flash, whose chemistry reference CHEM
// reaches what the flash's CHEMISTRYNAME names once its statements have run.
#define QV_FLASH_HOLDER_MEMBERS(M) M(MEMBER, EQ_PROPS_EFLASH, FLASH, nullptr)
class FlashHolder : public qv::Generated<FlashHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(FlashHolder, QV_FLASH_HOLDER_MEMBERS)
};
}  // namespace
QV_CONTAINER_DEFINITIONS(FlashHolder, "Model FLASHHOLDER", QV_FLASH_HOLDER_MEMBERS)
namespace {

using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

Names Elements(const SUValue& set) {
  Names names;
  for (int k = 0; k < set.SetSize(); ++k) names.push_back(set.Element(k));
  return names;
}

bool HasError(const host::Session& session, const std::string& error) {
  const Names& errors = session.recorder().errors;
  return std::find(errors.begin(), errors.end(), error) != errors.end();
}

bool AnyErrorNames(const host::Session& session, const std::string& text) {
  const Names& errors = session.recorder().errors;
  return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

// The sensor's default CALCPHASEPROPS "Yes" makes PFLASH2(1) in the first
// round's first filling of its set; statement 10 then gives "No", and the
// second filling drops it again.
TEST(LostInputs, WhatWasGivenToAnElementTheRoundsDroppedIsAnError) {
  enum class Give { Value, Connect, Match };
  struct Case {
    const char* type;
    Values sets;  // before the input under test
    Give give;
    const char* path;
    const char* value;  // a value's
    const char* error;  // "": the input is kept, and nothing names its element
  };
  const Case cases[] = {
      {"STRMSENSOR", {}, Give::Value, "PFLASH2(1).T", "300",
       "cannot set PFLASH2(1).T: no element PFLASH2(1) is left once the rounds have settled"},
      {"STRMSENSOR", {}, Give::Connect, "PFLASH2(1).T", "",
       "cannot connect PFLASH2(1).T: no element PFLASH2(1) is left once the rounds have settled"},
      {"STRMSENSOR", {}, Give::Match, "PFLASH2(1).T", "",
       "cannot match PFLASH2(1).T: no element PFLASH2(1) is left once the rounds have settled"},
      // Never made at all.
      {"STRMSENSOR", {{"CALCPHASEPROPS", "No"}}, Give::Value, "PFLASH2(1).T", "300",
       "cannot set PFLASH2(1).T: the drive made no element PFLASH2(1)"},
      // The user's "Yes" beats statement 10: the element stays.
      {"STRMSENSOR", {{"CALCPHASEPROPS", "Yes"}}, Give::Value, "PFLASH2(1).T", "300", ""},
      {"MATERIALSTREAM", {{"SENSORACTIVE", "Yes"}}, Give::Value, "SSENSOR(1).PFLASH2(1).PROPMODE", "Local",
       "cannot set SSENSOR(1).PFLASH2(1).PROPMODE: no element SSENSOR(1).PFLASH2(1) is left once the rounds have "
       "settled"},
  };
  host::ModelLibrary library;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.path);
    host::Session session;
    ASSERT_TRUE(session.Create(library, c.type));
    ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
    for (const auto& [path, value] : c.sets) ASSERT_TRUE(session.Set(path, value));
    switch (c.give) {
      case Give::Value: ASSERT_TRUE(session.Set(c.path, c.value)); break;
      case Give::Connect: ASSERT_TRUE(session.Connect(c.path)); break;
      case Give::Match: ASSERT_TRUE(session.Match(c.path)); break;
    }
    session.Drive();
    if (*c.error != '\0')
      EXPECT_TRUE(HasError(session, c.error)) << testing::PrintToString(session.recorder().errors);
    else
      EXPECT_FALSE(AnyErrorNames(session, "PFLASH2(1)")) << testing::PrintToString(session.recorder().errors);
  }
}

TEST(LostInputs, TheCommandFailsNamingTheLostValue) {
  const testsupport::Output run = testsupport::Quorvel(
      "show MATERIALSTREAM --components A,B,C --set SENSORACTIVE=Yes --set \"SSENSOR(1).PFLASH2(1).PROPMODE=Local\"");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("error: cannot set SSENSOR(1).PFLASH2(1).PROPMODE: no element SSENSOR(1).PFLASH2(1) is "
                         "left once the rounds have settled"),
            std::string::npos)
      << run.err;
}

// The reaction set of the README's example, A + B -> C in the vapour, as the
// flowsheet's structure T1 that the rate block names.
const Values kReactionSet = {
    {"IRXNCFG", "T1"},
    {"T1.RXNSET", "R1"},
    {"T1.NCLS", "1"},
    {"T1.ACTIVECLS(1)", "PowerLaw"},
    {"T1.RXNLIST(1)", "R1"},
    {"T1.RXNCLS(\"R1\",1)", "1"},
    {"T1.RXNCLS(\"R1\",2)", "1"},
    {"T1.CLSCONCTYPE(1)", "1"},
    {"T1.NCONCTYPE", "1"},
    {"T1.ACTIVECONCTYPE(1,1)", "Vapor"},
    {"T1.ACTIVECONCTYPE(1,2)", "Molarity"},
    {"T1.RXNCONCTYPE(\"R1\")", "1"},
    {"T1.RXNPARAM(\"R1\").PHASE", "Vapor"},
    {"T1.RXNPARAM(\"R1\").REACTANTS", "A,B"},
    {"T1.RXNPARAM(\"R1\").PRODUCTS", "C"},
    {"T1.CSTOICH(\"Vapor\",\"A\").ACTIVERXN", "R1"},
    {"T1.CSTOICH(\"Vapor\",\"B\").ACTIVERXN", "R1"},
    {"T1.CSTOICH(\"Vapor\",\"C\").ACTIVERXN", "R1"},
    {"T1.CSTOICH(\"Vapor\",\"A\").COEF(\"R1\")", "-1"},
    {"T1.CSTOICH(\"Vapor\",\"B\").COEF(\"R1\")", "-1"},
    {"T1.CSTOICH(\"Vapor\",\"C\").COEF(\"R1\")", "1"},
};

struct RateBlock {
  host::ModelLibrary library;
  host::Session session;
  bool ok = false;
  RateBlock() {
    ok = session.Create(library, "VEXRXNRATE") && session.AddStructure(library, "T1", "VEXRXNCFG").empty() &&
         session.SetComponents("", {"A", "B", "C"});
    for (const auto& [path, value] : kReactionSet) ok = ok && session.Set(path, value);
  }
  const host::Report::ComponentList* ListAt(const host::Report& report, const std::string& path) const {
    for (const host::Report::ComponentList& l : report.componentLists)
      if (l.path == path) return &l;
    return nullptr;
  }
};

// The configuration model exists only once the drive has sized the block's
// array: its list and option wait for it, and the block then ties the molar
// weights of the two components that both lists hold, in the model's order.
TEST(HeldLists, AConfigurationModelTheDriveMakesTakesItsOwnList) {
  RateBlock block;
  ASSERT_TRUE(block.ok) << testing::PrintToString(block.session.recorder().errors);
  ASSERT_TRUE(block.session.SetComponents("IRXNCFGMODEL(1)", {"C", "A"}))
      << testing::PrintToString(block.session.recorder().errors);
  ASSERT_TRUE(block.session.SetOption("IRXNCFGMODEL(1)", "Polymer", {"A"}));
  ASSERT_TRUE(block.session.Drive()) << testing::PrintToString(block.session.recorder().errors);
  const host::Report report = host::MakeReport(block.session);
  const host::Report::ComponentList* list = block.ListAt(report, "IRXNCFGMODEL(1)");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->components, (Names{"C", "A"}));
  ASSERT_EQ(list->options.size(), 1u);
  EXPECT_EQ(list->options[0].name, "Polymer");
  EXPECT_EQ(list->options[0].values, Names{"A"});
  Names ties;
  for (const host::Report::Equation& e : report.equations)
    if (e.name == "EQ_Eqn2" && e.container.empty()) ties.push_back(e.residual);
  EXPECT_EQ(ties, (Names{"IRXNCFGMODEL(1).MWS(\"C\") - MWS(\"C\")", "IRXNCFGMODEL(1).MWS(\"A\") - MWS(\"A\")"}));
}

TEST(HeldLists, AListForAnElementNeverMadeIsAnError) {
  RateBlock block;
  ASSERT_TRUE(block.ok);
  ASSERT_TRUE(block.session.SetComponents("IRXNCFGMODEL(2)", {"A"}));
  ASSERT_TRUE(block.session.SetOption("IRXNCFGMODEL(2)", "Polymer", {"A"}));
  EXPECT_FALSE(block.session.Drive());
  EXPECT_EQ(block.session.recorder().errors,
            (Names{"cannot give components to IRXNCFGMODEL(2): the drive made no element IRXNCFGMODEL(2)",
                   "cannot give options to IRXNCFGMODEL(2): the drive made no element IRXNCFGMODEL(2)"}));
}

// A list given to an element is lost with it, and given again, options and
// names alike, to the element a later drive makes anew.
TEST(HeldLists, AnElementMadeAnewTakesItsListAgain) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "STRMSENSOR"));
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  ASSERT_TRUE(session.Set("CALCPHASEPROPS", "Yes"));
  ASSERT_TRUE(session.SetOption("PFLASH2(1)", "Polymer", {"B"}));
  ASSERT_TRUE(session.SetComponents("PFLASH2(1)", {"B", "A"}));
  const auto list = [&]() -> const EQ_COMPONENTLISTNAME* {
    auto* flash = dynamic_cast<EQ_Container*>(session.Find("PFLASH2(1)"));
    return flash != nullptr ? flash->HeldComponentList() : nullptr;
  };
  const auto expectGiven = [&] {
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->Own());
    EXPECT_EQ(Elements(list()->v()), (Names{"B", "A"}));
    EXPECT_EQ(Elements(list()->Options()("Polymer").v()), Names{"B"});
  };
  session.Drive();
  expectGiven();

  ASSERT_TRUE(session.Set("CALCPHASEPROPS", "No"));
  session.Drive();
  EXPECT_TRUE(HasError(session,
                       "cannot give components to PFLASH2(1): no element PFLASH2(1) is left once the rounds have settled"))
      << testing::PrintToString(session.recorder().errors);

  ASSERT_TRUE(session.Set("CALCPHASEPROPS", "Yes"));
  session.Drive();
  expectGiven();
}

// A value given through a sub-model's structure reference goes to the
// structure the reference reaches once the rounds have settled, not to the
// empty one it reached when given; the later of two values for one member
// wins.
TEST(ReferencedInputs, AValueThroughAHeldReferenceGoesWhereItReachesOnceSettled) {
  struct Case {
    Values sets;
    int expected;  // C1.NRXN's one reaction
  };
  const Case cases[] = {
      {{{"FLASH.CHEMISTRYNAME", "C1"}, {"C1.NRXN", "2"}, {"FLASH.CHEM.NRXN", "1"}}, 1},
      {{{"FLASH.CHEMISTRYNAME", "C1"}, {"FLASH.CHEM.NRXN", "1"}, {"C1.NRXN", "2"}}, 2},
  };
  host::ModelLibrary library;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets.back().first);
    host::Session session;
    testsupport::AdoptNew<FlashHolder>(session, "FLASHHOLDER");
    session.UseLibrary(library);
    ASSERT_EQ(session.AddStructure(library, "C1", "CHEMISTRY"), "");
    ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
    for (const auto& [path, value] : c.sets) ASSERT_TRUE(session.Set(path, value));
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    auto* reactions = dynamic_cast<EQ_SetParam*>(session.Find("C1.NRXN"));
    ASSERT_NE(reactions, nullptr);
    ASSERT_EQ(reactions->CurrentValue().SetSize(), 1);
    EXPECT_EQ(reactions->CurrentValue().Integer(0), c.expected);
  }
}

}  // namespace

// Values the user gives that the models read in particular ways: a
// variable's specification code, the numbers of a chemistry's reactions and
// the elements of an integer set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/variable.h"
#include "tests/support/held_model.h"
#include "tests/support/quorvel.h"

namespace {

using Names = std::vector<std::string>;

bool RowOf(const Names& rows, int number) {
  const std::string prefix = std::to_string(number) + " ";
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

// With VFR given (code 4) and the inlet free, the polymer stream gives T and
// P no code of its own (statements 114 and 115); without it, it does.
TEST(SpecificationCodes, TheUsersCodeReachesTheVapourFractionBranch) {
  struct Case {
    const char* code;  // given to VFR.SPEC; null: none
    bool temperatureAndPressureGiven;
  };
  for (const Case c : {Case{nullptr, true}, Case{"4", false}, Case{"1", true}}) {
    SCOPED_TRACE(c.code != nullptr ? c.code : "none");
    host::ModelLibrary library;
    host::Session session;
    ASSERT_TRUE(session.Create(library, "POLYMERSTREAM"));
    ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
    if (c.code != nullptr) {
      ASSERT_TRUE(session.Set("VFR.SPEC", c.code));
    }
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    const host::Report report = host::MakeReport(session);
    const Names rows = testsupport::HeldRows(report, "");
    EXPECT_EQ(RowOf(rows, 114), c.temperatureAndPressureGiven);
    EXPECT_EQ(RowOf(rows, 115), c.temperatureAndPressureGiven);
    if (c.code == nullptr) continue;
    // The report shows the user's code; it outlasts the stream's rounds.
    const auto vfr = std::find_if(report.members.begin(), report.members.end(),
                                  [](const host::Report::Member& m) { return m.path == "VFR"; });
    ASSERT_NE(vfr, report.members.end());
    EXPECT_EQ(vfr->spec, std::optional<int>(std::stoi(c.code)));
  }
}

// A code given to an element the drive makes waits for it, as a value does.
TEST(SpecificationCodes, ACodeForAnElementNotMadeYetIsHeld) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "STRMSENSOR"));
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  ASSERT_TRUE(session.Set("CALCPHASEPROPS", "Yes"));
  ASSERT_TRUE(session.Set("PFLASH2(1).T.SPEC", "4"));
  session.Drive();
  auto* t = dynamic_cast<EQ_Variable*>(session.Find("PFLASH2(1).T"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->CurrentSpec(), EQ_SpecType::Fixed);
}

TEST(SpecificationCodes, ACodeOutsideTheTypeIsBadUsage) {
  for (const std::string code : {"3", "0", "16", "fixed", ""}) {
    SCOPED_TRACE(code);
    const testsupport::Output run = testsupport::Quorvel("show POLYMERSTREAM --set \"VFR.SPEC=" + code + "\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot set VFR.SPEC to '" + code +
                           "': a specification code is 1 (calculated), 2 (initial), 4 (fixed) or 8 (lagged)"),
              std::string::npos)
        << run.err;
  }
  // Only a variable has a specification.
  const testsupport::Output text = testsupport::Quorvel("show POLYMERSTREAM --set FLOWBASIS.SPEC=4");
  EXPECT_EQ(text.status, 2);
  EXPECT_NE(text.err.find("cannot set FLOWBASIS.SPEC: FLOWBASIS is not a variable"), std::string::npos) << text.err;
}

// Reaction numbers are non-zero: the chemistry uses 0 for a component that
// takes part in no reaction. Every set that numbers reactions, the
// chemistry's and the electrolyte flashes' own, refuses 0 alike.
TEST(ReactionNumbers, AReactionNumberedZeroIsAnErrorNamingItsHolder) {
  const std::string chemistry =
      " --components A,B,C --structure C1=CHEMISTRY --set CHEMISTRYNAME=C1 --set \"C1.REAC(1)=A\" "
      "--set \"C1.PROD(1)=B,C\"";
  struct Case {
    std::string arguments;
    const char* error;  // null: none
  };
  const Case cases[] = {
      {"show PROPS_EFLASH" + chemistry + " --set C1.NRXN=0 --set \"C1.REAC(0)=A\" --set \"C1.PROD(0)=B,C\"",
       "chemistry C1: NRXN numbers a reaction 0; reaction numbers are non-zero"},
      {"show PROPS_EFLASH" + chemistry + " --set C1.NRXN=1 --set C1.NSRXN=0",
       "chemistry C1: NSRXN numbers a reaction 0; reaction numbers are non-zero"},
      {"show PROPS_EFLASH" + chemistry + " --set C1.NRXN=1 --set NRXN=0,1",
       "electrolyte flash PROPS_EFLASH: NRXN numbers a reaction 0; reaction numbers are non-zero"},
      {"show PROPS_EFLASH_EXT" + chemistry + " --set C1.NRXN=1 --set NSRXN=0",
       "electrolyte flash PROPS_EFLASH_EXT: NSRXN numbers a reaction 0; reaction numbers are non-zero"},
      {"show PROPS_EFLASH" + chemistry + " --set C1.NRXN=1 --set C1.NSRXN=1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const testsupport::Output run = testsupport::Quorvel(c.arguments);
    if (c.error == nullptr) {
      EXPECT_EQ(run.err.find("numbers a reaction"), std::string::npos) << run.err;
      continue;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string("quorvel: error: ") + c.error + "\n"), std::string::npos) << run.err;
  }
}

TEST(IntegerSets, RepeatedElementsAreRefusedAsRepeatedNamesAre) {
  struct Case {
    const char* value;
    const char* error;
  };
  const Case cases[] = {
      {"1,1", "cannot set NRXN to '1,1': '1' repeats '1'"},
      {"2,1,+2", "cannot set NRXN to '2,1,+2': '+2' repeats '2'"},
      {"1,x", "cannot set NRXN to '1,x': 'x' is not an integer"},
  };
  host::ModelLibrary library;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    host::Session session;
    ASSERT_TRUE(session.Create(library, "CHEMISTRY"));
    EXPECT_FALSE(session.Set("NRXN", c.value));
    EXPECT_EQ(session.recorder().errors, Names{c.error});
  }
  host::Session session;
  ASSERT_TRUE(session.Create(library, "CHEMISTRY"));
  EXPECT_TRUE(session.Set("NRXN", "3,1,2"));
}

}  // namespace

// The two-phase flash's procedure calls as declared, the polymer option's
// two readings, both passes over every choice, refused memory and the
// numbers the test procedure libraries give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/allocator.h"
#include "tests/flash/flash2_support.h"
#include "tests/procedures/test_calls.h"

namespace {

using flashtest::Argument;
using flashtest::Arguments;
using flashtest::Constant;
using flashtest::Flash2Run;
using flashtest::In;
using flashtest::Inputs;
using flashtest::Out;
using flashtest::Over;
using flashtest::Text;


const std::vector<std::string> kABC = {"A", "B", "C"};

TEST(Flash2Calls, EquilibriumCallsAsDeclared) {
  Flash2Run rigorous;
  const host::Report::ProcedureCall* rig = rigorous.call("Rig_Equilibrium1a");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(Arguments(*rig), (std::vector<Argument>{Over("in", "Y", kABC), Over("in", "X", kABC),
                                                    Over("in", "EFF", kABC), Constant("real", "0.0"), In("T"),
                                                    In("P"), Text("VALIDPHASES"),
                                                    Over("out", "RESID", kABC)}));
  Inputs localInputs;
  localInputs.sets = {{"PROPMODE", "Local"}};
  Flash2Run local(localInputs);
  std::vector<std::vector<Argument>> perComponent;
  for (const auto& c : local.report.procedureCalls)
    if (c.label == "Loc_Equilibrium1a") perComponent.push_back(Arguments(c));
  ASSERT_EQ(perComponent.size(), 3u);
  EXPECT_EQ(perComponent[1],
            (std::vector<Argument>{In("Y(\"B\")"), In("X(\"B\")"), In("EFF(\"B\")"), Constant("real", "0.0"), In("T"),
                                   In("P"), Constant("text", "\"B\""), In("DSID"), Constant("integer", "1"),
                                   Out("RESID(\"B\")")}));
}

TEST(Flash2Calls, TheParameterCallTakesTheDampingAsItsLastInput) {
  for (const char* damping : {"Off", "On"}) {
    SCOPED_TRACE(damping);
    Inputs in;
    in.sets = {{"PROPMODE", "Local"}, {"PROPDAMPING", damping}};
    Flash2Run run(in);
    const host::Report::ProcedureCall* call = run.call("Loc_flash2_par");
    ASSERT_NE(call, nullptr);
    const bool off = std::string(damping) == "Off";
    EXPECT_EQ(call->callId, off ? 87883608 : 87885160);
    EXPECT_EQ(call->flag, 1);
    EXPECT_EQ(call->mode, 10);
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("T"), In("P"), Over("in", "X", kABC), Over("in", "Y", kABC), In("LF"),
                                     Over("in", "K", kABC), In("HL"), In("HV"), In("RHOML"), In("RHOV"), In("MWL"),
                                     In("MWV"), Constant("integer", off ? "0" : "1"), Out("DSID")}));
  }
}

TEST(Flash2Calls, PolymerFlashOverTheSegments) {
  for (const std::vector<std::string>& segments : {std::vector<std::string>{}, std::vector<std::string>{"S1", "S2"}}) {
    SCOPED_TRACE(segments.size());
    Inputs in;
    in.giveSegments = true;
    in.segments = segments;
    in.sets = {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}};
    Flash2Run run(in);
    const host::Report::ProcedureCall* call = run.call("Proc_flashPHPol");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->mode, 100);
    EXPECT_EQ(Arguments(*call),
              (std::vector<Argument>{In("P"), In("H"), Over("in", "Z", kABC), In("ZMOMC"),
                                     Over("in", "SFLOWC", segments), In("SMOMC"), Out("T"), Out("VF"),
                                     Over("out", "Y", kABC), Over("out", "X", kABC), Out("HV"), Out("HL")}));
  }
}

TEST(Flash2Calls, ListlessCallsAndOutputSuffixes) {
  Inputs in;
  in.sets = {{"PROPMODE", "Local"}};
  Flash2Run local(in);
  const host::Report::ProcedureCall* density = local.call("Loc_dens_mol_vap");
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(Arguments(*density), (std::vector<Argument>{In("T"), In("P"), In("DSID"), Out("RHOV")}));
  const auto& records = local.session.recorder().procedureCalls;
  ASSERT_EQ(records.size(), local.report.procedureCalls.size());
  for (size_t k = 0; k < records.size(); ++k)
    if (local.report.procedureCalls[k].cls == "EQProc_PDENS_MOL_VAPL") {
      EXPECT_EQ(records[k].call->ComponentListName(), nullptr);
    }

  in.sets = {{"FLASHBASIS", "ProcedurePH"}};
  Flash2Run flash(in);
  std::vector<std::string> names;
  for (const std::string& name : flash.names())
    if (name.rfind("Proc_flashPH[", 0) == 0) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Proc_flashPH[1]", "Proc_flashPH[2]", "Proc_flashPH[3_1]",
                                             "Proc_flashPH[3_2]", "Proc_flashPH[3_3]", "Proc_flashPH[4_1]",
                                             "Proc_flashPH[4_2]", "Proc_flashPH[4_3]", "Proc_flashPH[5]",
                                             "Proc_flashPH[6]"}));
}

// POLYMERPROP: the assignments force rigorous properties only for "Yes" in
// any case, the equations take the polymer forms (polymerForms) for any text
// but "No".
TEST(Flash2Calls, ThePolymerOptionReadTwoWays) {
  struct Case {
    const char* polymer;
    const char* global;
    const char* mode;
    bool polymerForms;
  };
  const std::vector<Case> cases = {
      {"Yes", "Rigorous", "Rigorous", true}, {"Yes", "Local", "Rigorous", true},
      {"yes", "Local", "Rigorous", true},    {"No", "Rigorous", "Rigorous", false},
      {"No", "Local", "Local", false},       {"Maybe", "Rigorous", "Rigorous", true},
      {"Maybe", "Local", "Local", true},
  };
  for (const Case& c : cases)
    for (const char* basis : {"Equation", "ProcedurePH"}) {
      SCOPED_TRACE(std::string(c.polymer) + ", " + c.global + ", " + basis);
      Inputs in;
      in.sets = {{"GLOBALPROPMODE", c.global}, {"FLASHBASIS", basis}};
      if (std::string(c.polymer) == "Maybe") {
        in.outsideMember = "POLYMERPROP";
        in.outsideText = c.polymer;
      } else {
        in.sets.push_back({"POLYMERPROP", c.polymer});
      }
      Flash2Run run(in);
      EXPECT_STREQ(run.flash->PROPMODE.v(), c.mode);
      const bool procedure = std::string(basis) == "ProcedurePH";
      const bool local = std::string(c.mode) == "Local";
      // The procedure bases take the polymer forms whatever the mode.
      const char* expected = procedure        ? (c.polymerForms ? "Proc_flashPHPol" : "Proc_flashPH")
                             : local          ? "Loc_flash2_par"
                             : c.polymerForms ? "EQ_Eqn20"
                                              : "Rig_enth_mol_liq";
      EXPECT_NE(run.call(expected), nullptr) << expected;
    }
}

TEST(Flash2Calls, BothPassesAgreeOverEveryChoice) {
  for (int n : {0, 1, 3})
    for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
      for (const char* mode : {"Rigorous", "Local"})
        for (const char* polymer : {"No", "Yes"})
          for (const char* efficiency : {"Vaporization", "Murphree"}) {
            Inputs in;
            in.components = flashtest::Components(n);
            in.giveSegments = n > 0;
            in.segments = {"S1", "S2"};
            in.sets = {{"FLASHBASIS", basis},
                       {"PROPMODE", mode},
                       {"POLYMERPROP", polymer},
                       {"EFFTYPE", efficiency},
                       {"PROPDAMPING", n == 1 ? "On" : "Off"}};
            SCOPED_TRACE(std::to_string(n) + " " + basis + " " + mode + " " + polymer + " " + efficiency);
            Flash2Run run(in);
            EXPECT_EQ(host::PassProblems(run.session), std::vector<std::string>{});
            EXPECT_EQ(run.session.nonZeros(), run.session.incidenceEntries());
            EXPECT_EQ(run.ownEquations(), run.session.equationCount());
          }
}

TEST(Flash2Calls, GroupsFollowTheLastGroupBeforeThePass) {
  Inputs in;
  in.sets = {{"PROPMODE", "Local"}};
  Flash2Run run(in);
  zrk::Recorder& r = run.session.recorder();
  EQ_PROPS_FLASH2& flash = *run.flash;
  r.counts.clear();
  EQ_ModelType::m_stLastGroup = 40;
  EXPECT_EQ(flash.SetUpEquations(), 24);
  EXPECT_EQ(flash.m_groupBase, 40);
  std::set<int> counted;
  for (const zrk::CountRecord& c : r.counts)
    if (c.op == zrk::CountOp::GroupLimits) counted.insert(c.value);
  EXPECT_EQ(counted, (std::set<int>{41, 42, 43}));

  // The expression pass numbers its groups from what the counting pass kept.
  std::vector<int> rows(static_cast<size_t>(flash.m_nonZeroCount)), columns(rows.size());
  int* p = rows.data();
  int* q = columns.data();
  r.equations.clear();
  r.rowsEnd = p + rows.size();
  EQ_ModelType::m_stLastGroup = 0;
  EXPECT_EQ(flash.JacPattern(p, q, nullptr), 24);
  r.rowsEnd = nullptr;
  std::vector<int> groups;
  for (const zrk::EquationRecord& e : r.equations) groups.push_back(e.group);
  ASSERT_EQ(groups.size(), 24u);
  EXPECT_EQ(groups[0], 41);
  EXPECT_EQ(groups[1], 42);
  for (size_t k = 2; k < groups.size(); ++k) EXPECT_EQ(groups[k], 43) << k;
}

TEST(Flash2Calls, RefusedMemoryEndsThePassWithAnError) {
#if defined(_WIN32)
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    SCOPED_TRACE(basis);
    Inputs in;
    in.sets = {{"FLASHBASIS", basis}, {"PROPMODE", "Local"}};
    { Flash2Run warm(in); }
    const long long before = zrk::CurrentAllocatorCounters().allocations;
    int clean = 0;
    size_t calls = 0;
    {
      Flash2Run run(in);
      clean = run.session.equationCount();
      calls = run.report.procedureCalls.size();
    }
    const long long n = zrk::CurrentAllocatorCounters().allocations - before;
    ASSERT_GT(n, 0);
    int failures = 0;
    // Refusals that end the expression pass with a negative status: at least
    // one for each procedure object it makes.
    size_t negative = 0;
    for (long long k = 1; k <= n; ++k) {
      const long long live = zrk::CurrentAllocatorCounters().live();
      {
        host::Session session;
        auto* flash = testsupport::AdoptNew<EQ_PROPS_FLASH2>(session, "PROPS_FLASH2");
        session.SetComponents("", kABC);
        for (const auto& [path, text] : in.sets) session.Set(path, text);
        zrk::FailNthAllocation(k);
        const bool ok = session.Drive();
        zrk::FailNthAllocation(0);
        if (!ok) {
          ++failures;
          EXPECT_FALSE(session.recorder().errors.empty()) << "allocation " << k;
          for (const std::string& e : session.recorder().errors)
            if (e.rfind("PROPS_FLASH2: expression pass failed with status -", 0) == 0) {
              ++negative;
              break;
            }
        } else {
          EXPECT_EQ(session.equationCount(), clean) << "allocation " << k;
        }
        (void)flash;
      }
      ASSERT_EQ(zrk::CurrentAllocatorCounters().live(), live) << "allocation " << k << ": blocks not given back";
    }
    EXPECT_GT(failures, 0);
    EXPECT_GE(negative, calls);
  }
}

class Flash2Numbers : public testcalls::InProcessLibraries {};

TEST_F(Flash2Numbers, ResidualsAndJacobianRowsOfEachBasis) { flashtest::ExpectEachBasisEvaluates<Flash2Run>(); }

class Flash2LocalNumbers : public testcalls::InProcessLibraries {};

// The parameter-set procedure gives no derivatives of its own; the rows
// evaluate all the same.
TEST_F(Flash2LocalNumbers, LocalPropertyRowsEvaluate) {
  Inputs in;
  in.sets = {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}};
  Flash2Run run(in);
  flashtest::ExpectRowsEvaluate(run.session);
}

}  // namespace

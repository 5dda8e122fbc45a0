// The equations of procedure calls in a model's two passes: names, suffixes,
// groups, incidence, non-zeros, the registered calls and their lifetime.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/generated.h"
#include "frame/procedure_call.h"
#include "host/driver.h"
#include "host/render.h"
#include "host/report.h"
#include "../support/json.h"
#include "runtime/allocator.h"
#include "test_calls.h"

namespace {

using namespace testcalls;

// Holder's members, two real variables X and OUT. QV_CONTAINER expands them inside the class and
// QV_CONTAINER_DEFINITIONS at namespace scope below.
#define QV_HOLDER_MEMBERS(M)              \
  M(MEMBER, EQ_REALVARIABLE, X, nullptr)  \
  M(MEMBER, EQ_REALVARIABLE, OUT, nullptr)

// A structure may call a procedure too.
class Holder : public qv::Generated<Holder, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(Holder, QV_HOLDER_MEMBERS)
  void Equations(qv::EquationWalk& eq) {
    // One call of Local<> under label EQ_Eqn1 and call id 86927456, passing X twice, the constant
    // 1.0 and OUT. The test below shows it yields the single equation EQ_Eqn1[1].
    qv::ProcedureCall<TestCall<Local<>>>(
        eq, 1, "EQ_Eqn1", 86927456, 0,
        [&](TestCall<Local<>>& p) {
          p.Argument(X);
          p.Argument(X);
          p.Argument(1.0);
          p.Argument(OUT);
        },
        0);
  }
};
}  // namespace
// Gives Holder the type name "Structure HOLDER" along with its members' definitions.
QV_CONTAINER_DEFINITIONS(Holder, "Structure HOLDER", QV_HOLDER_MEMBERS)
namespace {

// Four components, so arrays over components such as Z and YA get four elements. The expected
// incidences and equation counts below rest on this.
const std::vector<std::string> kComponents = {"A", "B", "C", "D"};

struct CallerRun : InProcessLibraries {
  // Turns the tokens from an equation's first to its end token into text such as "var:T" or
  // "op:20", so incidence compares as strings.
  std::vector<std::string> Incidence(const host::Session& s, const zrk::EquationRecord& e) {
    std::vector<std::string> out;
    for (const host::Token& t : host::TokensOf(s.recorder(), e.firstToken, e.endToken, s.root()))
      out.push_back(host::TokenText(t));
    return out;
  }
};

TEST_F(CallerRun, EachOutputElementIsOneEquationOfTheCallsGroup) {
  host::Session session;
  ASSERT_TRUE(session.Adopt(new Caller(true), "CALLER"));
  ASSERT_TRUE(session.SetComponents("", kComponents));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const zrk::Recorder& r = session.recorder();

  struct Expected {
    const char* name;
    int localGroup;
    std::vector<std::string> incidence;
  };
  const std::vector<std::string> z = {"var:Z(\"A\")", "var:Z(\"B\")", "var:Z(\"C\")", "var:Z(\"D\")"};
  auto with = [&](std::vector<std::string> first) {
    first.insert(first.end(), z.begin(), z.end());
    return first;
  };
  // Eight equations: the explicit EQ_Eqn1, one for the pH call's single output, and one for
  // EQ_Eqn5. The Loc_Params call adds five, Y1 plus YA over four components. A suffix [2_3] names
  // element 3 of output argument 2. Each call equation lists its output first, then the call's
  // inputs.
  const std::vector<Expected> expected = {
      {"EQ_Eqn1", 1, {"op:20", "var:T", "var:P"}},
      {"EQ_Eqn2[1]", 2, with({"var:PH", "var:T", "var:P"})},
      {"Loc_Params[1]", 3, with({"var:Y1"})},
      {"Loc_Params[2_1]", 3, with({"var:YA(\"A\")"})},
      {"Loc_Params[2_2]", 3, with({"var:YA(\"B\")"})},
      {"Loc_Params[2_3]", 3, with({"var:YA(\"C\")"})},
      {"Loc_Params[2_4]", 3, with({"var:YA(\"D\")"})},
      {"EQ_Eqn5[1]", 5, {"var:PH2", "var:T"}},
  };
  ASSERT_EQ(r.equations.size(), expected.size());
  // Group numbers start at the container's groupStart, so the expected local groups are offsets
  // from it.
  const int base = session.containers().front().groupStart;
  for (size_t k = 0; k < expected.size(); ++k) {
    const zrk::EquationRecord& e = r.equations[k];
    EXPECT_STREQ(e.name, expected[k].name);
    EXPECT_EQ(e.index, static_cast<int>(k));
    EXPECT_EQ(e.group, base + expected[k].localGroup) << e.name;
    EXPECT_EQ(Incidence(session, e), expected[k].incidence) << e.name;
    // Only the explicit first equation has no procedure record.
    EXPECT_EQ(e.procedure != nullptr, k > 0) << e.name;
  }
  // Equation index, call id, flag and position of each procedure equation.
  const EQ_ProcedureEquationType* first = r.equations[2].procedure;
  const EQ_ProcedureEquationType* last = r.equations[6].procedure;
  EXPECT_EQ(first->Index(), 1);
  EXPECT_EQ(last->Index(), 5);
  EXPECT_EQ(last->CallId(), 86927432);
  EXPECT_EQ(last->Flag(), 1);
  EXPECT_EQ(last->EquationNumber(), 6);
  EXPECT_EQ(r.equations[1].procedure->Flag(), 0);
  EXPECT_EQ(first->ProcedureEquation(), last->ProcedureEquation());
  EXPECT_EQ(last->OutputVar(), &static_cast<Caller*>(session.root())->YA("D"));

  // Non-zeros: 2 of the explicit equation, 1 + 6 of the pH call, 5 x (1 + 4)
  // of the second, 1 + 1 of the last; only the explicit equation adds them
  // one by one.
  EXPECT_EQ(session.nonZeros(), 2 + 7 + 25 + 2);
  EXPECT_EQ(session.incidenceEntries(), 2 + 7 + 25 + 2);
  EXPECT_EQ(session.equationCount(), 8);
  // Only the explicit equation's two operands leave NonZero records. GroupLimits holds groups 1 to
  // 5 relative to base, including group 4, whose call has no equation.
  int nonZeroRecords = 0;
  std::vector<int> groups;
  for (const zrk::CountRecord& c : r.counts) {
    if (c.op == zrk::CountOp::NonZero) ++nonZeroRecords;
    if (c.op == zrk::CountOp::GroupLimits) groups.push_back(c.value - base);
  }
  EXPECT_EQ(nonZeroRecords, 2);
  EXPECT_EQ(groups, (std::vector<int>{1, 2, 3, 4, 5}));

  // Four registered calls, the third without an object; modes as given.
  ASSERT_EQ(r.procedureCalls.size(), 4u);
  EXPECT_EQ(r.procedureCalls[0].group, base + 2);
  EXPECT_EQ(r.procedureCalls[0].call->Mode(), 0);
  EXPECT_EQ(r.procedureCalls[1].call->Mode(), 20);
  EXPECT_FALSE(r.procedureCalls[1].call->Counting());
  // The third call has no output elements and so no object, yet it stays registered with its
  // group.
  EXPECT_EQ(r.procedureCalls[2].call, nullptr);
  EXPECT_EQ(r.procedureCalls[2].group, base + 4);
}

TEST_F(CallerRun, RegisteredCallsAreEvaluatedThroughTheRuntime) {
  host::Session session;
  auto* caller = new Caller(true);
  ASSERT_TRUE(session.Adopt(caller, "CALLER"));
  ASSERT_TRUE(session.SetComponents("", kComponents));
  ASSERT_TRUE(session.Drive());
  const char* comps[] = {"A", "B", "C", "D"};
  // Z becomes 0.25, 0.5, 0.75 and 1.0 for A to D, with T = 350 and P = 1.5. The expected residual
  // is PH less the library's output for those six reals in argument order.
  for (int c = 0; c < 4; ++c) SetVariable(caller->Z(comps[c]), 0.25 * (c + 1));
  SetVariable(caller->T, 350.0);
  SetVariable(caller->P, 1.5);
  SetVariable(caller->PH, 7.0);
  EQ_ProcedureType& pph = *session.recorder().procedureCalls[0].call;
  std::vector<double> residuals;
  ASSERT_EQ(zrk::CallResiduals(pph, residuals), 1);
  // The call works on the model's component list: bracketed once.
  EXPECT_EQ(caller->ComponentList().PropertiesCallsBegun(), 1);
  EXPECT_EQ(caller->ComponentList().PropertiesCallsEnded(), 1);
  std::vector<proclib::Value> in = {{4, 350.0, ""}, {4, 1.5, ""}};
  for (int c = 0; c < 4; ++c) in.push_back({4, 0.25 * (c + 1), ""});
  ASSERT_EQ(residuals.size(), 1u);
  EXPECT_DOUBLE_EQ(residuals[0], 7.0 - proclib::Output(in, 0));
  // The row of the residual: 1.0 for PH, then minus the derivatives.
  std::vector<double> row;
  ASSERT_GE(zrk::CallJacobian(pph, row), 0);
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[0], 1.0);
  // Column j + 1 holds minus the derivative of output 0 with respect to input j, for the six
  // inputs.
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(row[static_cast<size_t>(j + 1)], -proclib::Derivative(in, 0, j), 1e-3);
  // The second call keeps no list: no bracket.
  const int begun = caller->ComponentList().PropertiesCallsBegun();
  ASSERT_EQ(zrk::CallResiduals(*session.recorder().procedureCalls[1].call, residuals), 1);
  EXPECT_EQ(caller->ComponentList().PropertiesCallsBegun(), begun);
  EXPECT_EQ(caller->ComponentList().PropertiesCallsEnded(), begun);
  // The same seven variables: PH at 0, then T and P, so Z("A") sits at 3.
  const std::vector<EQ_VarParamProp*> incidence = zrk::CallIncidence(pph, 0);
  ASSERT_EQ(incidence.size(), 7u);
  EXPECT_EQ(incidence[0], &caller->PH);
  EXPECT_EQ(incidence[3], &caller->Z("A"));
}

TEST_F(CallerRun, TheReportShowsEachCallWithItsArguments) {
  host::Session session;
  ASSERT_TRUE(session.Adopt(new Caller(true), "CALLER"));
  // Two components here, so Z has size 2 and Loc_Params gives three equations (Y1 and YA over A
  // and B).
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  ASSERT_TRUE(session.Drive());
  const host::Report report = host::MakeReport(session);
  ASSERT_EQ(report.procedureCalls.size(), 4u);
  const host::Report::ProcedureCall& pph = report.procedureCalls[0];
  EXPECT_EQ(pph.label, "EQ_Eqn2");
  EXPECT_EQ(pph.group, 2);
  EXPECT_EQ(pph.library, "gpp");
  EXPECT_EQ(pph.entry, "SU55IF_gpiph");
  EXPECT_EQ(pph.callId, 86927424);
  // The pH call owns equation 1 only, EQ_Eqn2[1].
  EXPECT_EQ(pph.equations, (std::vector<int>{1}));
  ASSERT_EQ(pph.arguments.size(), 4u);
  EXPECT_EQ(pph.arguments[2].sizes, (std::vector<int>{2}));
  EXPECT_EQ(pph.arguments[2].elements, (std::vector<std::string>{"Z(\"A\")", "Z(\"B\")"}));
  EXPECT_EQ(pph.arguments[3].direction, "out");
  EXPECT_EQ(pph.arguments[3].elements, (std::vector<std::string>{"PH"}));
  EXPECT_EQ(report.procedureCalls[1].mode, 20);
  EXPECT_EQ(report.procedureCalls[1].flag, 1);
  // A call without output elements keeps its call site's identity.
  const host::Report::ProcedureCall& none = report.procedureCalls[2];
  EXPECT_EQ(none.label, "EQ_Eqn4");
  EXPECT_EQ(none.group, 4);
  EXPECT_EQ(none.callId, 86927440);
  EXPECT_FALSE(none.cls.empty());
  EXPECT_TRUE(none.equations.empty());
  ASSERT_EQ(none.arguments.size(), 1u);
  EXPECT_EQ(none.arguments[0].direction, "out");
  // Its only argument is an output array of size 0.
  EXPECT_EQ(none.arguments[0].sizes, (std::vector<int>{0}));
  const host::Report::ProcedureCall& local = report.procedureCalls[3];
  ASSERT_EQ(local.arguments.size(), 4u);
  EXPECT_EQ(local.arguments[1].elements, (std::vector<std::string>{"K"}));
  EXPECT_EQ(local.arguments[2].constant, std::optional<std::string>("2.5"));
  EXPECT_EQ(local.arguments[2].type, "real");

  std::ostringstream human;
  host::PrintReport(human, report);
  // The human form indents each call by six spaces and numbers inputs and outputs separately; the
  // Z array shows as real[2] followed by its elements.
  EXPECT_NE(human.str().find("      gpp SU55IF_gpiph  call 86927424  mode 0  flag 0\n"
                             "      in 1  real  T\n"
                             "      in 2  real  P\n"
                             "      in 3  real[2]  Z(\"A\") Z(\"B\")\n"
                             "      out 1  real  PH\n"
                             "      equations 1\n"),
            std::string::npos)
      << human.str();
  EXPECT_NE(human.str().find("      in 3  real  constant 2.5\n"), std::string::npos) << human.str();

  std::ostringstream json;
  host::PrintReportJson(json, report);
  const testjson::Value doc = testjson::Parse(json.str());
  const testjson::Value& calls = doc["procedureCalls"];
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0]["entry"].text, "SU55IF_gpiph");
  EXPECT_EQ(calls[0]["callId"].number, 86927424);
  EXPECT_EQ(calls[0]["arguments"][2]["elements"][1].text, "Z(\"B\")");
  EXPECT_EQ(calls[3]["arguments"][2]["constant"].text, "2.5");
  // The JSON carries the same calls, and Loc_Params has 3 equations with two components.
  EXPECT_EQ(calls[1]["equations"].size(), 3u);
  // A procedure equation shows its output less the entry's output element.
  EXPECT_EQ(doc["equations"][1]["residual"].text, "PH - SU55IF_gpiph[1]");
}

TEST_F(CallerRun, AStructureCallsThroughItsOwnInterface) {
  host::Session session;
  ASSERT_TRUE(session.Adopt(new Holder(true), "HOLDER"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const zrk::Recorder& r = session.recorder();
  ASSERT_EQ(r.equations.size(), 1u);
  EXPECT_STREQ(r.equations[0].name, "EQ_Eqn1[1]");
  // X twice: two incidence entries after the output.
  EXPECT_EQ(Incidence(session, r.equations[0]), (std::vector<std::string>{"var:OUT", "var:X", "var:X"}));
  EXPECT_EQ(session.nonZeros(), 3);
  ASSERT_EQ(r.procedureCalls.size(), 1u);
  EXPECT_EQ(r.procedureCalls[0].container, session.root());
}

TEST_F(CallerRun, RefusedMemoryFailsThePassAndLosesNothing) {
  // Whichever allocation of a create-and-drive is refused, the run ends with
  // an error or succeeds, and everything goes back to the heap.
  auto run = [](long long failAt) {
    host::Session session;
    if (!session.Adopt(new Caller(true), "CALLER")) return false;
    session.SetComponents("", kComponents);
    zrk::FailNthAllocation(failAt);
    const bool ok = session.Drive();
    zrk::FailNthAllocation(0);
    return ok;
  };
  ASSERT_TRUE(run(0));
  // The live count after one clean run is the baseline every later run must return to, whether
  // Drive failed or not.
  const long long before = zrk::CurrentAllocatorCounters().live();
  int failures = 0;
  for (long long n = 1; n < 5000; ++n) {
    const long long refused = zrk::CurrentAllocatorCounters().refusals;
    const bool ok = run(n);
    EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), before) << "allocation " << n;
    // If refusals did not grow, the run made fewer than n allocations, so no later n refuses
    // anything and the loop stops. The bound 5000 caps it otherwise.
    if (zrk::CurrentAllocatorCounters().refusals == refused) {
      EXPECT_TRUE(ok);
      break;  // the n-th allocation was never reached
    }
    if (!ok) ++failures;
  }
  // At least one refusal must make Drive fail.
  EXPECT_GT(failures, 0);
}

TEST_F(CallerRun, CallsLiveAsLongAsTheRuntimeHoldsThem) {
  // A first run gives the expression builder the storage it keeps.
  {
    host::Session warm;
    ASSERT_TRUE(warm.Adopt(new Caller(true), "CALLER"));
    ASSERT_TRUE(warm.SetComponents("", kComponents));
    ASSERT_TRUE(warm.Drive());
  }
  // Measured after the warm-up session, so storage kept across sessions is already in the
  // baseline. The session below, driven twice and evaluated, must hand back everything when it
  // ends.
  const long long before = zrk::CurrentAllocatorCounters().live();
  {
    host::Session session;
    ASSERT_TRUE(session.Adopt(new Caller(true), "CALLER"));
    ASSERT_TRUE(session.SetComponents("", kComponents));
    ASSERT_TRUE(session.Drive());
    // A second expression pass replaces the calls of the first.
    ASSERT_TRUE(session.Drive());
    EQ_ProcedureType* call = session.recorder().procedureCalls[0].call;
    std::vector<double> residuals;
    EXPECT_EQ(zrk::CallResiduals(*call, residuals), 1);
  }
  // Every call, equation and block went back to the heap; the call without
  // outputs too.
  EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), before);
}

}  // namespace

// Run-time conditions: the calls and indices of an IF that the runtime
// decides while solving, in the counting pass and in the expression pass,
// and the error for an IF whose branches differ in size.
#include <gtest/gtest.h>

#include <regex>
#include <ostream>
#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/templates.h"
#include "host/driver.h"
#include "tests/support/adopt.h"
#include "host/render.h"
#include "runtime/variable.h"

namespace {

using testsupport::AdoptNew;

using RealArrayI = EQ_ARRAY_I<EQ_REALVARIABLE, EQ_REALVARIABLE>;

// One call of the condition interface, with what the runtime had seen when
// it came.
struct ConditionCall {
  // Name of the condition-interface method that was called, as the overrides below write it.
  std::string call;
  int argument;     // first, or the equation index
  std::string name;
  int depth;
  // Size of the recorder's equation list when the call arrived. It counts the equations already
  // registered, not the index the call carries.
  size_t equationsBefore;
  int pendingConditionals;  // AddConditional calls not yet settled

  // Defaulted member-wise equality lets EXPECT_EQ compare whole vectors of calls against the
  // expected list.
  bool operator==(const ConditionCall&) const = default;
};

// GoogleTest picks this up to print each call of a failing vector on one line instead of as raw
// bytes.
void PrintTo(const ConditionCall& c, std::ostream* os) {
  *os << c.call << "(" << c.argument << ", " << c.name << ", " << c.depth << ") after " << c.equationsBefore
      << " equations, " << c.pendingConditionals << " pending";
}

// The signal selector's selection: for each signal, SIG(i) follows INPUT_(i)
// while i is the selected signal and is 0 otherwise; the output sums them.
class Selector : public qv::Generated<Selector, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model SELECTOR\tV7.3"; }
  EQ_INTEGERSET NSIGNAL;
  RealArrayI SIG;
  RealArrayI INPUT_;
  EQ_REALVARIABLE SELSIG;
  EQ_REALVARIABLE OUTPUT_;
  // Filled by the two overrides below in the order the runtime calls them; only the
  // expression-pass test reads it.
  std::vector<ConditionCall> calls;

  // The base is built with false. Properties are registered only through Construct, so passing
  // build = false leaves them unregistered.
  explicit Selector(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    // The base Construct runs before any property is registered on this container.
    Generated::Construct();
    NSIGNAL.AddProperty(this, "NSIGNAL", nullptr, 0, false);
    SIG.AddProperty(this, "SIG", nullptr, 0, false);
    INPUT_.AddProperty(this, "INPUT_", nullptr, 0, false);
    SELSIG.AddProperty(this, "SELSIG", nullptr, 0, false);
    OUTPUT_.AddProperty(this, "OUTPUT_", nullptr, 0, false);
  }
  // Both arrays take their size from NSIGNAL, so they have one element per signal in the set.
  void Dims() {
    SIG.SetDim(NSIGNAL);
    INPUT_.SetDim(NSIGNAL);
  }
  void Statements(const qv::Assignments& set) {
    // NSIGNAL is given the set EQ_IntSetValue(1, 2). The IF below is therefore walked for elements
    // 1 and 2, which is where SIG(1) and SIG(2) in the expectations come from.
    set.run([](int) {}, [&] { set(1, NSIGNAL, EQ_IntSetValue(1, 2)); });
  }
  void Equations(qv::EquationWalk& eq) {
    // Each signal gets one run-time IF in group 1. THEN is SIG(i) - INPUT_(i) and ELSE is SIG(i).
    // The condition holds only while SELSIG lies within 0.4 of i; for example SELSIG = 2 selects
    // signal 2 and zeroes signal 1.
    eq.forEach(NSIGNAL.v(), [&](EQ_IntegerSetIter& i) {
      eq.runtimeIf(
          "EQ_If1", [&] { eq.equation(1, "EQ_Eqn1", SIG(*i) - INPUT_(*i)); },
          [&] { return qv::ABS(i - SELSIG) < 0.4; }, [&] { eq.equation(1, "EQ_Eqn2", SIG(*i)); });
    });
    // A plain group-2 equation after both IFs. It sums every SIG element whichever branch holds.
    eq.equation(2, "EQ_Eqn3",
                OUTPUT_ - qv::SIGMA(NSIGNAL.v(), [&](EQ_IntegerSetIter& i) { return qv::Ex(SIG(*i)); }));
  }

  // Takes the recorder's state before forwarding, so the record shows what the runtime had seen
  // before the base acted on the call.
  void AddCondExpress(int first, const char* name, int depth) override {
    const zrk::Recorder& r = zrk::Recorder::Current();
    calls.push_back({"AddCondExpress", first, name, depth, r.equations.size(), r.pendingConditionals});
    Generated::AddCondExpress(first, name, depth);
  }
  // Recorded the same way as AddCondExpress. The name is empty and the depth 0, because
  // EndCondExpress carries only the equation index.
  void EndCondExpress(int eq) override {
    const zrk::Recorder& r = zrk::Recorder::Current();
    calls.push_back({"EndCondExpress", eq, "", 0, r.equations.size(), r.pendingConditionals});
    Generated::EndCondExpress(eq);
  }
};

// Renders the recorder's tokens in the half-open range [first, end) as text, resolving operands
// against the session's root.
std::vector<std::string> TokenTexts(const host::Session& s, size_t first, size_t end) {
  std::vector<std::string> out;
  for (const host::Token& t : host::TokensOf(s.recorder(), first, end, s.root())) out.push_back(host::TokenText(t));
  return out;
}

// Reads the equation index stored in each token of [first, end), so tests can check that every
// token is tagged with its equation's index.
std::vector<int> TokenIndices(const zrk::Recorder& r, size_t first, size_t end) {
  std::vector<int> out;
  for (size_t k = first; k < end; ++k) out.push_back(r.tokens[k].eq);
  return out;
}

TEST(RuntimeIf, CountingPassResetsTheCountAndMarksBothBranches) {
  host::Session session;
  Selector* m = AdoptNew<Selector>(session, "SELECTOR");
  // On failure the recorder's errors are printed, so a failed Drive explains itself.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  std::vector<std::string> counted;
  for (const zrk::CountRecord& c : session.recorder().counts) {
    // Counts from other containers in the session are skipped; only the Selector's own are
    // compared.
    if (c.container != m) continue;
    switch (c.op) {
      case zrk::CountOp::GroupLimits: counted.push_back("group " + std::to_string(c.value)); break;
      case zrk::CountOp::NonZero: counted.push_back("nz " + zrk::PathOf(c.operand, m)); break;
      case zrk::CountOp::NonZeroIter: counted.push_back("nz iter " + std::to_string(c.value)); break;
      case zrk::CountOp::Conditional: counted.push_back("conditional"); break;
      case zrk::CountOp::LocalEqnCount: counted.push_back("count " + std::to_string(c.value)); break;
    }
  }
  // Per signal, the THEN branch opens group 1 with SIG and INPUT_ and ends with a conditional,
  // then the ELSE branch opens group 1 with SIG alone and its own conditional. The final count of
  // 3 is two shared IF indices plus EQ_Eqn3, so the ELSE equations took no index of their own.
  const std::vector<std::string> expected = {
      "group 1", "nz SIG(1)", "nz INPUT_(1)", "conditional", "group 1", "nz SIG(1)", "conditional",
      "group 1", "nz SIG(2)", "nz INPUT_(2)", "conditional", "group 1", "nz SIG(2)", "conditional",
      "group 2", "nz OUTPUT_", "nz SIG(1)",   "nz SIG(2)",   "count 3"};
  // The comparison is in order, so a reordered step fails as well as a missing one.
  EXPECT_EQ(counted, expected);
  // Same total as the counting pass's final count record.
  EXPECT_EQ(session.equationCount(), 3);
}

TEST(RuntimeIf, ExpressionPassFollowsTheConditionProtocol) {
  host::Session session;
  Selector* m = AdoptNew<Selector>(session, "SELECTOR");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const zrk::Recorder& r = session.recorder();

  // Each condition opens right after its THEN equation was registered and
  // right after an AddConditional; its tokens carry the THEN equation's
  // index.
  const std::vector<ConditionCall> expectedCalls = {
      {"AddCondExpress", 0, "EQ_If1", 1, 1, 1},
      {"EndCondExpress", 0, "", 0, 1, 0},
      {"AddCondExpress", 1, "EQ_If1", 1, 3, 1},
      {"EndCondExpress", 1, "", 0, 3, 0},
  };
  // For signal 1 the condition opens with one equation registered (its THEN) and one pending
  // conditional, and closes with none pending. For signal 2 it opens with three registered: both
  // equations of the first IF plus its own THEN.
  EXPECT_EQ(m->calls, expectedCalls);

  // Equations in the order registered: the ELSE equation reuses the THEN
  // equation's index.
  struct Eq {
    std::string name;
    int index;
    int group;
    std::vector<std::string> tokens;
  };
  const std::vector<Eq> expected = {
      {"EQ_Eqn1", 0, 1, {"op:20", "var:SIG(1)", "var:INPUT_(1)"}},
      {"EQ_Eqn2", 0, 1, {"op:1", "var:SIG(1)"}},
      {"EQ_Eqn1", 1, 1, {"op:20", "var:SIG(2)", "var:INPUT_(2)"}},
      {"EQ_Eqn2", 1, 1, {"op:1", "var:SIG(2)"}},
      {"EQ_Eqn3", 2, 2, {"op:20", "var:OUTPUT_", "op:44", "var:SIG(1)", "var:SIG(2)", "op:0"}},
  };
  // Asserted before the loop so indexing r.equations cannot run past its end.
  ASSERT_EQ(r.equations.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    const zrk::EquationRecord& e = r.equations[k];
    // Labels every failure inside the loop with the equation's position in the list.
    SCOPED_TRACE("equation " + std::to_string(k));
    EXPECT_STREQ(e.name, expected[k].name.c_str());
    EXPECT_EQ(e.index, expected[k].index);
    EXPECT_EQ(e.group, expected[k].group);
    EXPECT_EQ(TokenTexts(session, e.firstToken, e.endToken), expected[k].tokens);
    // Every token of an equation must carry that equation's index, the ELSE's reused index
    // included.
    EXPECT_EQ(TokenIndices(r, e.firstToken, e.endToken),
              std::vector<int>(expected[k].tokens.size(), expected[k].index));
  }

  // One condition per signal, in registration order, so condition k belongs to signal k + 1.
  ASSERT_EQ(r.conditions.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const zrk::ConditionRecord& c = r.conditions[static_cast<size_t>(k)];
    SCOPED_TRACE("condition " + std::to_string(k));
    EXPECT_STREQ(c.name, "EQ_If1");
    EXPECT_EQ(c.depth, 1);
    // first and last both equal k: each condition spans exactly the one index its branches share.
    EXPECT_EQ(c.first, k);
    EXPECT_EQ(c.last, k);
    // The iter token holds the set element, k + 1, that the condition compares with SELSIG.
    EXPECT_EQ(TokenTexts(session, c.firstToken, c.endToken),
              (std::vector<std::string>{"op:10", "op:39", "op:20", "iter:" + std::to_string(k + 1), "var:SELSIG",
                                        "real:0.4"}));
    EXPECT_EQ(TokenIndices(r, c.firstToken, c.endToken), std::vector<int>(6, k));
    // THEN tokens, then the condition's, then the ELSE equation's.
    EXPECT_EQ(c.firstToken, r.equations[static_cast<size_t>(2 * k)].endToken);
    EXPECT_EQ(r.equations[static_cast<size_t>(2 * k + 1)].firstToken, c.endToken);
    // Closed by the second AddConditional, with one equation a branch.
    EXPECT_EQ(c.thenCount, 1);
    EXPECT_EQ(c.elseCount, 1);
  }
  // No condition is still open once the run ends.
  EXPECT_TRUE(r.openConditions.empty());
}

// An IF with a given number of equations in each branch.
class Uneven : public qv::Generated<Uneven, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model UNEVEN\tV7.3"; }
  EQ_REALVARIABLE A, B, FLAG;
  // Branch sizes. Tests set them after adoption and before Drive, and the equation walk reads them
  // then.
  int thenEquations = 1, elseEquations = 1;

  explicit Uneven(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    A.AddProperty(this, "A", nullptr, 0, false);
    B.AddProperty(this, "B", nullptr, 0, false);
    FLAG.AddProperty(this, "FLAG", nullptr, 0, false);
  }
  void Equations(qv::EquationWalk& eq) {
    // A plain equation ahead of the IF. With equal branches of n equations it gives the 1 + n
    // total checked below.
    eq.equation(1, "EQ_Eqn1", A - B);
    eq.runtimeIf(
        "EQ_If1",
        [&] {
          // Each pass adds another group-2 equation to the branch, so the branches can be given
          // different sizes.
          for (int k = 0; k < thenEquations; ++k) eq.equation(2, "EQ_Eqn2", A);
        },
        [&] { return FLAG > 0.5; },
        [&] {
          for (int k = 0; k < elseEquations; ++k) eq.equation(2, "EQ_Eqn3", B);
        });
  }
};

// Holds an Uneven as SUB, so an error raised inside it has to be reported through the sub-model's
// place.
class UnevenHolder : public qv::Generated<UnevenHolder, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model UNEVENHOLDER\tV7.3"; }
  Uneven SUB;
  explicit UnevenHolder(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    SUB.AddProperty(this, "SUB", nullptr, 0, false);
  }
};

struct UnevenCase {
  const char* label;
  int thenEquations, elseEquations;
  bool held;  // inside a holder, as SUB
};

void PrintTo(const UnevenCase& c, std::ostream* os) { *os << c.label; }

class UnevenBranches : public testing::TestWithParam<UnevenCase> {};

// The case's label becomes the test name through the lambda in the instantiation.
TEST_P(UnevenBranches, AreOneErrorNamingTheConditionAndBothCounts) {
  const UnevenCase& c = GetParam();
  host::Session session;
  Uneven* model = nullptr;
  if (c.held) {
    // model points into the holder, so the counts below are set on the nested SUB and not on a
    // top-level model.
    model = &AdoptNew<UnevenHolder>(session, "UNEVENHOLDER")->SUB;
  } else {
    model = AdoptNew<Uneven>(session, "UNEVEN");
  }
  model->thenEquations = c.thenEquations;
  model->elseEquations = c.elseEquations;
  // An uneven IF must make Drive fail.
  EXPECT_FALSE(session.Drive());

  const std::vector<std::string>& errors = session.recorder().errors;
  // Exactly one error, naming the IF and both counts, not one error per stray equation.
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  // Word boundaries keep numbers from matching inside others. For ElseLonger the pattern needs
  // "EQ_If1", then a standalone 1 before THEN, then a standalone 2 before ELSE, in that order.
  const std::regex counts("EQ_If1\\b.*\\b" + std::to_string(c.thenEquations) + "\\b.*THEN.*\\b" +
                          std::to_string(c.elseEquations) + "\\b.*ELSE");
  EXPECT_TRUE(std::regex_search(errors[0], counts)) << errors[0];
  if (c.held) {
    // When held, the message must also carry the sub-model's name.
    EXPECT_NE(errors[0].find("SUB"), std::string::npos) << errors[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, UnevenBranches,
    testing::Values(UnevenCase{"ElseLonger", 1, 2, false}, UnevenCase{"EmptyElse", 2, 0, false},
                    UnevenCase{"ThenLongerInASubModel", 3, 1, true}),
    [](const testing::TestParamInfo<UnevenCase>& info) { return std::string(info.param.label); });

TEST(RuntimeIf, EqualBranchesAndAnEmptyIfAreAccepted) {
  // Zero equations in both branches is an empty IF; two in each checks equal non-trivial branches.
  for (int n : {0, 2}) {
    host::Session session;
    Uneven* m = AdoptNew<Uneven>(session, "UNEVEN");
    m->thenEquations = m->elseEquations = n;
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    ASSERT_EQ(session.recorder().conditions.size(), 1u);
    EXPECT_EQ(session.recorder().conditions[0].thenCount, n);
    EXPECT_EQ(session.recorder().conditions[0].elseCount, n);
    // EQ_Eqn1 plus n shared indices: 1 for the empty IF, 3 for two equations per branch.
    EXPECT_EQ(session.equationCount(), 1 + n);
  }
}

// The condition protocol written out by hand, with one step of it left out
// or done wrong.
enum class Slip { None, NoOpeningConditional, NoIndexReset, NoClosingConditional };

// Calls the counting and expression interfaces directly, so a single protocol step can be removed
// or altered via slip.
class HandWritten : public EQ_GENERICMODEL {
 public:
  EQ_REALVARIABLE A, B, FLAG;
  // Set after adoption and before Drive; it decides which step the two passes skip or alter.
  Slip slip = Slip::None;

  HandWritten() : EQ_GENERICMODEL(false) {
    A.AddProperty(this, "A", nullptr, 0, false);
    B.AddProperty(this, "B", nullptr, 0, false);
    FLAG.AddProperty(this, "FLAG", nullptr, 0, false);
  }

  // The counting pass builds a THEN group with A and B, then a conditional. It resets the count to
  // first, then builds an ELSE group with A and another conditional. Only the NoIndexReset slip
  // alters this pass, leaving the count at first + 2 instead of first + 1.
  int SetUpEquations() override {
    int count = EQ_GENERICMODEL::SetUpEquations();
    const int first = count;
    SetGroupLimits(1);
    ++count;
    AddNonZero(A);
    AddNonZero(B);
    AddConditional();
    // Resetting lets the ELSE equation reuse the THEN's index, as the Selector's count of 3
    // showed.
    if (slip != Slip::NoIndexReset) count = first;
    SetGroupLimits(1);
    ++count;
    AddNonZero(A);
    AddConditional();
    return SetLocalEqnCount(count);
  }

  // Clears earlier expressions before rebuilding. The other two slips act only in this pass, so
  // their errors come from the expression protocol.
  int JacPattern(int*& rows, int*& columns, void** types) override {
    ResetExpressions();
    int count = EQ_GENERICMODEL::JacPattern(rows, columns, types);
    const int first = count;
    // After this call the THEN's tokens are tagged count - 1, and while the index is not reset
    // that equals first.
    AddEquation("EQ_Eqn1", count, 1);
    AddOp(EOp::Sub, count - 1);
    AddTerm(A, rows, columns, count - 1);
    AddTerm(B, rows, columns, count - 1);
    if (slip != Slip::NoOpeningConditional) AddConditional();
    // The condition opens after the opening AddConditional, as recorded for the Selector, and
    // names first as its THEN equation's index.
    AddCondExpress(first, "EQ_If1", 1);
    AddOp(EOp::Gt, count - 1);
    AddTerm(FLAG, rows, columns, count - 1);
    AddTerm(0.5, count - 1);
    EndCondExpress(count - 1);
    // Reset so EQ_Eqn2 is added at index first. Under NoIndexReset it takes a new index, which is
    // reported against EQ_If1.
    if (slip != Slip::NoIndexReset) count = first;
    AddEquation("EQ_Eqn2", count, 1);
    AddOp(EOp::Plus, count - 1);
    AddTerm(A, rows, columns, count - 1);
    // The closing conditional settles the IF. Without it the error reports the IF as left open.
    if (slip != Slip::NoClosingConditional) AddConditional();
    return count;
  }
};

struct SlipCase {
  const char* label;
  Slip slip;
  const char* mentions;  // null: no error
};

void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.label; }

class ConditionProtocol : public testing::TestWithParam<SlipCase> {};

TEST_P(ConditionProtocol, EachSlipIsReported) {
  const SlipCase& c = GetParam();
  host::Session session;
  // A reference is taken before the model is handed to the session.
  auto* m = new HandWritten();
  m->AddRef();
  ASSERT_TRUE(session.Adopt(m, "HANDWRITTEN"));
  m->slip = c.slip;
  const bool ok = session.Drive();
  const std::vector<std::string>& errors = session.recorder().errors;
  // The AsWritten case must drive without error; there is nothing further to check.
  if (c.mentions == nullptr) {
    EXPECT_TRUE(ok) << testing::PrintToString(errors);
    return;
  }
  EXPECT_FALSE(ok);
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  // The single error must contain the case's text: the IF's name, or "left open" when the closing
  // conditional is missing.
  EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Slips, ConditionProtocol,
    testing::Values(SlipCase{"AsWritten", Slip::None, nullptr},
                    SlipCase{"NoOpeningConditional", Slip::NoOpeningConditional, "EQ_If1"},
                    SlipCase{"ElseTakesNewIndices", Slip::NoIndexReset, "EQ_If1"},
                    SlipCase{"NoClosingConditional", Slip::NoClosingConditional, "left open"}),
    [](const testing::TestParamInfo<SlipCase>& info) { return std::string(info.param.label); });

}  // namespace

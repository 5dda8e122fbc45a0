// The container protocol on small containers of the tests' own: member order,
// internal index sets, derivation, statement numbering, groups and the
// run-time IF of the signal selector's selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/generated.h"
#include "frame/work_types.h"
#include "host/driver.h"
#include "host/render.h"

namespace {

// Converts each token to its text with host::TokenText, keeping stream order, so token streams can
// be compared as plain strings such as "var:SIG(1)".
std::vector<std::string> Texts(const host::Tokens& tokens) {
  std::vector<std::string> out;
  for (const host::Token& t : tokens) out.push_back(host::TokenText(t));
  return out;
}

// Lists member names in the order Members() yields them, which is the registration order the tests
// check.
std::vector<std::string> MemberNames(const EQ_Container& c) {
  std::vector<std::string> names;
  for (const EQ_Type* m : c.Members()) names.push_back(m->Name());
  return names;
}

// ---- globals come first, in lower-case alphabetical order ------------------

#define QV_GLOBALS_MEMBERS(M)                                         \
  M(GLOBAL, EQ_REALPARAMETER, CIS_FLOW_SCALE, nullptr)                \
  M(GLOBAL, EQ_REALPARAMETER, CISFLOW_SCALE, nullptr)                 \
  M(GLOBAL, EQ_REALPARAMETER, P_MAX, "Maximum pressure")              \
  M(GLOBAL, EQ_STRINGPARAMETER, PARTITION, nullptr)                   \
  M(MEMBER, EQ_POWER, W, "Power")

// Four GLOBAL parameters and one plain member; the members are listed in the order the test
// expects them back.
class GlobalsModel : public qv::Generated<GlobalsModel, EQ_GENERICMODEL> {
  // The expected order compares names in lower case, where '_' (0x5F) sorts before 'f' (0x66), so
  // CIS_FLOW_SCALE precedes CISFLOW_SCALE, and P_MAX precedes PARTITION because '_' sorts before
  // 'a'.
  QV_CONTAINER(GlobalsModel, QV_GLOBALS_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // Global defaults, once, before the loop.
    set(1, CIS_FLOW_SCALE.LinkedParameter(), 1.0);
    set(2, CISFLOW_SCALE.LinkedParameter(), 2.0);
    set(3, P_MAX.LinkedParameter(), 500.0);
    set(4, PARTITION.LinkedParameter(), "Yes");
    // Both the per-pass index-set callback and the body are empty, so the four defaults above are
    // the only assignments recorded, which is why the test expects exactly four.
    set.run([](int) {}, [] {});
  }
};
}  // namespace
// Ties the identity text "Model GLOBALSMODEL" and the member definitions to the same member list
// used in the class.
QV_CONTAINER_DEFINITIONS(GlobalsModel, "Model GLOBALSMODEL", QV_GLOBALS_MEMBERS)
namespace {

TEST(ContainerProtocol, GlobalsAreBuiltAndRegisteredFirstInLowerCaseOrder) {
  host::Session session;
  // The model is adopted as the session's root under the name GLOBALSMODEL, and its members are
  // checked before any drive.
  ASSERT_TRUE(session.Adopt(new GlobalsModel(true), "GLOBALSMODEL"));
  const std::vector<std::string> expected = {"CIS_FLOW_SCALE", "CISFLOW_SCALE", "P_MAX", "PARTITION", "W"};
  // An underscore sorts before every letter.
  EXPECT_EQ(MemberNames(*session.root()), expected);
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  // The defaults reach the flowsheet-wide parameters through the links.
  auto* scale = dynamic_cast<EQ_REALPARAMETER*>(session.recorder().FindGlobal("CISFLOW_SCALE"));
  ASSERT_NE(scale, nullptr);
  // 2.0 comes from statement 2, so CISFLOW_SCALE kept its own default rather than the 1.0 of
  // CIS_FLOW_SCALE, whose name differs only by an underscore.
  EXPECT_EQ(scale->v(), 2.0);
  ASSERT_EQ(session.recorder().assignments.size(), 4u);
  // Index 3 is the fourth recorded assignment, statement 4, whose target is the linked PARTITION
  // parameter.
  EXPECT_EQ(zrk::PathOf(session.recorder().assignments[3].target, nullptr), "PARTITION");
  // Index 2 is P_MAX in the sorted order, and it was declared GLOBAL.
  EXPECT_EQ(session.root()->Members()[2]->RegisteredAs(), zrk::MemberKind::Global);
}

// ---- internal index sets, FOR statements and groups -------------------------

#define QV_SELECTOR_MEMBERS(M)                                       \
  M(MEMBER, EQ_INTEGERPARAMETER, NSIGNAL, "Number of signals")       \
  M(MEMBER, EQ_STRINGPARAMETER, MODE, nullptr)                       \
  M(MEMBER, EQ_STRINGSET, NONE, nullptr)                             \
  M(ARRAY, EQ_ARRAY_I, EQ_POWER, SIG, "Signals", OWN(EQ_INTEGERSET))    \
  M(ARRAY, EQ_ARRAY_I, EQ_POWER, INPUT_, "Inputs", OWN(EQ_INTEGERSET))  \
  M(ARRAY, EQ_ARRAY_S, EQ_POWER, SPARE, nullptr, OWN(EQ_STRINGSET))     \
  M(MEMBER, EQ_POWER, SELSIG, "Selected signal")                     \
  M(MEMBER, EQ_POWER, OUTPUT_, "Output")                             \
  M(MEMBER, EQ_POWER, X, nullptr)                                    \
  M(MEMBER, EQ_POWER, Y, nullptr)

// The signal selector's selection with a few statements around it.
class Selector : public qv::Generated<Selector, EQ_GENERICMODEL> {
  // Each ARRAY row owns its index set; the set is registered as EQ_<name>_SET1 just before its
  // array, so INPUT_ gives EQ_INPUT__SET1 with a doubled underscore.
  QV_CONTAINER(Selector, QV_SELECTOR_MEMBERS)
  bool unequalBranches = false;

  // The first callback gets the pass number and sets the three index sets as statements 1 to 3 in
  // every pass. The body then runs statements 4 to 9, and statement 9 relies on SIG(2) existing
  // after the index set is built.
  void Statements(const qv::Assignments& set) {
    set.run(
        [&](int pass) {
          // With NSIGNAL at 2 the set is {1, 2}, giving SIG(1) and SIG(2), hence ElementCount 2 in
          // the test.
          set.indexSet(1, EQ_SIG_SET1, EQ_IntSetValue(1, NSIGNAL.v()), pass);
          set.indexSet(2, EQ_INPUT__SET1, EQ_IntSetValue(1, NSIGNAL.v()), pass);
          set.indexSet(3, EQ_SPARE_SET1, EQ_StrSetValue(nullptr), pass);
        },
        [&] {
          set(4, X, 1.0);
          // The comparison ignores case, so MODE "a" takes statement 5, while the empty default
          // takes statement 6.
          if (SUValue::CompareCI(MODE.v(), "A") == 0)
            set(5, Y, 2.0);
          else
            set(6, Y, 3.0);
          // NONE is never given elements in these tests, so statement 7 never runs and its number
          // is absent from the recorded 4, 6, 8, 9.
          for (EQ_StringSetIter s(NONE.v()); s.More(); s.Next()) set(7, SPARE(*s), 0.0);
          set(8, SELSIG, 2);
          // Reaches an element the index set has just made.
          set(9, SIG(2), 4.5);
        });
  }
  // The first argument of eq.equation is the group number. Each signal gets a run-time IF whose
  // THEN and ELSE equations are both in group 1, then comes the sum in group 2, a FOR over NONE in
  // group 3, and the sum over NONE in group 4.
  void Equations(qv::EquationWalk& eq) {
    // A reference to the index set's value, which the statements have filled by the time equations
    // are walked.
    const SUValue& signals = EQ_SIG_SET1.v();
    eq.forEach(signals, [&](EQ_IntegerSetIter& i) {
      // The arguments are the name, the THEN branch, the condition, then the ELSE branch; the
      // recorded tokens follow the same order, with the condition's tokens lying between the THEN
      // and ELSE equations.
      eq.runtimeIf(
          "EQ_If1", [&] { eq.equation(1, "EQ_Eqn1", SIG(*i) - INPUT_(*i)); },
          [&] { return ABS(i - SELSIG) < 0.4; },
          [&] {
            // With unequalBranches set, the ELSE branch emits nothing, so the IF has one THEN and
            // zero ELSE equations, which Drive reports as an error.
            if (!unequalBranches) eq.equation(1, "EQ_Eqn2", SIG(*i));
          });
    });
    // The sum expands to one operand per element of the signal set: SIG(1) and SIG(2) here.
    eq.equation(2, "EQ_Eqn3", OUTPUT_ - SIGMA(signals, [&](EQ_IntegerSetIter& i) -> qv::Ex { return SIG(*i); }));
    // Over an empty set this emits no EQ_Eqn4, yet group 3 stays taken, so the next equation is
    // still group 4.
    eq.forEach(NONE.v(), [&](const char* s) { eq.equation(3, "EQ_Eqn4", SPARE(s)); });
    // Over the empty set the SIGMA still leaves its enclosing tokens, with no operands between
    // them.
    eq.equation(4, "EQ_Eqn5", X - SIGMA(NONE.v(), [&](const char* s) -> qv::Ex { return SPARE(s); }));
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Selector, "Model SELECTOR", QV_SELECTOR_MEMBERS)
namespace {

// Start builds a Selector, sets the branch flag, adopts it as SELECTOR and sets NSIGNAL to 2; each
// test calls it first.
struct SelectorRun : ::testing::Test {
  host::Session session;
  // Kept after Adopt so tests can read the model's members once Drive has run.
  Selector* selector = nullptr;
  void Start(bool unequal = false) {
    selector = new Selector(true);
    selector->unequalBranches = unequal;
    ASSERT_TRUE(session.Adopt(selector, "SELECTOR"));
    ASSERT_TRUE(session.Set("NSIGNAL", "2"));
  }
  // Returns the recorder's tokens in the half-open range [first, end), with paths taken relative
  // to the root.
  host::Tokens Tokens(size_t first, size_t end) {
    return host::TokensOf(session.recorder(), first, end, session.root());
  }
};

TEST_F(SelectorRun, IndexSetsAreRegisteredRightBeforeTheirArrays) {
  Start();
  // Each owned index set sits directly before the array it indexes, and the other members keep
  // their declared order.
  const std::vector<std::string> expected = {"NSIGNAL",   "MODE",      "NONE",   "EQ_SIG_SET1", "SIG",
                                             "EQ_INPUT__SET1", "INPUT_", "EQ_SPARE_SET1", "SPARE", "SELSIG",
                                             "OUTPUT_",   "X",         "Y"};
  EXPECT_EQ(MemberNames(*session.root()), expected);
}

TEST_F(SelectorRun, IndexSetsRunInBothPassesAndStatementsKeepTheirNumbers) {
  Start();
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  const zrk::Recorder& r = session.recorder();
  std::vector<std::pair<int, int>> sets;  // statement number, pass
  // Pairs each index-set record's statement number with the pass it ran in.
  for (const zrk::IndexSetRecord& s : r.indexSets) sets.emplace_back(s.value.number(), s.pass);
  // All three index sets run in pass 0, then again in pass 1, always in statement order.
  const std::vector<std::pair<int, int>> expectedSets = {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};
  EXPECT_EQ(sets, expectedSets);
  // The IF's ELSE branch runs (MODE is empty); the FOR over an empty set
  // builds no value and leaves its number unused.
  std::vector<int> numbers;
  for (const zrk::AssignmentRecord& a : r.assignments) numbers.push_back(a.value.number());
  EXPECT_EQ(numbers, (std::vector<int>{4, 6, 8, 9}));
  // Statement 9 wrote 4.5 into an element that statement 1 created in the same pass.
  EXPECT_EQ(selector->SIG(2).v(), 4.5);
  EXPECT_EQ(selector->SIG.ElementCount(), 2);
  EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
}

TEST_F(SelectorRun, ChosenBranchFollowsTheParameter) {
  Start();
  // Lower-case "a" still matches "A", so statement 5 replaces statement 6.
  ASSERT_TRUE(session.Set("MODE", "a"));
  ASSERT_TRUE(session.Drive());
  std::vector<int> numbers;
  for (const zrk::AssignmentRecord& a : session.recorder().assignments) numbers.push_back(a.value.number());
  EXPECT_EQ(numbers, (std::vector<int>{4, 5, 8, 9}));
  EXPECT_EQ(selector->Y.v(), 2.0);
}

TEST_F(SelectorRun, SelectionEmitsTheRunTimeIfOfEachSignal) {
  Start();
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  const zrk::Recorder& r = session.recorder();
  struct Eq {
    int index;
    const char* name;
    int group;
    std::vector<std::string> tokens;
  };
  // THEN and ELSE of one IF share an equation index, so the indices run 0, 0, 1, 1, 2, 3 and give
  // the count of 4 checked below. EQ_Eqn5 has index 3 and group 4 because EQ_Eqn4 was never
  // emitted.
  const std::vector<Eq> expected = {
      {0, "EQ_Eqn1", 1, {"op:20", "var:SIG(1)", "var:INPUT_(1)"}},
      {0, "EQ_Eqn2", 1, {"op:1", "var:SIG(1)"}},
      {1, "EQ_Eqn1", 1, {"op:20", "var:SIG(2)", "var:INPUT_(2)"}},
      {1, "EQ_Eqn2", 1, {"op:1", "var:SIG(2)"}},
      {2, "EQ_Eqn3", 2, {"op:20", "var:OUTPUT_", "op:44", "var:SIG(1)", "var:SIG(2)", "op:0"}},
      {3, "EQ_Eqn5", 4, {"op:20", "var:X", "op:44", "op:0"}},
  };
  ASSERT_EQ(r.equations.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    const zrk::EquationRecord& e = r.equations[k];
    EXPECT_EQ(e.index, expected[k].index);
    EXPECT_STREQ(e.name, expected[k].name);
    EXPECT_EQ(e.group, expected[k].group);  // the FOR over no string keeps group 3 taken
    host::Tokens tokens = Tokens(e.firstToken, e.endToken);
    EXPECT_EQ(Texts(tokens), expected[k].tokens);
    // Every token carries the index of the equation it belongs to.
    for (const host::Token& t : tokens) EXPECT_EQ(t.eq, expected[k].index);
  }
  // One condition per signal, each recorded at depth 1 and covering only that signal's equation
  // index.
  ASSERT_EQ(r.conditions.size(), 2u);
  for (int i = 1; i <= 2; ++i) {
    const zrk::ConditionRecord& c = r.conditions[static_cast<size_t>(i - 1)];
    SCOPED_TRACE(i);
    EXPECT_STREQ(c.name, "EQ_If1");
    EXPECT_EQ(c.depth, 1);
    EXPECT_EQ(c.first, i - 1);
    EXPECT_EQ(c.last, i - 1);
    host::Tokens tokens = Tokens(c.firstToken, c.endToken);
    EXPECT_EQ(Texts(tokens), (std::vector<std::string>{"op:10", "op:39", "op:20", "iter:" + std::to_string(i),
                                                       "var:SELSIG", "real:0.4"}));
    EXPECT_EQ(host::RenderInfix(tokens), "ABS(" + std::to_string(i) + " - SELSIG) < 0.4");
    // The condition's tokens come after the THEN equation's and before the ELSE one's.
    EXPECT_EQ(c.firstToken, r.equations[static_cast<size_t>(2 * (i - 1))].endToken);
    EXPECT_EQ(c.endToken, r.equations[static_cast<size_t>(2 * (i - 1) + 1)].firstToken);
    EXPECT_EQ(c.thenCount, 1);
    EXPECT_EQ(c.elseCount, 1);
  }
  // Four equations, as the counting pass said; the condition's operands are
  // not counted.
  EXPECT_EQ(session.equationCount(), 4);
  // Each IF counts SIG and INPUT_ in THEN plus SIG in ELSE, which is 3, times 2 signals gives 6;
  // EQ_Eqn3 adds OUTPUT_, SIG(1) and SIG(2) for 3 more; EQ_Eqn5 adds X; the total is 10.
  EXPECT_EQ(session.nonZeros(), 2 * 3 + 3 + 1);
}

TEST_F(SelectorRun, CountingPassMakesTheSameTwoConditionalCallsPerIf) {
  Start();
  ASSERT_TRUE(session.Drive());
  std::vector<std::string> seen;
  for (const zrk::CountRecord& c : session.recorder().counts) {
    // Count records from other containers are skipped.
    if (c.container != session.root()) continue;
    switch (c.op) {
      case zrk::CountOp::GroupLimits: seen.push_back("g" + std::to_string(c.value)); break;
      case zrk::CountOp::NonZero: seen.push_back(zrk::PathOf(c.operand, session.root())); break;
      case zrk::CountOp::NonZeroIter: seen.push_back("i" + std::to_string(c.value)); break;
      case zrk::CountOp::Conditional: seen.push_back("cond"); break;
      case zrk::CountOp::LocalEqnCount: seen.push_back("n" + std::to_string(c.value)); break;
    }
  }
  // Each IF branch gives its group, its nonzero operands and one "cond", so each IF yields two
  // conds. The empty FOR leaves no group record, and "n4" is the closing local equation count.
  const std::vector<std::string> expected = {
      "g1", "SIG(1)", "INPUT_(1)", "cond", "g1", "SIG(1)", "cond",
      "g1", "SIG(2)", "INPUT_(2)", "cond", "g1", "SIG(2)", "cond",
      "g2", "OUTPUT_", "SIG(1)", "SIG(2)", "g4", "X", "n4"};
  EXPECT_EQ(seen, expected);
}

TEST_F(SelectorRun, UnequalBranchesAreReportedWithBothCounts) {
  Start(true);
  // With the unequal-branches flag set, the driven run must fail.
  EXPECT_FALSE(session.Drive());
  // Both signals' conditions find the same fault: it is listed once.
  const auto& errors = session.recorder().errors;
  // Both signals' IFs hit the same mismatch, yet it is recorded only once.
  ASSERT_EQ(errors.size(), 1u);
  for (const std::string& e : errors) {
    EXPECT_NE(e.find("EQ_If1"), std::string::npos) << e;
    EXPECT_NE(e.find("1 equations in its THEN branch and 0 in its ELSE branch"), std::string::npos) << e;
  }
}

// ---- three levels of derivation --------------------------------------------

template <class Self, class Base, int Own>
class Level : public qv::Generated<Self, Base> {
 public:
  // Every level of the hierarchy has its own P, so Third holds three of them, one per level.
  EQ_POWER P;
  // Passes false so the base does not build; only the most derived constructor calls Construct,
  // and it does so once.
  explicit Level(bool) : qv::Generated<Self, Base>(false) {}
  // The base chain is built first, then this level's P is added as "A", "B" or "C" for levels 1 to
  // 3, which gives the member order A, B, C.
  void Construct() {
    qv::Generated<Self, Base>::Construct();
    static const char* names[] = {"", "A", "B", "C"};
    P.AddProperty(this, names[Own], nullptr, 0, false);
  }
  // Each level assigns its own P the value of its level number; the test sees three assignments
  // with the bases first.
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, P, static_cast<double>(Own)); });
  }
};

class First : public Level<First, EQ_GENERICMODEL, 1> {
 public:
  // The identity is a model name and a version separated by a tab, and derivation is checked
  // against this text.
  static const char* EQ_ContainerId() { return "Model FIRST\tV7.3"; }
  // build defaults to true; Second(false) in the test creates an unbuilt instance only to query
  // its identity chain.
  explicit First(bool build = true) : Level(false) {
    if (build) Construct();
  }
};
class Second : public Level<Second, First, 2> {
 public:
  static const char* EQ_ContainerId() { return "Model SECOND\tV7.3"; }
  explicit Second(bool build = true) : Level(false) {
    if (build) Construct();
  }
};
class Third : public Level<Third, Second, 3> {
 public:
  static const char* EQ_ContainerId() { return "Model THIRD\tV7.3"; }
  explicit Third(bool build = true) : Level(false) {
    if (build) Construct();
  }
};

TEST(ContainerProtocol, ThreeLevelsOfDerivation) {
  host::Session session;
  ASSERT_TRUE(session.Adopt(new Third(true), "THIRD"));
  EXPECT_EQ(MemberNames(*session.root()), (std::vector<std::string>{"A", "B", "C"}));
  const EQ_Container& third = *session.root();
  // Matching ignores case, and the chain reaches up to the generic model the hierarchy starts
  // from.
  for (const char* identity : {"model third\tv7.3", "MODEL SECOND\tV7.3", "Model First\tV7.3",
                               "model genericmodel\tV7.3"})
    EXPECT_TRUE(third.ContainerDerivesFrom(identity)) << identity;
  EXPECT_FALSE(third.ContainerDerivesFrom("Model FOURTH\tV7.3"));
  // A base does not derive from a type built on it.
  EXPECT_FALSE(Second(false).ContainerDerivesFrom("Model THIRD\tV7.3"));

  ASSERT_TRUE(session.Drive());
  const auto& a = session.recorder().assignments;
  ASSERT_EQ(a.size(), 3u);
  // Bases first, each one level below the type that derives from it.
  EXPECT_EQ(zrk::PathOf(a[0].target, session.root()), "A");
  EXPECT_EQ(zrk::PathOf(a[2].target, session.root()), "C");
  // A is two levels below C and B one level below, matching the depth of derivation.
  EXPECT_EQ(a[0].value.level() + 2, a[2].value.level());
  EXPECT_EQ(a[1].value.level() + 1, a[2].value.level());
}

}  // namespace

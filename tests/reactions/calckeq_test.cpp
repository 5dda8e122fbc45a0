// The equilibrium-constant model inside a small reaction model of the test's
// own, on a reaction set of the flowsheet: its members, dimensions,
// statements per route, equations with their tokens, counts and residuals,
// its procedure calls, its evaluation member, and what it does alone or with
// a holder that lacks what it reaches.
// The members and references of the type made alone: registration_test.cpp
// and alone_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/checks.h"
#include "reactions/calckeq.h"
#include "runtime/evaluator.h"
#include "tests/procedures/test_calls.h"
#include "tests/reactions/held_in_set.h"
#include "tests/reactions/reaction_set.h"
#include "tests/reactions/support.h"
#include "tests/support/adopt.h"

namespace {

// What the model reaches in the reaction model that holds it: the
// reaction's name and numbers, the reaction state's arrays over reaction
// names, the temperature, and the arrays of dispatchers and configuration
// models. It holds the model as a rate-law model does, as the one element
// of an array over an internal index set, and names its reaction set to it.
#define QV_KEQ_HOLDER_MEMBERS(M)                                                \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)          \
  M(MEMBER, EQ_STRINGSET, RXNS, nullptr)                                        \
  M(MEMBER, EQ_INTEGERSET, NUMBERS, nullptr)                                    \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXCLSDISTUNION, CLSDIST, nullptr, OVER(NUMBERS))     \
  M(MEMBER, EQ_INTEGERPARAMETER, ICFG, nullptr)                                 \
  M(MEMBER, EQ_INTEGERPARAMETER, ICLS, nullptr)                                 \
  M(MEMBER, EQ_STRINGPARAMETER, IRXN, nullptr)                                  \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNCFGMODEL, IRXNCFGMODEL, nullptr, OVER(NUMBERS)) \
  M(MEMBER, EQ_INTEGERPARAMETER, IRXNCONCTYPE, nullptr)                         \
  M(MEMBER, EQ_INTEGERPARAMETER, ISUBCLS, nullptr)                              \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KEQ, nullptr, OVER(RXNS))                     \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, LNKEQ, nullptr, OVER(RXNS))                   \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                         \
  M(ARRAY, EQ_ARRAY_I, EQ_CALCKEQ, EQUILCALC, nullptr, OWN(EQ_INTEGERSET))

// A small reaction model that holds one equilibrium-constant model as element 1 of EQUILCALC and
// supplies every member that model reaches.
class KeqHolder : public qv::Generated<KeqHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(KeqHolder, QV_KEQ_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // Statement 1 fills EQUILCALC's own index set in each pass, so EQUILCALC(1) exists before
    // statement 2 loops over it. Statement 2 hands the holder's reaction-set name to each element,
    // and that is how the model finds RS1.
    set.run([&](int pass) { set.indexSet(1, EQ_EQUILCALC_SET1, EQ_IntSetValue(1, 1), pass); },
            [&] {
              for (EQ_IntegerSetIter i(EQ_EQUILCALC_SET1.v()); i.More(); i.Next())
                set(2, EQUILCALC(*i).IRXNCFG, IRXNCFG.v());
            });
  }
};

// Holds the model by value, as the equilibrium rate model does, but lacks
// the temperature and the logarithm and has a scalar KEQ.
#define QV_POOR_HOLDER_MEMBERS(M)              \
  M(MEMBER, EQ_STRINGPARAMETER, IRXN, nullptr) \
  M(MEMBER, EQ_NOTYPE, KEQ, nullptr)           \
  M(MEMBER, EQ_CALCKEQ, EQUILCALC, nullptr)

// Lacks T and LNKEQ and has KEQ as a scalar. The references to these should each fail with an
// error naming them, while IRXN still resolves.
class PoorHolder : public qv::Generated<PoorHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(PoorHolder, QV_POOR_HOLDER_MEMBERS)
};

// Holds dispatchers where the model reaches configuration models.
#define QV_WRONG_ARRAY_HOLDER_MEMBERS(M)                                               \
  M(MEMBER, EQ_STRINGPARAMETER, IRXN, nullptr)                                         \
  M(MEMBER, EQ_INTEGERSET, NUMBERS, nullptr)                                           \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXCLSDISTUNION, IRXNCFGMODEL, nullptr, OVER(NUMBERS))       \
  M(MEMBER, EQ_CALCKEQ, EQUILCALC, nullptr)

// IRXNCFGMODEL here is an array of dispatchers, so the model's reference finds a member of the
// right name but the wrong element class.
class WrongArrayHolder : public qv::Generated<WrongArrayHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(WrongArrayHolder, QV_WRONG_ARRAY_HOLDER_MEMBERS)
};

}  // namespace
// Binds each holder to its type text, such as "Model KEQHOLDER".
QV_CONTAINER_DEFINITIONS(KeqHolder, "Model KEQHOLDER", QV_KEQ_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(PoorHolder, "Model POORHOLDER", QV_POOR_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(WrongArrayHolder, "Model WRONGARRAYHOLDER", QV_WRONG_ARRAY_HOLDER_MEMBERS)
namespace {

using reactiontests::ReactionSet;
using Names = std::vector<std::string>;
using testsupport::AdoptNew;

// True if any text contains `part` anywhere; an empty list gives false.
bool Mentions(const Names& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The model inside the holder, on the reaction set given.
struct Held : reactiontests::HeldInSet<KeqHolder> {
  // The model's path in the holder is always "EQUILCALC(1)", matching the single element that
  // KeqHolder's statements create.
  Held(const ReactionSet& input, const reactiontests::Sets& holderValues, const Names& components = {"A", "B", "C"})
      : HeldInSet("EQUILCALC(1)", input, holderValues, components) {}
  EQ_CALCKEQ& model() { return holder->EQUILCALC(1); }
};

// The holder's values: reaction R1 at 150 C, the reaction set RS1.
const reactiontests::Sets kR1 = {{"IRXNCFG", "RS1"}, {"RXNS", "R1"}, {"IRXN", "R1"}, {"T", "150"}};

// R1: A -> B, an equilibrium reaction in the vapour with a 10 C approach,
// the equilibrium constant by the method given.
ReactionSet R1(const char* method = nullptr) {
  ReactionSet r = ReactionSet()
                      .Class("Equil")
                      .Reaction("R1", 1)
                      .Of("R1", "REACTANTS", "A")
                      .Of("R1", "PRODUCTS", "B")
                      .Coefficient("Vapor", "A", "R1", "-1")
                      .Coefficient("Vapor", "B", "R1", "1")
                      .Of("R1", "DTEQ(1)", "10");
  // With no method given, KEQMETHOD keeps its default, which the route tests show leads to the
  // correlation route.
  if (method != nullptr) r.Of("R1", "KEQMETHOD", method);
  return r;
}
ReactionSet Gibbs() { return R1("Rigorous"); }
ReactionSet Electrolyte() { return R1("Rigorous").Of("R1", "HASIONS", "Yes"); }
// A reaction without reactants or products.
ReactionSet Empty(const char* method, const char* ions = "No") {
  // No REACTANTS or PRODUCTS are set, so every sum over the reaction is empty and each component
  // is non-reacting.
  return ReactionSet().Class("Equil").Reaction("R1", 1).Of("R1", "KEQMETHOD", method).Of("R1", "HASIONS", ions);
}

// ------------------------------------------------------------- statements

struct StatementCase {
  const char* label;
  ReactionSet input;
  Names components;
  // "-" is only used with an empty component list, so it never reaches an expected row.
  const char* share;  // what statement 11 gives each ZEQ; null: it does not run
};
void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.label; }

class CalcKeqStatements : public testing::TestWithParam<StatementCase> {};

TEST_P(CalcKeqStatements, RunInOrderWithTheEquimolarStartOnlyForTheProcedureRoutes) {
  const StatementCase& c = GetParam();
  Held h(c.input, kR1, c.components);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The model's six constants are always assigned first, as statements 1 to 6.
  Names expected = {
      "1 C_TO_K := 273.15 (double)", "2 GJ_TO_KJ := 1000000.0 (double)", "3 HR_TO_S := 3600.0 (double)",
      "4 R := 8.31433 (double)",     "5 P_REF := 1.01325 (double)",      "6 EPS := 1e-08 (double)",
  };
  // Statements 7 to 9 each loop over the components, so all ZEQ SPEC rows come before all
  // STOIC_COEF rows. The '%' in each template is replaced by the component name.
  for (const char* statement : {"7 ZEQ(\"%\").SPEC := 4 (spec)", "8 STOIC_COEF(\"%\").SPEC := 1 (spec)",
                                "9 STOIC_COEF(\"%\") := 0.0 (double)"})
    for (const std::string& component : c.components) {
      std::string row = statement;
      expected.push_back(row.replace(row.find('%'), 1, component));
    }
  // The temperature as the holder has it.
  expected.push_back("10 TEQ := 150.0 (double)");
  // Statement 11 appears only on the procedure routes, giving each ZEQ an equal share: 1/3 for
  // three components, written 0.3333333333333333.
  if (c.share != nullptr)
    for (const std::string& component : c.components)
      expected.push_back("11 ZEQ(\"" + component + "\") := " + c.share + " (double)");
  EXPECT_EQ(h.Rows(), expected);
  // ZEQ is always fixed; elsewhere it keeps its type's start.
  for (const std::string& component : c.components) {
    EQ_MOLEFRACTION& z = h.model().ZEQ(component.c_str());
    EXPECT_EQ(z.CurrentSpec(), EQ_SpecType::Fixed) << component;
    // With statement 11, ZEQ is 1/NC (1.0 / 3 for A, B and C). Without it ZEQ keeps 0.5, the start
    // its type gives it.
    EXPECT_EQ(z.v(), c.share != nullptr ? 1.0 / static_cast<double>(c.components.size()) : 0.5) << component;
    // Statement 8's SPEC 1 reads back as Calculated, while statement 7's SPEC 4 reads back as
    // Fixed.
    EXPECT_EQ(h.model().STOIC_COEF(component.c_str()).CurrentSpec(), EQ_SpecType::Calculated) << component;
  }
}

// "rigorous" in lower case still takes the Gibbs route, and PROPOPTION Simple turns Rigorous back
// into the correlation.
INSTANTIATE_TEST_SUITE_P(
    Routes, CalcKeqStatements,
    testing::Values(StatementCase{"DefaultMethodIsTheCorrelation", R1(), {"A", "B", "C"}, nullptr},
                    StatementCase{"RigorousWithTheSimpleOptionIsTheCorrelation",
                                  R1("Rigorous").Set("PROPOPTION", "Simple"), {"A", "B", "C"}, nullptr},
                    StatementCase{"RigorousInAnyCaseWithoutIonsIsTheGibbsRoute", R1("rigorous"), {"A", "B", "C"},
                                  "0.3333333333333333"},
                    StatementCase{"IonsTakeTheElectrolyteRoute", Electrolyte(), {"A", "B", "C"}, "0.3333333333333333"},
                    StatementCase{"TwoComponents", Gibbs(), {"A", "B"}, "0.5"},
                    // The Gibbs route over no components: statement 11 has nothing to run over.
                    StatementCase{"NoComponentsNoLoops", Empty("Rigorous"), {}, "-"}),
    [](const auto& info) { return std::string(info.param.label); });

// -------------------------------------------------------------- equations

struct RouteCase {
  const char* label;
  ReactionSet input;
  Names components;
  Names equations;  // name, local group
  int count;
  long long nonZeros;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.label; }

// Derives from InProcessLibraries so the Gibbs and electrolyte procedure calls can be resolved
// while the route is driven.
class CalcKeqRoutes : public testcalls::InProcessLibraries, public testing::WithParamInterface<RouteCase> {};

// The counts by hand: EQ_Eqn1 has 3 operands; LnKeqTermCorr 11; KeqTermCorr
// and EQ_Eqn10 2; LnKeqTermRig 6; EQ_Eqn5 1 and 2 per reacting component;
// EQ_Eqn7 2 and EQ_Eqn8 1; a call's outputs times its solver inputs plus one
// (the Gibbs call: NC x (NC + 2); the electrolyte call: NC + 2).
//
// At 1 C: the Gibbs procedure returns no derivatives, and the forward
// differences the call template takes of the test entry, which grows with
// the square of the temperature, lose digits to rounding far above it.
TEST_P(CalcKeqRoutes, EquationsCountsAndDerivatives) {
  const RouteCase& c = GetParam();
  reactiontests::Sets cool = kR1;
  // Index 3 is T, so this case runs at 1 C for the reason given above.
  cool[3] = {"T", "1"};
  Held h(c.input, cool, c.components);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Equations(), c.equations);
  // The count is checked three ways: the session's equation count, its non-zeros, and the model
  // container's own count in the report.
  EXPECT_EQ(h.session->equationCount(), c.count);
  EXPECT_EQ(h.session->nonZeros(), c.nonZeros);
  const host::Report report = h.report();
  // The second reported container must be the model itself, so its local count can be compared
  // with the session total.
  ASSERT_GE(report.containers.size(), 2u);
  EXPECT_EQ(report.containers[1].path, "EQUILCALC(1)");
  EXPECT_EQ(report.containers[1].localEqnCount, c.count);
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
}

// Worked sums for the cases below. Correlation: 3 + 11 + 2 = 16. Gibbs over A, B, C: the call
// gives 3 x 5 = 15, and EQ_Eqn5 gives 1 + 2 x 2 = 5 for A and B, so the total is 31. Electrolyte C
// -> A: EQ_Eqn7 for A (2), EQ_Eqn8 for B (1), EQ_Eqn7 for C (2), and the call 3 + 2 = 5, for a
// total of 15.
INSTANTIATE_TEST_SUITE_P(
    Routes, CalcKeqRoutes,
    testing::Values(
        RouteCase{"Correlation", R1(), {"A", "B", "C"}, {"EQ_Eqn1 1", "LnKeqTermCorr 2", "KeqTermCorr 2"}, 3, 16},
        RouteCase{"SimpleOption", R1("Rigorous").Set("PROPOPTION", "SIMPLE"), {"A", "B", "C"},
                  {"EQ_Eqn1 1", "LnKeqTermCorr 2", "KeqTermCorr 2"}, 3, 16},
        RouteCase{"Gibbs",
                  Gibbs(),
                  {"A", "B", "C"},
                  {"EQ_Eqn1 1", "EQ_Eqn4 2", "EQ_Eqn4 2", "EQ_Eqn4 2", "EQ_Eqn5 2", "LnKeqTermRig 2", "EQ_Eqn10 2"},
                  7,
                  3 + 15 + 5 + 6 + 2},
        RouteCase{"GibbsOverNoComponents", Empty("Rigorous"), {},
                  {"EQ_Eqn1 1", "EQ_Eqn5 2", "LnKeqTermRig 2", "EQ_Eqn10 2"}, 4, 3 + 0 + 1 + 6 + 2},
        // C -> A: A and C react, B does not; one equation per component in
        // list order.
        RouteCase{"ElectrolyteAlternatesInListOrder",
                  ReactionSet()
                      .Class("Equil")
                      .Reaction("R1", 1)
                      .Of("R1", "REACTANTS", "C")
                      .Of("R1", "PRODUCTS", "A")
                      .Coefficient("Vapor", "C", "R1", "-2")
                      .Coefficient("Vapor", "A", "R1", "1")
                      .Of("R1", "KEQMETHOD", "Rigorous")
                      .Of("R1", "HASIONS", "Yes"),
                  {"A", "B", "C"},
                  {"EQ_Eqn1 1", "EQ_Eqn7 2", "EQ_Eqn8 2", "EQ_Eqn7 2", "LnKeqTermRigElec 2", "EQ_Eqn10 2"},
                  6,
                  3 + 2 + 1 + 2 + 5 + 2},
        RouteCase{"ElectrolyteWithoutReactingComponents", Empty("Rigorous", "Yes"), {"A", "B"},
                  {"EQ_Eqn1 1", "EQ_Eqn8 2", "EQ_Eqn8 2", "LnKeqTermRigElec 2", "EQ_Eqn10 2"}, 5, 3 + 1 + 1 + 4 + 2},
        RouteCase{"ElectrolyteOverNoComponents", Empty("Rigorous", "Yes"), {},
                  {"EQ_Eqn1 1", "LnKeqTermRigElec 2", "EQ_Eqn10 2"}, 3, 3 + 2 + 2}),
    [](const auto& info) { return std::string(info.param.label); });

// A method outside both texts (its valid set widened, as a user's model
// could) with the option not "Simple": no route, only the approach.
TEST(CalcKeqRoute, AMethodOutsideItsTextsGivesOnlyTheApproach) {
  host::ModelLibrary library;
  host::Session setSession;
  ASSERT_TRUE(setSession.Create(library, "VEXRXNCFG"));
  ASSERT_TRUE(R1().Fill(setSession, {"A", "B", "C"}));
  ASSERT_TRUE(setSession.Drive()) << testing::PrintToString(setSession.recorder().errors);
  // The reaction set is first built and driven in a session of its own; that set is then reached
  // from the holder's session below.
  auto* method = dynamic_cast<EQ_VarParam*>(setSession.Find("RXNPARAM(\"R1\").KEQMETHOD"));
  ASSERT_NE(method, nullptr);
  // Widens KEQMETHOD's valid set at user level so that "Other" can be assigned at all.
  EQ_Value widened(EQ_StrSetValue("Correlation\"Other\"Rigorous\""), 0, zrk::kUserLevel, 0);
  ASSERT_EQ(method->AssignAttribute(zrk::Attribute::Valid, &widened), EQ_AssignStatus::Ok);
  ASSERT_TRUE(setSession.Set("RXNPARAM(\"R1\").KEQMETHOD", "Other"));
  ASSERT_TRUE(setSession.Drive()) << testing::PrintToString(setSession.recorder().errors);

  // The driven set is registered as the global structure RS1 in a second session, which holds the
  // KeqHolder.
  auto* set = dynamic_cast<EQ_VEXRXNCFG*>(setSession.root());
  host::Session session;
  session.recorder().AddStructure("RS1", set);
  KeqHolder* holder = AdoptNew<KeqHolder>(session, "HOLDER");
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  for (const auto& [path, value] : kR1) ASSERT_TRUE(session.Set(path, value)) << path;
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // With no route chosen only the approach equation EQ_Eqn1 is recorded, with its 3 non-zeros, and
  // statement 11 never runs.
  ASSERT_EQ(session.recorder().equations.size(), 1u);
  EXPECT_STREQ(session.recorder().equations[0].name, "EQ_Eqn1");
  EXPECT_EQ(session.nonZeros(), 3);
  EXPECT_EQ(holder->EQUILCALC(1).ZEQ("A").v(), 0.5) << "no equimolar start without a route";
}

TEST(CalcKeqTokens, CorrelationRoute) {
  Held h(R1(), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The approach DTEQ is read through the reaction set RS1, not through the holder.
  const std::string dteq = "var:RS1.RXNPARAM(\"R1\").DTEQ(1)";
  EXPECT_EQ(h.Tokens("EQ_Eqn1"), (Names{"op:20", "var:EQUILCALC(1).TEQ", "op:19", "var:T", dteq}));
  const auto a = [](int n) { return "var:RS1.RXNPARAM(\"R1\").KEQCOEF(1, " + std::to_string(n) + ")"; };
  // The token run for TEQ plus C_TO_K. It appears once for each of the three terms that use the
  // absolute temperature.
  const Names kelvin = {"op:19", "var:EQUILCALC(1).TEQ", "var:C_TO_K"};
  Names lnK = {"op:20", "var:LNKEQ(\"R1\")", "op:99", "op:19", "op:19", a(1), "op:22", a(2)};
  lnK.insert(lnK.end(), kelvin.begin(), kelvin.end());
  lnK.insert(lnK.end(), {"op:19", "op:21", a(3), "op:37"});
  lnK.insert(lnK.end(), kelvin.begin(), kelvin.end());
  lnK.insert(lnK.end(), {"op:21", a(4)});
  lnK.insert(lnK.end(), kelvin.begin(), kelvin.end());
  // The integer 35 is the cap on ln K; the residual tests show a value of 40 coming out as 35.
  lnK.push_back("int:35");
  EXPECT_EQ(h.Tokens("LnKeqTermCorr"), lnK);
  EXPECT_EQ(h.Tokens("KeqTermCorr"),
            (Names{"op:20", "var:KEQ(\"R1\")", "op:99", "op:36", "var:LNKEQ(\"R1\")", "real:1000000000000000.0"}));
  // The cap on K is a real constant, the cap on ln K an integer.
  int reals = 0;
  // Counts real-constant tokens across the whole drive; the one 1e15 cap in KeqTermCorr must be
  // the only real.
  for (const zrk::TokenRecord& t : h.session->recorder().tokens)
    if (t.kind == zrk::TokenKind::Real) {
      EXPECT_EQ(t.real, 1e15);
      ++reals;
    }
  EXPECT_EQ(reals, 1);
}

TEST(CalcKeqTokens, GibbsRoute) {
  Held h(Gibbs(), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const auto nu = [](const char* c) { return std::string("var:RS1.CSTOICH(\"Vapor\", \"") + c + "\").COEF(\"R1\")"; };
  // EQ_Eqn5 sums G_0 times the Vapor stoichiometric coefficient over reactant A and product B
  // only. C takes no part in R1 and has no term.
  EXPECT_EQ(h.Tokens("EQ_Eqn5"), (Names{"op:20", "var:EQUILCALC(1).DG_0", "op:44", "op:21",
                                        "var:EQUILCALC(1).G_0(\"A\")", nu("A"), "op:21",
                                        "var:EQUILCALC(1).G_0(\"B\")", nu("B"), "op:0"}));
  EXPECT_EQ(h.Tokens("LnKeqTermRig"),
            (Names{"op:20", "var:LNKEQ(\"R1\")", "op:99", "op:15", "op:22", "op:21", "var:EQUILCALC(1).DG_0",
                   "var:GJ_TO_KJ", "op:21", "var:R", "op:19", "var:EQUILCALC(1).TEQ", "var:C_TO_K", "int:35"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn10"),
            (Names{"op:20", "var:KEQ(\"R1\")", "op:99", "op:36", "var:LNKEQ(\"R1\")", "real:1000000000000000.0"}));

  const host::Report report = h.report();
  ASSERT_EQ(report.procedureCalls.size(), 1u);
  const host::Report::ProcedureCall& call = report.procedureCalls[0];
  EXPECT_EQ(call.label, "EQ_Eqn4");
  EXPECT_EQ(call.cls, "EQProc_PGIBBS_MOL_IDLGAS");
  EXPECT_EQ(call.library, "gpp");
  EXPECT_EQ(call.entry, "SU55IF_gpizgx_idlgas");
  EXPECT_EQ(call.callId, 87066560);
  EXPECT_EQ(call.mode, 0);
  EXPECT_EQ(call.flag, 0);
  // The call shares the group of equation 1, the first EQ_Eqn4, and covers equations 1 to 3, one
  // for each component's G_0 output.
  EXPECT_EQ(call.group, report.equations[1].group);
  EXPECT_EQ(call.equations, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(call.arguments.size(), 3u);
  for (const host::Report::ProcedureCall::Argument& a : call.arguments) EXPECT_EQ(a.type, "real");
  EXPECT_EQ(call.arguments[0].direction, "in");
  EXPECT_EQ(call.arguments[0].elements, Names{"EQUILCALC(1).TEQ"});
  EXPECT_EQ(call.arguments[1].direction, "in");
  EXPECT_EQ(call.arguments[1].sizes, std::vector<int>{3});
  EXPECT_EQ(call.arguments[1].elements,
            (Names{"EQUILCALC(1).ZEQ(\"A\")", "EQUILCALC(1).ZEQ(\"B\")", "EQUILCALC(1).ZEQ(\"C\")"}));
  EXPECT_EQ(call.arguments[2].direction, "out");
  EXPECT_EQ(call.arguments[2].sizes, std::vector<int>{3});
  EXPECT_EQ(call.arguments[2].elements,
            (Names{"EQUILCALC(1).G_0(\"A\")", "EQUILCALC(1).G_0(\"B\")", "EQUILCALC(1).G_0(\"C\")"}));
}

// A reaction without reactants and products: the empty sum.
TEST(CalcKeqTokens, GibbsRouteOfAnEmptyReaction) {
  Held h(Empty("Rigorous"), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // With no reacting components the sum has no terms, and only the closing token is left after
  // DG_0.
  EXPECT_EQ(h.Tokens("EQ_Eqn5"), (Names{"op:20", "var:EQUILCALC(1).DG_0", "op:44", "op:0"}));
}

TEST(CalcKeqTokens, ElectrolyteRoute) {
  Held h(Electrolyte(), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // EQ_Eqn7 ties STOIC_COEF to the reaction's coefficient for A and B, which react. C gets EQ_Eqn8
  // instead, which holds STOIC_COEF alone.
  EXPECT_EQ(h.Tokens("EQ_Eqn7", 0),
            (Names{"op:20", "var:EQUILCALC(1).STOIC_COEF(\"A\")", "var:RS1.CSTOICH(\"Vapor\", \"A\").COEF(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn7", 1),
            (Names{"op:20", "var:EQUILCALC(1).STOIC_COEF(\"B\")", "var:RS1.CSTOICH(\"Vapor\", \"B\").COEF(\"R1\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn8"), (Names{"op:1", "var:EQUILCALC(1).STOIC_COEF(\"C\")"}));

  const host::Report report = h.report();
  ASSERT_EQ(report.procedureCalls.size(), 1u);
  const host::Report::ProcedureCall& call = report.procedureCalls[0];
  EXPECT_EQ(call.label, "LnKeqTermRigElec");
  EXPECT_EQ(call.cls, "EQProc_PKEQ_ELEC");
  EXPECT_EQ(call.library, "gpp");
  EXPECT_EQ(call.entry, "SU55IF_gpikeq_elec");
  EXPECT_EQ(call.callId, 87071440);
  EXPECT_EQ(call.mode, 0);
  EXPECT_EQ(call.flag, 0);
  // Equation 4 is the fifth recorded, after EQ_Eqn1, the two EQ_Eqn7 and the one EQ_Eqn8.
  EXPECT_EQ(call.equations, std::vector<int>{4});
  ASSERT_EQ(call.arguments.size(), 3u);
  for (const host::Report::ProcedureCall::Argument& a : call.arguments) EXPECT_EQ(a.type, "real");
  EXPECT_EQ(call.arguments[0].elements, Names{"EQUILCALC(1).TEQ"});
  EXPECT_EQ(call.arguments[1].sizes, std::vector<int>{3});
  EXPECT_EQ(call.arguments[1].elements,
            (Names{"EQUILCALC(1).STOIC_COEF(\"A\")", "EQUILCALC(1).STOIC_COEF(\"B\")",
                   "EQUILCALC(1).STOIC_COEF(\"C\")"}));
  // The output is the constant itself, not its logarithm.
  EXPECT_EQ(call.arguments[2].direction, "out");
  EXPECT_EQ(call.arguments[2].sizes, std::vector<int>{});
  EXPECT_EQ(call.arguments[2].elements, Names{"KEQ(\"R1\")"});
}

// -------------------------------------------------------------- residuals

const double kKelvin = 273.15;

TEST(CalcKeqResiduals, ApproachAndCorrelationInKelvin) {
  Held h(R1().Of("R1", "KEQCOEF(1, 1)", "2")
             .Of("R1", "KEQCOEF(1, 2)", "-1000")
             .Of("R1", "KEQCOEF(1, 3)", "0.5")
             .Of("R1", "KEQCOEF(1, 4)", "0.001"),
         kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // The approach is added to T in degrees Celsius: 150 + 10.
  EXPECT_EQ(h.Residual("EQ_Eqn1"), 150.0 - (150.0 + 10.0));
  h.Value(h.model().TEQ, 160.0);
  EXPECT_EQ(h.Residual("EQ_Eqn1"), 0.0);
  h.Value(h.holder->LNKEQ("R1"), 1.5);
  const double t = 160.0 + kKelvin;
  // At t = 433.15 K the correlation is 2 - 1000/t + 0.5 ln t + 0.001 t, which is about 2.69; the
  // residual is LNKEQ minus that.
  EXPECT_DOUBLE_EQ(h.Residual("LnKeqTermCorr"), 1.5 - ((2.0 + -1000.0 / t) + (0.5 * std::log(t) + 0.001 * t)));
  h.Value(h.holder->KEQ("R1"), 3.0);
  EXPECT_DOUBLE_EQ(h.Residual("KeqTermCorr"), 3.0 - std::exp(1.5));
}

TEST(CalcKeqResiduals, LargeConstantsAreCapped) {
  Held h(R1().Of("R1", "KEQCOEF(1, 1)", "100"), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  h.Value(h.holder->LNKEQ("R1"), 40.0);
  h.Value(h.holder->KEQ("R1"), 2.0);
  // The correlation gives 100 for ln K, which is capped to 35, so the residual is 40 - 35 = 5.
  // exp(40) is about 2.4e17, above 1e15, so K is capped too.
  EXPECT_EQ(h.Residual("LnKeqTermCorr"), 40.0 - 35.0);
  EXPECT_EQ(h.Residual("KeqTermCorr"), 2.0 - 1e15);
  // exp(800) overflows; the cap brings it back, and the constant's slope is
  // KEQ's alone.
  h.Value(h.holder->LNKEQ("R1"), 800.0);
  EXPECT_EQ(h.Residual("KeqTermCorr"), 2.0 - 1e15);
  const auto& equations = h.session->recorder().equations;
  int evaluated = 0;
  for (size_t k = 0; k < equations.size(); ++k)
    if (std::string(equations[k].name) == "KeqTermCorr") {
      ++evaluated;
      // The derivatives are expected to be 1 for KEQ and 0 for LNKEQ: past the cap, ln K no longer
      // moves the residual.
      const zrk::Evaluation e = zrk::Evaluator(h.session->recorder(), h.session->root(), "HOLDER").Equation(k, true);
      ASSERT_TRUE(e.ok) << e.error;
      EXPECT_EQ(e.derivatives, (std::vector<double>{1.0, 0.0}));
    }
  // Ensures the loop found KeqTermCorr, so the derivative check actually ran.
  EXPECT_EQ(evaluated, 1);
}

TEST(CalcKeqResiduals, GibbsEnergyOfReactionAndItsConstant) {
  Held h(Gibbs(), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCKEQ& m = h.model();
  h.Value(m.G_0("A"), 0.5);
  h.Value(m.G_0("B"), 0.2);
  h.Value(m.G_0("C"), 0.9);  // takes no part
  h.Value(m.DG_0, 0.1);
  // DG_0 - (0.5 x -1 + 0.2 x 1) = 0.1 - (-0.3) = 0.4, with C's 0.9 left out.
  EXPECT_DOUBLE_EQ(h.Residual("EQ_Eqn5"), 0.1 - (0.5 * -1.0 + 0.2 * 1.0));
  h.Value(m.DG_0, -0.01);
  h.Value(m.TEQ, 160.0);
  h.Value(h.holder->LNKEQ("R1"), 1.0);
  // -(-0.01 x 1e6) / (8.31433 x 433.15) is about 2.78, so the residual is about -1.78.
  EXPECT_DOUBLE_EQ(h.Residual("LnKeqTermRig"), 1.0 - -(-0.01 * 1000000.0) / (8.31433 * (160.0 + kKelvin)));
  // A strongly negative Gibbs energy of reaction meets the cap.
  h.Value(m.DG_0, -1.0);
  // DG_0 = -1 would give ln K of about 278, far above the cap of 35.
  EXPECT_EQ(h.Residual("LnKeqTermRig"), 1.0 - 35.0);
  h.Value(h.holder->KEQ("R1"), 2.0);
  EXPECT_DOUBLE_EQ(h.Residual("EQ_Eqn10"), 2.0 - std::exp(1.0));
}

TEST(CalcKeqResiduals, StoichiometricCoefficientsOverTheComponentList) {
  Held h(Electrolyte(), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCKEQ& m = h.model();
  h.Value(m.STOIC_COEF("A"), 0.5);
  h.Value(m.STOIC_COEF("C"), 0.25);
  // A's residual is STOIC_COEF minus its coefficient: 0.5 - (-1) = 1.5. The non-reacting C's
  // residual is its STOIC_COEF alone, which drives it to zero.
  EXPECT_EQ(h.Residual("EQ_Eqn7"), 0.5 - -1.0);
  EXPECT_EQ(h.Residual("EQ_Eqn8"), 0.25);
}

// ------------------------------------------------------ evaluation member

struct SigmaCase {
  const char* label;
  ReactionSet input;
  double expected;
};
void PrintTo(const SigmaCase& c, std::ostream* os) { *os << c.label; }

class CalcKeqSigma : public testing::TestWithParam<SigmaCase> {};

// G_0 = (A: 0.5, B: 0.2, C: 0.9) on current values.
TEST_P(CalcKeqSigma, GibbsEnergyOfReactionOnCurrentValues) {
  Held h(GetParam().input, kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCKEQ& m = h.model();
  h.Value(m.G_0("A"), 0.5);
  h.Value(m.G_0("B"), 0.2);
  h.Value(m.G_0("C"), 0.9);
  EXPECT_DOUBLE_EQ(m.Sigma87067064(), GetParam().expected);
}

// Expected sums: R1 gives -0.5 + 0.2 = -0.3. With B as both reactant and product, B is counted
// once with coefficient 2, giving -0.5 + 0.4 = -0.1. An empty reaction gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcKeqSigma,
    testing::Values(SigmaCase{"ReactantAAndProductB", R1(), -1.0 * 0.5 + 1.0 * 0.2},
                    // B is reactant and product: counted once, with its one
                    // coefficient.
                    SigmaCase{"AComponentInBothSetsCountsOnce",
                              ReactionSet()
                                  .Class("Equil")
                                  .Reaction("R1", 1)
                                  .Of("R1", "REACTANTS", "A,B")
                                  .Of("R1", "PRODUCTS", "B")
                                  .Coefficient("Vapor", "A", "R1", "-1")
                                  .Coefficient("Vapor", "B", "R1", "2"),
                              -1.0 * 0.5 + 2.0 * 0.2},
                    SigmaCase{"NoReactantsNorProducts", Empty("Correlation"), 0.0}),
    [](const auto& info) { return std::string(info.param.label); });

// ------------------------------------------------------------ copies, input

TEST(CalcKeqCopy, CarriesValuesElementsAndBookkeeping) {
  Held h(Gibbs(), kR1);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_CALCKEQ copy(true);
  // The copy must carry the Gibbs route's equimolar ZEQ of 1/3, the holder's 150 for TEQ, and
  // arrays of three elements each.
  copy = h.model();
  EXPECT_EQ(copy.TEQ.v(), 150.0);
  EXPECT_EQ(copy.P_REF.v(), 1.01325);
  ASSERT_EQ(copy.ZEQ.ElementCount(), 3);
  EXPECT_EQ(copy.ZEQ("B").v(), 1.0 / 3.0);
  EXPECT_EQ(copy.STOIC_COEF.ElementCount(), 3);
  EXPECT_EQ(copy.G_0.ElementCount(), 3);
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), reactiontests::BookkeepingOf(h.model()));
  EXPECT_EQ(reactiontests::BookkeepingOf(copy)[1], 7);
}

TEST(CalcKeqBadInput, AHolderThatLacksWhatItReachesIsNamed) {
  host::Session session;
  AdoptNew<PoorHolder>(session, "HOLDER");
  ASSERT_TRUE(session.SetComponents("", {"A"}));
  ASSERT_TRUE(session.Set("IRXN", "R1"));
  // The drive fails, and each reference that cannot be met is named in its own error.
  EXPECT_FALSE(session.Drive());
  const Names& errors = session.recorder().errors;
  EXPECT_TRUE(Mentions(errors, "reference EQUILCALC.T reaches nothing: the model has no member T"))
      << testing::PrintToString(errors);
  EXPECT_TRUE(Mentions(errors, "reference EQUILCALC.LNKEQ reaches nothing")) << testing::PrintToString(errors);
  EXPECT_TRUE(Mentions(errors, "reference EQUILCALC.KEQ reaches KEQ, which is not an Array MATRIX"))
      << testing::PrintToString(errors);
  // IRXN is present in PoorHolder, so no error may mention it.
  EXPECT_FALSE(Mentions(errors, "reference EQUILCALC.IRXN ")) << testing::PrintToString(errors);
  // Its equations stand on stand-ins, all three.
  EXPECT_EQ(session.equationCount(), 3);
}

// Every array answers the same identity text: the reference checks the
// class of what it reaches.
TEST(CalcKeqBadInput, AnArrayOfAnotherElementTypeIsNamedNotReached) {
  host::Session session;
  WrongArrayHolder* holder = AdoptNew<WrongArrayHolder>(session, "HOLDER");
  ASSERT_TRUE(session.SetComponents("", {"A"}));
  ASSERT_TRUE(session.Set("IRXN", "R1"));
  ASSERT_TRUE(session.Set("NUMBERS", "1"));
  EXPECT_FALSE(session.Drive());
  const Names& errors = session.recorder().errors;
  EXPECT_TRUE(Mentions(errors, "reference EQUILCALC.IRXNCFGMODEL reaches IRXNCFGMODEL, which is not an Array MATRIX "
                               "of Model VEXRXNCFGMODEL"))
      << testing::PrintToString(errors);
  // The failed reference stays unresolved and reports no elements, rather than pointing at the
  // dispatcher array.
  EXPECT_FALSE(holder->EQUILCALC.IRXNCFGMODEL.Resolved());
  EXPECT_EQ((*holder->EQUILCALC.IRXNCFGMODEL).ElementCount(), 0);
}

TEST(CalcKeqBadInput, AReactionOutsideTheSetIsMadeWithWarnings) {
  reactiontests::Sets values = kR1;
  // Index 2 is IRXN. R9 is not in RS1, yet the drive succeeds; the element is made in both arrays
  // with a warning each, and the 3 correlation equations are still recorded.
  values[2] = {"IRXN", "R9"};
  Held h(R1(), values);
  EXPECT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names& warnings = h.session->recorder().warnings;
  EXPECT_TRUE(Mentions(warnings, "RS1: array RXNPARAM has element (\"R9\")")) << testing::PrintToString(warnings);
  EXPECT_TRUE(Mentions(warnings, "HOLDER: array KEQ has element (\"R9\")")) << testing::PrintToString(warnings);
  EXPECT_EQ(h.session->equationCount(), 3);
}

TEST(CalcKeqBadInput, AStructureOfAnotherKindIsRefused) {
  host::ModelLibrary library;
  host::Session session;
  // A structure made by the library's factory for another type is registered as RS1. The model's
  // IRXNCFG must refuse it, with an error naming RS1.
  IUnknown* other = library.FindFactory("VEXRXNBASECFG")();
  ASSERT_NE(other, nullptr);
  session.recorder().AddStructure("RS1", dynamic_cast<EQ_ModelType*>(other));
  other->Release();
  AdoptNew<KeqHolder>(session, "HOLDER");
  ASSERT_TRUE(session.SetComponents("", {"A"}));
  for (const auto& [path, value] : kR1) ASSERT_TRUE(session.Set(path, value)) << path;
  EXPECT_FALSE(session.Drive());
  EXPECT_TRUE(Mentions(session.recorder().errors, "EQUILCALC(1).IRXNCFG: the global structure RS1 is not of the kind"))
      << testing::PrintToString(session.recorder().errors);
  // The model's three equations are still recorded after the refused structure.
  EXPECT_EQ(session.equationCount(), 3);
}

}  // namespace

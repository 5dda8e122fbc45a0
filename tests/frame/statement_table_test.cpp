// The statement emitter on a small container of its own: names and
// numbers from its statement table, what each row hands to the call it
// makes, option tests and the sets the flashes build.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/statement_table.h"
#include "host/report.h"
#include "tests/support/adopt.h"
#include "tests/support/user_assign.h"
#include "types/variable_types.h"

namespace {

// Missing has no row in the table below, so equations and calls keyed by it emit nothing.
enum class SampleKey { Named, Unnamed, Weight, PhaseFactor, PerComponent, Missing };

// X and Y are arrays over the component list, so their elements follow the session's components.
#define QV_SAMPLE_MEMBERS(M)                                                    \
  M(MEMBER, EQ_STRINGPARAMETER, OPTION, nullptr)                                \
  M(MEMBER, EQ_STRINGPARAMETER, WATERID, nullptr)                               \
  M(MEMBER, EQ_STRINGSET, KEYCOMPS, nullptr)                                    \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                         \
  M(MEMBER, EQ_REALVARIABLE, A, nullptr)                                        \
  M(MEMBER, EQ_REALVARIABLE, B, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, X, nullptr, OVER(ComponentList()))      \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))

// A container whose statements come from the table below.
class Sample : public qv::Generated<Sample, EQ_GENERICMODEL> {
  // probe, when set, runs at the end of every Equations pass with that pass's emitter; Drive runs
  // two passes, so probes record two entries per drive.
  QV_CONTAINER(Sample, QV_SAMPLE_MEMBERS)
  void Equations(qv::EquationWalk& eq);
  // Runs inside each pass, with the pass's emitter.
  std::function<void(qv::StatementEmitter&)> probe;
};

}  // namespace

// Names the container and key type that the rows below belong to; both names are undefined right
// after the rows.
#define QV_TABLE Sample
#define QV_KEYS SampleKey
#include "frame/statement_rows.h"
// Equation columns are key, number, name and group, and a null name becomes EQ_Eqn plus the
// number. Call columns are key, number, name, group, procedure, mode, list or none, call id and
// flag; the test checks each of these against the report.
QV_EQUATION(Named, 3, "Balance", 2)
QV_EQUATION(Unnamed, 17, nullptr, 1)
QV_CALL(Weight, 5, "Weight", 4, PMOLWEIGHT, 0, list, 12345678, 0)
QV_CALL(PhaseFactor, 9, nullptr, 3, PPHASEFAC, 20, none, 23456789, 1)
QV_CALL(PerComponent, 11, "Loop", 2, PYKXL, 0, list, 34567890, 0)
#undef QV_TABLE
#undef QV_KEYS

QV_CONTAINER_DEFINITIONS(Sample, "Model SAMPLE", QV_SAMPLE_MEMBERS)

void Sample::Equations(qv::EquationWalk& eq) {
  // The emitter draws its component set from ComponentList(), which drives e.C(X) and the
  // per-component loop.
  qv::StatementEmitter e(eq, ComponentList());
  using qv::StatementRow;
  e.equation<StatementRow<Sample, SampleKey::Named>>([&] { return A - B; });
  e.equation<StatementRow<Sample, SampleKey::Missing>>([&] { return A + B; });
  // Unnamed row 17 with a null name, so it is reported as EQ_Eqn17 in group 1.
  e.equation<StatementRow<Sample, SampleKey::Unnamed>>([&] { return qv::Ex(2.0) * A; });
  // e.C(X) passes the whole X array in component order, with its size as the argument's
  // dimensions.
  e.call<StatementRow<Sample, SampleKey::Weight>>([&](auto& a) { a(e.C(X), A); });
  e.call<StatementRow<Sample, SampleKey::PhaseFactor>>([&](auto& a) { a(A, B, T); });
  e.call<StatementRow<Sample, SampleKey::Missing>>([&](auto& a) { a(A); });
  // One Loop call per component, so components A and B give two calls. The iterator c becomes a
  // text constant, 0.0 and 1 become real and integer constants, and the last argument is an
  // output.
  for (EQ_StringSetIter c(e.Components()); c.More(); c.Next())
    e.call<StatementRow<Sample, SampleKey::PerComponent>>(
        [&](auto& a) { a(Y(*c), X(*c), A, 0.0, T, B, c, A, 1, B); });
  if (probe) probe(e);
}

namespace {

// The constructor adopts a Sample, drives once (which already runs the probe) and builds a report.
// Tests that assign a value afterwards clear what the probe collected before driving again.
struct Driven {
  host::Session session;
  Sample* model = nullptr;
  host::Report report;

  explicit Driven(const std::vector<std::string>& components,
                  std::function<void(qv::StatementEmitter&)> probe = nullptr) {
    model = testsupport::AdoptNew<Sample>(session, "SAMPLE");
    model->probe = std::move(probe);
    session.SetComponents("", components);
    EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    report = host::MakeReport(session);
  }
};

// A reference dynamic_cast throws std::bad_cast if the walk's model is not a Sample.
Sample& Of(qv::StatementEmitter& e) { return dynamic_cast<Sample&>(e.walk().model()); }


std::vector<std::string> Elements(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Element(k));
  return out;
}

TEST(StatementEmitter, RowsGiveNamesGroupsAndCallsTheirColumns) {
  Driven d({"A", "B"});
  std::vector<std::pair<std::string, int>> equations;
  for (const host::Report::Equation& q : d.report.equations) equations.emplace_back(q.name, q.group);
  // A row the table lacks emits nothing; an unnamed row is EQ_Eqn and its
  // number; procedure equations carry the row's name and the output's place.
  EXPECT_EQ(equations, (std::vector<std::pair<std::string, int>>{{"Balance", 2},
                                                                  {"EQ_Eqn17", 1},
                                                                  {"Weight[1]", 4},
                                                                  {"EQ_Eqn9[1]", 3},
                                                                  {"Loop[1]", 2},
                                                                  {"Loop[1]", 2}}));
  struct Call {
    std::string label, cls;
    int group, callId, mode, flag;
    bool list;
  };
  const std::vector<Call> expected = {{"Weight", "EQProc_PMOLWEIGHT", 4, 12345678, 0, 0, true},
                                      {"EQ_Eqn9", "EQProc_PPHASEFAC", 3, 23456789, 20, 1, false},
                                      {"Loop", "EQProc_PYKXL", 2, 34567890, 0, 0, true},
                                      {"Loop", "EQProc_PYKXL", 2, 34567890, 0, 0, true}};
  const auto& calls = d.report.procedureCalls;
  const auto& records = d.session.recorder().procedureCalls;
  ASSERT_EQ(calls.size(), expected.size());
  ASSERT_EQ(records.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(calls[k].label, expected[k].label);
    EXPECT_EQ(calls[k].cls, expected[k].cls);
    EXPECT_EQ(calls[k].group, expected[k].group);
    EXPECT_EQ(calls[k].callId, expected[k].callId);
    EXPECT_EQ(calls[k].mode, expected[k].mode);
    EXPECT_EQ(calls[k].flag, expected[k].flag);
    // Only rows marked list hand the model's own ComponentList to the call; the none row does not.
    EXPECT_EQ(records[k].call->ComponentListName() == &d.model->ComponentList(), expected[k].list);
  }
}

TEST(StatementEmitter, ArgumentShorthands) {
  Driven d({"A", "B"});
  const auto& calls = d.report.procedureCalls;
  ASSERT_EQ(calls.size(), 4u);
  // An array over C: its size and its elements in the set's order.
  const auto& weight = calls[0].arguments;
  ASSERT_EQ(weight.size(), 2u);
  // Two components give one dimension of size 2.
  EXPECT_EQ(weight[0].sizes, std::vector<int>{2});
  EXPECT_EQ(weight[0].elements, (std::vector<std::string>{"X(\"A\")", "X(\"B\")"}));
  // Real and integer constants, the loop's element as a text.
  const auto& loop = calls[3].arguments;
  ASSERT_EQ(loop.size(), 10u);
  // calls[3] is the second Loop call, for component B.
  EXPECT_EQ(loop[0].elements, std::vector<std::string>{"Y(\"B\")"});
  EXPECT_EQ(loop[3].type, "real");
  EXPECT_EQ(loop[3].constant, "0.0");
  EXPECT_EQ(loop[6].type, "text");
  EXPECT_EQ(loop[6].constant, "\"B\"");
  EXPECT_EQ(loop[8].type, "integer");
  EXPECT_EQ(loop[8].constant, "1");
  EXPECT_EQ(loop[9].direction, "out");
  EXPECT_EQ(loop[9].elements, std::vector<std::string>{"B"});
}

TEST(StatementEmitter, OptionTestsCompareWholeTextsIgnoringCase) {
  struct Case {
    const char* text;
    bool procedurePH;
  };
  for (const Case& c : {Case{"ProcedurePH", true}, Case{"procedureph", true}, Case{"PROCEDUREPH", true},
                        Case{"Procedure", false}, Case{"ProcedurePHX", false}, Case{"Other", false}}) {
    SCOPED_TRACE(c.text);
    std::vector<bool> seen;
    Driven d({}, [&](qv::StatementEmitter& e) {
      // Both a prefix ("Procedure") and a longer text ("ProcedurePHX") fail the test, so only the
      // whole text matches, in any case.
      seen.push_back(e.Is(Of(e).OPTION, "ProcedurePH"));
    });
    testsupport::UserAssign(d.model->OPTION, c.text);
    // Discards the results of the constructor's drive, which ran before OPTION was assigned.
    seen.clear();
    ASSERT_TRUE(d.session.Drive());
    // Both passes test the same text.
    EXPECT_EQ(seen, (std::vector<bool>{c.procedurePH, c.procedurePH}));
  }
}

TEST(StatementEmitter, SetsBuiltFromTheComponentsTheWaterNameAndTheKeys) {
  std::vector<std::vector<std::string>> water, water2, rest, keys, components;
  auto probe = [&](qv::StatementEmitter& e) {
    Sample& m = Of(e);
    components.push_back(Elements(e.Components()));
    water.push_back(Elements(e.Water(m.WATERID)));
    water2.push_back(Elements(e.Water(m.WATERID, 2)));
    rest.push_back(Elements(e.ComponentsLessWater(m.WATERID)));
    keys.push_back(Elements(e.KeyComponents(m.KEYCOMPS)));
  };
  Driven d({"A", "Water", "B"}, probe);
  testsupport::UserAssign(d.model->WATERID, "WATER");
  for (auto* v : {&water, &water2, &rest, &keys, &components}) v->clear();
  ASSERT_TRUE(d.session.Drive());
  using Texts = std::vector<std::string>;
  // One per pass, each the same.
  EXPECT_EQ(components, (std::vector<Texts>{{"A", "Water", "B"}, {"A", "Water", "B"}}));
  // The water set holds WATERID's own text "WATER", not the component's spelling "Water". The
  // case-insensitive match still lets ComponentsLessWater drop "Water", leaving A and B.
  EXPECT_EQ(water, (std::vector<Texts>{{"WATER"}, {"WATER"}}));
  EXPECT_EQ(water2, water);
  EXPECT_EQ(rest, (std::vector<Texts>{{"A", "B"}, {"A", "B"}}));
  // With KEYCOMPS empty, the key set holds only the element "0"; keys assigned later follow it in
  // their given order.
  EXPECT_EQ(keys, (std::vector<Texts>{{"0"}, {"0"}}));

  testsupport::UserAssign(d.model->KEYCOMPS, EQ_SetValue(SUValue::ParseSetText("K2\"K1\"")));
  keys.clear();
  ASSERT_TRUE(d.session.Drive());
  EXPECT_EQ(keys, (std::vector<Texts>{{"0", "K2", "K1"}, {"0", "K2", "K1"}}));
}

TEST(StatementEmitter, AnIteratorWalksItsOwnCopyOfTheSet) {
  std::vector<std::string> walked;
  Driven d({"A", "Water", "B"}, [&](qv::StatementEmitter& e) {
    // The set is destroyed before the walk begins, yet all elements are still visited, because the
    // iterator walks its own copy; two passes give two full walks.
    auto set = std::make_unique<SUValue>(e.Components());
    EQ_StringSetIter c(*set);
    set.reset();
    for (; c.More(); c.Next()) walked.push_back(*c);
  });
  EXPECT_EQ(walked, (std::vector<std::string>{"A", "Water", "B", "A", "Water", "B"}));
}

}  // namespace

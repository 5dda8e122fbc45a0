// The assay and blend elements, alone and held by a model of the tests' own
// as a stream holds them: members, dimensions, statements, equations with
// their tokens, groups and residuals, the four sums, identity, and what they
// do alone or with a holder that lacks a component.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "host/checks.h"
#include "host/report.h"
#include "tests/streams/element_holder.h"
#include "tests/streams/stream_equation_rows.h"
#include "tests/support/adopt.h"
#include "tests/support/held_model.h"
#include "tests/support/quorvel.h"

namespace {

using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// The four sums of element X1 of a holder, in the class's order.
template <class Element, double (Element::*... Sigma)(EQ_StringSetIter&)>
std::vector<double> SumsOf(Element& element) {
  const SUValue outer = EQ_StrSetValue("X1").Set();
  EQ_StringSetIter i(outer);
  return {(element.*Sigma)(i)...};
}
std::vector<double> AssaySums(ElementHolder& h) {
  return SumsOf<EQ_ASSAY, &EQ_ASSAY::Sigma90665976, &EQ_ASSAY::Sigma90666776, &EQ_ASSAY::Sigma90668216,
                &EQ_ASSAY::Sigma90669016>(h.ASSAYS("X1"));
}
std::vector<double> BlendSums(ElementHolder& h) {
  return SumsOf<EQ_BLEND, &EQ_BLEND::Sigma90680336, &EQ_BLEND::Sigma90681136, &EQ_BLEND::Sigma90682576,
                &EQ_BLEND::Sigma90683376>(h.BLENDS("X1"));
}

// One of the two classes and where the holder keeps it.
struct Kind {
  const char* type;   // "ASSAY"
  const char* names;  // the holder's set of names
  const char* array;  // the holder's array
  const char* other;  // the other class's identity
  std::vector<double> (*sums)(ElementHolder&);
  // The path of element X1 in the holder, and of its member `member`.
  std::string Element() const { return std::string(array) + "(\"X1\")"; }
  std::string Of(const std::string& member) const { return Element() + "." + member; }
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.type; }

const Kind kAssay{"ASSAY", "ASSAYNAMES", "ASSAYS", "Model BLEND\tV7.3", AssaySums};
const Kind kBlend{"BLEND", "BLENDNAMES", "BLENDS", "Model ASSAY\tV7.3", BlendSums};
const Names kABC = {"A", "B", "C"};

// Element X1 of one kind held by the holder (adopted as "HOLDER"), with the
// user's values set and driven.
struct Held {
  host::Session session;
  ElementHolder* holder = nullptr;
  const Kind& kind;
  bool ok = false;

  Held(const Kind& k, const Names& components, const Values& values = {}) : kind(k) {
    holder = testsupport::AdoptNew<ElementHolder>(session, "HOLDER");
    ok = session.SetComponents("", components);
    ok = session.Set(kind.names, "X1") && ok;
    for (const auto& [path, value] : values) ok = session.Set(path, value) && ok;
    ok = session.Drive() && ok;
  }
  const Names& errors() const { return session.recorder().errors; }
  host::Report report() const { return host::MakeReport(session); }

  // The element's rows of the last round, targets below the element.
  Names Rows() const { return testsupport::HeldRows(report(), kind.Element()); }
  // The equations as "name local-group", each of them the element's.
  Names Equations() const {
    for (const host::Report::Equation& e : report().equations) EXPECT_EQ(e.container, kind.Element()) << e.name;
    return testsupport::EquationRows(report());
  }
  Names Tokens(const std::string& name, int nth = 0) const { return testsupport::TokensOf(report(), name, nth); }
  double Residual(const std::string& name) const { return testsupport::ResidualOf(session, "HOLDER", name); }
};

bool Mentions(const Names& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class EachKind : public testing::TestWithParam<Kind> {};
INSTANTIATE_TEST_SUITE_P(Elements, EachKind, testing::Values(kAssay, kBlend),
                         [](const auto& info) { return std::string(info.param.type); });

// ------------------------------------------------------------- the model alone

TEST_P(EachKind, RegistersFourReferencesThenThreeArrays) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, GetParam().type));
  ASSERT_TRUE(session.SetComponents("", kABC));
  session.Drive();
  Names rows;
  for (const host::Report::Member& m : host::MakeReport(session).members)
    if (m.kind != "element")
      rows.push_back(m.path + " " + m.kind + " " + m.cls + " " + m.description.value_or("-") + " " +
                     std::to_string(m.direction));
  EXPECT_EQ(rows, (Names{
                      "COMPBASIS external EQ_External<EQ_STRINGPARAMETER> - 0",
                      "FLOWBASIS external EQ_External<EQ_STRINGPARAMETER> - 0",
                      "MWC external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > - 0",
                      "VLSTDC external EQ_External<EQ_ARRAY_S<EQ_VOL_MOL_LIQ,EQ_VOL_MOL_LIQ> > - 0",
                      "ZN member EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> - 0",
                      "ZMN member EQ_ARRAY_S<EQ_MASSFRACTION,EQ_MASSFRACTION> - 0",
                      "ZVLSTDN member EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> - 0",
                  }));
}

// The three arrays, in declaration order, each over the element's list:
// three components or none.
TEST_P(EachKind, DimensionsItsArraysOverItsComponentList) {
  for (const Names& components : {kABC, Names{}}) {
    host::ModelLibrary library;
    host::Session session;
    ASSERT_TRUE(session.Create(library, GetParam().type));
    ASSERT_TRUE(session.SetComponents("", components));
    session.Drive();
    auto* list = session.root()->HeldComponentList();
    ASSERT_NE(list, nullptr);
    std::vector<const EQ_Type*> arrays;
    for (const zrk::DimRecord& d : session.recorder().dims) {
      if (std::find(arrays.begin(), arrays.end(), d.array) != arrays.end()) break;
      arrays.push_back(d.array);
      EXPECT_EQ(d.sets, std::vector<const EQ_Type*>{list}) << d.array->Name();
    }
    Names names;
    for (const EQ_Type* a : arrays) {
      names.push_back(a->Name());
      EXPECT_EQ(dynamic_cast<const EQ_Matrix*>(a)->ElementCount(), static_cast<int>(components.size())) << a->Name();
    }
    EXPECT_EQ(names, (Names{"ZN", "ZMN", "ZVLSTDN"}));
  }
}

TEST_P(EachKind, IdentityIsItsOwnInAnyLetterCase) {
  const Kind& kind = GetParam();
  const std::string identity = std::string("Model ") + kind.type + "\tV7.3";
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, kind.type));
  EQ_Container& element = *session.root();
  EXPECT_EQ(element.EQ_DefaultDESCRIPTION(), identity);
  std::string lower = identity, upper = identity;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  EXPECT_TRUE(element.ContainerDerivesFrom(identity.c_str()));
  EXPECT_TRUE(element.ContainerDerivesFrom(lower.c_str()));
  EXPECT_TRUE(element.ContainerDerivesFrom(upper.c_str()));
  EXPECT_TRUE(element.ContainerDerivesFrom(EQ_GENERICMODEL::EQ_ContainerId()));
  EXPECT_FALSE(element.ContainerDerivesFrom(kind.other));
  EXPECT_FALSE(element.ContainerDerivesFrom((std::string("Model ") + kind.type).c_str()));
  // Its data block: its length first.
  const auto* data = static_cast<const int*>(library.Symbol(std::string("_JacData") + kind.type));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(*data, 220);
}

// Alone it reaches no stream: each reference is one error naming it, and
// the mass fractions' equations still stand.
TEST_P(EachKind, AloneReportsItsFourReferences) {
  const testsupport::Output out = testsupport::Quorvel(std::string("show ") + GetParam().type + " --components A,B");
  EXPECT_EQ(out.status, 1) << out.text;
  for (const char* reference : {"COMPBASIS", "FLOWBASIS", "MWC", "VLSTDC"}) {
    const std::string error = std::string("error: reference ") + reference + " has no enclosing container";
    const size_t at = out.out.find(error);
    EXPECT_NE(at, std::string::npos) << reference << "\n" << out.text;
    EXPECT_EQ(out.out.find(error, at + 1), std::string::npos) << reference << " reported twice\n" << out.text;
  }
  EXPECT_NE(out.text.find("\nCounts: 2 equations, 18 non-zeros\n"), std::string::npos) << out.text;
}

// ------------------------------------------------------------- statements

TEST_P(EachKind, FractionsStartAtZeroAsGivenValues) {
  Held h(GetParam(), kABC);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(h.Rows(), (Names{"1 ZN(\"A\") := 0.0 (double)", "1 ZN(\"B\") := 0.0 (double)",
                             "1 ZN(\"C\") := 0.0 (double)", "2 ZN(\"A\").SPEC := 4 (spec)",
                             "2 ZN(\"B\").SPEC := 4 (spec)", "2 ZN(\"C\").SPEC := 4 (spec)"}));
}

// Statement 1 runs every round; the user's value stands.
TEST_P(EachKind, AUsersFractionOutlastsTheStart) {
  const Kind& kind = GetParam();
  Held h(kind, kABC, {{kind.Of("ZN(\"A\")"), "0.2"}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "1 ZN(\"A\") := 0.0 (double) not applied");
  auto* z = dynamic_cast<EQ_REALVARIABLE*>(h.session.Find(kind.Of("ZN(\"A\")")));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->v(), 0.2);
  EXPECT_EQ(z->CurrentSpec(), EQ_SpecType::Fixed);
  auto* b = dynamic_cast<EQ_REALVARIABLE*>(h.session.Find(kind.Of("ZN(\"B\")")));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->v(), 0.0);
}

// -------------------------------------------------------------- equations

struct BasisCase {
  const char* flow;
  const char* composition;
  int components;
  int equations;
  long long nonZeros;
};
void PrintTo(const BasisCase& c, std::ostream* os) {
  *os << c.flow << "/" << c.composition << "/" << c.components;
}

class ElementBases : public testing::TestWithParam<std::tuple<Kind, BasisCase>> {};

// n instances of EQ_Eqn1 in group 1, then n of EQ_Eqn2 in group 2 where the
// holder's bases ask for them; 3n + 3 non-zeros each.
TEST_P(ElementBases, GiveTheVolumeFractionsOnlyOnAStandardVolumeBasis) {
  const auto& [kind, c] = GetParam();
  const Names components(kABC.begin(), kABC.begin() + c.components);
  Held h(kind, components, {{"FLOWBASIS", c.flow}, {"COMPBASIS", c.composition}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  Names expected(static_cast<size_t>(std::min(c.equations, c.components)), "EQ_Eqn1 1");
  if (c.equations > c.components) expected.insert(expected.end(), static_cast<size_t>(c.components), "EQ_Eqn2 2");
  EXPECT_EQ(h.Equations(), expected);
  EXPECT_EQ(h.session.equationCount(), c.equations);
  EXPECT_EQ(h.session.nonZeros(), c.nonZeros);
  for (const std::string& problem : host::PassProblems(h.session)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ElementBases,
    testing::Combine(testing::Values(kAssay, kBlend),
                     testing::Values(BasisCase{"Mole", "Mole-Flow", 3, 3, 36},
                                     BasisCase{"StdVol", "Mass-Frac", 3, 6, 72},
                                     BasisCase{"stdvol", "Mole-Frac", 3, 6, 72},
                                     BasisCase{"Mass", "StdVol-Flow", 3, 6, 72},
                                     BasisCase{"Volume", "StdVol-Frac", 3, 6, 72},
                                     BasisCase{"Mole", "Mole-Flow", 0, 0, 0})),
    [](const auto& info) {
      const BasisCase& c = std::get<1>(info.param);
      std::string name = std::string(std::get<0>(info.param).type) + "_" + c.flow + "_" + c.composition + "_" +
                         std::to_string(c.components);
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// Every equation of element X1 in each mode, token by token, over no, one
// and three components: the mass fractions always, the standard-volume
// fractions on a standard-volume basis; E. stands for the element's own
// members, MWC and VLSTDC are the holder's that its references reach.
TEST_P(EachKind, EveryEquationInEachBasisAsTheTableWritesIt) {
  const Kind& kind = GetParam();
  const auto element = [&](std::string residual) {
    for (size_t k = residual.find("E."); k != std::string::npos; k = residual.find("E.", k))
      residual.replace(k, 2, kind.Element() + ".");
    return residual;
  };
  const streamtest::EquationTable table(
      {streamtest::Statement(1, "c IN ComponentList",
                             element("E.ZMN(c) * SIGMA(i IN ComponentList: MWC(i) * E.ZN(i)) - "
                                     "SIGMA(i IN ComponentList: E.ZN(i)) * E.ZN(c) * MWC(c)")),
       streamtest::Statement(2, "c IN ComponentList",
                             element("E.ZVLSTDN(c) * SIGMA(i IN ComponentList: E.ZN(i) * VLSTDC(i)) - "
                                     "SIGMA(i IN ComponentList: E.ZN(i)) * E.ZN(c) * VLSTDC(c)"))},
      [](int statement) { return statement; });
  struct Mode {
    const char *flow, *composition, *statements;
  };
  for (const Mode& mode : {Mode{"Mole", "Mole-Flow", "1"}, Mode{"Mass", "StdVol-Frac", "1 2"}}) {
    for (size_t n : {0u, 1u, 3u}) {
      SCOPED_TRACE(std::string(mode.flow) + "/" + mode.composition + " with " + std::to_string(n) + " components");
      const Names components(kABC.begin(), kABC.begin() + static_cast<long>(n));
      Held h(kind, components, {{"FLOWBASIS", mode.flow}, {"COMPBASIS", mode.composition}});
      ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
      streamtest::RowSets sets;
      sets.Text("ComponentList", components);
      const host::Report report = h.report();
      for (const host::Report::Equation& e : report.equations) EXPECT_EQ(e.container, kind.Element()) << e.name;
      std::set<size_t> met;
      testsupport::ExpectEquationRows(report, nullptr, streamtest::Listed(mode.statements), table.rows,
                                      {{}, sets.named}, met);
    }
  }
}

// After a last group of 40 the element counts into 41 and, with the volume
// fractions, 42; without them 42 stays empty.
TEST_P(EachKind, ItsGroupsFollowTheLastGroup) {
  const Kind& kind = GetParam();
  for (const char* flow : {"Mole", "StdVol"}) {
    Held h(kind, kABC, {{"FLOWBASIS", flow}});
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    auto* element = dynamic_cast<EQ_Container*>(h.session.Find(kind.Element()));
    ASSERT_NE(element, nullptr);
    zrk::Recorder& r = h.session.recorder();
    r.counts.clear();
    EQ_ModelType::m_stLastGroup = 40;
    const int count = element->SetUpEquations();
    EQ_ModelType::m_stLastGroup = 0;
    std::vector<int> groups;
    for (const zrk::CountRecord& record : r.counts)
      if (record.container == element && record.op == zrk::CountOp::GroupLimits) groups.push_back(record.value);
    const bool volume = std::string(flow) == "StdVol";
    EXPECT_EQ(count, volume ? 6 : 3) << flow;
    std::vector<int> expected(3, 41);
    if (volume) expected.insert(expected.end(), 3, 42);
    EXPECT_EQ(groups, expected) << flow;
    int bookkeeping[3] = {-1, -1, -1};
    element->Bookkeeping(bookkeeping);
    EXPECT_EQ(bookkeeping[0], 40) << flow;
    EXPECT_EQ(bookkeeping[1], volume ? 6 : 3) << flow;
  }
}

// Two components, the first equation of each list: the holder's MWC and
// VLSTDC, the element's fractions; the first list's factors MWC·ZN, the
// second's ZN·VLSTDC.
TEST_P(EachKind, TokensOfBothEquations) {
  const Kind& kind = GetParam();
  Held h(kind, {"A", "B"}, {{"FLOWBASIS", "StdVol"}});
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const auto e = [&](const std::string& member) { return "var:" + kind.Of(member); };
  EXPECT_EQ(h.Tokens("EQ_Eqn1"),
            (Names{"op:20", "op:21", e("ZMN(\"A\")"), "op:44", "op:21", "var:MWC(\"A\")", e("ZN(\"A\")"), "op:21",
                   "var:MWC(\"B\")", e("ZN(\"B\")"), "op:0", "op:21", "op:21", "op:44", e("ZN(\"A\")"),
                   e("ZN(\"B\")"), "op:0", e("ZN(\"A\")"), "var:MWC(\"A\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn2"),
            (Names{"op:20", "op:21", e("ZVLSTDN(\"A\")"), "op:44", "op:21", e("ZN(\"A\")"), "var:VLSTDC(\"A\")",
                   "op:21", e("ZN(\"B\")"), "var:VLSTDC(\"B\")", "op:0", "op:21", "op:21", "op:44", e("ZN(\"A\")"),
                   e("ZN(\"B\")"), "op:0", e("ZN(\"A\")"), "var:VLSTDC(\"A\")"}));
  EXPECT_EQ(h.Tokens("EQ_Eqn1", 1).back(), "var:MWC(\"B\")");
}

// ZN (0.2, 0.3, 0.5), MWC (10, 20, 30), VLSTDC (0.1, 0.2, 0.4).
Values Sample(const Kind& kind, const char* flow) {
  Values v = {{"FLOWBASIS", flow}};
  const char* const names[] = {"A", "B", "C"};
  const char* const z[] = {"0.2", "0.3", "0.5"};
  const char* const mw[] = {"10", "20", "30"};
  const char* const vl[] = {"0.1", "0.2", "0.4"};
  for (int k = 0; k < 3; ++k) {
    const std::string c = std::string("(\"") + names[k] + "\")";
    v.push_back({kind.Of("ZN" + c), z[k]});
    v.push_back({"MWC" + c, mw[k]});
    v.push_back({"VLSTDC" + c, vl[k]});
  }
  return v;
}

// ZMN("A") 0.1: 0.1 * (2 + 6 + 15) - 1.0 * 0.2 * 10 = 0.3; ZVLSTDN("A") 0.1:
// 0.1 * (0.02 + 0.06 + 0.2) - 1.0 * 0.2 * 0.1 = 0.008.
TEST_P(EachKind, ResidualsAtSampleValues) {
  const Kind& kind = GetParam();
  Values values = Sample(kind, "StdVol");
  values.push_back({kind.Of("ZMN(\"A\")"), "0.1"});
  values.push_back({kind.Of("ZVLSTDN(\"A\")"), "0.1"});
  Held h(kind, kABC, values);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_NEAR(h.Residual("EQ_Eqn1"), 0.3, 1e-12);
  EXPECT_NEAR(h.Residual("EQ_Eqn2"), 0.008, 1e-12);
}

// Each class by its own members, in order: MWC·ZN, ZN, ZN·VLSTDC, ZN.
TEST_P(EachKind, SumsOnCurrentValues) {
  const Kind& kind = GetParam();
  {
    Held h(kind, kABC, Sample(kind, "Mole"));
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    const std::vector<double> sums = kind.sums(*h.holder);
    ASSERT_EQ(sums.size(), 4u);
    EXPECT_NEAR(sums[0], 23.0, 1e-12);
    EXPECT_NEAR(sums[1], 1.0, 1e-12);
    EXPECT_NEAR(sums[2], 0.28, 1e-12);
    EXPECT_NEAR(sums[3], 1.0, 1e-12);
  }
  Held none(kind, {});
  ASSERT_TRUE(none.ok) << testing::PrintToString(none.errors());
  EXPECT_EQ(kind.sums(*none.holder), (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
}

// ------------------------------------------------------------- bad input

TEST(ElementHolderInput, AFlowBasisOutsideItsTextsIsRefused) {
  host::Session session;
  testsupport::AdoptNew<ElementHolder>(session, "HOLDER");
  ASSERT_TRUE(session.SetComponents("", kABC));
  EXPECT_FALSE(session.Set("FLOWBASIS", "Other"));
  const Names& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  for (const char* part : {"FLOWBASIS", "Other", "StdVol"})
    EXPECT_NE(errors[0].find(part), std::string::npos) << part << ": " << errors[0];
}

// An element given a list of its own with a component the holder lacks
// reaches the holder's MWC for it: the element is made with a warning, and
// the element's equations run over its own list.
TEST_P(EachKind, AComponentTheHolderLacksIsMadeWithAWarning) {
  const Kind& kind = GetParam();
  Held h(kind, kABC);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.session.SetComponents(kind.Element(), {"A", "B", "C", "D"}));
  EXPECT_TRUE(h.session.Drive()) << testing::PrintToString(h.errors());
  const Names& warnings = h.session.recorder().warnings;
  EXPECT_TRUE(Mentions(warnings, "array MWC has element (\"D\")")) << testing::PrintToString(warnings);
  EXPECT_FALSE(Mentions(warnings, "VLSTDC")) << testing::PrintToString(warnings);
  EXPECT_EQ(h.session.equationCount(), 4);
  EXPECT_EQ(h.session.nonZeros(), 4 * 15);
}

}  // namespace

// The values the report shows for each member and array element: current
// values of every kind, a variable's specification and bounds, where a
// reference reaches, and elements outside their array's sets.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "host/report.h"
#include "runtime/variable.h"
#include "tests/support/adopt.h"

namespace {

// The holder has no member named MISSING, so this reference stays unresolved; the test expects it
// to be the drive's only error and to appear in the report as reaching "unresolved".
#define QV_PROBE_MEMBERS(M)                  \
  M(EXTERNAL, EQ_REALVARIABLE, T, nullptr)   \
  M(EXTERNAL, EQ_REALVARIABLE, MISSING, nullptr)

// Reaches its holder's T, and a MISSING the holder lacks.
class Probe : public qv::Generated<Probe, EQ_GENERICMODEL> {
  QV_CONTAINER(Probe, QV_PROBE_MEMBERS)
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Probe, "Model PROBE", QV_PROBE_MEMBERS)
namespace {

// Report rows follow this list's order. Elements come right after their array, and a sub-model's
// externals right after it. Reordering these members would reorder the expected table in the test.
#define QV_HOLDER_MEMBERS(M)                                       \
  M(GLOBAL, EQ_REALPARAMETER, C_TO_K, nullptr)                     \
  M(GLOBAL, EQ_REALPARAMETER, UNUSED, nullptr)                     \
  M(MEMBER, EQ_REALVARIABLE, T, nullptr)                           \
  M(MEMBER, EQ_INTEGERPARAMETER, N, nullptr)                       \
  M(MEMBER, EQ_STRINGPARAMETER, TEXT, nullptr)                     \
  M(MEMBER, EQ_LOGICALPARAMETER, FLAG, nullptr)                    \
  M(MEMBER, EQ_INTEGERSET, STAGES, nullptr)                        \
  M(ARRAY, EQ_ARRAY_I, EQ_REALVARIABLE, X, nullptr, OVER(STAGES))  \
  M(MEMBER, Probe, PROBE, nullptr)

class Holder : public qv::Generated<Holder, EQ_GENERICMODEL> {
  QV_CONTAINER(Holder, QV_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // X(5) is assigned although STAGES holds only 1 and 2, so its row is flagged outside. X(1) is
    // never assigned, but it appears because STAGES names it, and it keeps the runtime's defaults:
    // value 1.0, spec 1 and bounds of plus or minus 1e10. T.SPEC set to Fixed is reported as code
    // 4.
    set.run([](int) {},
            [&] {
              set(1, C_TO_K.LinkedParameter(), 273.15);
              set(2, STAGES, EQ_IntSetValue(1, 2));
              set(3, T, 300.5);
              set(4, T.SPEC(), EQ_SpecType::Fixed);
              set(5, T.LOWER(), -1);
              set(11, T.UPPER(), 1e30);
              set(6, N, 3);
              set(7, TEXT, "hi");
              set(8, FLAG, true);
              set(9, X(2), 1.25);
              set(10, X(5), 7.0);  // outside STAGES
            });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Holder, "Model HOLDER", QV_HOLDER_MEMBERS)
namespace {

// One expected report row. An empty optional means the report must leave that field unset, not
// merely empty.
struct Shown {
  const char* path;
  const char* kind;
  std::optional<std::string> value;
  std::optional<int> spec;
  std::optional<std::string> lower, upper, reaches;
  bool outside;
};

TEST(ReportValues, EveryMemberAndElementShowsWhatItHolds) {
  host::Session session;
  testsupport::AdoptNew<Holder>(session, "HOLDER");
  // The drive runs the holder's statements before the report is made, so the assigned values and
  // the link of C_TO_K are in place when it is read.
  session.Drive();
  // The reference that reaches nothing is the one error.
  ASSERT_EQ(session.recorder().errors.size(), 1u) << testing::PrintToString(session.recorder().errors);
  EXPECT_NE(session.recorder().errors[0].find("MISSING"), std::string::npos);
  const host::Report report = host::MakeReport(session);

  const std::optional<std::string> none;
  const std::optional<int> noSpec;
  // C_TO_K is linked in the statements and reaches itself. UNUSED is never linked, so it reports
  // "unresolved". Only variables show spec and bounds. Arrays, sets' containers and sub-models
  // show no value of their own.
  const Shown expected[] = {
      {"C_TO_K", "global", none, noSpec, none, none, "C_TO_K", false},
      {"UNUSED", "global", none, noSpec, none, none, "unresolved", false},
      {"T", "member", "300.5", 4, "-1.0", "1e+30", none, false},
      {"N", "member", "3", noSpec, none, none, none, false},
      {"TEXT", "member", "\"hi\"", noSpec, none, none, none, false},
      {"FLAG", "member", "true", noSpec, none, none, none, false},
      {"STAGES", "member", "{1, 2}", noSpec, none, none, none, false},
      {"X", "member", none, noSpec, none, none, none, false},
      // The runtime's own defaults where nothing assigned them.
      {"X(1)", "element", "1.0", 1, "-10000000000.0", "10000000000.0", none, false},
      {"X(2)", "element", "1.25", 1, "-10000000000.0", "10000000000.0", none, false},
      {"X(5)", "element", "7.0", 1, "-10000000000.0", "10000000000.0", none, true},
      {"PROBE", "member", none, noSpec, none, none, none, false},
      {"PROBE.T", "external", none, noSpec, none, none, "T", false},
      {"PROBE.MISSING", "external", none, noSpec, none, none, "unresolved", false},
  };
  // The size is checked first, so indexing report.members by the expected table's positions stays
  // in range and extra or missing rows fail here.
  ASSERT_EQ(report.members.size(), std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k) {
    const Shown& e = expected[k];
    const host::Report::Member& m = report.members[k];
    // A failed expectation names the row's path, since the loop otherwise gives only the index.
    SCOPED_TRACE(e.path);
    EXPECT_EQ(m.path, e.path);
    EXPECT_EQ(m.kind, e.kind);
    EXPECT_EQ(m.value, e.value);
    EXPECT_EQ(m.spec, e.spec);
    EXPECT_EQ(m.lower, e.lower);
    EXPECT_EQ(m.upper, e.upper);
    EXPECT_EQ(m.reaches, e.reaches);
    EXPECT_EQ(m.outside, e.outside);
  }

  std::ostringstream human;
  host::PrintReport(human, report);
  // Each whole line is searched for, so spacing and field order count. Element and external rows
  // carry a bracketed tag, plain members carry none, and externals print their class wrapped in
  // EQ_External<...>.
  for (const char* line : {"  T  EQ_REALVARIABLE  = 300.5  spec 4  bounds -1.0 to 1e+30\n",
                           "  X(5)  EQ_REALVARIABLE  [element]  = 7.0  spec 1  bounds -10000000000.0 to 10000000000.0  outside its "
                           "sets\n",
                           "  PROBE.T  EQ_External<EQ_REALVARIABLE>  [external]  reaches T\n",
                           "  PROBE.MISSING  EQ_External<EQ_REALVARIABLE>  [external]  reaches unresolved\n"})
    EXPECT_NE(human.str().find(line), std::string::npos) << line << human.str();

  std::ostringstream json;
  host::PrintReportJson(json, report);
  // JSON output writes kind right after path and the value as a bare number. An unset unit is
  // written as an empty string, while an unset reaches is written as null.
  EXPECT_NE(json.str().find("\"path\": \"X(5)\", \"kind\": \"element\""), std::string::npos) << json.str();
  EXPECT_NE(json.str().find("\"value\": 7.0, \"spec\": 1, \"lower\": -10000000000.0, \"upper\": 10000000000.0, "
                            "\"unit\": \"\", \"reaches\": null, \"outside\": true"),
            std::string::npos)
      << json.str();
}

}  // namespace

// The sensor's statements as the runtime records them: which sub-model its
// valid phases create, the defaults, bounds and start values it gives, and
// what it hands the sub-model it creates.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/sensors/sensor_support.h"

namespace {

using sensortest::Given;
using sensortest::SensorRun;
using sensortest::SubModelArrays;

// The defaulted == compares every field, so comparing vectors of these checks the recorded order
// as well.
struct Statement {
  int number;
  std::string target, attribute, kind, value;
  bool operator==(const Statement&) const = default;
};
// Failure output shows a statement as number, target.attribute, kind in parentheses, then value.
void PrintTo(const Statement& s, std::ostream* os) {
  *os << s.number << " " << s.target << "." << s.attribute << " (" << s.kind << ") " << s.value;
}

// The sensor's statements of the last round, in the order recorded.
std::vector<Statement> Statements(const SensorRun& run, bool indexSets = true) {
  // Keeps only SSENSOR(1)'s assignments. rfind with position 0 tests for the "INDEXSET" prefix, so
  // passing false drops the index-set statements.
  std::vector<Statement> out;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "SSENSOR(1)" && (indexSets || a.attribute.rfind("INDEXSET", 0) != 0))
      out.push_back({a.number, a.target, a.attribute, a.kind, a.value});
  return out;
}
std::vector<const host::Report::Assignment*> Numbered(const SensorRun& run, int number) {
  // Pointers into run.report, valid only while `run` lives.
  std::vector<const host::Report::Assignment*> out;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.container == "SSENSOR(1)" && a.number == number) out.push_back(&a);
  return out;
}

// Which sub-model array holds element 1: its name, or "" for none.
std::string Holding(const SensorRun& run) {
  // Fails the test if any array holds more than one element, or if a second array holds one. Names
  // come from SubModelArrays(), whose order must match arrays[].
  std::string holding;
  const EQ_STRMSENSOR& s = *run.sensor;
  const EQ_Matrix* arrays[] = {&s.PVAP, &s.PLIQ, &s.PLIQW, &s.PFLASH2, &s.PFLASH2W, &s.PFLASH3};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_LE(arrays[k]->ElementCount(), 1) << SubModelArrays()[k];
    if (arrays[k]->ElementCount() == 1) {
      EXPECT_EQ(holding, "") << "a second sub-model in " << SubModelArrays()[k];
      holding = SubModelArrays()[k];
    }
  }
  return holding;
}

// "No" leaves every array empty. "Yes" and "yes" fill the array that the phases choose. Solid-Only
// fills none, and the phase text is matched regardless of case.
TEST(SensorAssignments, TheSubModelThePhasesChoose) {
  struct Case {
    const char* phases;
    const char* yes;  // the array with CALCPHASEPROPS "Yes" (and "yes")
  };
  const Case kCases[] = {
      {"Vapor-Only", "PVAP"},
      {"Liquid-Only", "PLIQ"},
      {"Liquid-FreeWater", "PLIQW"},
      {"Vapor-Liquid", "PFLASH2"},
      {"Vapor-Liquid-FreeWater", "PFLASH2W"},
      {"Vapor-Liquid-Liquid", "PFLASH3"},
      {"Solid-Only", ""},
      {"vapor-liquid-liquid", "PFLASH3"},
  };
  for (const Case& c : kCases)
    for (const char* calc : {"No", "Yes", "yes"}) {
      SCOPED_TRACE(std::string(c.phases) + ", " + calc);
      SensorRun run(Given({{"VALIDPHASES", c.phases}, {"SSENSOR(1).CALCPHASEPROPS", calc}}));
      ASSERT_NE(run.sensor, nullptr);
      EXPECT_EQ(Holding(run), std::string(calc) == "No" ? "" : c.yes);
      // Each set holds what its array holds, in both passes.
      const std::vector<const EQ_INTEGERSET*> sets = {&run.sensor->EQ_PVAP_SET1,     &run.sensor->EQ_PLIQ_SET1,
                                                      &run.sensor->EQ_PLIQW_SET1,    &run.sensor->EQ_PFLASH2_SET1,
                                                      &run.sensor->EQ_PFLASH2W_SET1, &run.sensor->EQ_PFLASH3_SET1};
      for (size_t k = 0; k < 6; ++k) {
        const bool holds = Holding(run) == SubModelArrays()[k];
        // IntegerRange(1, 1) is {1} and IntegerRange(1, 0) is empty.
        EXPECT_TRUE(sets[k]->v().SameSet(SUValue::IntegerRange(1, holds ? 1 : 0))) << SubModelArrays()[k];
        // Statements 2 to 7 set the index sets of the six arrays, in SubModelArrays() order. Each
        // is recorded once per pass, as INDEXSET0 and then INDEXSET1.
        const std::vector<const host::Report::Assignment*> both = Numbered(run, 2 + static_cast<int>(k));
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(both[0]->attribute, "INDEXSET0");
        EXPECT_EQ(both[1]->attribute, "INDEXSET1");
        for (const host::Report::Assignment* a : both) {
          EXPECT_EQ(a->target, "SSENSOR(1).EQ_" + SubModelArrays()[k] + "_SET1");
          EXPECT_EQ(a->value, holds ? "{1}" : "{}");
        }
      }
    }
}

// A change between two drives of one session moves the element and destroys
// the old one.
TEST(SensorAssignments, AChangeMovesTheSubModel) {
  // One session driven three times: Vapor-Liquid, then Liquid-Only, then phase properties off.
  host::Session session;
  auto* holder = testsupport::AdoptNew<SensorHolder>(session, "SHOLDER");
  session.SetComponents("", {"A", "B", "C"});
  ASSERT_TRUE(session.Set("VALIDPHASES", "Vapor-Liquid"));
  ASSERT_TRUE(session.Set("SSENSOR(1).CALCPHASEPROPS", "Yes"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EQ_STRMSENSOR& sensor = holder->SSENSOR(1);
  ASSERT_EQ(sensor.PFLASH2.ElementCount(), 1);
  zrk::Recorder& r = session.recorder();

  ASSERT_TRUE(session.Set("VALIDPHASES", "Liquid-Only"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(r.errors);
  EXPECT_EQ(sensor.PFLASH2.ElementCount(), 0);
  EXPECT_EQ(sensor.PLIQ.ElementCount(), 1);
  std::vector<std::string> containers;
  for (const host::Report::Container& c : host::MakeReport(session).containers) containers.push_back(c.path);
  // Report paths: the root as "", the sensor, and only the new PLIQ element. The PFLASH2 element
  // is gone.
  EXPECT_EQ(containers, (std::vector<std::string>{"", "SSENSOR(1)", "SSENSOR(1).PLIQ(1)"}));

  ASSERT_TRUE(session.Set("SSENSOR(1).CALCPHASEPROPS", "No"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(r.errors);
  EXPECT_EQ(sensor.PLIQ.ElementCount(), 0);
}

// One round over {A, B, C} with phase properties off: the global default
// once, every statement that always runs, each loop one number for its
// elements, no sub-model statement.
TEST(SensorAssignments, TheStatementsForThreeComponents) {
  // The default run has components A, B and C and phase properties off.
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  std::vector<Statement> expected = {
      {1, "GLOBALTIMESCALER", "", "double", "3600.0"},
      {8, "SSENSOR(1).TIMESCALER", "", "double", "3600.0"},
      {9, "SSENSOR(1).VALIDPROPERTIES", "", "set",
       "{\"ASTM D1160 Temperature\", \"ASTM D86 Temperature\", \"Cetane Number\", \"Cumulative flows\", \"Low Heating "
       "Values\", \"pH\", \"Reid Vapor Pressure\", \"Specific Gravity (60/60 F)\", \"True Composition\", \"Watson UOP "
       "K-factor\"}"},
      {10, "SSENSOR(1).CALCPHASEPROPS", "", "text", "\"No\""},
      {11, "SSENSOR(1).PROPPRESSURE", "SPEC", "spec", "4"},
      {12, "SSENSOR(1).PROPLVOLPCDIST", "SPEC", "spec", "4"},
      {13, "SSENSOR(1).D86T", "UPPER", "double", "1e+37"},
      {14, "SSENSOR(1).D1160T", "UPPER", "double", "1e+37"},
  };
  // FCCUM uses 15 to 17 and FMCCUM uses 18 to 20. Each statement number covers all three
  // components.
  for (const auto& [first, array] : std::vector<std::pair<int, std::string>>{{15, "FCCUM"}, {18, "FMCCUM"}}) {
    for (const char* c : {"A", "B", "C"})
      expected.push_back({first, "SSENSOR(1)." + array + "(\"" + c + "\")", "SPEC", "spec", "2"});
    for (const char* c : {"A", "B", "C"})
      expected.push_back({first + 1, "SSENSOR(1)." + array + "(\"" + c + "\")", "", "int", "0"});
    for (const char* c : {"A", "B", "C"})
      expected.push_back({first + 2, "SSENSOR(1)." + array + "(\"" + c + "\")", "UPPER", "double", "1e+20"});
  }
  const std::vector<Statement> totals = {
      {21, "SSENSOR(1).FCUM", "", "int", "0"},
      {22, "SSENSOR(1).FCUM", "UPPER", "double", "1e+20"},
      {23, "SSENSOR(1).FMCUM", "", "int", "0"},
      {24, "SSENSOR(1).FMCUM", "UPPER", "double", "1e+20"},
      {25, "SSENSOR(1).FVCUM", "SPEC", "spec", "2"},
      {26, "SSENSOR(1).FVCUM", "", "int", "0"},
      {27, "SSENSOR(1).FVCUM", "UPPER", "double", "1e+20"},
  };
  expected.insert(expected.end(), totals.begin(), totals.end());
  // Statements 28 to 35 give each component of each array 1/3, the three components' equal share.
  int number = 28;
  for (const char* array : {"TRUE_Y", "TRUE_X", "TRUE_S", "ZPROPS", "Y", "X", "X1", "X2"}) {
    for (const char* c : {"A", "B", "C"})
      expected.push_back(
          {number, std::string("SSENSOR(1).") + array + "(\"" + c + "\")", "", "double", "0.3333333333333333"});
    ++number;
  }
  expected.push_back({39, "SSENSOR(1).POLYMER_IN_STREAM", "", "text", "\"No\""});
  // Index-set statements 2 to 7 are left out here. They are checked in TheSubModelThePhasesChoose.
  EXPECT_EQ(Statements(run, false), expected);
  // The user's statement 10 stands; statement 1 is the global's.
  EXPECT_EQ(Numbered(run, 1).size(), 1u);
  EXPECT_EQ(run.sensor->VALIDPROPERTIES.v().SetSize(), 10);
  // Index 7 is the eighth element of the literal checked byte for byte below.
  EXPECT_STREQ(run.sensor->VALIDPROPERTIES.v().Element(7), "Specific Gravity (60/60 F)");
}

// Statement 9 hands the runtime the set literal byte for byte.
TEST(SensorAssignments, TheValidPropertiesLiteral) {
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  // The quote-separated text that statement 9 is expected to hand over, read by the same reader.
  const EQ_StrSetValue literal(
      "ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\"Low Heating Values\"pH\"Reid "
      "Vapor Pressure\"Specific Gravity (60/60 F)\"True Composition\"Watson UOP K-factor\"");
  const SUValue& valid = run.sensor->VALIDPROPERTIES.v();
  ASSERT_EQ(valid.SetSize(), literal.Set().SetSize());
  for (int k = 0; k < valid.SetSize(); ++k) EXPECT_STREQ(valid.Element(k), literal.Set().Element(k));
}

// The cases the sub-model and polymer statements take: which of 36 to 49
// run, on which target, with what.
TEST(SensorAssignments, WhatTheSubModelIsHanded) {
  // Statements 36 to 38 hand FLASHBASIS to the flash arrays. 40 to 49 hand POLYMERPROP and
  // SEGMENTS in pairs: PLIQ at 40, PLIQW at 42, PFLASH2 at 44, PFLASH2W at 46, PFLASH3 at 48.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<Statement> expected;  // statements 36 to 49, in order
  };
  auto flashBasis = [](int number, const std::string& array) {
    return Statement{number, "SSENSOR(1)." + array + "(1).FLASHBASIS", "", "text", "\"ProcedurePH\""};
  };
  auto polymer = [](int number, const std::string& array) {
    return std::vector<Statement>{{number, "SSENSOR(1)." + array + "(1).POLYMERPROP", "", "text", "\"yes\""},
                                  {number + 1, "SSENSOR(1)." + array + "(1).SEGMENTS", "", "set", "{\"S1\", \"S2\"}"}};
  };
  // SEGMENTS is given as comma-separated text and expected to reach the sub-model as the set
  // {"S1", "S2"}.
  auto polymerCase = [](const char* phases) {
    return std::vector<std::pair<std::string, std::string>>{{"VALIDPHASES", phases},
                                                            {"SSENSOR(1).CALCPHASEPROPS", "Yes"},
                                                            {"CARRIESPOLYMER", "Yes"},
                                                            {"SEGMENTS", "S1,S2"}};
  };
  // Takes the first vector by value, so each case gets its own concatenated copy.
  auto join = [](std::vector<Statement> a, const std::vector<Statement>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Case> kCases = {
      {"defaults", {}, {}},
      {"VL, no phase properties", {{"VALIDPHASES", "Vapor-Liquid"}}, {}},
      {"VL", {{"VALIDPHASES", "Vapor-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}, {flashBasis(36, "PFLASH2")}},
      {"VLFW",
       {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}},
       {flashBasis(37, "PFLASH2W")}},
      {"VLL",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}},
       {flashBasis(38, "PFLASH3")}},
      {"polymer, LO", polymerCase("Liquid-Only"), polymer(40, "PLIQ")},
      {"polymer, LFW", polymerCase("Liquid-FreeWater"), polymer(42, "PLIQW")},
      {"polymer, VL", polymerCase("Vapor-Liquid"), join({flashBasis(36, "PFLASH2")}, polymer(44, "PFLASH2"))},
      {"polymer, VLFW", polymerCase("Vapor-Liquid-FreeWater"),
       join({flashBasis(37, "PFLASH2W")}, polymer(46, "PFLASH2W"))},
      {"polymer, VLL", polymerCase("Vapor-Liquid-Liquid"), join({flashBasis(38, "PFLASH3")}, polymer(48, "PFLASH3"))},
      {"polymer, VO", polymerCase("Vapor-Only"), {}},
      {"polymer, SO", polymerCase("Solid-Only"), {}},
      {"polymer without phase properties",
       {{"VALIDPHASES", "Liquid-Only"}, {"CARRIESPOLYMER", "Yes"}, {"SEGMENTS", "S1,S2"}},
       {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SensorRun run(Given(c.sets));
    ASSERT_NE(run.sensor, nullptr);
    std::vector<Statement> handed;
    for (const Statement& s : Statements(run))
      if (s.number >= 36 && s.number != 39) handed.push_back(s);
    EXPECT_EQ(handed, c.expected);
  }
}

// The sensor's texts beat the sub-model's own statements; the user's and the
// stream's beat the sensor's defaults.
TEST(SensorAssignments, WhoseValueStands) {
  // Liquid-Only with polymer puts the sensor's texts into PLIQ(1).
  flashtest::Inputs in = Given({{"VALIDPHASES", "Liquid-Only"},
                                {"SSENSOR(1).CALCPHASEPROPS", "Yes"},
                                {"CARRIESPOLYMER", "Yes"},
                                {"SEGMENTS", "S1,S2"}});
  SensorRun run(in);
  ASSERT_NE(run.sensor, nullptr);
  EQ_STRMSENSOR& s = *run.sensor;
  EXPECT_STREQ(s.CALCPHASEPROPS.v(), "Yes");
  EXPECT_STREQ(s.POLYMER_IN_STREAM.v(), "yes");
  ASSERT_EQ(s.PLIQ.ElementCount(), 1);
  EXPECT_STREQ(s.PLIQ(1).POLYMERPROP.v(), "yes");
  EXPECT_TRUE(s.PLIQ(1).SEGMENTS.v().SameSet(EQ_StrSetValue("S1\"S2\"").Set()));
  // The block's own "No" was recorded and did not stand.
  bool blockSaidNo = false;
  for (const host::Report::Assignment& a : run.report.assignments)
    if (a.target == "SSENSOR(1).PLIQ(1).POLYMERPROP" && a.value == "\"No\"") {
      blockSaidNo = true;
      // The sub-model's own "No" must be recorded but marked not applied.
      EXPECT_FALSE(a.applied);
    }
  EXPECT_TRUE(blockSaidNo);

  // A flash case: PFLASH2W(1) must end with the sensor's FLASHBASIS.
  SensorRun flash(Given({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
  ASSERT_NE(flash.sensor, nullptr);
  ASSERT_EQ(flash.sensor->PFLASH2W.ElementCount(), 1);
  EXPECT_STREQ(flash.sensor->PFLASH2W(1).FLASHBASIS.v(), "ProcedurePH");
}

// With no component the loops have no element and nothing is divided.
TEST(SensorAssignments, NoComponents) {
  SensorRun run(Given({}, {}));
  ASSERT_NE(run.sensor, nullptr);
  // With no components, the per-component statements 15 to 20 and 28 to 35 must not run at all.
  // Statements 21 to 27 lie outside the loops.
  for (int number = 15; number <= 35; ++number) {
    if (number < 21 || number > 27) {
      EXPECT_TRUE(Numbered(run, number).empty()) << number;
    }
  }
  // FCUM's statement 21 still runs once.
  EXPECT_EQ(Numbered(run, 21).size(), 1u);
}

}  // namespace

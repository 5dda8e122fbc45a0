// The stream property sensor as an object: its members and their
// registration, what its references reach in the stream, the sizes of its
// arrays, identity, copies, sums and factory, and what a stream that does
// not fit, or a sensor without a stream, gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/sensors/sensor_support.h"
#include "tests/support/quorvel.h"

namespace {

using flashtest::Registration;
using sensortest::Given;
using sensortest::SensorRun;

using flashtest::ArrayI;
using flashtest::ArrayS;
using flashtest::Global;
using flashtest::Reference;
// Type names that many rows below share; a row whose type is ArrayS of one of these is an array
// over the components, as the sizing test further down shows for TRUE_Y and TRUEFLOW.
const std::string kFraction = "EQ_MOLEFRACTION";
const std::string kFlow = "EQ_FLOW_MOL_REV";

// In registration order; each sub-model array's index set right before it.
const std::vector<Registration> kMembers = {
    {"GLOBALTIMESCALER", "global", "Seconds per model time unit", Global("EQ_TIMESCALERPARAMETER")},
    {"F", "external", nullptr, Reference("EQ_FLOW_MOL_REV")},
    {"FV", "external", nullptr, Reference("EQ_FLOW_VOL_REV")},
    {"H", "external", nullptr, Reference("EQ_ENTH_MOL")},
    {"MWC", "external", nullptr, Reference(ArrayS("EQ_MOLWEIGHT"))},
    {"P", "external", nullptr, Reference("EQ_PRESSURE")},
    {"TSTREAM", "external", nullptr, Reference("EQ_TEMPERATURE")},
    {"Z", "external", nullptr, Reference(ArrayS(kFraction))},
    {"TIMESCALER", "member", nullptr, "EQ_TIMESCALERPARAMETER"},
    {"VALIDPROPERTIES", "member", nullptr, "EQ_STRINGSET"},
    {"VALIDPHASES", "member", "Valid phases", "EQ_VALIDFWPHASETYPE"},
    {"CALCPHASEPROPS", "member", "Calculate phase properties", "EQ_YESNO"},
    {"PROPERTYLIST", "member", "Required properties", "EQ_STRINGSET"},
    {"PROPPHASE", "member", "Calculate properties for phase", "EQ_PROPPHASETYPE_STRMSENSOR"},
    {"PROPPRESSURE", "member", "Property pressure", "EQ_PRESSURE"},
    {"PROPLVOLPCDIST", "member", "Property liquid volume % distilled", "EQ_PERCENT"},
    {"SG", "member", "Specific Gravity (60/60F)", "EQ_REALVARIABLE"},
    {"WAT", "member", "Watson UOP K-factor", "EQ_REALVARIABLE"},
    {"CETANENO", "member", "Cetane Number", "EQ_REALVARIABLE"},
    {"REIDVP", "member", "Reid Vapor Pressure", "EQ_PRESSURE"},
    {"D86T", "member", "ASTM D86 Temperature", "EQ_TEMPERATURE"},
    {"D1160T", "member", "ASTM D1160 Temperature", "EQ_TEMPERATURE"},
    {"QVALGRS", "member", "Gross heating value", "EQ_ENTH_MASS"},
    {"QVALNET", "member", "Net heating value", "EQ_ENTH_MASS"},
    {"PH", "member", "pH", "EQ_PH"},
    {"FCCUM", "member", "Cumulative component mole flow", ArrayS("EQ_HOLDUP_MOL")},
    {"FMCCUM", "member", "Cumulative component mass flow", ArrayS("EQ_HOLDUP_MASS")},
    {"FCUM", "member", "Cumulative total mole flow", "EQ_HOLDUP_MOL"},
    {"FMCUM", "member", "Cumulative total mass flow", "EQ_HOLDUP_MASS"},
    {"FVCUM", "member", "Cumulative total volume flow", "EQ_VOLUME"},
    {"TRUE_Y", "member", "True vapor phase molefraction", ArrayS(kFraction)},
    {"TRUE_X", "member", "True liquid phase molefraction", ArrayS(kFraction)},
    {"TRUE_S", "member", "True solid phase molefraction", ArrayS(kFraction)},
    {"TRUE_VF", "member", "True molar vapor fraction", "EQ_VAPFRACTION"},
    {"TRUE_SF", "member", "True molar solid fraction", "EQ_SOLFRACTION"},
    {"TRUEAPPRATIO", "member", "True to apparent mole ratio", "EQ_RATIO_"},
    {"TRUETOTALFLOW", "member", "True total mole flow", kFlow},
    {"TRUETOTALLIQUIDFLOW", "member", "True liquid mole flow", kFlow},
    {"TRUETOTALSOLIDFLOW", "member", "True solid mole flow", kFlow},
    {"TRUETOTALVAPORFLOW", "member", "True vapor mole flow", kFlow},
    {"TRUESOLIDFLOW", "member", "True solid component mole flow", ArrayS(kFlow)},
    {"TRUELIQUIDFLOW", "member", "True liquid component mole flow", ArrayS(kFlow)},
    {"TRUEVAPORFLOW", "member", "True vapor component mole flow", ArrayS(kFlow)},
    {"TRUEFLOW", "member", "True total component mole flow", ArrayS(kFlow)},
    {"T", "member", "Temperature", "EQ_TEMPERATURE"},
    {"TFLASH", "member", nullptr, "EQ_TEMPERATURE"},
    {"ZPROPS", "member", nullptr, ArrayS(kFraction)},
    {"Y", "member", "Vapor mole fraction", ArrayS(kFraction)},
    {"X", "member", "Liquid mole fraction", ArrayS(kFraction)},
    {"X1", "member", "Liquid 1 mole fraction", ArrayS(kFraction)},
    {"X2", "member", "Liquid 2 mole fraction", ArrayS(kFraction)},
    {"VF", "member", "Molar vapor fraction", "EQ_FRACTION"},
    {"LF", "member", "Molar liquid fraction", "EQ_FRACTION"},
    {"LF1", "member", "Molar liquid 1 fraction", "EQ_FRACTION"},
    {"LF2", "member", "Molar liquid 2 fraction", "EQ_FRACTION"},
    {"MW", "member", "Molar weight", "EQ_MOLWEIGHT"},
    {"RHO", "member", "Molar density", "EQ_DENS_MOL"},
    {"RHOM", "member", "Mass density", "EQ_DENS_MASS"},
    {"RHOMV", "member", "Vapor mass density", "EQ_DENS_MASS_VAP"},
    {"RHOML", "member", "Liquid mass density", "EQ_DENS_MASS_LIQ"},
    {"RHOML1", "member", "Liquid1 mass density", "EQ_DENS_MASS_LIQ"},
    {"RHOML2", "member", "Liquid2 mass density", "EQ_DENS_MASS_LIQ"},
    {"HV", "member", "Vapor molar enthalpy", "EQ_ENTH_MOL_VAP"},
    {"HL", "member", "Liquid molar enthalpy", "EQ_ENTH_MOL_LIQ"},
    {"HL1", "member", "Liquid 1 molar enthalpy", "EQ_ENTH_MOL_LIQ"},
    {"HL2", "member", "Liquid 2 molar enthalpy", "EQ_ENTH_MOL_LIQ"},
    {"RHOV", "member", "Vapor molar density", "EQ_DENS_MOL_VAP"},
    {"RHOL", "member", "Liquid molar density", "EQ_DENS_MOL_LIQ"},
    {"RHOL1", "member", "Liquid 1 molar density", "EQ_DENS_MOL_LIQ"},
    {"RHOL2", "member", "Liquid 2 molar density", "EQ_DENS_MOL_LIQ"},
    {"MWV", "member", "Vapor molar weight ", "EQ_MOLWEIGHT"},
    {"MWL", "member", "Liquid molar weight", "EQ_MOLWEIGHT"},
    {"MWL1", "member", "Liquid 1 molar weight", "EQ_MOLWEIGHT"},
    {"MWL2", "member", "Liquid 2 molar weight", "EQ_MOLWEIGHT"},
    {"SOLMODE", "member", nullptr, "EQ_NOTYPE"},
    {"EQ_PVAP_SET1", "member", nullptr, "EQ_INTEGERSET"},
    {"PVAP", "member", nullptr, ArrayI("EQ_PROPS_VAPOR")},
    {"EQ_PLIQ_SET1", "member", nullptr, "EQ_INTEGERSET"},
    {"PLIQ", "member", nullptr, ArrayI("EQ_PROPS_LIQUID")},
    {"EQ_PLIQW_SET1", "member", nullptr, "EQ_INTEGERSET"},
    {"PLIQW", "member", nullptr, ArrayI("EQ_PROPS_LWE")},
    {"EQ_PFLASH2_SET1", "member", nullptr, "EQ_INTEGERSET"},
    {"PFLASH2", "member", nullptr, ArrayI("EQ_PROPS_FLASH2")},
    {"EQ_PFLASH2W_SET1", "member", nullptr, "EQ_INTEGERSET"},
    {"PFLASH2W", "member", nullptr, ArrayI("EQ_PROPS_FLASH2W")},
    {"EQ_PFLASH3_SET1", "member", nullptr, "EQ_INTEGERSET"},
    {"PFLASH3", "member", nullptr, ArrayI("EQ_PROPS_FLASH3")},
    {"POLYMER_IN_STREAM", "member", "Yes if stream contains any polymer", "EQ_YESNO"},
    {"SEGMENTS", "member", nullptr, "EQ_STRINGSET"},
    {"ZMOMC", "member", nullptr, "EQ_ZMOM_MASS"},
    {"SFLOWC", "member", nullptr, ArrayS("EQ_SEG_MASS")},
    {"SMOMC", "member", nullptr, "EQ_SMOM_MASS"},
};

// The report must list every row of kMembers under the prefix "SSENSOR(1).", in table order, with
// the kind, description and type each row gives; rows with a null description have none to match.
TEST(SensorMembers, RegisteredInTableOrderWithTheirDescriptions) {
  // Pins the table's length, so a row added to or dropped from the sensor without a matching table
  // edit fails here first, and not as a harder-to-read order mismatch.
  ASSERT_EQ(kMembers.size(), 92u);
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  flashtest::ExpectRegisteredInOrder(run.report, kMembers, "SSENSOR(1).");
}

// The helper gets the sensor type and the same table, so this check also covers all 92 rows.
TEST(SensorMembers, NothingRegisteredUntilConstruct) {
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_STRMSENSOR>(kMembers);
}

// Each sub-model array is built before its index set, which registers first.
TEST(SensorMembers, EachSubModelArrayIsBuiltBeforeItsSet) {
  // Reference counted: the AddRef here is paired with the Release at the end, and no session or
  // holder is involved, so only the declaration layout is checked.
  auto* sensor = new EQ_STRMSENSOR(false);
  sensor->AddRef();
  // Non-static members declared earlier sit at lower addresses and are constructed earlier, so
  // comparing addresses checks declaration order without running any registration.
  auto at = [](const void* member) { return reinterpret_cast<const char*>(member); };
  EXPECT_LT(at(&sensor->SOLMODE), at(&sensor->PVAP));
  // For each of the six pairs, the array precedes its set in the class, so it is constructed first
  // even though the set appears first in the registration table.
  for (const auto& [array, set] :
       std::vector<std::pair<const void*, const void*>>{{&sensor->PVAP, &sensor->EQ_PVAP_SET1},
                                                        {&sensor->PLIQ, &sensor->EQ_PLIQ_SET1},
                                                        {&sensor->PLIQW, &sensor->EQ_PLIQW_SET1},
                                                        {&sensor->PFLASH2, &sensor->EQ_PFLASH2_SET1},
                                                        {&sensor->PFLASH2W, &sensor->EQ_PFLASH2W_SET1},
                                                        {&sensor->PFLASH3, &sensor->EQ_PFLASH3_SET1}})
    EXPECT_LT(at(array), at(set));
  // The pairs do not nest: PVAP's set ends before PLIQ starts, so each array and its set sit next
  // to each other.
  EXPECT_LT(at(&sensor->EQ_PVAP_SET1), at(&sensor->PLIQ));
  // The last set, PFLASH3's, comes before the polymer members, which keeps the sub-model block
  // between SOLMODE and POLYMER_IN_STREAM.
  EXPECT_LT(at(&sensor->EQ_PFLASH3_SET1), at(&sensor->POLYMER_IN_STREAM));
  sensor->Release();
}

TEST(SensorMembers, WhatEachReferenceReachesInTheStream) {
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  EQ_STRMSENSOR& s = *run.sensor;
  SensorHolder& h = *run.holder;
  // Dereferencing a reference gives the bound member, so an address match shows it is bound to
  // that exact holder member and not to a copy.
  EXPECT_EQ(&*s.F, &h.F);
  EXPECT_EQ(&*s.FV, &h.FV);
  EXPECT_EQ(&*s.H, &h.H);
  EXPECT_EQ(&*s.MWC, &h.MWC);
  EXPECT_EQ(&*s.P, &h.P);
  // Through the stream's name map: TSTREAM is its T, Z its ZN (not its Z).
  EXPECT_EQ(&*s.TSTREAM, &h.T);
  EXPECT_EQ(&*s.Z, &h.ZN);
  // Covers every external row the report lists, so a new reference whose reached name differs from
  // its own must be added to the two exceptions.
  for (const host::Report::Member& m : run.report.members)
    if (m.kind == "external" && m.path.rfind("SSENSOR(1).", 0) == 0) {
      // Eleven is the length of "SSENSOR(1).", the prefix the rfind check above requires.
      const std::string name = m.path.substr(11);
      EXPECT_EQ(m.reaches, name == "TSTREAM" ? "T" : name == "Z" ? "ZN" : name) << m.path;
    }
  // Scalar references report the real-variable kind; MWC and Z below report the matrix kind
  // because they reach arrays.
  for (const EQ_ExternalBase* variable : std::vector<const EQ_ExternalBase*>{&s.F, &s.FV, &s.H, &s.P, &s.TSTREAM})
    EXPECT_STREQ(variable->ExternalTypeName(), qv::KindIdentity<EQ_REALVARIABLE>()) << variable->Name();
  EXPECT_STREQ(s.MWC.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  EXPECT_STREQ(s.Z.ExternalTypeName(), qv::KindIdentity<EQ_Matrix>());
  // Binding must succeed quietly; a name that reached an element on demand would show up as a
  // warning here.
  EXPECT_TRUE(run.session.recorder().warnings.empty()) << testing::PrintToString(run.session.recorder().warnings);
}

// The first sizing of the sensor's arrays, in member order, each sub-model
// array over its own set; the stream sizes MWC and ZN, which the references
// reach.
TEST(SensorMembers, DimensionsOfItsOwnArrays) {
  // Each entry is an array name, a space, then the set it is sized over; the leading space is part
  // of this suffix.
  const std::string c = " SSENSOR(1).ComponentList";
  const std::vector<std::string> kSizing = {
      "FCCUM" + c,  "FMCCUM" + c, "TRUE_Y" + c, "TRUE_X" + c, "TRUE_S" + c, "TRUESOLIDFLOW" + c,
      "TRUELIQUIDFLOW" + c, "TRUEVAPORFLOW" + c, "TRUEFLOW" + c, "ZPROPS" + c, "Y" + c, "X" + c, "X1" + c, "X2" + c,
      "PVAP SSENSOR(1).EQ_PVAP_SET1", "PLIQ SSENSOR(1).EQ_PLIQ_SET1", "PLIQW SSENSOR(1).EQ_PLIQW_SET1",
      "PFLASH2 SSENSOR(1).EQ_PFLASH2_SET1", "PFLASH2W SSENSOR(1).EQ_PFLASH2W_SET1",
      "PFLASH3 SSENSOR(1).EQ_PFLASH3_SET1", "SFLOWC SSENSOR(1).SEGMENTS"};
  // components sets the list length, segments the SEGMENTS text, and segmentElements how many
  // elements that text should give SFLOWC.
  struct Case {
    int components;
    std::string segments;
    int segmentElements;
  };
  // The loop variable c hides the suffix string, which is only needed while kSizing is built
  // above.
  for (const Case& c : {Case{0, "", 0}, Case{3, "", 0}, Case{3, "S1,S2", 2}, Case{0, "S1,S2", 2}}) {
    SCOPED_TRACE(std::to_string(c.components) + " components, segments " + c.segments);
    SensorRun run(Given({{"SSENSOR(1).SEGMENTS", c.segments}}, flashtest::Components(c.components)));
    ASSERT_NE(run.sensor, nullptr);
    // The same list is expected in all four cases, so the order and sets of the first sizing do
    // not depend on the number of components or segments.
    EXPECT_EQ(flashtest::FirstSizing(run.session, run.sensor), kSizing);
    EQ_STRMSENSOR& s = *run.sensor;
    for (const EQ_Matrix* array : std::vector<const EQ_Matrix*>{&s.FCCUM, &s.TRUEFLOW, &s.ZPROPS, &s.X2})
      EXPECT_EQ(array->ElementCount(), c.components) << array->Name();
    // Only SEGMENTS is given, so CALCPHASEPROPS keeps its default and every sub-model set stays
    // empty.
    for (const EQ_Matrix* array :
         std::vector<const EQ_Matrix*>{&s.PVAP, &s.PLIQ, &s.PLIQW, &s.PFLASH2, &s.PFLASH2W, &s.PFLASH3})
      EXPECT_EQ(array->ElementCount(), 0) << array->Name();
    // SFLOWC follows SEGMENTS alone: "S1,S2" gives two elements even with zero components.
    EXPECT_EQ(s.SFLOWC.ElementCount(), c.segmentElements);
    // ZN is sized by the holder, and the sensor's Z reference reaches it, so its length must
    // follow the component list too.
    EXPECT_EQ(run.holder->ZN.ElementCount(), c.components);
    EXPECT_TRUE(run.session.recorder().warnings.empty()) << testing::PrintToString(run.session.recorder().warnings);
  }
}

TEST(SensorMembers, IdentityAndDerivation) {
  // The identity text holds a tab between the model name and its suffix.
  EXPECT_STREQ(EQ_STRMSENSOR::EQ_ContainerId(), "Model STRMSENSOR\tV7.3");
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  EXPECT_STREQ(run.sensor->EQ_DefaultDESCRIPTION(), "Model STRMSENSOR\tV7.3");
  struct Case {
    const char* text;
    bool derives;
  };
  // Matching ignores letter case but needs the whole text: without the suffix, with another model
  // name, or with a space in place of the tab it fails.
  for (const Case& c :
       {Case{"Model STRMSENSOR\tV7.3", true}, Case{"model strmsensor\tv7.3", true}, Case{"Model STRMSENSOR", false},
        Case{"Model SENSOR\tV7.3", false}, Case{"Model STRMSENSOR V7.3", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.sensor->ContainerDerivesFrom(c.text), c.derives);
  }
  // One row with a non-zero value: both calls return 0 and must leave the buffer as it was.
  double rows[1] = {7.0};
  EXPECT_EQ(run.sensor->Residuals(rows, 1, 1), 0);
  EXPECT_EQ(run.sensor->Jacobian(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);
}

// The three molar weights of the stream read its ZN and MWC through the
// references; the two totals the sensor's cumulative flows.
TEST(SensorMembers, SumsOverTheComponents) {
  SensorRun run;
  ASSERT_NE(run.sensor, nullptr);
  SensorHolder& h = *run.holder;
  EQ_STRMSENSOR& s = *run.sensor;
  // Worked sums: 0.2*10 + 0.3*20 + 0.5*30 = 23 for each molar weight; 1 + 2 + 3 = 6 mole flow;
  // 1*10 + 2*20 + 3*30 = 140 mass flow.
  for (const auto& [c, z, mw, flow] : std::vector<std::tuple<const char*, double, double, double>>{
           {"A", 0.2, 10.0, 1.0}, {"B", 0.3, 20.0, 2.0}, {"C", 0.5, 30.0, 3.0}}) {
    h.ZN(c).SetCurrentValue(z);
    // Setting the stream's Z to 1 makes a sum read through it instead of ZN give 10 + 20 + 30 =
    // 60, not 23.
    h.Z(c).SetCurrentValue(1.0);  // the stream's own Z is not the sensor's
    h.MWC(c).SetCurrentValue(mw);
    s.FCCUM(c).SetCurrentValue(flow);
    s.FMCCUM(c).SetCurrentValue(flow * mw);
  }
  EXPECT_DOUBLE_EQ(s.Sigma90769304(), 23.0);
  EXPECT_DOUBLE_EQ(s.Sigma90772072(), 23.0);
  EXPECT_DOUBLE_EQ(s.Sigma90774832(), 23.0);
  EXPECT_EQ(s.Sigma90794792(), 6.0);
  EXPECT_EQ(s.Sigma90795192(), 140.0);

  // With no components every sum runs over an empty list and must give exactly zero.
  SensorRun empty(Given({}, {}));
  ASSERT_NE(empty.sensor, nullptr);
  for (double sum : {empty.sensor->Sigma90769304(), empty.sensor->Sigma90772072(), empty.sensor->Sigma90774832(),
                     empty.sensor->Sigma90794792(), empty.sensor->Sigma90795192()})
    EXPECT_EQ(sum, 0.0);
}

// CALCPHASEPROPS "Yes" with the default phases fills PFLASH2's set with 1..1, which the copy must
// then carry.
TEST(SensorMembers, ACopyTakesTheBookkeepingOfItsPasses) {
  SensorRun run(Given({{"SSENSOR(1).CALCPHASEPROPS", "Yes"}}));
  ASSERT_NE(run.sensor, nullptr);
  EQ_STRMSENSOR& sensor = *run.sensor;
  // Arbitrary distinct values, so the checks below show that each field was copied and not
  // recomputed.
  sensor.m_groupBase = 3;
  sensor.m_localEqnCount = 5;
  sensor.m_patternLength = 7;
  sensor.TFLASH.SetCurrentValue(44.0);
  // The copy is built separately and reference counted; the Release at the end balances this
  // AddRef.
  auto* copy = new EQ_STRMSENSOR(true);
  copy->AddRef();
  *copy = sensor;
  EXPECT_EQ(copy->m_groupBase, 3);
  EXPECT_EQ(copy->m_localEqnCount, 5);
  EXPECT_EQ(copy->m_patternLength, 7);
  EXPECT_EQ(copy->TFLASH.v(), 44.0);
  EXPECT_STREQ(copy->CALCPHASEPROPS.v(), "Yes");
  // SameSet compares the set itself, not just its size, against the range 1..1.
  EXPECT_TRUE(copy->EQ_PFLASH2_SET1.v().SameSet(SUValue::IntegerRange(1, 1)));
  copy->Release();
}

TEST(SensorMembers, TheFactoryMakesAConstructedSensor) {
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  // The session builds the root model by name through the library, so this passes only if the
  // library's factory knows STRMSENSOR.
  ASSERT_TRUE(session.Create(library, "STRMSENSOR"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model STRMSENSOR\tV7.3");
  EXPECT_NE(library.Symbol("STRMSENSORPropertyInfo"), nullptr);
  // The two exported symbols are read as int arrays; only their first values are checked against
  // fixed numbers.
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilitySTRMSENSOR"));
  ASSERT_NE(compatibility, nullptr);
  EXPECT_EQ(*compatibility, 6);
  const int* data = static_cast<const int*>(library.Symbol("_JacDataSTRMSENSOR"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[0], 220);
}

// Without a stream each of the seven references reaches nothing, and the
// sensor still counts and emits on stand-ins.
TEST(SensorMembers, WithoutAStream) {
  // The command-line tool shows the sensor with no holder, three components and CALCPHASEPROPS
  // set, and exits with status 1.
  const testsupport::Output alone = testsupport::Quorvel("show STRMSENSOR --components A,B,C --set CALCPHASEPROPS=Yes");
  EXPECT_EQ(alone.status, 1);
  int references = 0;
  // The count of externals comes from the table, so adding a reference there also requires its
  // error message here.
  for (const Registration& m : kMembers)
    if (std::string(m.kind) == "external") {
      ++references;
      EXPECT_NE(alone.text.find(std::string("error: reference ") + m.name + " has no enclosing container"),
                std::string::npos)
          << m.name;
    }
  EXPECT_EQ(references, 7);
  size_t errors = 0;
  // Counts lines that start with "error: " after a newline; an error on the very first line of the
  // output would not be counted.
  for (size_t at = alone.text.find("\nerror: "); at != std::string::npos; at = alone.text.find("\nerror: ", at + 1))
    ++errors;
  // Exactly seven: one per reference, and no other errors.
  EXPECT_EQ(errors, 7u) << alone.text;
  // The sensor's own list and the flash it creates.
  for (const char* text : {"PFLASH2(1).FLASHBASIS := \"ProcedurePH\"", "EQ_Eqn1  group 1", "T - TFLASH",
                           "ZPROPS(\"C\") - Z(\"C\")", "in PFLASH2(1)"})
    EXPECT_NE(alone.text.find(text), std::string::npos) << text;
}

// A stream without ZN: the sensor's Z is an error naming both ends; the
// other references reach the stream.
TEST(SensorMembers, AStreamWithoutMoleFractions) {
  host::Session session;
  // This holder always creates one sensor and has no ZN, so only the Z reference can fail.
  auto* holder = testsupport::AdoptNew<SensorWrongHolder>(session, "SWRONGHOLDER");
  session.SetComponents("", {"A", "B"});
  // One unbound reference makes Drive fail, with a single error naming both the sensor's Z and ZN.
  EXPECT_FALSE(session.Drive());
  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("SSENSOR(1).Z"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("ZN"), std::string::npos) << errors[0];
  // The sensor is still created and its other references still bind to the holder.
  ASSERT_EQ(holder->SSENSOR.ElementCount(), 1);
  EXPECT_EQ(&*holder->SSENSOR(1).TSTREAM, &holder->T);
  EXPECT_EQ(&*holder->SSENSOR(1).MWC, &holder->MWC);
}

// A sensor component the stream's ZN lacks gets its element on demand, with
// a warning; the sensor checks nothing itself.
TEST(SensorMembers, AComponentTheStreamLacks) {
  host::Session session;
  auto* holder = testsupport::AdoptNew<SensorHolder>(session, "SHOLDER");
  // The holder's list has A and B; the first Drive must succeed before the sensor exists to take a
  // list of its own.
  session.SetComponents("", {"A", "B"});
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // The element exists now: it takes a list of its own.
  ASSERT_TRUE(session.SetComponents("SSENSOR(1)", {"A", "B", "D"}));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // The only message is a warning from the holder's ZN, which now holds D outside its index sets.
  EXPECT_EQ(session.recorder().warnings,
            std::vector<std::string>{"SHOLDER: array ZN has element (\"D\") outside its index sets"});
  ASSERT_EQ(holder->SSENSOR.ElementCount(), 1);
  // Both the sensor's ZPROPS and the holder's ZN end with three elements.
  EXPECT_EQ(holder->SSENSOR(1).ZPROPS.ElementCount(), 3);
  EXPECT_EQ(holder->ZN.ElementCount(), 3);
}

// Texts outside an option's valid set are refused when given.
TEST(SensorMembers, OptionsOutsideTheirValidSetsAreRefused) {
  // Each text differs from an accepted one only slightly: another spelling, an added digit, or an
  // answer outside yes and no.
  for (const auto& [member, text] : std::vector<std::pair<std::string, std::string>>{
           {"VALIDPHASES", "Vapour"}, {"PROPPHASE", "Liquid 1"}, {"CALCPHASEPROPS", "Maybe"}}) {
    SCOPED_TRACE(member);
    // A fresh session for each option, so the single error counted belongs to that option alone.
    host::Session session;
    testsupport::AdoptNew<EQ_STRMSENSOR>(session, "STRMSENSOR");
    // Set returns false and records one error that names both the member and the refused text.
    EXPECT_FALSE(session.Set(member, text));
    const std::vector<std::string>& errors = session.recorder().errors;
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(member), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(text), std::string::npos) << errors[0];
  }
  // The command-line tool refuses the same PROPPHASE text with a non-zero status and names it in
  // its output.
  const testsupport::Output refused = testsupport::Quorvel("show STRMSENSOR --set PROPPHASE=\"Liquid 1\"");
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.text.find("Liquid 1"), std::string::npos) << refused.text;
}

}  // namespace

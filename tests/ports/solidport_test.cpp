// The solid port: its members, the arrays it sizes, and the sets and start
// values it reads from its component list's options.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "ports/solidport.h"
#include "tests/support/sizing.h"
#include "tests/support/adopt.h"

namespace {

using testsupport::AdoptNew;

// Copies a text set's elements, in set order, into a vector so that a whole set can be compared
// with one EXPECT_EQ; an empty set gives an empty vector.
std::vector<std::string> Texts(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Element(k));
  return out;
}

// Does the same as Texts for integer sets, reading each element with Integer(k).
std::vector<int> Integers(const SUValue& set) {
  std::vector<int> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Integer(k));
  return out;
}

// A type test that the Member table holds as a function pointer: it is true when the member's
// dynamic type is T or derives from T, and false for any other type.
template <class T>
bool Is(const EQ_Type* member) {
  return dynamic_cast<const T*>(member) != nullptr;
}

// One expected registration: the member's name, a type test, and the description text. A null
// description means the member must report a null pointer, not an empty string.
struct Member {
  const char* name;
  bool (*is)(const EQ_Type*);
  const char* description;  // null: none
};

// Registration order is checked row by row against the table below. Inserting, removing or
// reordering a member in the port shifts every later row, so the table must change with it. Each
// index set sits just before the arrays it sizes: the INTERVALS pair before SIZES and PSDZW,
// CAUSRELEMENTS before CAUSR1, and each EQ_*_SET1 or SET2 before its attribute.
TEST(SolidPort, RegistersTheMoleFractionPortThenItsOwnWithEachIndexSetRightBeforeItsArray) {
  host::Session session;
  auto* port = AdoptNew<EQ_SOLIDPORT>(session, "SOLIDPORT");
  using Attribute = EQ_ARRAY_SS<EQ_COMPONENTATTRIBUTE, EQ_COMPONENTATTRIBUTE>;
  // Each SET1 row holds the set that comes directly before its attribute array. The four analysis
  // arrays also get a SET2 of their own, while the other attributes share CAUSRELEMENTS as their
  // second index.
  const Member expected[] = {
      {"F", Is<EQ_FLOW_MOL>, "Molar flow rate"},
      {"Z", Is<EQ_ARRAY_S<EQ_MOLEFRACTION, EQ_MOLEFRACTION>>, "Mole fractions"},
      {"T", Is<EQ_TEMPERATURE>, "Temperature"},
      {"P", Is<EQ_PRESSURE>, "Pressure"},
      {"H", Is<EQ_ENTH_MOL>, "Molar enthalpy"},
      {"V", Is<EQ_VOL_MOL>, "Molar Volume"},
      {"SUBSTREAMTYPE", Is<EQ_SUBSTREAMTYPES>, "Substream type"},
      {"SUBSTREAMNAME", Is<EQ_SUBSTREAMNAMESTYPE>, "Substream Name"},
      {"FM", Is<EQ_FLOW_MASS>, "Mass flow rate"},
      {"ZM", Is<EQ_ARRAY_S<EQ_MASSFRACTION, EQ_MASSFRACTION>>, "Mass fractions"},
      {"VM", Is<EQ_VOL_MASS>, "Mass specific volume"},
      {"HM", Is<EQ_ENTH_MASS>, "Mass specific enthalpy"},
      {"PSDNAME", Is<EQ_STRINGPARAMETER>, "Name of the PSD"},
      {"NINTERVALS", Is<EQ_INTEGERPARAMETER>, "Number of PSD intervals"},
      {"INTERVALS", Is<EQ_INTEGERSET>, nullptr},
      {"INTERVALS1", Is<EQ_INTEGERSET>, nullptr},
      {"SIZES", Is<EQ_ARRAY_I<EQ_LENGTHPARAMETER, EQ_LENGTHPARAMETER>>, "PSD size range"},
      {"PSDZW", Is<EQ_ARRAY_I<EQ_FRACTION, EQ_FRACTION>>, "PSD weight fractions"},
      {"CAUSRELEMENTS", Is<EQ_STRINGSET>, "Names of Comp. Attr. Elements"},
      {"EQ_CAUSR1_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSR1", Is<Attribute>, "CAUSR1"},
      {"EQ_CAUSR2_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSR2", Is<Attribute>, "CAUSR2"},
      {"EQ_CAUSR3_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSR3", Is<Attribute>, "CAUSR3"},
      {"EQ_CAUSR4_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSR4", Is<Attribute>, "CAUSR4"},
      {"EQ_CAUSR5_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSR5", Is<Attribute>, "CAUSR5"},
      {"EQ_CAUSRA_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSRA", Is<Attribute>, "CAUSRA"},
      {"EQ_CAUSRB_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSRB", Is<Attribute>, "CAUSRB"},
      {"EQ_CAUSRC_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSRC", Is<Attribute>, "CAUSRC"},
      {"EQ_CAUSRD_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSRD", Is<Attribute>, "CAUSRD"},
      {"EQ_CAUSRE_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CAUSRE", Is<Attribute>, "CAUSRE"},
      {"EQ_CACLASS0_SET1", Is<EQ_STRINGSET>, nullptr},
      {"CACLASS0", Is<Attribute>, "CACLASS0"},
      {"EQ_PROXANAL_SET1", Is<EQ_STRINGSET>, nullptr},
      {"EQ_PROXANAL_SET2", Is<EQ_STRINGSET>, nullptr},
      {"PROXANAL", Is<Attribute>, "PROXANAL"},
      {"EQ_ULTANAL_SET1", Is<EQ_STRINGSET>, nullptr},
      {"EQ_ULTANAL_SET2", Is<EQ_STRINGSET>, nullptr},
      {"ULTANAL", Is<Attribute>, "ULTANAL"},
      {"EQ_SULFANAL_SET1", Is<EQ_STRINGSET>, nullptr},
      {"EQ_SULFANAL_SET2", Is<EQ_STRINGSET>, nullptr},
      {"SULFANAL", Is<Attribute>, "SULFANAL"},
      {"EQ_GENANAL_SET1", Is<EQ_STRINGSET>, nullptr},
      {"EQ_GENANAL_SET2", Is<EQ_STRINGSET>, nullptr},
      {"GENANAL", Is<Attribute>, "GENANAL"},
  };
  // Records owned by anything other than this port are skipped. The rest keep the recorder's
  // order, which the loop compares with the table.
  std::vector<const zrk::RegistrationRecord*> mine;
  for (const zrk::RegistrationRecord& rec : session.recorder().registrations)
    if (rec.owner == port) mine.push_back(&rec);
  // Both sizes are asserted so that the loop can index mine[k] and expected[k] with the same k
  // without running past either one.
  ASSERT_EQ(mine.size(), 53u);
  ASSERT_EQ(std::size(expected), 53u);
  for (size_t k = 0; k < mine.size(); ++k) {
    const EQ_Type* m = mine[k]->member;
    // Labels any failure with the expected member's name, because one shifted row would otherwise
    // produce many unlabelled mismatches.
    SCOPED_TRACE(expected[k].name);
    EXPECT_EQ(m->Name(), expected[k].name);
    EXPECT_TRUE(expected[k].is(m)) << "of another type";
    // Every member of this port is registered as Plain and has direction 0.
    EXPECT_EQ(mine[k]->kind, zrk::MemberKind::Plain);
    EXPECT_EQ(m->Direction(), 0);
    // A null expectation requires a null pointer; any other expectation is compared as text.
    if (expected[k].description == nullptr)
      EXPECT_EQ(m->Description(), nullptr);
    else
      EXPECT_STREQ(m->Description(), expected[k].description);
  }

  // The identity string is the kind, the name and a version, with a tab before the version.
  EXPECT_STREQ(EQ_SOLIDPORT::EQ_ContainerId(), "Port SOLIDPORT\tV7.3");
  // The match ignores case: the all-lowercase form of the port's own identity is still accepted.
  EXPECT_TRUE(port->ContainerDerivesFrom("port solidport\tv7.3"));
  // The identities of the bases in the chain are accepted too, while another port's identity on
  // the next lines is rejected.
  EXPECT_TRUE(port->ContainerDerivesFrom("Port MOLEFRACTIONPORT\tV7.3"));
  EXPECT_TRUE(port->ContainerDerivesFrom("Port MAINPORT\tV7.3"));
  EXPECT_FALSE(port->ContainerDerivesFrom("Port TVPORT\tV7.3"));
  // The external type name of the multi-port wrapper is the container id of EQ_MULTIPORT_BaseType,
  // and the virtual base type is the port's own identity.
  EXPECT_STREQ(EQ_External<EQ_EQ_MISOLIDPORT>().ExternalTypeName(), EQ_MULTIPORT_BaseType::EQ_ContainerId());
  EXPECT_STREQ(EQ_Virtual<EQ_SOLIDPORT>().VirtualBaseType(), "Port SOLIDPORT\tV7.3");
}

// Sizing lists each array with its index sets, in the order the arrays were sized. The port's own
// arrays come in registration order and the base's Z comes last. Scalar members such as F or T
// never appear because they have no index set.
TEST(SolidPort, SizesItsArraysInOrderThenTheBases) {
  host::Session session;
  AdoptNew<EQ_SOLIDPORT>(session, "SOLIDPORT");
  // On failure, streams the recorded errors so the cause of a failed drive appears in the test
  // log.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(testsupport::Sizing(session.recorder()), std::vector<std::string>({
                                                          "ZM(ComponentList)",
                                                          "SIZES(INTERVALS1)",
                                                          "PSDZW(INTERVALS)",
                                                          "CAUSR1(EQ_CAUSR1_SET1, CAUSRELEMENTS)",
                                                          "CAUSR2(EQ_CAUSR2_SET1, CAUSRELEMENTS)",
                                                          "CAUSR3(EQ_CAUSR3_SET1, CAUSRELEMENTS)",
                                                          "CAUSR4(EQ_CAUSR4_SET1, CAUSRELEMENTS)",
                                                          "CAUSR5(EQ_CAUSR5_SET1, CAUSRELEMENTS)",
                                                          "CAUSRA(EQ_CAUSRA_SET1, CAUSRELEMENTS)",
                                                          "CAUSRB(EQ_CAUSRB_SET1, CAUSRELEMENTS)",
                                                          "CAUSRC(EQ_CAUSRC_SET1, CAUSRELEMENTS)",
                                                          "CAUSRD(EQ_CAUSRD_SET1, CAUSRELEMENTS)",
                                                          "CAUSRE(EQ_CAUSRE_SET1, CAUSRELEMENTS)",
                                                          "CACLASS0(EQ_CACLASS0_SET1, CAUSRELEMENTS)",
                                                          "PROXANAL(EQ_PROXANAL_SET1, EQ_PROXANAL_SET2)",
                                                          "ULTANAL(EQ_ULTANAL_SET1, EQ_ULTANAL_SET2)",
                                                          "SULFANAL(EQ_SULFANAL_SET1, EQ_SULFANAL_SET2)",
                                                          "GENANAL(EQ_GENANAL_SET1, EQ_GENANAL_SET2)",
                                                          "Z(ComponentList)",
                                                      }));
}

// The options the index-set statements read, in statement order.
const std::vector<std::string> kAttributeOptions = {"CAUSR1", "CAUSR2",   "CAUSR3",   "CAUSR4",  "CAUSR5",
                                                    "CAUSRA", "CAUSRB",   "CAUSRC",   "CAUSRD",  "CAUSRE",
                                                    "CACLASS0", "PROXANAL", "ULTANAL", "SULFANAL", "GENANAL"};

using Options = std::vector<std::pair<std::string, std::vector<std::string>>>;

// A PSD of three intervals for the substream CI1.
Options Psd(std::vector<std::string> intervals) {
  // Builds the options for a PSD named PSD1 on substream CI1 with the given interval text. Four
  // size options are always present, but only as many are read as INTERVALS1 has elements:
  // EmptyIntervals reads only _1 and ThreeIntervals reads all four.
  return {{"SUBSTREAM-NAMES", {"CI1", "NC1"}},
          {"CI1_PSDNAME", {"PSD1"}},
          {"PSD1_INTERVALS", std::move(intervals)},
          {"PSD1_SIZEOFINTERVAL_1", {"0.001"}},
          {"PSD1_SIZEOFINTERVAL_2", {"0.01"}},
          {"PSD1_SIZEOFINTERVAL_3", {"0.1"}},
          {"PSD1_SIZEOFINTERVAL_4", {"1"}}};
}

// One parameterised case: the options and SUBSTREAMNAME to set, followed by every value and record
// the drive must produce.
struct OptionCase {
  const char* label;
  Options options;
  const char* substreamName;  // the user's, or null
  // What follows.
  std::vector<std::string> valid;  // SUBSTREAMNAME's valid set
  // The expected PSDNAME; it is "" when no PSD name option is found.
  const char* psdName;
  // The expected NINTERVALS exactly as read from the interval option, including negative and
  // saturated values.
  int nIntervals;
  // INTERVALS runs from 1 to n and INTERVALS1 from 1 to n+1, so n=3 gives {1,2,3} and {1,2,3,4}.
  // With n=0, INTERVALS is empty and INTERVALS1 is {1}; a negative n leaves both empty.
  std::vector<int> intervals, intervals1;
  std::vector<double> sizes;                 // statement 29, in order
  const char* statements;                     // the numbers of statements 20 to 30 as they ran
  std::vector<std::string> statementLookups;  // options read by statements 20 to 30
  // The expected EQ_CAUSR1_SET1, which is the CAUSR1 option filtered against the component list.
  std::vector<std::string> causr1Carriers;
  // The element counts of CAUSR1 and PROXANAL, each equal to its number of carriers times the size
  // of its element set.
  int causr1Elements, proxanalElements;
  std::vector<std::vector<std::string>> errors;  // what each error names
};

// Prints only the label, so gtest names the case instead of dumping the struct.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.label; }

// A fixture with no state; each case comes from the instantiation further down.
class SolidPortOptions : public testing::TestWithParam<OptionCase> {};

// Every check runs on a single drive of a fresh session with this case's inputs.
TEST_P(SolidPortOptions, FillTheSetsAndStartValues) {
  const OptionCase& c = GetParam();
  host::Session session;
  auto* port = AdoptNew<EQ_SOLIDPORT>(session, "SOLIDPORT");
  // Sets three components, A, B and C; ZM's three elements and its start value of 1/3, checked
  // below, follow from this count.
  ASSERT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  // The options are set before the drive so that its statements read them. On a refusal, the
  // streamed name shows which option was refused.
  for (const auto& [name, values] : c.options) ASSERT_TRUE(session.SetOption("", name, values)) << name;
  // Without SUBSTREAMNAME the PSD name is looked up as "_PSDNAME", and with "XX" as "XX_PSDNAME".
  // The lookup name is therefore the substream name followed by _PSDNAME.
  if (c.substreamName != nullptr) {
    ASSERT_TRUE(session.Set("SUBSTREAMNAME", c.substreamName));
  }
  // The drive result is kept instead of asserted, so that the failing cases still reach the value
  // checks.
  const bool driven = session.Drive();
  const zrk::Recorder& r = session.recorder();

  // The drive reports success exactly when the case expects no error.
  EXPECT_EQ(driven, c.errors.empty());
  // The counts must match before the loop indexes r.errors[k].
  ASSERT_EQ(r.errors.size(), c.errors.size()) << testing::PrintToString(r.errors);
  // Each error only has to contain every listed part as a substring, in any position.
  for (size_t k = 0; k < c.errors.size(); ++k)
    for (const std::string& part : c.errors[k]) EXPECT_NE(r.errors[k].find(part), std::string::npos) << r.errors[k];

  // CurrentValid is the set of values SUBSTREAMNAME may take, taken from SUBSTREAM-NAMES; it is
  // empty when that option is absent.
  EXPECT_EQ(Texts(port->SUBSTREAMNAME.CurrentValid()), c.valid);
  EXPECT_STREQ(port->PSDNAME.v(), c.psdName);
  EXPECT_EQ(port->NINTERVALS.v(), c.nIntervals);
  EXPECT_EQ(Integers(port->INTERVALS.v()), c.intervals);
  EXPECT_EQ(Integers(port->INTERVALS1.v()), c.intervals1);
  // SIZES is indexed by INTERVALS1 and PSDZW by INTERVALS, so their element counts follow the two
  // set sizes: with n=3 they are 4 and 3.
  EXPECT_EQ(port->SIZES.ElementCount(), static_cast<int>(c.intervals1.size()));
  EXPECT_EQ(port->PSDZW.ElementCount(), static_cast<int>(c.intervals.size()));
  // CAUSR1 is sized by its carrier set times CAUSRELEMENTS, so two carriers give 2 × 10 = 20
  // elements, and PROXANAL's one carrier gives 1 × 4.
  EXPECT_EQ(Texts(port->EQ_CAUSR1_SET1.v()), c.causr1Carriers);
  EXPECT_EQ(port->CAUSR1.ElementCount(), c.causr1Elements);
  EXPECT_EQ(port->PROXANAL.ElementCount(), c.proxanalElements);
  EXPECT_EQ(port->ZM.ElementCount(), 3);
  // Each component starts at a mass fraction of 1/3, which is compared exactly with the same
  // double expression.
  EXPECT_EQ(port->ZM("B").v(), 1.0 / 3);

  // The index-set statements read their options in both passes; statements
  // 20 to 30 read theirs once, between them.
  std::vector<std::string> lookups;
  // Collects every option lookup of the drive, repeats included, in the order they happened.
  for (const zrk::OptionLookupRecord& l : r.optionLookups) lookups.push_back(l.name);
  // The expected sequence is the 15 attribute options of the first pass, then this case's
  // statement lookups, then the same 15 options again.
  std::vector<std::string> expected = kAttributeOptions;
  expected.insert(expected.end(), c.statementLookups.begin(), c.statementLookups.end());
  expected.insert(expected.end(), kAttributeOptions.begin(), kAttributeOptions.end());
  EXPECT_EQ(lookups, expected);

  // The kinds of value each statement hands over, and statement 29's sizes.
  std::vector<double> sizes;
  std::string statements;
  unsigned own = 0;  // the level of the port's own statements, above its bases'
  // The first pass finds the highest level among all assignments. The next loop drops the lower
  // levels, which belong to the bases' statements.
  for (const zrk::AssignmentRecord& a : r.assignments) own = std::max(own, a.value.level());
  for (const zrk::AssignmentRecord& a : r.assignments) {
    // Skips assignments that go to another container or sit below the port's level.
    if (a.container != port || a.value.level() != own) continue;
    const EQ_Value& v = a.value;
    // Builds the statement numbers in execution order, separated by spaces. A repeated number
    // means the statement ran once per element; 21 runs three times in every case, as many times
    // as there are components.
    statements += (statements.empty() ? "" : " ") + std::to_string(v.number());
    // Only the statements whose value kind is fixed are checked; all others fall through to
    // default.
    switch (v.number()) {
      // Statement 22 hands over text, the PSD name read from the option.
      case 22:
        EXPECT_EQ(v.kind(), EQ_Value::Kind::Text);
        break;
      // Statements 23 and 24 hand over integers.
      case 23:
      case 24:
        EXPECT_EQ(v.kind(), EQ_Value::Kind::Int);
        break;
      // Statements 27 and 28 run once per INTERVALS1 element and hand over 0 and 10. These are the
      // bounds that the final loop reads back from each SIZES element.
      case 27:
      case 28:
        EXPECT_EQ(v.kind(), EQ_Value::Kind::Int);
        EXPECT_EQ(v.AsInt(), v.number() == 27 ? 0 : 10);
        break;
      // Collects statement 29's sizes in execution order, so they can be compared with the case's
      // list and then with SIZES(1), SIZES(2) and so on.
      case 29:
        EXPECT_EQ(v.kind(), EQ_Value::Kind::Double);
        sizes.push_back(v.AsDouble());
        break;
      default:
        break;
    }
  }
  // This is an exact string comparison, so a statement running once more or once less fails here.
  EXPECT_EQ(statements, c.statements);
  EXPECT_EQ(sizes, c.sizes);
  // SIZES is indexed from 1, so sizes[k] is SIZES(k+1). In TextsThatAreNoNumbers, SIZES(2) is 20
  // even though its upper bound is 10.
  for (size_t k = 0; k < c.sizes.size(); ++k) EXPECT_EQ(port->SIZES(static_cast<int>(k) + 1).v(), c.sizes[k]);
  // Every size element gets the bounds 0 and 10, including the values that lie outside them.
  for (int i : c.intervals1) {
    EXPECT_EQ(port->SIZES(i).CurrentLower().AsReal(), 0.0);
    EXPECT_EQ(port->SIZES(i).CurrentUpper().AsReal(), 10.0);
  }
}

// An empty list for cases that expect no substream names or no CAUSR1 carriers.
const std::vector<std::string> kNone;
// Without a PSD name, 24 and 29 are skipped; 27 and 28 bound the one size.
constexpr const char* kNoPsdStatements = "20 21 21 21 22 23 25 26 27 28 30";

// The fields follow OptionCase's order. In ThreeIntervals, n=3 gives INTERVALS {1,2,3} and
// INTERVALS1 {1,2,3,4}, and statements 27, 28 and 29 each run four times, reading sizes _1 to _4.
// NegativeIntervals keeps -3 but builds neither set, so 27 to 29 never run. In AttributeCarriers,
// "causr1" matches CAUSR1; X drops out, and C and A give 2 × 10 elements.
// SubstreamNameOutsideTheNames accepts "XX" at Set, but the drive then fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolidPortOptions,
    testing::Values(
        OptionCase{"NoOptions", {}, nullptr, kNone, "", 0, {}, {1}, {}, kNoPsdStatements,
                   {"SUBSTREAM-NAMES", "_PSDNAME"}, kNone, 0, 0, {}},
        OptionCase{"ThreeIntervals",
                   Psd({"3"}),
                   "CI1",
                   {"CI1", "NC1"},
                   "PSD1",
                   3,
                   {1, 2, 3},
                   {1, 2, 3, 4},
                   {0.001, 0.01, 0.1, 1.0},
                   "20 21 21 21 22 23 24 25 26 27 27 27 27 28 28 28 28 29 29 29 29 30",
                   {"SUBSTREAM-NAMES", "CI1_PSDNAME", "PSD1_INTERVALS", "PSD1_SIZEOFINTERVAL_1",
                    "PSD1_SIZEOFINTERVAL_2", "PSD1_SIZEOFINTERVAL_3", "PSD1_SIZEOFINTERVAL_4"},
                   kNone,
                   0,
                   0,
                   {}},
        // An empty option reads as 0 intervals; the one size is still read.
        OptionCase{"EmptyIntervals", Psd({}), "CI1", {"CI1", "NC1"}, "PSD1", 0, {}, {1}, {0.001},
                   "20 21 21 21 22 23 24 25 26 27 28 29 30",
                   {"SUBSTREAM-NAMES", "CI1_PSDNAME", "PSD1_INTERVALS", "PSD1_SIZEOFINTERVAL_1"}, kNone, 0, 0, {}},
        OptionCase{"NegativeIntervals", Psd({"-3"}), "CI1", {"CI1", "NC1"}, "PSD1", -3, {}, {}, {},
                   "20 21 21 21 22 23 24 25 26 30", {"SUBSTREAM-NAMES", "CI1_PSDNAME", "PSD1_INTERVALS"}, kNone, 0, 0, {}},
        // The count saturates at the largest int; one more is counted in 64
        // bits; neither range is built.
        OptionCase{"IntervalsBeyondTheIntegers",
                   Psd({"99999999999"}),
                   "CI1",
                   {"CI1", "NC1"},
                   "PSD1",
                   2147483647,
                   {},
                   {},
                   {},
                   "20 21 21 21 22 23 24 25 26 30",
                   {"SUBSTREAM-NAMES", "CI1_PSDNAME", "PSD1_INTERVALS"},
                   kNone,
                   0,
                   0,
                   {{"EQ_SOLIDPORT", "set INTERVALS ", "2147483647 elements"},
                    {"EQ_SOLIDPORT", "set INTERVALS1 ", "2147483648 elements"}}},
        // Texts that are not numbers read as 0, silently; sizes outside the
        // bounds are kept as given.
        OptionCase{"TextsThatAreNoNumbers",
                   {{"SUBSTREAM-NAMES", {"CI1"}},
                    {"CI1_PSDNAME", {"PSD1"}},
                    {"PSD1_INTERVALS", {"1"}},
                    {"PSD1_SIZEOFINTERVAL_1", {"fine"}},
                    {"PSD1_SIZEOFINTERVAL_2", {"20"}}},
                   "CI1",
                   {"CI1"},
                   "PSD1",
                   1,
                   {1},
                   {1, 2},
                   {0.0, 20.0},
                   "20 21 21 21 22 23 24 25 26 27 27 28 28 29 29 30",
                   {"SUBSTREAM-NAMES", "CI1_PSDNAME", "PSD1_INTERVALS", "PSD1_SIZEOFINTERVAL_1",
                    "PSD1_SIZEOFINTERVAL_2"},
                   kNone,
                   0,
                   0,
                   {}},
        OptionCase{"IntervalsNotANumber", Psd({"three"}), "CI1", {"CI1", "NC1"}, "PSD1", 0, {}, {1}, {0.001},
                   "20 21 21 21 22 23 24 25 26 27 28 29 30", {"SUBSTREAM-NAMES", "CI1_PSDNAME", "PSD1_INTERVALS", "PSD1_SIZEOFINTERVAL_1"}, kNone, 0, 0, {}},
        // Option names ignore case; the components outside the list drop out
        // and the option's order is kept.
        OptionCase{"AttributeCarriers",
                   {{"causr1", {"X", "C", "A"}}, {"PROXANAL", {"B"}}},
                   nullptr,
                   kNone,
                   "",
                   0,
                   {},
                   {1},
                   {},
                   kNoPsdStatements,
                   {"SUBSTREAM-NAMES", "_PSDNAME"},
                   {"C", "A"},
                   20,
                   4,
                   {}},
        OptionCase{"SubstreamNameOutsideTheNames",
                   {{"SUBSTREAM-NAMES", {"CI1", "NC1"}}},
                   "XX",
                   {"CI1", "NC1"},
                   "",
                   0,
                   {},
                   {1},
                   {},
                   kNoPsdStatements,
                   {"SUBSTREAM-NAMES", "XX_PSDNAME"},
                   kNone,
                   0,
                   0,
                   {{"SUBSTREAMNAME", "\"XX\"", "{CI1, NC1}"}}}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.label); });

// The index-set statements 1 to 19 run in number order in pass 0 and then again in pass 1, and
// this port has no other index-set records.
TEST(SolidPort, IndexSetsAreFilledInBothPassesAndTheLiteralsAsStored) {
  host::Session session;
  auto* port = AdoptNew<EQ_SOLIDPORT>(session, "SOLIDPORT");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // Each pair is a statement number and a pass, in recording order.
  std::vector<std::pair<int, int>> filled;  // statement, pass
  for (const zrk::IndexSetRecord& s : session.recorder().indexSets)
    if (s.container == port) filled.emplace_back(s.value.number(), s.pass);
  std::vector<std::pair<int, int>> expected;
  for (int pass : {0, 1})
    for (int number = 1; number <= 19; ++number) expected.emplace_back(number, pass);
  EXPECT_EQ(filled, expected);

  // The SET2 sets are fixed lists and come out in text order, so ELEM10 follows ELEM1 and comes
  // before ELEM2.
  EXPECT_EQ(Texts(port->EQ_PROXANAL_SET2.v()), (std::vector<std::string>{"ASH", "FC", "MOISTURE", "VM"}));
  EXPECT_EQ(Texts(port->EQ_ULTANAL_SET2.v()),
            (std::vector<std::string>{"ASH", "CARBON", "CHLORINE", "HYDROGEN", "NITROGEN", "OXYGEN", "SULFUR"}));
  EXPECT_EQ(Texts(port->EQ_SULFANAL_SET2.v()), (std::vector<std::string>{"ORGANIC", "PYRITIC", "SULFATE"}));
  EXPECT_EQ(Texts(port->EQ_GENANAL_SET2.v()),
            (std::vector<std::string>{"ELEM1", "ELEM10", "ELEM11", "ELEM12", "ELEM13", "ELEM14", "ELEM15",
                                      "ELEM16", "ELEM17", "ELEM18", "ELEM19", "ELEM2", "ELEM20", "ELEM3", "ELEM4",
                                      "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"}));
  // CAUSRELEMENTS holds ten element names in the same text order.
  EXPECT_EQ(Texts(port->CAUSRELEMENTS.v()), (std::vector<std::string>{"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4",
                                                                        "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"}));
  // Without options every first set is empty, and so is its array.
  const std::pair<const EQ_STRINGSET*, const EQ_Matrix*> carried[] = {
      {&port->EQ_CAUSR1_SET1, &port->CAUSR1},     {&port->EQ_CAUSR2_SET1, &port->CAUSR2},
      {&port->EQ_CAUSR3_SET1, &port->CAUSR3},     {&port->EQ_CAUSR4_SET1, &port->CAUSR4},
      {&port->EQ_CAUSR5_SET1, &port->CAUSR5},     {&port->EQ_CAUSRA_SET1, &port->CAUSRA},
      {&port->EQ_CAUSRB_SET1, &port->CAUSRB},     {&port->EQ_CAUSRC_SET1, &port->CAUSRC},
      {&port->EQ_CAUSRD_SET1, &port->CAUSRD},     {&port->EQ_CAUSRE_SET1, &port->CAUSRE},
      {&port->EQ_CACLASS0_SET1, &port->CACLASS0}, {&port->EQ_PROXANAL_SET1, &port->PROXANAL},
      {&port->EQ_ULTANAL_SET1, &port->ULTANAL},   {&port->EQ_SULFANAL_SET1, &port->SULFANAL},
      {&port->EQ_GENANAL_SET1, &port->GENANAL}};
  // Each member's name is streamed on failure, identifying which set or array is not empty.
  for (const auto& [first, array] : carried) {
    EXPECT_EQ(first->v().SetSize(), 0) << first->Name();
    EXPECT_EQ(array->ElementCount(), 0) << array->Name();
  }
}

}  // namespace

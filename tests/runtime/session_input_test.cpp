// What the user hands the driver: paths and values. A path that names
// nothing, a text outside a parameter's valid set or a value of the wrong
// kind is one error naming what was wrong, and changes nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/templates.h"
#include "host/driver.h"
#include "runtime/variable.h"
#include "tests/support/adopt.h"

namespace {

// A switch with two options, "Off" by default.
class OnOff : public EQ_STRINGPARAMETER {
 public:
  // The base is built with false and the system attributes are set up only when build is true, the
  // same split the models below make with Construct.
  explicit OnOff(bool build = true) : EQ_STRINGPARAMETER(false) {
    if (build) InitializeSystemAttributes();
  }
  // A function-local static, built on the first call and shared by every OnOff, so the returned
  // pointer stays valid for the whole run.
  EQ_Value* EQ_DefaultVALUE() const override {
    static EQ_Value Default("Off", 0);
    return &Default;
  }
  // The valid set comes from one quote-separated text holding both options; the tests show "on" is
  // accepted whatever its case, while "Maybe" is refused with one error naming MODE and the text.
  EQ_Value* EQ_DefaultVALID() const override {
    static EQ_StrSetValue Value("Off\"On\"");
    static EQ_Value Default(Value, 0);
    return &Default;
  }
};

// Part registers its one member X by name in Construct, which is what lets the paths "SUB.X" and
// "sub.x" reach it through Plant.
class Part : public qv::Generated<Part, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model PART\tV7.3"; }
  EQ_REALVARIABLE X;
  explicit Part(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    X.AddProperty(this, "X", nullptr, 0, false);
  }
};

// One member of each kind the input checks cover: real, integer, logical and option parameters, an
// integer set, a text set, an array over NAMES and a sub-model; F has an element only for each
// name NAMES holds.
#define QV_PLANT_MEMBERS(M) \
  M(MEMBER, EQ_REALVARIABLE, W, nullptr) \
  M(MEMBER, EQ_REALPARAMETER, GAIN, nullptr) \
  M(MEMBER, EQ_INTEGERPARAMETER, N, nullptr) \
  M(MEMBER, EQ_LOGICALPARAMETER, ACTIVE, nullptr) \
  M(MEMBER, OnOff, MODE, nullptr) \
  M(MEMBER, EQ_INTEGERSET, STAGES, nullptr) \
  M(MEMBER, EQ_STRINGSET, NAMES, nullptr) \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, F, nullptr, OVER(NAMES)) \
  M(MEMBER, Part, SUB, nullptr)

class Plant : public qv::Generated<Plant, EQ_GENERICMODEL> {
  QV_CONTAINER(Plant, QV_PLANT_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // The only statement fills NAMES with one name, so after a drive F has exactly one element,
    // F("A"), and before any drive F has none; the held-input tests depend on both.
    set.run([](int) {}, [&] { set(1, NAMES, EQ_StrSetValue("A\"")); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Plant, "Model PLANT", QV_PLANT_MEMBERS)
namespace {

// Every value the user could touch, as text.
std::vector<std::string> Snapshot(const Plant& p) {
  std::vector<std::string> s;
  auto text = [&](const EQ_VarParam& v) {
    const SUValue& value = v.CurrentValue();
    // Each entry joins value type, real reading, text reading and set size, so a change to any
    // kind of content shows up; the ":user" suffix also catches a refused input that still marked
    // the value as user-set.
    std::string out = std::to_string(value.ValueType()) + ":" + std::to_string(value.AsReal()) + ":" +
                      value.AsText() + ":" + std::to_string(value.SetSize());
    s.push_back(out + (v.UserSet(zrk::Attribute::Value) ? ":user" : ""));
  };
  // Every scalar member and SUB.X are listed; F's elements follow and then their count, so an
  // element gained or lost also changes the snapshot.
  for (const EQ_VarParam* v : std::initializer_list<const EQ_VarParam*>{
           &p.W, &p.GAIN, &p.N, &p.ACTIVE, &p.MODE, &p.STAGES, &p.NAMES, &p.SUB.X})
    text(*v);
  for (int k = 0; k < p.F.ElementCount(); ++k) text(static_cast<const EQ_VarParam&>(*p.F.Element(k)));
  s.push_back("F elements " + std::to_string(p.F.ElementCount()));
  return s;
}

// label names the generated test, path and value go to Session::Set, and mentions are substrings
// the single error must contain.
struct BadInput {
  const char* label;
  const char* path;
  const char* value;
  std::vector<const char*> mentions;  // each must appear in the error
};

// Gives gtest a readable form of a case in failure output; the label is left out because it
// already names the test.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.path << " = '" << c.value << "'"; }

class BadUserInput : public testing::TestWithParam<BadInput> {};

TEST_P(BadUserInput, IsOneErrorNamingItAndChangesNothing) {
  const BadInput& c = GetParam();
  host::Session session;
  auto* plant = new Plant(true);
  plant->AddRef();
  ASSERT_TRUE(session.Adopt(plant, "PLANT"));
  // Driving first makes NAMES hold its name and F("A") exist, so paths that index F reach a real
  // element and the snapshot shows the settled state.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const zrk::Recorder& r = session.recorder();
  const std::vector<std::string> before = Snapshot(*plant);
  // The count lets the loop below check only assignments recorded during the refused Set: some may
  // be recorded, but none may be applied.
  const size_t assignmentsBefore = r.assignments.size();

  EXPECT_FALSE(session.Set(c.path, c.value));

  // Exactly one error: a refused input must not also produce follow-on errors or warnings.
  ASSERT_EQ(r.errors.size(), 1u) << testing::PrintToString(r.errors);
  for (const char* part : c.mentions) EXPECT_NE(r.errors[0].find(part), std::string::npos) << r.errors[0];
  EXPECT_TRUE(r.warnings.empty()) << testing::PrintToString(r.warnings);
  EXPECT_EQ(Snapshot(*plant), before);
  for (size_t k = assignmentsBefore; k < r.assignments.size(); ++k) EXPECT_FALSE(r.assignments[k].applied);
}

// For example, 99999999999 does not fit an integer at all, while 2000000000 fits but lies outside
// N's bounds of plus or minus 1000000000; "A,B,a" is refused because set names are compared
// ignoring case; the empty path is shown quoted as ''.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadUserInput,
    testing::Values(
        BadInput{"UnknownMember", "NOPE", "1", {"NOPE"}},
        BadInput{"UnknownMemberOfASubModel", "SUB.NOPE", "1", {"SUB", "NOPE"}},
        BadInput{"MemberOfAVariable", "W.X", "1", {"W", "X"}},
        BadInput{"IndexOnAPlainMember", "W(1)", "1", {"W", "1"}},
        BadInput{"EmptyPath", "", "1", {"''"}},
        BadInput{"TextOutsideTheValidSet", "MODE", "Maybe", {"MODE", "Maybe"}},
        BadInput{"TextForARealVariable", "W", "abc", {"W", "abc"}},
        BadInput{"EmptyTextForARealVariable", "SUB.X", "", {"SUB.X"}},
        BadInput{"NumberWithTrailingText", "GAIN", "2.5kg", {"GAIN", "2.5kg"}},
        BadInput{"TextForAnIntegerParameter", "N", "abc", {"N", "abc"}},
        BadInput{"RealForAnIntegerParameter", "N", "2.5", {"N", "2.5"}},
        BadInput{"IntegerBeyondItsRange", "N", "99999999999", {"N", "99999999999"}},
        BadInput{"TextForALogicalParameter", "ACTIVE", "maybe", {"ACTIVE", "maybe"}},
        BadInput{"TextInAnIntegerSet", "STAGES", "1,two", {"STAGES", "two"}},
        BadInput{"EmptyElementOfAnIntegerSet", "STAGES", "1,,2", {"STAGES", "'' is not an integer"}},
        BadInput{"RealBeyondADouble", "GAIN", "1e400", {"GAIN", "1e400", "out of range"}},
        BadInput{"RealTooSmallToTellFromZero", "GAIN", "-1e-400", {"GAIN", "-1e-400", "out of range"}},
        BadInput{"IntegerAboveItsBounds", "N", "2000000000",
                 {"N", "2000000000", "outside its bounds -1000000000 to 1000000000"}},
        BadInput{"IntegerBelowItsBounds", "N", "-1000000001", {"N", "-1000000001", "outside its bounds"}},
        BadInput{"EmptyElementOfATextSet", "NAMES", "A,,B", {"NAMES", "an empty name"}},
        BadInput{"EmptyLastElementOfATextSet", "NAMES", "A,", {"NAMES", "an empty name"}},
        BadInput{"QuoteInATextSetElement", "NAMES", "A,B\"C", {"NAMES", "'B\"C' holds a double quote"}},
        BadInput{"LeadingBlankInATextSetElement", "NAMES", "A, B", {"NAMES", "' B' has blanks around it"}},
        BadInput{"TrailingBlankInATextSetElement", "NAMES", "A ,B", {"NAMES", "'A ' has blanks around it"}},
        BadInput{"RepeatedTextSetElement", "NAMES", "A,B,a", {"NAMES", "'a' repeats 'A'"}},
        BadInput{"CarriageReturnAfterATextSetElement", "NAMES", "A\r,B", {"NAMES", "'A\r' has blanks around it"}},
        BadInput{"NoBreakSpaceBeforeATextSetElement", "NAMES", "A,\xC2\xA0" "B", {"NAMES", "has blanks around it"}},
        BadInput{"ControlInATextSetElement", "NAMES", "A,B\tC", {"NAMES", "'B\tC' holds a control character"}},
        BadInput{"ValueForAContainer", "SUB", "1", {"SUB"}}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.label); });

TEST(UserInput, AcceptedValuesLandWhereThePathPoints) {
  host::Session session;
  auto* plant = new Plant(true);
  plant->AddRef();
  ASSERT_TRUE(session.Adopt(plant, "PLANT"));
  // These values land before any drive; the drive that follows must keep them, since user values
  // beat every statement.
  EXPECT_TRUE(session.Set("MODE", "on"));  // options ignore case
  EXPECT_TRUE(session.Set("sub.x", "2.5"));
  EXPECT_TRUE(session.Set("N", "-3"));
  EXPECT_TRUE(session.Set("ACTIVE", "TRUE"));
  EXPECT_TRUE(session.Set("STAGES", "3,1"));
  EXPECT_TRUE(session.Set("W", "1e-320"));  // subnormal
  EXPECT_TRUE(session.Set("GAIN", "+1e10"));  // its upper bound
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // F("a") can be set only after the drive, when F("A") exists; the lowercase index still finds
  // that element.
  EXPECT_TRUE(session.Set("F(\"a\")", "7"));

  EXPECT_EQ(SUValue::CompareCI(plant->MODE.v(), "On"), 0);
  EXPECT_EQ(plant->SUB.X.v(), 2.5);
  EXPECT_EQ(plant->N.v(), -3);
  EXPECT_TRUE(plant->ACTIVE.v());
  EXPECT_EQ(plant->W.v(), 1e-320);
  EXPECT_EQ(plant->GAIN.v(), 1e10);
  // The integer set keeps the order given: "3,1" reads back as 3 then 1, not sorted.
  ASSERT_EQ(plant->STAGES.v().SetSize(), 2);
  EXPECT_EQ(plant->STAGES.v().Integer(0), 3);
  EXPECT_EQ(plant->STAGES.v().Integer(1), 1);
  EXPECT_EQ(static_cast<EQ_REALVARIABLE*>(plant->F.Element(0))->v(), 7.0);
  EXPECT_TRUE(session.recorder().errors.empty()) << testing::PrintToString(session.recorder().errors);
}

TEST(UserInput, DrivingAfterRefusedInputStillWorks) {
  host::Session session;
  auto* plant = new Plant(true);
  plant->AddRef();
  ASSERT_TRUE(session.Adopt(plant, "PLANT"));
  EXPECT_FALSE(session.Set("MODE", "Maybe"));
  EXPECT_FALSE(session.Set("W", "abc"));
  EXPECT_FALSE(session.Set("NOPE.X", "1"));
  // Each Set refused on its own, leaving one error apiece; the drive still runs, yet fails while
  // those errors stand.
  EXPECT_FALSE(session.Drive());  // the three input errors stand
  EXPECT_EQ(session.recorder().errors.size(), 3u) << testing::PrintToString(session.recorder().errors);
  // The refused "Maybe" left MODE at its default, and the drive still built F's one element.
  EXPECT_STREQ(plant->MODE.v(), "Off");
  EXPECT_EQ(plant->F.ElementCount(), 1);
}

// ------------------------------------------------------------ held values

TEST(HeldInput, AnElementTheDriveMakesTakesTheValueHeldForIt) {
  host::Session session;
  Plant* plant = testsupport::AdoptNew<Plant>(session, "PLANT");
  // F("A") exists only once the plant's statement has filled NAMES.
  ASSERT_EQ(plant->F.ElementCount(), 0);
  // The element does not exist yet, so Set succeeds by holding the value; HeldSets shows the one
  // pending entry until a drive consumes it.
  EXPECT_TRUE(session.Set("F(\"a\")", "7"));
  ASSERT_EQ(session.HeldSets().size(), 1u);
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // The drive made F("A") and handed it the held value, which empties the held list.
  EXPECT_TRUE(session.HeldSets().empty());
  ASSERT_EQ(plant->F.ElementCount(), 1);
  auto& a = static_cast<EQ_REALVARIABLE&>(*plant->F.Element(0));
  EXPECT_EQ(a.v(), 7.0);
  EXPECT_TRUE(a.UserSet(zrk::Attribute::Value));
  // The user's value is no statement of the round.
  for (const zrk::AssignmentRecord& rec : session.recorder().assignments) EXPECT_NE(rec.target, &a);
}

TEST(HeldInput, AnElementNeverMadeIsAnErrorNamingIt) {
  host::Session session;
  Plant* plant = testsupport::AdoptNew<Plant>(session, "PLANT");
  // An index that may appear later is held, not refused; this drive settles without making F("B"),
  // so it fails with one error and drops the hold.
  EXPECT_TRUE(session.Set("F(\"B\")", "1"));
  EXPECT_FALSE(session.Drive());
  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("cannot set F(\"B\")"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no element F(\"B\")"), std::string::npos) << errors[0];
  // Nothing was made for it and nothing is held any more.
  EXPECT_EQ(plant->F.ElementCount(), 1);
  EXPECT_TRUE(session.HeldSets().empty());
}

TEST(HeldInput, UnknownNamesAboveTheMissingElementFailAtOnce) {
  host::Session session;
  testsupport::AdoptNew<Plant>(session, "PLANT");
  // Only the last index may be missing: Plant has no member G and SUB has no F, so both Set calls
  // fail at once and nothing is held.
  EXPECT_FALSE(session.Set("G(\"A\")", "1"));
  EXPECT_FALSE(session.Set("SUB.F(\"A\")", "1"));
  EXPECT_EQ(session.recorder().errors.size(), 2u) << testing::PrintToString(session.recorder().errors);
  EXPECT_TRUE(session.HeldSets().empty());
}

TEST(HeldInput, AHeldValueOfTheWrongKindIsRefusedWhenItsElementAppears) {
  host::Session session;
  Plant* plant = testsupport::AdoptNew<Plant>(session, "PLANT");
  // A held text is not checked until its element appears; the drive then finds "abc" is no real,
  // reports it, and leaves the element not user-set.
  EXPECT_TRUE(session.Set("F(\"A\")", "abc"));
  EXPECT_FALSE(session.Drive());
  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("abc"), std::string::npos) << errors[0];
  EXPECT_FALSE(static_cast<EQ_REALVARIABLE&>(*plant->F.Element(0)).UserSet(zrk::Attribute::Value));
}

// ------------------------------------------- valid sets the assignments give

#define QV_CHOOSER_MEMBERS(M)                       \
  M(MEMBER, EQ_STRINGPARAMETER, NAME, nullptr)      \
  M(MEMBER, EQ_STRINGPARAMETER, FREE, nullptr)      \
  M(MEMBER, EQ_STRINGSET, NAMES, nullptr)

// NAME has no valid set until its statement gives it the names of NAMES, as
// a port takes its substream names from its component list; FREE never has
// one.
class Chooser : public qv::Generated<Chooser, EQ_GENERICMODEL> {
  QV_CONTAINER(Chooser, QV_CHOOSER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // NAME's valid set is copied from NAMES' current value, so it exists only once a drive runs;
    // FREE never gets one, so any text it holds stands.
    set.run([](int) {}, [&] { set(1, NAME.VALID(), EQ_SetValue((*NAMES).v())); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Chooser, "Model CHOOSER", QV_CHOOSER_MEMBERS)
namespace {

struct LateValidCase {
  const char* label;
  const char* names;  // NAMES as the user gives it
  const char* name;   // the user's NAME
  const char* error;  // expected error, or null
};

void PrintTo(const LateValidCase& c, std::ostream* os) { *os << c.label; }

class LateValidSet : public testing::TestWithParam<LateValidCase> {};

// Set accepts NAME unchecked; only the drive compares it with the valid set the statements left,
// and the error text must match exactly.
TEST_P(LateValidSet, AUsersTextIsCheckedAgainstTheSetTheAssignmentsLeft) {
  const LateValidCase& c = GetParam();
  host::Session session;
  Chooser* chooser = testsupport::AdoptNew<Chooser>(session, "CHOOSER");
  ASSERT_TRUE(session.Set("NAMES", c.names));
  // Accepted when given: NAME has no valid set yet.
  ASSERT_TRUE(session.Set("NAME", c.name)) << testing::PrintToString(session.recorder().errors);
  ASSERT_TRUE(session.Set("FREE", "anything"));
  const bool driven = session.Drive();
  const std::vector<std::string>& errors = session.recorder().errors;
  if (c.error == nullptr) {
    EXPECT_TRUE(driven);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
  } else {
    EXPECT_FALSE(driven);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0], c.error);
  }
  // The user's text stays as given either way.
  EXPECT_STREQ(chooser->NAME.v(), c.name);
  EXPECT_STREQ(chooser->FREE.v(), "anything");
}

// With NAMES "CI1,NC1" the valid set is {CI1, NC1}: "XX" is in neither and gives the error, "nc1"
// matches NC1 ignoring case, and an empty NAMES leaves an empty valid set, so "XX" passes.
INSTANTIATE_TEST_SUITE_P(
    Texts, LateValidSet,
    testing::Values(
        LateValidCase{"Outside", "CI1,NC1", "XX",
                      "NAME: the text \"XX\" given to it is not in its valid set {CI1, NC1} as the assignments "
                      "left it"},
        LateValidCase{"InsideIgnoringCase", "CI1,NC1", "nc1", nullptr},
        // An empty valid set holds every text.
        LateValidCase{"NoValidSet", "", "XX", nullptr}),
    [](const testing::TestParamInfo<LateValidCase>& info) { return std::string(info.param.label); });

// The first drive fails because NC1 is not in {CI1}; clearing the list and widening NAMES lets the
// next drive give NAME a set holding NC1, so no error comes back.
TEST(LateValidSetAgain, ASecondDriveWithTheSetWidenedClearsTheError) {
  host::Session session;
  testsupport::AdoptNew<Chooser>(session, "CHOOSER");
  ASSERT_TRUE(session.Set("NAMES", "CI1"));
  ASSERT_TRUE(session.Set("NAME", "NC1"));
  EXPECT_FALSE(session.Drive());
  EXPECT_EQ(session.recorder().errors.size(), 1u) << testing::PrintToString(session.recorder().errors);
  session.recorder().errors.clear();
  ASSERT_TRUE(session.Set("NAMES", "CI1,NC1"));
  EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
}

// A fault the model keeps is reported by every drive, but listed once: a
// session driven many times must not grow its list with each drive. Every
// such drive still fails, and a list the caller emptied gets it again.
TEST(LateValidSetAgain, AFaultKeptOverManyDrivesIsListedOnce) {
  host::Session session;
  testsupport::AdoptNew<Chooser>(session, "CHOOSER");
  ASSERT_TRUE(session.Set("NAMES", "CI1"));
  ASSERT_TRUE(session.Set("NAME", "NC1"));
  const std::vector<std::string> once = {
      "NAME: the text \"NC1\" given to it is not in its valid set {CI1} as the assignments left it"};
  // Each drive finds the same fault and fails, but the list must equal the single message, not
  // gain a copy per drive.
  for (int drive = 1; drive <= 3; ++drive) {
    EXPECT_FALSE(session.Drive()) << "drive " << drive;
    EXPECT_EQ(session.recorder().errors, once) << "drive " << drive;
  }
  // Once the caller empties the list, the next drive lists the unchanged fault again.
  session.recorder().errors.clear();
  EXPECT_FALSE(session.Drive());
  EXPECT_EQ(session.recorder().errors, once);
}

}  // namespace

// Component lists: names that index composition arrays, options looked up
// by name, the properties-call bracket, and how the driver shares a holder's
// list with the ports and sub-models below it.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>

#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/templates.h"
#include "host/driver.h"
#include "host/user_input.h"
#include "runtime/component_list.h"
#include "runtime/variable.h"
#include "tests/support/adopt.h"

namespace {

using testsupport::AdoptNew;

// Copies each element of a set value into a string, in the set's order; an empty set gives an
// empty vector.
std::vector<std::string> Texts(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Element(k));
  return out;
}

// Takes the first key text of each element in the array's own order, so a comparison checks both
// which elements exist and their order after re-dimensioning.
std::vector<std::string> Keys(const EQ_Matrix& array) {
  std::vector<std::string> keys;
  for (int k = 0; k < array.ElementCount(); ++k) keys.push_back(array.Element(k)->ElementKey()[0].text);
  return keys;
}

// Starts from an empty text set and appends each item with +=, so tests can hand names and option
// values to a list directly, without going through a session.
SUValue TextSet(std::initializer_list<const char*> items) {
  SUValue set = SUValue::TextSet();
  for (const char* i : items) set += i;
  return set;
}

// A port with a composition over its held list and a list member of its own.
#define QV_LISTPORT_MEMBERS(M)                                     \
  M(MEMBER, EQ_COMPONENTLISTNAME, SOLIDS, nullptr)                 \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, Z, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, ZS, nullptr, OVER(SOLIDS))

// Z is dimensioned over the list reached through ComponentList(), and ZS over the port's own
// SOLIDS member. Each round of Statements reads the "Polymer" option into seen and also looks up
// "SEGMENTS", which the tests expect to be missing. Each round therefore adds two option lookups
// to the recorder.
class ListPort : public qv::Generated<ListPort, EQ_GENERICPORT> {
  QV_CONTAINER(ListPort, QV_LISTPORT_MEMBERS)
  // Reads two options of its list in every round.
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] {
      // Overwrites seen every round, so it holds the last round's values. An empty vector means
      // the option was missing, because a missing option reads as the empty text set.
      seen = Texts((*(*ComponentList()).Options())("Polymer").v());
      (*ComponentList().Options())("SEGMENTS");
    });
  }

 public:
  std::vector<std::string> seen;
};

// F is a plain variable: the bad-input cases use it to show that a variable takes neither
// components nor options.
#define QV_LISTHOLDER_MEMBERS(M) \
  M(MEMBER, ListPort, IN, nullptr) \
  M(MEMBER, ListPort, OUT, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, F, nullptr)

// Declares no statements of its own; its component list is the one that IN follows unless IN is
// given names of its own.
class ListHolder : public qv::Generated<ListHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(ListHolder, QV_LISTHOLDER_MEMBERS)
};

}  // namespace
QV_CONTAINER_DEFINITIONS(ListPort, "Port LISTPORT", QV_LISTPORT_MEMBERS)
QV_CONTAINER_DEFINITIONS(ListHolder, "Model LISTHOLDER", QV_LISTHOLDER_MEMBERS)
namespace {

TEST(ComponentLists, OptionsAreFoundIgnoringCaseAndAMissingOneIsTheEmptySet) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  // The scope routes the recording to this recorder for the rest of the block, so lookups and
  // errors made by the list land in it.
  EQ_COMPONENTLISTNAME list(true);
  list.SetOption("Polymer", TextSet({"PE", "PP"}));
  // The name differs from the first only in case, so this replaces that option: Count stays 1 and
  // "polymer" reads PS.
  list.SetOption("POLYMER", TextSet({"PS"}));  // the same option, given again

  EXPECT_EQ(Texts((*list.Options())("polymer").v()), std::vector<std::string>({"PS"}));
  // A missing option is not an error: it reads as an empty text set and is still recorded, with
  // found false.
  const EQ_ComponentListOption& missing = (*list.Options())("Segments");
  EXPECT_EQ(missing.v().SetSize(), 0);
  EXPECT_TRUE(missing.v().IsTextSet());

  ASSERT_EQ(recorder.optionLookups.size(), 2u);
  EXPECT_EQ(recorder.optionLookups[0].list, &list);
  EXPECT_EQ(recorder.optionLookups[0].name, "polymer");
  EXPECT_TRUE(recorder.optionLookups[0].found);
  EXPECT_EQ(recorder.optionLookups[1].name, "Segments");
  EXPECT_FALSE(recorder.optionLookups[1].found);
  EXPECT_EQ(list.Options().Count(), 1);
}

// Each End matched by an earlier Begin is counted. A third End with no open Begin leaves the ended
// count at 2 and records one error naming both ComponentList and EndPropertiesCall.
TEST(ComponentLists, PropertiesCallBracketIsCountedAndAStrayEndIsAnError) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  // The port is built on its own, with no session or holder, so ComponentList() is the port's own
  // list.
  ListPort port(true);
  EQ_COMPONENTLISTNAME& list = port.ComponentList();
  list.BeginPropertiesCall();
  list.EndPropertiesCall();
  list.BeginPropertiesCall();
  list.EndPropertiesCall();
  EXPECT_EQ(list.PropertiesCallsBegun(), 2);
  EXPECT_EQ(list.PropertiesCallsEnded(), 2);
  EXPECT_TRUE(recorder.errors.empty());

  list.EndPropertiesCall();
  EXPECT_EQ(list.PropertiesCallsEnded(), 2);
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_NE(recorder.errors[0].find("ComponentList"), std::string::npos) << recorder.errors[0];
  EXPECT_NE(recorder.errors[0].find("EndPropertiesCall"), std::string::npos) << recorder.errors[0];
}

TEST(ComponentLists, PortsFollowTheirHolderUnlessGivenTheirOwn) {
  host::Session session;
  ListHolder* model = AdoptNew<ListHolder>(session, "LISTHOLDER");
  // The empty path addresses the adopted holder itself; "OUT" gives that port a list of its own,
  // which stops it following the holder.
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  ASSERT_TRUE(session.SetOption("", "POLYMER", {"PE"}));
  ASSERT_TRUE(session.SetComponents("OUT", {"W"}));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors[0];

  EXPECT_EQ(Keys(model->IN.Z), std::vector<std::string>({"A", "B"}));
  EXPECT_EQ(model->IN.seen, std::vector<std::string>({"PE"}));
  EXPECT_EQ(Keys(model->OUT.Z), std::vector<std::string>({"W"}));
  EXPECT_TRUE(model->OUT.seen.empty());  // its own list has no options
  EXPECT_EQ(model->IN.ComponentList().Origin(), &model->ComponentList());

  // Lookups name the list asked and the list its options came from.
  const auto& lookups = session.recorder().optionLookups;
  // Two lookups per port in one round give 4. Entries 0 and 1 come from IN and entries 2 and 3
  // from OUT. IN's entries name IN's list as the one asked, but the holder's list as their origin,
  // because IN's options come from the list it follows.
  ASSERT_EQ(lookups.size(), 4u);
  EXPECT_EQ(lookups[0].list, &model->IN.ComponentList());
  EXPECT_EQ(lookups[0].origin, &model->ComponentList());
  EXPECT_EQ(lookups[0].name, "Polymer");
  EXPECT_TRUE(lookups[0].found);
  EXPECT_EQ(lookups[1].name, "SEGMENTS");
  EXPECT_FALSE(lookups[1].found);
  EXPECT_EQ(lookups[2].origin, &model->OUT.ComponentList());
  EXPECT_FALSE(lookups[2].found);

  // Names changed between drives: the follower's arrays follow, the own
  // list keeps its names.
  ASSERT_TRUE(session.SetComponents("", {"C", "A"}));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(Keys(model->IN.Z), std::vector<std::string>({"C", "A"}));
  EXPECT_EQ(Keys(model->OUT.Z), std::vector<std::string>({"W"}));

  // A list member is a list of its own: it never follows the holder.
  EXPECT_EQ(model->IN.SOLIDS.v().SetSize(), 0);
  // The dotted path reaches the SOLIDS member inside port IN. Only IN.ZS gains COAL; OUT.ZS stays
  // empty because SOLIDS never follows anything.
  ASSERT_TRUE(session.SetComponents("IN.SOLIDS", {"COAL"}));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(Keys(model->IN.ZS), std::vector<std::string>({"COAL"}));
  EXPECT_EQ(Keys(model->OUT.ZS), std::vector<std::string>{});
}

// Without a holder, Z starts with no elements. Each SetNames re-dimensions Z immediately, with no
// drive: shrinking from A,B,C to C leaves only C.
TEST(ComponentLists, NewNamesReDimensionAtOnce) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  ListPort port(true);
  port.SetDims();
  EXPECT_EQ(port.Z.ElementCount(), 0);
  port.ComponentList().SetNames(TextSet({"A", "B", "C"}));
  EXPECT_EQ(Keys(port.Z), std::vector<std::string>({"A", "B", "C"}));
  port.ComponentList().SetNames(TextSet({"C"}));
  EXPECT_EQ(Keys(port.Z), std::vector<std::string>({"C"}));
}

// Copy assignment carries the names, the options and the element values, yet the copy's list still
// reports the copy as its owner, not the source.
TEST(ComponentLists, CopyingAPortCarriesItsListAndElementValues) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  ListPort source(true), copy(true);
  source.SetDims();
  copy.SetDims();
  source.ComponentList().SetNames(TextSet({"A", "B"}));
  source.ComponentList().SetOption("Polymer", TextSet({"PE"}));
  EQ_Value v(0.75);
  source.Z("B").Assign(&v);

  copy = source;
  EXPECT_EQ(Keys(copy.Z), std::vector<std::string>({"A", "B"}));
  EXPECT_DOUBLE_EQ(copy.Z("B").v(), 0.75);
  EXPECT_EQ(copy.ComponentList().Options().Count(), 1);
  EXPECT_EQ(copy.ComponentList().Owner(), &copy);  // still its own holder's
}

// clear() drops entries logged during construction, so only this SetDims call counts. It logs one
// entry per array in member order: Z over the component list, then ZS over SOLIDS.
TEST(ComponentLists, RecorderLogsEachDimensioningWithItsSets) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  ListPort port(true);
  recorder.dims.clear();
  port.SetDims();
  ASSERT_EQ(recorder.dims.size(), 2u);
  EXPECT_EQ(recorder.dims[0].array, &port.Z);
  EXPECT_EQ(recorder.dims[0].sets, std::vector<const EQ_Type*>({&port.ComponentList()}));
  EXPECT_EQ(recorder.dims[1].array, &port.ZS);
  EXPECT_EQ(recorder.dims[1].sets, std::vector<const EQ_Type*>({&port.SOLIDS}));
}

// Bad input to the lists, each refused with an error naming it; nothing
// changes.
struct BadInput {
  // Serves both as the test-name suffix produced by the naming lambda and as what PrintTo shows.
  const char* name;
  // An empty path addresses the holder itself.
  const char* path;
  // An empty string is not null: it selects SetOption with an option that has no name.
  const char* option;  // null: components
  std::vector<std::string> items;
  const char* named;   // text the error must hold
};
// Printed by name: GoogleTest would otherwise print its bytes, padding included.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }


// Inner blanks, bytes beyond ASCII and a no-break space between two letters all pass; the empty
// string means no problem was found.
TEST(ListInputCheck, KeepsInnerBlanksAndLettersBeyondAscii) {
  EXPECT_EQ(host::ListInputProblem({"N-BUTANE", "METHYL ACETATE", "\xC3\x89THANOL", "A\xC2\xA0" "B"}), "");
}

// The repeat check looks each name up once: 200,000 names, the repeat at the
// end, take a fraction of a second (a check of every pair took minutes).
TEST(ListInputCheck, ALongListIsCheckedInTimeLinearInItsLength) {
  std::vector<std::string> names;
  // 200,001 names in all: the last one, c17, repeats C17 ignoring case. The message names the
  // later name first and the earlier one second.
  for (int k = 0; k < 200000; ++k) names.push_back("C" + std::to_string(k));
  names.push_back("c17");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(host::ListInputProblem(names), "'c17' repeats 'C17'");
  // The ten-second bound is far looser than the expected fraction of a second, so only a check
  // that grows much faster than the list's length fails it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

class ListInput : public testing::TestWithParam<BadInput> {};

// Each bad input must make the call return false, record exactly one error containing the expected
// text, and leave the holder's list without names or options.
TEST_P(ListInput, IsRefusedNamingIt) {
  const BadInput& c = GetParam();
  host::Session session;
  ListHolder* model = AdoptNew<ListHolder>(session, "LISTHOLDER");
  // A null option selects SetComponents; any other value, the empty string included, selects
  // SetOption.
  const bool ok = c.option == nullptr ? session.SetComponents(c.path, c.items)
                                      : session.SetOption(c.path, c.option, c.items);
  EXPECT_FALSE(ok);
  ASSERT_EQ(session.recorder().errors.size(), 1u);
  EXPECT_NE(session.recorder().errors[0].find(c.named), std::string::npos) << session.recorder().errors[0];
  EXPECT_EQ(model->ComponentList().v().SetSize(), 0);
  EXPECT_EQ(model->ComponentList().Options().Count(), 0);
}

// Each case is named after its name field by the last argument, so a failure shows which input was
// refused wrongly.
INSTANTIATE_TEST_SUITE_P(
    Refused, ListInput,
    testing::Values(BadInput{"EmptyName", "", nullptr, {"A", "", "B"}, "empty name"},
                    BadInput{"RepeatIgnoringCase", "", nullptr, {"A", "a"}, "'a' repeats 'A'"},
                    BadInput{"BlanksAround", "", nullptr, {" A"}, "' A' has blanks"},
                    BadInput{"DoubleQuote", "", nullptr, {"A\"B"}, "double quote"},
                    // A pasted list: line ends, page breaks and Unicode spaces around a name.
                    BadInput{"TrailingCarriageReturn", "", nullptr, {"A\r", "B"}, "'A\r' has blanks"},
                    BadInput{"LeadingLineFeed", "", nullptr, {"A", "\nB"}, "'\nB' has blanks"},
                    BadInput{"TrailingVerticalTab", "", nullptr, {"A\v"}, "has blanks"},
                    BadInput{"TrailingFormFeed", "", nullptr, {"A\f"}, "has blanks"},
                    BadInput{"TrailingNoBreakSpace", "", nullptr, {"A\xC2\xA0"}, "has blanks"},
                    BadInput{"TrailingNextLine", "", nullptr, {"A\xC2\x85"}, "has blanks"},
                    BadInput{"LeadingIdeographicSpace", "", nullptr, {"\xE3\x80\x80" "A"}, "has blanks"},
                    BadInput{"TrailingNarrowNoBreakSpace", "", nullptr, {"A\xE2\x80\xAF"}, "has blanks"},
                    BadInput{"TrailingHairSpace", "", nullptr, {"A\xE2\x80\x8A"}, "has blanks"},
                    BadInput{"ControlInside", "", nullptr, {"A\x01" "B"}, "'A\x01" "B' holds a control character"},
                    BadInput{"EscapeInside", "", nullptr, {"A\x1B[0m"}, "holds a control character"},
                    BadInput{"DeleteInside", "", nullptr, {"A\x7F" "B"}, "holds a control character"},
                    BadInput{"C1ControlInside", "", nullptr, {"A\xC2\x9B" "B"}, "holds a control character"},
                    BadInput{"OptionValueWithLineEnd", "", "POLYMER", {"PE\r\n"}, "has blanks"},
                    BadInput{"EmptyOptionName", "", "", {"X"}, "cannot give options to LISTHOLDER: the option needs a name"},
                    BadInput{"OptionNameWithBlanks", "", " POLYMER", {"PE"},
                             "cannot give options to LISTHOLDER: the option's name ' POLYMER' has blanks around it"},
                    BadInput{"RepeatedOptionValue", "", "POLYMER", {"PE", "pe"}, "'pe' repeats 'PE'"},
                    BadInput{"UnknownPath", "NOPE", nullptr, {"A"}, "NOPE"},
                    BadInput{"NotAHolder", "F", nullptr, {"A"}, "cannot give components to F"},
                    BadInput{"OptionOnAVariable", "F", "POLYMER", {"A"}, "cannot give options to F"},
                    // What holds no list is told before what is wrong with the list.
                    BadInput{"UnknownPathBeforeRepeat", "NOPE", nullptr, {"A", "a"}, "unknown member 'NOPE'"},
                    BadInput{"NotAHolderBeforeRepeat", "F", nullptr, {"A", "a"},
                             "cannot give components to F: it is neither a port, a sub-model nor a component list"},
                    BadInput{"UnknownPathBeforeOptionName", "NOPE", "", {"X"}, "unknown member 'NOPE'"},
                    BadInput{"VariableBeforeRepeatedOptionValue", "F", "POLYMER", {"X", "x"},
                             "cannot give options to F: it is neither a port, a sub-model nor a component list"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace

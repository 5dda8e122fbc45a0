// The reference, replaceable, global-link, structure-reference, array and
// multiport templates on the work port and the reaction attribute base.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "frame/workstream.h"
#include "host/driver.h"
#include "reactions/vexrxnattrdef.h"
#include "runtime/allocator.h"
#include "tests/support/adopt.h"
#include "types/global_links.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace {

struct Templates : ::testing::Test {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope{recorder};
};

// Each reference or replaceable template names the kind it accepts, which is not always its
// argument. Power gives the real-variable id, a port gives its own id, an array of power gives the
// matrix id, and the multiport gives the multiport base type.
TEST_F(Templates, ReferencesNameTheKindTheyAccept) {
  EQ_External<EQ_POWER> power;
  EQ_Virtual<EQ_POWER> replaceablePower;
  // A variable type is accepted as any real variable, not by its own name.
  EXPECT_STREQ(power.ExternalTypeName(), EQ_REALVARIABLE::EQ_ContainerId());
  EXPECT_STREQ(replaceablePower.VirtualBaseType(), EQ_REALVARIABLE::EQ_ContainerId());
  // This checks the same rule from the other side: the accepted name must not mention POWER
  // anywhere, so a template reporting its argument's own id fails here.
  EXPECT_EQ(std::string(power.ExternalTypeName()).find("POWER"), std::string::npos);

  EQ_External<EQ_WORKPORT> port;
  EQ_Virtual<EQ_WORKPORT> replaceablePort;
  // The id has a tab, not a blank, between the name and the version, so it must match exactly.
  EXPECT_STREQ(port.ExternalTypeName(), "Port WORKPORT\tV7.3");
  EXPECT_STREQ(replaceablePort.VirtualBaseType(), "Port WORKPORT\tV7.3");

  EQ_External<EQ_ARRAY_S<EQ_POWER, EQ_POWER>> array;
  EXPECT_STREQ(array.ExternalTypeName(), EQ_Matrix::EQ_ContainerId());
  EQ_Virtual<EQ_EQ_MIWORKPORT> multiport;
  EXPECT_STREQ(multiport.VirtualBaseType(), EQ_MULTIPORT_BaseType::EQ_ContainerId());
}

// NewDefaultVirtual hands back a fully constructed object of the argument type, and the caller
// owns it. That is why each result is deleted here.
TEST_F(Templates, ReplaceableDefaultsAreBuiltAsTheirCreatorsBuildThem) {
  EQ_Virtual<EQ_EQ_MIWORKPORT> multiport;
  EQ_Type* made = multiport.NewDefaultVirtual();
  ASSERT_NE(made, nullptr);
  auto* direction = dynamic_cast<EQ_EQ_MIWORKPORT*>(made);
  ASSERT_NE(direction, nullptr);
  // dynamic_cast checks that the object really is a multiport. Only then are its members counted
  // and named.
  ASSERT_EQ(direction->Members().size(), 1u);  // its CONNECTION array
  EXPECT_EQ(direction->Members()[0]->Name(), "CONNECTION");
  delete made;

  EQ_Virtual<EQ_WORKPORT> port;
  EQ_Type* built = port.NewDefaultVirtual();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(dynamic_cast<EQ_Container*>(built)->Members().size(), 2u);  // W and SPEED, registered
  delete built;

  // No memory: no object.
  zrk::FailNthAllocation(1);
  // FailNthAllocation(1) makes the next allocation fail, and the call must then return null rather
  // than a partly built port. Passing 0 on the next line switches the failure off again before
  // anything else allocates.
  EXPECT_EQ(port.NewDefaultVirtual(), nullptr);
  zrk::FailNthAllocation(0);
}

// NewDefaultGlobal builds a fresh object of the linked type with its defaults. A string set starts
// with no elements, and power starts at 10.0, the same default the work stream tests read for W.
TEST_F(Templates, GlobalLinksBuildTheirParameterWithItsFlag) {
  EQ_Global<EQ_STRINGSET> names;
  EQ_Type* made = names.NewDefaultGlobal();
  ASSERT_NE(dynamic_cast<EQ_STRINGSET*>(made), nullptr);
  EXPECT_EQ(dynamic_cast<EQ_STRINGSET*>(made)->v().SetSize(), 0);
  delete made;
  EQ_Global<EQ_POWER> power;
  EQ_Type* global = power.NewDefaultGlobal();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(dynamic_cast<EQ_POWER*>(global)->v(), 10.0);  // initialised from its defaults
  delete global;
}

// Walks every entry of the library's global link table. Each link is built, attached to one holder
// model, and the global it yields must have exactly the expected class and starting value.
TEST_F(Templates, TheLibrarysGlobalLinksBuildTheirParameterWithItsFlag) {
  // What each link of the library makes when its global does not exist yet.
  const auto text = [](const char* expected) {
    // text and real return checkers bound to an expected value, so each map entry pairs a type
    // with a ready-made check. The reference dynamic_cast throws std::bad_cast if the global is of
    // an unrelated class.
    return [=](EQ_Type& g) { EXPECT_STREQ(dynamic_cast<EQ_STRINGPARAMETER&>(g).v(), expected); };
  };
  const auto real = [](double expected) {
    return [=](EQ_Type& g) { EXPECT_EQ(dynamic_cast<EQ_REALPARAMETER&>(g).v(), expected); };
  };
  // The key is the table's type string. The value is the type_info GlobalLink must yield plus the
  // check of its starting value. For example, EQ_TIMESCALERPARAMETER must give a real parameter
  // reading 3600.0.
  const std::map<std::string, std::pair<const std::type_info*, std::function<void(EQ_Type&)>>> expected = {
      {"EQ_REALPARAMETER", {&typeid(EQ_REALPARAMETER), real(0.0)}},
      {"EQ_INTEGERPARAMETER",
       {&typeid(EQ_INTEGERPARAMETER), [](EQ_Type& g) { EXPECT_EQ(dynamic_cast<EQ_INTEGERPARAMETER&>(g).v(), 0); }}},
      {"EQ_LOGICALPARAMETER",
       {&typeid(EQ_LOGICALPARAMETER), [](EQ_Type& g) { EXPECT_FALSE(dynamic_cast<EQ_LOGICALPARAMETER&>(g).v()); }}},
      {"EQ_STRINGPARAMETER", {&typeid(EQ_STRINGPARAMETER), text("")}},
      {"EQ_STRINGSET",
       {&typeid(EQ_STRINGSET), [](EQ_Type& g) { EXPECT_EQ(dynamic_cast<EQ_STRINGSET&>(g).v().SetSize(), 0); }}},
      {"EQ_TIMESCALERPARAMETER", {&typeid(EQ_TIMESCALERPARAMETER), real(3600.0)}},
      {"EQ_FLASHSMOOTHTOL", {&typeid(EQ_FLASHSMOOTHTOL), real(1e-06)}},
      {"EQ_FLASHMODE", {&typeid(EQ_FLASHMODE), text("Equation")}},
      {"EQ_PROPERTYMODE", {&typeid(EQ_PROPERTYMODE), text("Rigorous")}},
      {"EQ_ONOFF", {&typeid(EQ_ONOFF), text("Off")}},
      {"EQ_YESNO", {&typeid(EQ_YESNO), text("Yes")}},
      {"EQ_DISTTYPES", {&typeid(EQ_DISTTYPES), text("MWD")}},
      {"EQ_COMPONENTS", {&typeid(EQ_COMPONENTS), text("")}},
      {"EQ_NOTYPE", {&typeid(EQ_NOTYPE), [](EQ_Type& g) { EXPECT_EQ(dynamic_cast<EQ_NOTYPE&>(g).v(), 1.0); }}},
  };
  // One holder takes every link's property. The G_ prefix plus the type string gives each entry a
  // distinct property name.
  EQ_GENERICMODEL holder(true);
  std::map<std::string, int> seen;
  for (const qv::GlobalLinkEntry& entry : qv::GlobalLinkTable()) {
    SCOPED_TRACE(entry.type);
    // The count is taken before the lookup, so a type listed twice in the table still shows up as
    // 2 in the final loop.
    ++seen[entry.type];
    auto it = expected.find(entry.type);
    // ASSERT returns from the whole test body, so one unknown type stops all later entries from
    // being checked.
    ASSERT_NE(it, expected.end()) << "a link the test does not know";
    // unique_ptr owns the link, so each one is destroyed at the end of its own iteration.
    std::unique_ptr<EQ_GlobalBase> link(entry.make());
    ASSERT_NE(link, nullptr);
    link->AddProperty(&holder, (std::string("G_") + entry.type).c_str(), nullptr, 0, false);
    // Made through the library's instance, and accepted as the kind it links.
    EQ_Type& global = link->GlobalLink();
    // typeid of a polymorphic reference is its dynamic type. A subclass therefore fails here even
    // where the dynamic_cast in the value check would succeed.
    EXPECT_EQ(typeid(global), *it->second.first);
    it->second.second(global);
  }
  // Each expected type must appear exactly once. A type missing from the table shows as 0, and a
  // duplicate shows as 2.
  for (const auto& [type, check] : expected) EXPECT_EQ(seen[type], 1) << type;
  // None of the AddProperty or GlobalLink calls above may have reported an error.
  EXPECT_TRUE(recorder.errors.empty()) << testing::PrintToString(recorder.errors);
}

// ---- references to and replaceable parameters of each parameter kind --------

#define QV_OPTIONS_USER_MEMBERS(M)                                      \
  M(EXTERNAL, EQ_ONOFF, MODE, nullptr)                                  \
  M(EXTERNAL, EQ_TIMESCALERPARAMETER, SCALE, nullptr)                   \
  M(EXTERNAL, EQ_INTEGERPARAMETER0_VEXRXNBASECFG, COUNT, nullptr)       \
  M(MEMBER, EQ_Virtual<EQ_ONOFF>, OWNMODE, nullptr)                     \
  M(MEMBER, EQ_Virtual<EQ_TIMESCALERPARAMETER>, OWNSCALE, nullptr)      \
  M(MEMBER, EQ_Virtual<EQ_INTEGERPARAMETER0_VEXRXNBASECFG>, OWNCOUNT, nullptr)

// OptionsUser holds three references and three replaceable members of the option kinds. The
// holders below contain it as USER, and its references bind to the holder's members of the same
// names.
class OptionsUser : public qv::Generated<OptionsUser, EQ_GENERICMODEL> {
  QV_CONTAINER(OptionsUser, QV_OPTIONS_USER_MEMBERS)
};
}  // namespace
// The definitions go outside the anonymous namespace, which is closed and reopened around them.
QV_CONTAINER_DEFINITIONS(OptionsUser, "Model OPTIONSUSER", QV_OPTIONS_USER_MEMBERS)
namespace {

// Holds the three options under the names the user reaches; WRONG holds them
// with the kinds swapped around.
#define QV_OPTIONS_HOLDER_MEMBERS(M)                               \
  M(MEMBER, EQ_ONOFF, MODE, nullptr)                               \
  M(MEMBER, EQ_TIMESCALERPARAMETER, SCALE, nullptr)                \
  M(MEMBER, EQ_INTEGERPARAMETER0_VEXRXNBASECFG, COUNT, nullptr)    \
  M(MEMBER, OptionsUser, USER, nullptr)

// OptionsHolder carries MODE, SCALE and COUNT under the names USER reaches. Its statements,
// numbered 1 to 3, give them the values the reference test reads back; the int callback passed to
// run does nothing.
class OptionsHolder : public qv::Generated<OptionsHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(OptionsHolder, QV_OPTIONS_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {},
            [&] {
              set(1, MODE, "On");
              set(2, SCALE, 60.0);
              set(3, COUNT, 7);
            });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(OptionsHolder, "Model OPTIONSHOLDER", QV_OPTIONS_HOLDER_MEMBERS)
namespace {

#define QV_SWAPPED_HOLDER_MEMBERS(M)                               \
  M(MEMBER, EQ_TIMESCALERPARAMETER, MODE, nullptr)                 \
  M(MEMBER, EQ_INTEGERPARAMETER0_VEXRXNBASECFG, SCALE, nullptr)    \
  M(MEMBER, EQ_ONOFF, COUNT, nullptr)                              \
  M(MEMBER, OptionsUser, USER, nullptr)

// SwappedHolder has the same names with the kinds rotated, and it has no statements. Each of
// USER's references therefore meets a member of the wrong kind.
class SwappedHolder : public qv::Generated<SwappedHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(SwappedHolder, QV_SWAPPED_HOLDER_MEMBERS)
};
}  // namespace
QV_CONTAINER_DEFINITIONS(SwappedHolder, "Model SWAPPEDHOLDER", QV_SWAPPED_HOLDER_MEMBERS)
namespace {

// After Drive, each reference points at the holder's member of the same name and reads the value
// statements 1 to 3 assigned. The reported kind is the base parameter kind: ONOFF is accepted as a
// string parameter.
TEST(ParameterReferences, ReachTheHoldersParametersOfTheirKind) {
  host::Session session;
  OptionsHolder* holder = testsupport::AdoptNew<OptionsHolder>(session, "OPTIONSHOLDER");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  OptionsUser& user = holder->USER;
  EXPECT_STREQ(user.MODE.ExternalTypeName(), EQ_STRINGPARAMETER::EQ_ContainerId());
  EXPECT_STREQ(user.SCALE.ExternalTypeName(), EQ_REALPARAMETER::EQ_ContainerId());
  EXPECT_STREQ(user.COUNT.ExternalTypeName(), EQ_INTEGERPARAMETER::EQ_ContainerId());
  EXPECT_EQ(&*user.MODE, &holder->MODE);
  EXPECT_EQ(&*user.SCALE, &holder->SCALE);
  EXPECT_EQ(&*user.COUNT, &holder->COUNT);
  EXPECT_STREQ((*user.MODE).v(), "On");
  EXPECT_EQ((*user.SCALE).v(), 60.0);
  EXPECT_EQ((*user.COUNT).v(), 7);
}

TEST(ParameterReferences, RefuseAParameterOfAnotherKindNamingBothEnds) {
  host::Session session;
  SwappedHolder* holder = testsupport::AdoptNew<SwappedHolder>(session, "SWAPPEDHOLDER");
  // Drive's result is not asserted because errors are expected here.
  session.Drive();
  OptionsUser& user = holder->USER;
  // The cast to EQ_Type* lets pointers of unrelated static types be compared. None of the
  // references may be bound to its mismatched member.
  EXPECT_NE(static_cast<EQ_Type*>(&*user.MODE), static_cast<EQ_Type*>(&holder->MODE));
  EXPECT_NE(static_cast<EQ_Type*>(&*user.SCALE), static_cast<EQ_Type*>(&holder->SCALE));
  EXPECT_NE(static_cast<EQ_Type*>(&*user.COUNT), static_cast<EQ_Type*>(&holder->COUNT));
  const std::vector<std::string>& errors = session.recorder().errors;
  // There must be exactly one error per reference. Each error has to name both ends: "reference "
  // with the path, and the kind that reference wanted. The order does not matter.
  ASSERT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
  for (const auto& [reference, kind] : {std::pair{"USER.MODE", "STRINGPARAMETER"},
                                        std::pair{"USER.SCALE", "REALPARAMETER"},
                                        std::pair{"USER.COUNT", "INTEGERPARAMETER"}}) {
    bool found = false;
    for (const std::string& e : errors)
      found = found || (e.find(std::string("reference ") + reference) != std::string::npos &&
                        e.find(kind) != std::string::npos);
    EXPECT_TRUE(found) << reference << " in " << testing::PrintToString(errors);
  }
}

// A replaceable member that is never overridden is built, on dereference, as its own argument type
// with that type's defaults: ONOFF reads "Off", the time scaler 3600.0 and the count 0. Its
// reported base is the general parameter kind.
TEST(ParameterReferences, ReplaceableParametersDefaultToTheirTypeBuiltWithItsFlag) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  OptionsUser user(true);
  EXPECT_STREQ(user.OWNMODE.VirtualBaseType(), EQ_STRINGPARAMETER::EQ_ContainerId());
  EXPECT_STREQ(user.OWNSCALE.VirtualBaseType(), EQ_REALPARAMETER::EQ_ContainerId());
  EXPECT_STREQ(user.OWNCOUNT.VirtualBaseType(), EQ_INTEGERPARAMETER::EQ_ContainerId());
  EQ_ONOFF& mode = *user.OWNMODE;
  EQ_TIMESCALERPARAMETER& scale = *user.OWNSCALE;
  EQ_INTEGERPARAMETER0_VEXRXNBASECFG& count = *user.OWNCOUNT;
  EXPECT_EQ(typeid(mode), typeid(EQ_ONOFF));
  EXPECT_EQ(typeid(scale), typeid(EQ_TIMESCALERPARAMETER));
  EXPECT_EQ(typeid(count), typeid(EQ_INTEGERPARAMETER0_VEXRXNBASECFG));
  EXPECT_STREQ(mode.v(), "Off");
  EXPECT_EQ(scale.v(), 3600.0);
  EXPECT_EQ(count.v(), 0);
  // A second dereference must not build another object; it must return the first one.
  EXPECT_EQ(&*user.OWNMODE, &mode) << "made once";
}

// A reaction structure derived from the attribute base.
class DerivedAttributes : public qv::Generated<DerivedAttributes, EQ_VEXRXNATTRDEF> {
 public:
  // This id replaces the base's own. Generated(false) stops the base from building its members, so
  // Construct runs once, and only when build is true.
  static const char* EQ_ContainerId() { return "Structure DERIVEDATTRIBUTES\tV7.3"; }
  explicit DerivedAttributes(bool build = true) : Generated(false) {
    if (build) Construct();
  }
};

// CheckCompatibleStructureType accepts the attribute structure and anything deriving from it, and
// rejects a port. CreateDummyInstance gives a bare instance of the structure with no members.
TEST_F(Templates, StructureReferencesAcceptTheirStructureAndWhatDerivesFromIt) {
  EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNATTRDEF> ref;
  EQ_VEXRXNATTRDEF base(true);
  DerivedAttributes derived(true);
  EQ_WORKPORT other(true);
  EXPECT_TRUE(ref.CheckCompatibleStructureType(&base));
  EXPECT_TRUE(ref.CheckCompatibleStructureType(&derived));
  EXPECT_FALSE(ref.CheckCompatibleStructureType(&other));
  // The base's id, written here in lower case, still matches, so the derivation check ignores
  // case.
  EXPECT_TRUE(derived.ContainerDerivesFrom("structure vexrxnattrdef\tv7.3"));

  EQ_ModelType* dummy = ref.CreateDummyInstance();
  ASSERT_NE(dynamic_cast<EQ_VEXRXNATTRDEF*>(dummy), nullptr);
  EXPECT_TRUE(dummy->Members().empty());
  delete dummy;
}

// The attribute base, created from the library by name, has no members. Driving it records no
// assignments and no equations, and all three of its bookkeeping integers stay 0.
TEST_F(Templates, AttributeBaseAddsNothingInAnyPass) {
  host::Session session;
  host::ModelLibrary library;
  ASSERT_TRUE(session.Create(library, "VEXRXNATTRDEF"));
  EXPECT_TRUE(session.root()->Members().empty());
  ASSERT_TRUE(session.Drive());
  EXPECT_TRUE(session.recorder().assignments.empty());
  EXPECT_TRUE(session.recorder().equations.empty());
  // Bookkeeping fills three integers: the first group number, the number of equations and the
  // number of non-zeros, as the work stream tests read them.
  int counts[3];
  ASSERT_TRUE(session.root()->Bookkeeping(counts));
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 0);
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Structure VEXRXNATTRDEF\tV7.3");
  // Its counting pass stores the last group number and counts the base's
  // equations, none.
  EXPECT_EQ(counts[0], 0);
  bool counted = false;
  // The search finds the LocalEqnCount record the counting pass left for the root. Its value must
  // be 0, and counted proves that such a record exists at all.
  for (const zrk::CountRecord& c : session.recorder().counts)
    if (c.container == session.root() && c.op == zrk::CountOp::LocalEqnCount) {
      EXPECT_EQ(c.value, 0);
      counted = true;
    }
  EXPECT_TRUE(counted);
}

// The set's text gives two elements, so the array holds two built WORKPORTs, each with its W and
// SPEED. Lookup ignores case, so "A" and "a" return the same element.
TEST_F(Templates, ArrayElementsThatAreContainersRegisterTheirMembers) {
  EQ_ARRAY_S<EQ_WORKPORT, EQ_WORKPORT> ports;
  EQ_STRINGSET names(true);
  EQ_Value two(EQ_StrSetValue("A\"B\""), 0, 1, 1);
  names.Assign(&two);
  ports.SetDim(names);
  ASSERT_EQ(ports.ElementCount(), 2);
  EXPECT_EQ(ports("a").Members().size(), 2u);
  EXPECT_EQ(&ports("A"), &ports("a"));
  EXPECT_FALSE(ports.ElementOutside(0));
  // Any index goes to the base unchanged: the empty text makes an element
  // outside the sets.
  EQ_WORKPORT& empty = ports("");
  // The empty index appended a third element at index 2. ElementOutside reports it, and Element(2)
  // returns the same object.
  EXPECT_EQ(ports.ElementCount(), 3);
  EXPECT_TRUE(ports.ElementOutside(2));
  EXPECT_EQ(&empty, ports.Element(2));
}

// Before any connection, the multiport counts only itself, and GetPort at index 0 returns the
// multiport and sets the index to -1. Each CreateConnectionPort adds its name to the connection
// set, so two connections make the count 3.
TEST_F(Templates, MultiportCountsItselfAndCreatesConnectionsByName) {
  EQ_EQ_MIWORKPORT multiport;
  ASSERT_EQ(multiport.Members().size(), 1u);
  EXPECT_STREQ(multiport.Members()[0]->Description(), "Active Multiport connections");
  EXPECT_EQ(multiport.CONNECTION.ElementCount(), 0);
  EXPECT_EQ(multiport.PortCount(true), 1);

  int index = 0;
  EXPECT_EQ(multiport.GetPort(index, true), &multiport);
  EXPECT_EQ(index, -1);

  EQ_PortType* first = multiport.CreateConnectionPort("north", 7);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(multiport.ConnectionNames().v().Contains("north"));
  EXPECT_EQ(multiport.FindConnectionPort("north"), first);
  EQ_PortType* second = multiport.CreateConnectionPort("south", 7);
  EXPECT_NE(second, first);
  EXPECT_EQ(multiport.PortCount(true), 3);
  index = 2;
  EXPECT_EQ(multiport.GetPort(index, true), second);
  // The names were assigned as a set carrying the caller's word.
  ASSERT_FALSE(recorder.assignments.empty());
  // Both calls passed 7 as the second argument. The last recorded assignment, made while creating
  // "south", must carry it.
  EXPECT_EQ(recorder.assignments.back().value.word(), 7u);
  EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace

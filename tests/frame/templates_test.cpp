// The reference, replaceable, global-link, structure-reference, array and
// multiport templates on the work port and the reaction attribute base.
#include <gtest/gtest.h>

#include <string>

#include "frame/workstream.h"
#include "host/driver.h"
#include "reactions/vexrxnattrdef.h"
#include "runtime/allocator.h"

namespace {

struct Templates : ::testing::Test {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope{recorder};
};

TEST_F(Templates, ReferencesNameTheKindTheyAccept) {
  EQ_External<EQ_POWER> power;
  EQ_Virtual<EQ_POWER> replaceablePower;
  // A variable type is accepted as any real variable, not by its own name.
  EXPECT_STREQ(power.ExternalTypeName(), EQ_REALVARIABLE::EQ_ContainerId());
  EXPECT_STREQ(replaceablePower.VirtualBaseType(), EQ_REALVARIABLE::EQ_ContainerId());
  EXPECT_EQ(std::string(power.ExternalTypeName()).find("POWER"), std::string::npos);

  EQ_External<EQ_WORKPORT> port;
  EQ_Virtual<EQ_WORKPORT> replaceablePort;
  EXPECT_STREQ(port.ExternalTypeName(), "Port WORKPORT\tV7.3");
  EXPECT_STREQ(replaceablePort.VirtualBaseType(), "Port WORKPORT\tV7.3");

  EQ_External<EQ_ARRAY_S<EQ_POWER, EQ_POWER>> array;
  EXPECT_STREQ(array.ExternalTypeName(), EQ_Matrix::EQ_ContainerId());
  EQ_Virtual<EQ_EQ_MIWORKPORT> multiport;
  EXPECT_STREQ(multiport.VirtualBaseType(), EQ_MULTIPORT_BaseType::EQ_ContainerId());
}

TEST_F(Templates, ReplaceableDefaultsAreBuiltAsTheirCreatorsBuildThem) {
  EQ_Virtual<EQ_EQ_MIWORKPORT> multiport;
  EQ_Type* made = multiport.NewDefaultVirtual();
  ASSERT_NE(made, nullptr);
  auto* direction = dynamic_cast<EQ_EQ_MIWORKPORT*>(made);
  ASSERT_NE(direction, nullptr);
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
  EXPECT_EQ(port.NewDefaultVirtual(), nullptr);
  zrk::FailNthAllocation(0);
}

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

// A reaction structure derived from the attribute base.
class DerivedAttributes : public qv::Generated<DerivedAttributes, EQ_VEXRXNATTRDEF> {
 public:
  static const char* EQ_ContainerId() { return "Structure DERIVEDATTRIBUTES\tV7.3"; }
  explicit DerivedAttributes(bool build = true) : Generated(false) {
    if (build) Construct();
  }
};

TEST_F(Templates, StructureReferencesAcceptTheirStructureAndWhatDerivesFromIt) {
  EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNATTRDEF> ref;
  EQ_VEXRXNATTRDEF base(true);
  DerivedAttributes derived(true);
  EQ_WORKPORT other(true);
  EXPECT_TRUE(ref.CheckCompatibleStructureType(&base));
  EXPECT_TRUE(ref.CheckCompatibleStructureType(&derived));
  EXPECT_FALSE(ref.CheckCompatibleStructureType(&other));
  EXPECT_TRUE(derived.ContainerDerivesFrom("structure vexrxnattrdef\tv7.3"));

  EQ_ModelType* dummy = ref.CreateDummyInstance();
  ASSERT_NE(dynamic_cast<EQ_VEXRXNATTRDEF*>(dummy), nullptr);
  EXPECT_TRUE(dummy->Members().empty());
  delete dummy;
}

TEST_F(Templates, AttributeBaseAddsNothingInAnyPass) {
  host::Session session;
  host::ModelLibrary library;
  ASSERT_TRUE(session.Create(library, "VEXRXNATTRDEF"));
  EXPECT_TRUE(session.root()->Members().empty());
  ASSERT_TRUE(session.Drive());
  EXPECT_TRUE(session.recorder().assignments.empty());
  EXPECT_TRUE(session.recorder().equations.empty());
  int counts[3];
  ASSERT_TRUE(session.root()->Bookkeeping(counts));
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 0);
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Structure VEXRXNATTRDEF\tV7.3");
  // Its counting pass stores the last group number and counts the base's
  // equations, none.
  EXPECT_EQ(counts[0], 0);
  bool counted = false;
  for (const zrk::CountRecord& c : session.recorder().counts)
    if (c.container == session.root() && c.op == zrk::CountOp::LocalEqnCount) {
      EXPECT_EQ(c.value, 0);
      counted = true;
    }
  EXPECT_TRUE(counted);
}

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
  EXPECT_EQ(ports.ElementCount(), 3);
  EXPECT_TRUE(ports.ElementOutside(2));
  EXPECT_EQ(&empty, ports.Element(2));
}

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
  EXPECT_EQ(recorder.assignments.back().value.word(), 7u);
  EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace

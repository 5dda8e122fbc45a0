// Replaceable members plugged by the user: a configuration-model slot and a
// slot for an array of them, on a holder of the test's own.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/driver.h"
#include "reactions/vexrxncfgmodel.h"
#include "tests/support/adopt.h"

namespace {

using BaseConfigurations = EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL, EQ_VEXRXNBASECFGMODEL>;

#define QV_SLOT_HOLDER_MEMBERS(M)                    \
  M(MEMBER, EQ_INTEGERSET, NUMBERS, nullptr)         \
  M(VIRTUAL, EQ_VEXRXNBASECFGMODEL, CFG, nullptr)    \
  M(VIRTUAL, BaseConfigurations, CFGS, nullptr)

// Dimensions the array in its slot over NUMBERS, as a holder of such a slot
// does.
class SlotHolder : public qv::Generated<SlotHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(SlotHolder, QV_SLOT_HOLDER_MEMBERS)

 public:
  void SetDims() override {
    (*CFGS).SetDim(NUMBERS);
    Generated::SetDims();
  }
};

}  // namespace
QV_CONTAINER_DEFINITIONS(SlotHolder, "Model SLOTHOLDER", QV_SLOT_HOLDER_MEMBERS)
namespace {

// The library's types, and the configuration model, which the library does
// not export yet, as if it did.
EQ_Type* MakeType(const char* name, void* library) {
  if (SUValue::CompareCI(name, "VEXRXNCFGMODEL") == 0) return new EQ_VEXRXNCFGMODEL(true);
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto factory = static_cast<host::ModelLibrary*>(library)->FindFactory(upper);
  return factory != nullptr ? dynamic_cast<EQ_Type*>(factory()) : nullptr;
}

struct Plugging : ::testing::Test {
  host::ModelLibrary library;
  host::Session session;
  SlotHolder* holder = nullptr;
  void SetUp() override {
    ASSERT_TRUE(library.ok()) << library.error();
    session.UseLibrary(library);
    session.recorder().makeType = &MakeType;
    holder = testsupport::AdoptNew<SlotHolder>(session, "SLOTHOLDER");
  }
  const std::vector<std::string>& errors() { return session.recorder().errors; }
};

TEST_F(Plugging, ATextPlugsTheDerivedModelIgnoringCaseAndItsMembersAreSetAfterIt) {
  for (const char* text : {"VEXRXNCFGMODEL", "vexrxncfgmodel"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(session.Set("CFG", text));
    EXPECT_EQ(typeid(*holder->CFG.Content()), typeid(EQ_VEXRXNCFGMODEL));
    EXPECT_EQ(&*holder->CFG, holder->CFG.Content());
    ASSERT_TRUE(session.Set("CFG.BEDVOIDAGE", "0.25"));
    ASSERT_TRUE(session.Drive());
    EXPECT_DOUBLE_EQ((*holder->CFG).BEDVOIDAGE.v(), 0.25);
    EXPECT_EQ(holder->CFG.Content()->Owner(), holder);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Plugging, ATypeThatIsNotExportedOrNotDerivedIsRefusedAndTheContentStays) {
  ASSERT_TRUE(session.Set("CFG", "VEXRXNCFGMODEL"));
  EQ_Type* plugged = holder->CFG.Content();
  for (const char* text : {"VEXRXNCFG", "CALCKEQ", "NOSUCH"}) {
    SCOPED_TRACE(text);
    const size_t before = errors().size();
    EXPECT_FALSE(session.Set("CFG", text));
    ASSERT_EQ(errors().size(), before + 1);
    const std::string& e = errors().back();
    EXPECT_NE(e.find("CFG"), std::string::npos) << e;
    EXPECT_NE(e.find(std::string("\"") + text + "\""), std::string::npos) << e;
    EXPECT_NE(e.find("Model VEXRXNBASECFGMODEL"), std::string::npos) << e;
    EXPECT_EQ(holder->CFG.Content(), plugged);
    EXPECT_STREQ(holder->CFG.v(), "VEXRXNCFGMODEL");
  }
}

TEST_F(Plugging, TheSessionPlugsOnlyTypesItsLibraryExports) {
  session.UseLibrary(library);
  EXPECT_FALSE(session.Set("CFG", "VEXRXNCFGMODEL"));  // not exported yet
  EXPECT_TRUE(session.Set("CFG", "vexrxnbasecfgmodel"));
  EXPECT_EQ(typeid(*holder->CFG.Content()), typeid(EQ_VEXRXNBASECFGMODEL));
}

TEST_F(Plugging, AnEmptyTextPlugsTheDefaultAgain) {
  ASSERT_TRUE(session.Set("CFG", "VEXRXNCFGMODEL"));
  ASSERT_TRUE(session.Set("CFG", ""));
  EXPECT_EQ(holder->CFG.Content(), nullptr);  // the plugged one is gone
  EXPECT_EQ(typeid(*holder->CFG), typeid(EQ_VEXRXNBASECFGMODEL));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(typeid(*holder->CFG.Content()), typeid(EQ_VEXRXNBASECFGMODEL));
}

}  // namespace

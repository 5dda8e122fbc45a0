// Replaceable members plugged by the user: a configuration-model slot and a
// slot for an array of them, on a holder of the test's own.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "reactions/vexclsdistunion.h"
#include "reactions/vexrxncfgmodel.h"
#include "tests/support/adopt.h"

namespace {

using BaseConfigurations = EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL, EQ_VEXRXNBASECFGMODEL>;

// Reaches its holder's configuration models as the rate-law models do.
#define QV_READER_MEMBERS(M) M(EXTERNAL, qv::ConfigurationModels, CFGS, nullptr)

// A generic model whose only member is an EXTERNAL reference CFGS to qv::ConfigurationModels. The
// member macro serves both for the declaration and for QV_CONTAINER_DEFINITIONS below.
class Reader : public qv::Generated<Reader, EQ_GENERICMODEL> {
  QV_CONTAINER(Reader, QV_READER_MEMBERS)
};

// NUMBERS dimensions the array; CFG is a virtual slot for one base configuration model, and CFGS a
// virtual slot for an array of them.
#define QV_SLOT_HOLDER_MEMBERS(M)                    \
  M(MEMBER, EQ_INTEGERSET, NUMBERS, nullptr)         \
  M(VIRTUAL, EQ_VEXRXNBASECFGMODEL, CFG, nullptr)    \
  M(VIRTUAL, BaseConfigurations, CFGS, nullptr)

// Dimensions the array in its slot over NUMBERS, as a holder of such a slot
// does.
class SlotHolder : public qv::Generated<SlotHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(SlotHolder, QV_SLOT_HOLDER_MEMBERS)

 public:
  // (*CFGS) reaches whatever fills the slot, so a plugged array of derived models is dimensioned
  // over NUMBERS too. It is dimensioned before the generated members, as the array slot test
  // relies on: 0 elements before NUMBERS is set and a drive, 1 after.
  void SetDims() override {
    (*CFGS).SetDim(NUMBERS);
    Generated::SetDims();
  }
};

// The same with a model that reaches CFGS.
#define QV_READING_HOLDER_MEMBERS(M) M(MEMBER, Reader, READER, nullptr)

// Adds a READER member whose CFGS reference is expected to reach this holder's CFGS slot.
class ReadingHolder : public qv::Generated<ReadingHolder, SlotHolder> {
  QV_CONTAINER(ReadingHolder, QV_READING_HOLDER_MEMBERS)
};

}  // namespace
// Gives each class its type text and member list, outside the anonymous namespace where the macros
// expect them.
QV_CONTAINER_DEFINITIONS(Reader, "Model READER", QV_READER_MEMBERS)
QV_CONTAINER_DEFINITIONS(SlotHolder, "Model SLOTHOLDER", QV_SLOT_HOLDER_MEMBERS)
QV_CONTAINER_DEFINITIONS(ReadingHolder, "Model READINGHOLDER", QV_READING_HOLDER_MEMBERS)
namespace {

// The library's types, and the configuration model, which the library does
// not export yet, as if it did.
EQ_Type* MakeType(const char* name, void* library) {
  // The configuration model is matched regardless of case and built directly.
  if (SUValue::CompareCI(name, "VEXRXNCFGMODEL") == 0) return new EQ_VEXRXNCFGMODEL(true);
  std::string upper = name;
  // Other names are upper-cased before the factory lookup, so "VexRxnCfgModel" and lower case both
  // resolve.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto factory = static_cast<host::ModelLibrary*>(library)->FindFactory(upper);
  // A name with no factory, or a product that is not an EQ_Type, gives null.
  return factory != nullptr ? dynamic_cast<EQ_Type*>(factory()) : nullptr;
}

// Each test gets a new library and session. makeType sends every type the session builds through
// MakeType, and the holder is adopted under "SLOTHOLDER".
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
  // The recorder's list, to which refused Sets append.
  const std::vector<std::string>& errors() { return session.recorder().errors; }
};

TEST_F(Plugging, ATextPlugsTheDerivedModelIgnoringCaseAndItsMembersAreSetAfterIt) {
  // Plugs the same type twice under different case; each pass must replace the content, take the
  // member value after the drive and leave the holder as owner.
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
    // Each refusal must add exactly one error naming the slot, the quoted text and the slot's base
    // type. The content and the slot's text stay as plugged before.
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
  EXPECT_FALSE(session.Set("CFG", "VEXRXNRATE"));  // exported, not a configuration model
  EXPECT_TRUE(session.Set("CFG", "VEXRXNCFGMODEL"));
  EXPECT_EQ(typeid(*holder->CFG.Content()), typeid(EQ_VEXRXNCFGMODEL));
  // The slot's own base type is accepted too.
  EXPECT_TRUE(session.Set("CFG", "vexrxnbasecfgmodel"));
  EXPECT_EQ(typeid(*holder->CFG.Content()), typeid(EQ_VEXRXNBASECFGMODEL));
}

TEST_F(Plugging, AnEmptyTextPlugsTheDefaultAgain) {
  ASSERT_TRUE(session.Set("CFG", "VEXRXNCFGMODEL"));
  ASSERT_TRUE(session.Set("CFG", ""));
  // The empty text removes the content, yet dereferencing still gives the base type, and the drive
  // fills the slot with it again.
  EXPECT_EQ(holder->CFG.Content(), nullptr);  // the plugged one is gone
  EXPECT_EQ(typeid(*holder->CFG), typeid(EQ_VEXRXNBASECFGMODEL));
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(typeid(*holder->CFG.Content()), typeid(EQ_VEXRXNBASECFGMODEL));
}

using DerivedConfigurations = EQ_ARRAY_I<EQ_VEXRXNCFGMODEL, EQ_VEXRXNCFGMODEL>;

// An array of derived models is an array of their base models.
static_assert(std::is_base_of_v<BaseConfigurations, DerivedConfigurations>);
// An array of an unrelated model is not, so an array slot cannot take it.
static_assert(!std::is_base_of_v<BaseConfigurations, EQ_ARRAY_I<EQ_VEXCLSDISTUNION, EQ_VEXCLSDISTUNION>>);

TEST_F(Plugging, AnArraySlotTakesAnArrayOfTheDerivedElementFilledByTheDrive) {
  // Mixed-case text. The plugged array starts empty until NUMBERS is set and a drive dimensions
  // it.
  ASSERT_TRUE(session.Set("CFGS", "VexRxnCfgModel"));
  ASSERT_NE(holder->CFGS.Content(), nullptr);
  EXPECT_EQ(typeid(*holder->CFGS.Content()), typeid(DerivedConfigurations));
  EXPECT_EQ((*holder->CFGS).ElementCount(), 0);
  ASSERT_TRUE(session.Set("NUMBERS", "1"));
  ASSERT_TRUE(session.Drive()) << errors().front();
  BaseConfigurations& plugged = *holder->CFGS;
  ASSERT_EQ(plugged.ElementCount(), 1);
  EXPECT_FALSE(plugged.ElementOutside(0));
  EXPECT_EQ(typeid(plugged(1)), typeid(EQ_VEXRXNCFGMODEL));
  // Its elements take values by path like any array's.
  ASSERT_TRUE(session.Set("CFGS(1).BEDVOIDAGE", "0.5"));
  EXPECT_DOUBLE_EQ(plugged(1).BEDVOIDAGE.v(), 0.5);
}

TEST_F(Plugging, AnArraySlotRefusesAnElementTypeNotDerivedFromItsOwn) {
  // Each text fails, and the slot keeps its default array of base models.
  for (const char* text : {"VEXRXNBASEMODEL", "VEXRXNCFG", "NOSUCH"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(session.Set("CFGS", text));
    ASSERT_FALSE(errors().empty());
    const std::string& e = errors().back();
    EXPECT_NE(e.find("CFGS"), std::string::npos) << e;
    EXPECT_NE(e.find(std::string("\"") + text + "\""), std::string::npos) << e;
    EXPECT_NE(e.find("Model VEXRXNBASECFGMODEL"), std::string::npos) << e;
  }
  EXPECT_EQ(typeid(*holder->CFGS), typeid(BaseConfigurations));
}

// A reference to an array of derived models refuses the holder's array of
// base models, naming both ends, and works on a stand-in; once an array of
// derived models is plugged into the holder's slot it reaches its elements.
TEST(PluggedReferences, AReferenceChecksTheClassOfTheArrayItReaches) {
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  session.UseLibrary(library);
  session.recorder().makeType = &MakeType;
  ReadingHolder* holder = testsupport::AdoptNew<ReadingHolder>(session, "READINGHOLDER");
  auto errors = [&]() -> const std::vector<std::string>& { return session.recorder().errors; };
  qv::ConfigurationModels& standIn = *holder->READER.CFGS;
  // Adoption already reports one error, since the slot's default array holds base models, not
  // derived ones. The reference then reaches an empty object of its own, not the holder's content.
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0],
            "reference READER.CFGS reaches CFGS, which is not an Array MATRIX of Model VEXRXNCFGMODEL");
  EXPECT_NE(static_cast<EQ_Type*>(&standIn), holder->CFGS.Content());
  EXPECT_EQ(standIn.ElementCount(), 0);

  ASSERT_TRUE(session.Set("CFGS", "VEXRXNCFGMODEL"));
  ASSERT_TRUE(session.Set("NUMBERS", "1"));
  session.Drive();
  qv::ConfigurationModels& reached = *holder->READER.CFGS;
  EXPECT_EQ(static_cast<EQ_Type*>(&reached), holder->CFGS.Content());
  // The reference's element 1 is the content's Element(0).
  EXPECT_EQ(&reached(1), (*holder->CFGS).Element(0));
  // Plugging again re-links the reference to the new content.
  ASSERT_TRUE(session.Set("CFGS", ""));
  ASSERT_TRUE(session.Set("CFGS", "VEXRXNCFGMODEL"));
  EXPECT_EQ(static_cast<EQ_Type*>(&*holder->READER.CFGS), holder->CFGS.Content());
}

TEST_F(Plugging, TheReportGivesWhatFillsEachSlot) {
  ASSERT_TRUE(session.Set("CFG", "VEXRXNCFGMODEL"));
  ASSERT_TRUE(session.Drive());
  const host::Report report = host::MakeReport(session);
  // A missing CFGS row leaves "?", which fails the comparison.
  std::optional<std::string> cfg, cfgs = "?";
  for (const host::Report::Member& m : report.members) {
    if (m.path == "CFG") cfg = m.plugged;
    if (m.path == "CFGS") cfgs = m.plugged;
  }
  EXPECT_EQ(cfg, "EQ_VEXRXNCFGMODEL");
  EXPECT_EQ(cfgs, "EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL,EQ_VEXRXNBASECFGMODEL>");  // the default, dimensioned
  std::ostringstream human, json;
  host::PrintReport(human, report);
  host::PrintReportJson(json, report);
  // One human line gives the path, the slot type, [virtual], the quoted text and the plugged
  // class.
  EXPECT_NE(human.str().find("  CFG  EQ_Virtual<EQ_VEXRXNBASECFGMODEL>  [virtual]  = \"VEXRXNCFGMODEL\"  plugged "
                             "EQ_VEXRXNCFGMODEL\n"),
            std::string::npos)
      << human.str();
  EXPECT_NE(json.str().find("\"plugged\": \"EQ_VEXRXNCFGMODEL\""), std::string::npos) << json.str();
}

}  // namespace

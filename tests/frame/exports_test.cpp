// What the host sees of the library from outside: one factory, one
// property-information function, one compatibility integer and one data block
// per model and structure type, and nothing for anything else.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/driver.h"
#include "host/port_types.h"
#include "runtime/allocator.h"
#include "runtime/container.h"
#include "tests/support/export_surface.h"
#include "tests/support/paths.h"

namespace {

struct Exports : ::testing::Test {
  host::ModelLibrary library;
  void SetUp() override { ASSERT_TRUE(library.ok()) << library.error(); }
};

TEST_F(Exports, TheTypeListNamesSixtyModelsAndFifteenStructuresOnce) {
  const auto& names = host::ModelLibrary::TypeNames();
  EXPECT_EQ(names.size(), 75u);
  std::set<std::string> unique;
  int models = 0, structures = 0;
  for (const auto& t : names) {
    EXPECT_TRUE(unique.insert(t.name).second) << t.name << " listed twice";
    models += t.kind == "Model";
    structures += t.kind == "Structure";
  }
  EXPECT_EQ(models, 60);
  EXPECT_EQ(structures, 15);
  EXPECT_TRUE(unique.count("WORKSTREAM"));
  EXPECT_TRUE(unique.count("VEXRXNATTRDEF"));
}

TEST_F(Exports, EachBuiltTypeHasAllFourExportsAndOthersNone) {
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    SCOPED_TRACE(t.name);
    void* factory = library.Symbol(t.name + "Factory");
    void* info = library.Symbol(t.name + "PropertyInfo");
    auto* compatibility = static_cast<int*>(library.Symbol("_Compatibility" + t.name));
    auto* data = static_cast<int*>(library.Symbol("_JacData" + t.name));
    if (!t.exported) {
      EXPECT_EQ(factory, nullptr);
      EXPECT_EQ(info, nullptr);
      EXPECT_EQ(compatibility, nullptr);
      EXPECT_EQ(data, nullptr);
      continue;
    }
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(compatibility, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*compatibility, 6);
    // The block begins right after its integer.
    EXPECT_EQ(reinterpret_cast<char*>(data), reinterpret_cast<char*>(compatibility) + 4);
  }
  // Ports are created only as members: nothing is exported for them.
  for (const char* port : {"WORKPORT", "HEATPORT", "MATERIALPORT"}) {
    EXPECT_EQ(library.Symbol(std::string(port) + "Factory"), nullptr) << port;
    EXPECT_EQ(library.Symbol(std::string("_Compatibility") + port), nullptr) << port;
  }
  EXPECT_EQ(*static_cast<int*>(library.Symbol("_JacDataWORKSTREAM")), 2124);
}

TEST_F(Exports, PropertyInformationWordsAreStableDistinctAndZero) {
  using Info = int* (*)();
  std::set<int*> words;
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported) continue;
    auto info = reinterpret_cast<Info>(library.Symbol(t.name + "PropertyInfo"));
    ASSERT_NE(info, nullptr) << t.name;
    int* word = info();
    EXPECT_EQ(info(), word) << t.name;
    EXPECT_EQ(*word, 0) << t.name;
    EXPECT_TRUE(words.insert(word).second) << t.name << " shares its word";
  }
  EXPECT_EQ(words.size(), 75u);
}

#if !defined(_WIN32)
// Read from the list the build writes beside the library (the Windows check
// compares the DLL's export table with the same list).
TEST(ExportedSurface, EveryMemberOfTheClassesAndInstancesAndNothingPrivate) {
  const std::set<std::string> exported = testsupport::ReadExportList(testsupport::kExportList);
  ASSERT_FALSE(exported.empty()) << "cannot read " << testsupport::kExportList;
  testsupport::ExpectTheExportedSurface(exported);
}

// The members a template instance exports, by its template; a name ending in
// "(" stands for any overload. Empty for a class that is no template instance.
std::vector<std::string> InstanceMembers(const std::string& x) {
  const std::string t = x.substr(0, x.find('<'));
  std::vector<std::string> own;
  if (t.rfind("EQ_ARRAY_", 0) == 0)
    own = {t + "(" + x + " const&)", "v()", "NewElement()", "operator()("};
  else if (t == "EQ_External")
    own = {t + "(" + x + " const&)", "ExternalTypeName() const"};
  else if (t == "EQ_Virtual")
    own = {"NewDefaultVirtual()", "VirtualBaseType() const"};
  else if (t == "EQ_GLOBALSTRUCTUREREFNAME")
    own = {"operator " + x.substr(t.size() + 1, x.size() - t.size() - 2) + "&()", "CreateDummyInstance()",
           "CheckCompatibleStructureType("};
  else
    return {};
  own.insert(own.end(), {t + "()", "~" + t + "()", "operator=(" + x + " const&)", "operator*()"});
  for (std::string& m : own) m = x + "::" + m;
  return own;
}

// Whether an object's class is the library's own: its virtual table lies in
// the library (and not in the runtime or the base-model library).
bool OfTheLibrary(const EQ_Type& object) {
  Dl_info info{};
  const void* vtable = *reinterpret_cast<void* const*>(&object);
  return dladdr(vtable, &info) != 0 && info.dli_fname != nullptr &&
         std::string(info.dli_fname).find("libQuorvel250_1.") != std::string::npos;
}

// Whatever class an exported type holds, at any depth and whether or not a
// table lists it, is exported with every member: a template instance with its
// template's members, any other class of the library with its operator* and
// virtual table. The global links stay unexported.
TEST(ExportedSurface, EveryClassThatAnExportedTypeHoldsExportsItsMembers) {
  const std::set<std::string> exported = testsupport::ReadExportList(testsupport::kExportList);
  ASSERT_FALSE(exported.empty()) << "cannot read " << testsupport::kExportList;
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  auto exports = [&](const std::string& name) {
    if (name.back() != '(') return exported.count(name) > 0;
    const auto it = exported.lower_bound(name);
    return it != exported.end() && it->rfind(name, 0) == 0;
  };
  std::set<std::string> seen;
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported) continue;
    host::Session session;
    ASSERT_TRUE(session.Create(library, t.name));
    session.SetComponents("", {"A", "B"});
    session.Drive();  // a type that needs a holder reports errors; its members stand
    for (const host::DrivenContainer& c : session.Tree()) {
      std::vector<const EQ_Type*> objects = {c.object};
      objects.insert(objects.end(), c.object->Members().begin(), c.object->Members().end());
      for (const EQ_Type* object : objects) {
        const std::string cls = testsupport::Demangled(typeid(*object).name());
        if (!seen.insert(cls).second) continue;
        SCOPED_TRACE(t.name + " holds " + cls);
        if (cls.rfind("EQ_Global<", 0) == 0) continue;  // never exported; checked with the surface
        if (!OfTheLibrary(*object)) continue;
        std::vector<std::string> members = InstanceMembers(cls);
        if (members.empty()) members = {cls + "::operator*()", "vtable for " + cls};
        for (const std::string& m : members) EXPECT_TRUE(exports(m)) << m << " is not exported";
      }
    }
  }
  // The walk met template instances of the kinds the built types hold.
  for (const char* kind : {"EQ_ARRAY_S<", "EQ_ARRAY_I<", "EQ_ARRAY_II<", "EQ_External<"}) {
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& c) { return c.rfind(kind, 0) == 0; }))
        << "no exported type holds an instance of " << kind;
  }
}
#endif

TEST_F(Exports, TwoFactoryCallsGiveTwoObjectsWithOneReferenceEach) {
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported) continue;
    SCOPED_TRACE(t.name);
    zrk::Recorder recorder;
    zrk::Recorder::Scope scope(recorder);
    host::ModelLibrary::Factory factory = library.FindFactory(t.name);
    ASSERT_NE(factory, nullptr);
    IUnknown* a = factory();
    IUnknown* b = factory();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    auto* ca = dynamic_cast<EQ_Container*>(a);
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->RefCount(), 1u);
    EXPECT_EQ(dynamic_cast<EQ_Container*>(b)->RefCount(), 1u);
    std::string identity = ca->EQ_DefaultDESCRIPTION();
    EXPECT_NE(identity.find(" " + t.name + "\tV7.3"), std::string::npos) << identity;
    EXPECT_EQ(identity.rfind(t.kind + " ", 0), 0u) << identity;
    EXPECT_EQ(a->Release(), 0u);
    EXPECT_EQ(b->Release(), 0u);
  }
}

TEST_F(Exports, AFactoryWhoseAllocationFailsReturnsNullAndBuildsNothing) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  host::ModelLibrary::Factory factory = library.FindFactory("WORKSTREAM");
  ASSERT_NE(factory, nullptr);
  const zrk::AllocatorCounters before = zrk::CurrentAllocatorCounters();
  zrk::FailNthAllocation(1);
  IUnknown* object = factory();
  zrk::FailNthAllocation(0);
  EXPECT_EQ(object, nullptr);
  const zrk::AllocatorCounters after = zrk::CurrentAllocatorCounters();
  EXPECT_EQ(after.refusals, before.refusals + 1);
  EXPECT_EQ(after.live(), before.live());
  EXPECT_TRUE(recorder.registrations.empty());  // no constructor ran

  // A successful one takes its blocks from the runtime's heap and gives them
  // all back when the last reference goes.
  IUnknown* stream = factory();
  ASSERT_NE(stream, nullptr);
  EXPECT_GT(zrk::CurrentAllocatorCounters().live(), before.live());
  stream->Release();
  EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), before.live());
}

// The library's allocation functions serve the library alone: what the rest
// of the process allocates does not pass through the runtime's heap.
TEST_F(Exports, TheProcessKeepsItsOwnAllocator) {
  const zrk::AllocatorCounters before = zrk::CurrentAllocatorCounters();
  auto* plain = new std::string(100, 'x');
  EXPECT_EQ(zrk::CurrentAllocatorCounters().allocations, before.allocations);
  delete plain;
  EXPECT_EQ(zrk::CurrentAllocatorCounters().releases, before.releases);
}

// Every exported container declares its global links first and its
// references to the holder next, each in lower-case alphabetical order. A
// derived class registers its base's members before its own, so the rule
// holds for the members after those of the nearest exported base.
TEST_F(Exports, GlobalsAndReferencesComeFirstInLowerCaseOrder) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // The identity and member names of every exported type.
  struct Registered {
    std::string identity;
    std::vector<std::string> names;
  };
  auto namesOf = [](const EQ_Container& c) {
    std::vector<std::string> names;
    for (const EQ_Type* m : c.Members()) names.push_back(m->Name());
    return names;
  };
  std::vector<Registered> exported;
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported) continue;
    host::Session session;
    ASSERT_TRUE(session.Create(library, t.name));
    exported.push_back({session.root()->EQ_DefaultDESCRIPTION(), namesOf(*session.root())});
  }
  // A model's ports derive from the port types of the list, which have no
  // factory: their members count as a held port's base members too.
  for (const host::PortType& p : host::PortTypes()) {
    host::Session session;
    ASSERT_TRUE(session.Adopt(p.create(), p.name));
    exported.push_back({session.root()->EQ_DefaultDESCRIPTION(), namesOf(*session.root())});
  }
  // How many of c's members come from its nearest exported base.
  auto baseMembers = [&](const EQ_Container& c) {
    const std::vector<std::string> names = namesOf(c);
    size_t longest = 0;
    for (const Registered& base : exported) {
      if (base.identity == c.EQ_DefaultDESCRIPTION() || !c.ContainerDerivesFrom(base.identity.c_str())) continue;
      if (base.names.size() <= names.size() && std::equal(base.names.begin(), base.names.end(), names.begin()))
        longest = std::max(longest, base.names.size());
    }
    return longest;
  };
  for (const auto& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported) continue;
    host::Session session;
    ASSERT_TRUE(session.Create(library, t.name));
    for (const host::DrivenContainer& c : session.Tree()) {
      int stage = 0;  // 0 globals, 1 references, 2 the rest
      std::string previous;
      const std::vector<EQ_Type*>& members = c.object->Members();
      for (size_t k = baseMembers(*c.object); k < members.size(); ++k) {
        const EQ_Type* m = members[k];
        int s = m->RegisteredAs() == zrk::MemberKind::Global     ? 0
                : m->RegisteredAs() == zrk::MemberKind::External ? 1
                                                                 : 2;
        EXPECT_GE(s, stage) << t.name << ": " << m->Name() << " out of place";
        if (s != stage) previous.clear();
        if (s < 2 && !previous.empty()) {
          EXPECT_LT(lower(previous), lower(m->Name())) << t.name;
        }
        stage = s;
        previous = m->Name();
      }
    }
  }
}

}  // namespace

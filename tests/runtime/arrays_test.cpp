// Arrays over index sets: a set assignment re-dimensions its arrays at once,
// a removed index destroys its element, an index outside the sets creates an
// element the driver warns about, and a refused allocation constructs
// nothing and leaks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/templates.h"
#include "host/driver.h"
#include "tests/support/adopt.h"
#include "runtime/allocator.h"
#include "runtime/variable.h"

namespace {

using testsupport::AdoptNew;

// A real variable that counts its live instances.
class CountedVar : public EQ_REALVARIABLE {
 public:
  static inline int alive = 0;
  static inline int built = 0;
  explicit CountedVar(bool build = true) : EQ_REALVARIABLE(build) {
    ++alive;
    ++built;
  }
  ~CountedVar() override { --alive; }
};

using CountedArrayS = EQ_ARRAY_S<CountedVar, CountedVar>;
using RealArrayI = EQ_ARRAY_I<EQ_REALVARIABLE, EQ_REALVARIABLE>;

// The position of an element in its array, or -1.
int PositionOf(const EQ_Matrix& array, const EQ_Type* element) {
  for (int k = 0; k < array.ElementCount(); ++k)
    if (array.Element(k) == element) return k;
  return -1;
}

bool AnyOutside(const EQ_Matrix& array) {
  for (int k = 0; k < array.ElementCount(); ++k)
    if (array.ElementOutside(k)) return true;
  return false;
}

std::vector<std::string> TextKeys(const EQ_Matrix& array) {
  std::vector<std::string> keys;
  for (int k = 0; k < array.ElementCount(); ++k) keys.push_back(array.Element(k)->ElementKey()[0].text);
  return keys;
}

// What a statement found right after the set statement before it, in the
// first round.
struct Seen {
  bool recorded = false;
  int elements = -1;
  bool outside = true;
};

// A string set with an array over it, and an internal index set with the
// array that owns it. Each statement right after a set assignment looks the
// new element up.
class Indexed : public qv::Generated<Indexed, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model INDEXED\tV7.3"; }
  EQ_STRINGSET NAMES;
  CountedArrayS X;
  EQ_INTEGERSET EQ_Y_SET1;
  RealArrayI Y;
  bool lookOutside = true;  // also assign an element outside the sets
  Seen seenX, seenY;

  explicit Indexed(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    NAMES.AddProperty(this, "NAMES", nullptr, 0, false);
    X.AddProperty(this, "X", nullptr, 0, false);
    EQ_Y_SET1.AddProperty(this, "EQ_Y_SET1", nullptr, 0, false);
    Y.AddProperty(this, "Y", nullptr, 0, false);
  }
  void Dims() {
    X.SetDim(NAMES);
    Y.SetDim(EQ_Y_SET1);
  }
  void Statements(const qv::Assignments& set) {
    set.run(
        [&](int pass) {
          set.indexSet(1, EQ_Y_SET1, EQ_IntSetValue(1, 3), pass);
          if (pass == 0 && !seenY.recorded) seenY = {true, Y.ElementCount(), AnyOutside(Y)};
        },
        [&] {
          set(2, *NAMES, EQ_StrSetValue("A\"B\""));
          EQ_REALVARIABLE& b = X("B");
          if (!seenX.recorded) seenX = {true, X.ElementCount(), X.ElementOutside(PositionOf(X, &b))};
          set(3, b, 5.0);
          set(4, Y(3), 7.0);
          if (lookOutside) set(5, X("Z"), 1.0);
        });
  }
};

// Holds an Indexed as a sub-model.
class IndexedHolder : public qv::Generated<IndexedHolder, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model INDEXEDHOLDER\tV7.3"; }
  Indexed SUB;
  explicit IndexedHolder(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    SUB.AddProperty(this, "SUB", nullptr, 0, false);
  }
};

TEST(IndexSets, NewElementIsThereForTheVeryNextStatement) {
  host::Session session;
  Indexed* m = AdoptNew<Indexed>(session, "INDEXED");
  m->lookOutside = false;
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  ASSERT_TRUE(m->seenX.recorded);
  EXPECT_EQ(m->seenX.elements, 2);
  EXPECT_FALSE(m->seenX.outside) << "X(\"B\") was not made by the set assignment";
  ASSERT_TRUE(m->seenY.recorded);
  EXPECT_EQ(m->seenY.elements, 3);
  EXPECT_FALSE(m->seenY.outside);

  EXPECT_EQ(TextKeys(m->X), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(static_cast<EQ_REALVARIABLE*>(m->X.Element(1))->v(), 5.0);
  EXPECT_EQ(m->Y(3).v(), 7.0);
  EXPECT_TRUE(session.recorder().warnings.empty()) << testing::PrintToString(session.recorder().warnings);

  // Both passes of the internal index set were handed to the runtime.
  std::vector<int> passes;
  for (const zrk::IndexSetRecord& rec : session.recorder().indexSets)
    if (rec.set == &m->EQ_Y_SET1) passes.push_back(rec.pass);
  EXPECT_EQ(passes, (std::vector<int>{0, 1}));
}

TEST(IndexSets, ElementLookupIgnoresCase) {
  host::Session session;
  Indexed* m = AdoptNew<Indexed>(session, "INDEXED");
  m->lookOutside = false;
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(&m->X("b"), m->X.Element(1));
  EXPECT_EQ(m->X.ElementCount(), 2);
  EXPECT_EQ(session.Find("X(\"b\")"), m->X.Element(1));
}

// Lookups come in every order: along the array (as equations walk it),
// backwards, repeated and skipping; each finds the element of its key.
TEST(IndexSets, LookupsInAnyOrderFindTheElementOfTheirKey) {
  host::Session session;
  Indexed* m = AdoptNew<Indexed>(session, "INDEXED");
  m->lookOutside = false;
  ASSERT_TRUE(session.Drive());
  ASSERT_TRUE(session.Set("NAMES", "P,Q,R,S"));
  ASSERT_EQ(m->X.ElementCount(), 4);
  const struct {
    const char* key;
    int position;
  } lookups[] = {{"P", 0}, {"Q", 1}, {"R", 2}, {"S", 3}, {"s", 3}, {"R", 2}, {"P", 0},
                 {"p", 0}, {"R", 2}, {"Q", 1}, {"S", 3}, {"Q", 1}, {"q", 1}};
  for (const auto& lookup : lookups)
    EXPECT_EQ(PositionOf(m->X, &m->X(lookup.key)), lookup.position) << lookup.key;

  // The same keys in another order: a lookup right after the change finds
  // by key, not by where the last one was.
  ASSERT_TRUE(session.Set("NAMES", "S,R,Q,P"));
  ASSERT_EQ(TextKeys(m->X), (std::vector<std::string>{"S", "R", "Q", "P"}));
  for (const auto& lookup : {std::pair{"Q", 2}, {"P", 3}, {"S", 0}, {"r", 1}, {"Q", 2}})
    EXPECT_EQ(PositionOf(m->X, &m->X(lookup.first)), lookup.second) << lookup.first;
  EXPECT_EQ(m->X.ElementCount(), 4) << "a lookup made an element";

  // Short and long names alike, the long ones differing only at their end.
  ASSERT_TRUE(session.Set("NAMES", "N,NINETEEN-LETTERS-AB,TWENTY-LETTERS-ABC-D,TWENTY-LETTERS-ABC-E,"
                                   "A-NAME-OF-FORTY-LETTERS-FOR-THE-LAST-ONE"));
  ASSERT_EQ(m->X.ElementCount(), 5);
  for (const auto& lookup : {std::pair{"N", 0}, {"nineteen-letters-ab", 1}, {"TWENTY-LETTERS-ABC-D", 2},
                             {"twenty-letters-abc-e", 3}, {"A-NAME-OF-FORTY-LETTERS-FOR-THE-LAST-ONE", 4},
                             {"TWENTY-LETTERS-ABC-E", 3}, {"Twenty-Letters-Abc-D", 2}, {"n", 0}})
    EXPECT_EQ(PositionOf(m->X, &m->X(lookup.first)), lookup.second) << lookup.first;
  EXPECT_EQ(m->X.ElementCount(), 5) << "a lookup made an element";
}

TEST(IndexSets, RemovingAnIndexDestroysItsElementAtOnce) {
  host::Session session;
  Indexed* m = AdoptNew<Indexed>(session, "INDEXED");
  m->lookOutside = false;
  ASSERT_TRUE(session.Drive());
  ASSERT_EQ(m->X.ElementCount(), 2);
  const int aliveBefore = CountedVar::alive;
  EQ_Type* a = m->X.Element(0);
  const long long liveBefore = zrk::CurrentAllocatorCounters().live();

  ASSERT_TRUE(session.Set("NAMES", "A"));

  EXPECT_EQ(CountedVar::alive, aliveBefore - 1);
  EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), liveBefore - 1);
  EXPECT_EQ(TextKeys(m->X), std::vector<std::string>{"A"});
  EXPECT_EQ(m->X.Element(0), a) << "the element that stays must be the same object";
}

TEST(IndexSets, ElementOutsideTheSetsIsMadeAndWarnedAbout) {
  host::Session session;
  IndexedHolder* m = AdoptNew<IndexedHolder>(session, "INDEXEDHOLDER");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  Indexed& sub = m->SUB;
  EXPECT_EQ(TextKeys(sub.X), (std::vector<std::string>{"A", "B", "Z"}));
  EXPECT_FALSE(sub.X.ElementOutside(0));
  EXPECT_FALSE(sub.X.ElementOutside(1));
  EXPECT_TRUE(sub.X.ElementOutside(2));
  EXPECT_EQ(static_cast<EQ_REALVARIABLE*>(sub.X.Element(2))->v(), 1.0);

  const std::vector<std::string>& warnings = session.recorder().warnings;
  ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
  EXPECT_NE(warnings[0].find("SUB"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("array X"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("\"Z\""), std::string::npos) << warnings[0];
  EXPECT_TRUE(session.recorder().errors.empty());

  // Driving again finds the same element outside: the warning is not
  // given twice.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_TRUE(sub.X.ElementOutside(2));
  EXPECT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
}

TEST(IndexSets, OutsideElementJoinsTheArrayOnceItsIndexIsAdded) {
  host::Session session;
  Indexed* m = AdoptNew<Indexed>(session, "INDEXED");
  ASSERT_TRUE(session.Drive());
  EQ_Type* z = m->X.Element(2);
  ASSERT_TRUE(m->X.ElementOutside(2));

  ASSERT_TRUE(session.Set("NAMES", "A,B,Z"));
  EXPECT_EQ(TextKeys(m->X), (std::vector<std::string>{"A", "B", "Z"}));
  EXPECT_EQ(m->X.Element(2), z);
  EXPECT_FALSE(m->X.ElementOutside(2));
}

// Reaches X("C") before the statement that puts C into the set: the
// element is made outside the sets, and the set holds it by the round's end.
class ReachedEarly : public qv::Generated<ReachedEarly, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model REACHEDEARLY\tV7.3"; }
  EQ_STRINGSET NAMES;
  CountedArrayS X;
  explicit ReachedEarly(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    NAMES.AddProperty(this, "NAMES", nullptr, 0, false);
    X.AddProperty(this, "X", nullptr, 0, false);
  }
  void Dims() { X.SetDim(NAMES); }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {},
            [&] {
              set(1, X("C"), 2.0);
              set(2, *NAMES, EQ_StrSetValue("A\"C\""));
            });
  }
};

TEST(IndexSets, AnElementReachedBeforeItsSetHeldItIsNoWarningOnceTheSetHoldsIt) {
  host::Session session;
  ReachedEarly* m = AdoptNew<ReachedEarly>(session, "REACHEDEARLY");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(TextKeys(m->X), (std::vector<std::string>{"A", "C"}));
  EXPECT_FALSE(AnyOutside(m->X));
  EXPECT_EQ(static_cast<EQ_REALVARIABLE*>(m->X.Element(1))->v(), 2.0);
  EXPECT_TRUE(session.recorder().warnings.empty()) << testing::PrintToString(session.recorder().warnings);
}

// Makes its sub-models in a statement: each is an Indexed, whose statements
// look its array up right after assigning the array's set.
class Maker : public qv::Generated<Maker, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model MAKER\tV7.3"; }
  EQ_STRINGSET KINDS;
  EQ_ARRAY_S<Indexed, Indexed> MADE;
  explicit Maker(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    KINDS.AddProperty(this, "KINDS", nullptr, 0, false);
    MADE.AddProperty(this, "MADE", nullptr, 0, false);
  }
  void Dims() { MADE.SetDim(KINDS); }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, *KINDS, EQ_StrSetValue("P\"Q\"")); });
  }
};

TEST(IndexSets, ASubModelMadeDuringARoundIsDimensionedBeforeItsStatementsRun) {
  host::Session session;
  Maker* m = AdoptNew<Maker>(session, "MAKER");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  ASSERT_EQ(TextKeys(m->MADE), (std::vector<std::string>{"P", "Q"}));
  for (const char* kind : {"P", "Q"}) {
    SCOPED_TRACE(kind);
    const Indexed& made = m->MADE(kind);
    // Its first statements already found the elements of its sets.
    ASSERT_TRUE(made.seenX.recorded);
    EXPECT_EQ(made.seenX.elements, 2);
    EXPECT_FALSE(made.seenX.outside);
    ASSERT_TRUE(made.seenY.recorded);
    EXPECT_EQ(made.seenY.elements, 3);
    EXPECT_FALSE(made.seenY.outside);
  }
}

// ----------------------------------------------- arrays inside elements

// An element container whose own array runs over its holder's set, reached
// through a reference.
class Component : public qv::Generated<Component, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model COMPONENT\tV7.3"; }
  EQ_External<EQ_STRINGSET> COMPS;
  CountedArrayS V;
  explicit Component(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    COMPS.AddProperty(this, "COMPS", nullptr, 0, false);
    V.AddProperty(this, "V", nullptr, 0, false);
  }
  void Dims() { V.SetDim(*COMPS); }
};

#define QV_MIXTURE_MEMBERS(M) \
  M(MEMBER, EQ_STRINGSET, COMPS, nullptr) \
  M(ARRAY, EQ_ARRAY_S, Component, PARTS, nullptr, OVER(COMPS))

class Mixture : public qv::Generated<Mixture, EQ_GENERICMODEL> {
  QV_CONTAINER(Mixture, QV_MIXTURE_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, COMPS, EQ_StrSetValue("A\"B\"C\"")); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Mixture, "Model MIXTURE", QV_MIXTURE_MEMBERS)
namespace {

TEST(IndexSets, ShrinkingASetThatElementsOwnArraysFollowToo) {
  // The set is observed both by the array of components and by each
  // component's own array; dropping components destroys arrays that observe
  // the very set being changed.
  host::Session session;
  Mixture* m = AdoptNew<Mixture>(session, "MIXTURE");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  ASSERT_EQ(m->PARTS.ElementCount(), 3);
  const int aliveBefore = CountedVar::alive;
  ASSERT_EQ(TextKeys(m->PARTS("C").V), (std::vector<std::string>{"A", "B", "C"}));

  ASSERT_TRUE(session.Set("COMPS", "A"));

  ASSERT_EQ(TextKeys(m->PARTS), std::vector<std::string>{"A"});
  Component& a = static_cast<Component&>(*m->PARTS.Element(0));
  EXPECT_EQ(TextKeys(a.V), std::vector<std::string>{"A"});
  // Two components with three elements each, and two elements of the one
  // left, are gone.
  EXPECT_EQ(CountedVar::alive, aliveBefore - 8);
  EXPECT_TRUE(session.recorder().errors.empty()) << testing::PrintToString(session.recorder().errors);
}

// ------------------------------------------------------ refused allocation

// A container counting its constructions, and its factory as the library
// writes one: one reference for the caller, null when memory is exhausted.
class Small : public qv::Generated<Small, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model SMALL\tV7.3"; }
  static inline int constructed = 0;
  EQ_REALVARIABLE W;
  EQ_STRINGSET NAMES;
  EQ_ARRAY_S<Small, Small> PARTS;  // elements are containers themselves
  CountedArrayS X;

  explicit Small(bool build = true) : Generated(false) {
    ++constructed;
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    W.AddProperty(this, "W", nullptr, 0, false);
    NAMES.AddProperty(this, "NAMES", nullptr, 0, false);
    PARTS.AddProperty(this, "PARTS", nullptr, 0, false);
    X.AddProperty(this, "X", nullptr, 0, false);
  }
  void Dims() {
    PARTS.SetDim(NAMES);
    X.SetDim(NAMES);
  }
};

IUnknown* SmallFactory() {
  Small* object = new Small(true);
  if (object == nullptr) return nullptr;
  object->AddRef();
  return object;
}

class RefusedAllocation : public testing::Test {
 protected:
  void TearDown() override { zrk::FailNthAllocation(0); }
};

TEST_F(RefusedAllocation, FactoryReturnsNullAndConstructsNothing) {
  const zrk::AllocatorCounters before = zrk::CurrentAllocatorCounters();
  const int constructedBefore = Small::constructed;

  zrk::FailNthAllocation(1);
  EXPECT_EQ(SmallFactory(), nullptr);
  EXPECT_EQ(Small::constructed, constructedBefore);
  const zrk::AllocatorCounters after = zrk::CurrentAllocatorCounters();
  EXPECT_EQ(after.refusals, before.refusals + 1);
  EXPECT_EQ(after.live(), before.live());

  // The next request is served again.
  IUnknown* object = SmallFactory();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(Small::constructed, constructedBefore + 1);
  object->Release();
  EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), before.live());
}

TEST_F(RefusedAllocation, NewElementRefusedIsReportedAndNothingLeaks) {
  const long long liveBefore = zrk::CurrentAllocatorCounters().live();
  const int aliveBefore = CountedVar::alive;
  {
    host::Session session;
    IUnknown* object = SmallFactory();
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(session.Adopt(object, "SMALL"));
    Small* m = static_cast<Small*>(object);
    ASSERT_TRUE(session.Drive());
    const int constructedBefore = Small::constructed;
    const int builtBefore = CountedVar::built;

    // The first element the assignment needs is refused: PARTS("A").
    zrk::FailNthAllocation(1);
    session.Set("NAMES", "A,B");
    zrk::FailNthAllocation(0);

    EXPECT_EQ(Small::constructed, constructedBefore + 1) << "only PARTS(\"B\") may be built";
    EXPECT_EQ(CountedVar::built, builtBefore + 2);
    EXPECT_EQ(TextKeys(m->PARTS), std::vector<std::string>{"B"});
    EXPECT_EQ(TextKeys(m->X), (std::vector<std::string>{"A", "B"}));
    const std::vector<std::string>& errors = session.recorder().errors;
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("PARTS(\"A\")"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no memory"), std::string::npos) << errors[0];
  }
  EXPECT_EQ(CountedVar::alive, aliveBefore);
  EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), liveBefore);
}

TEST_F(RefusedAllocation, RefusedElementIsMadeByALaterRound) {
  const long long liveBefore = zrk::CurrentAllocatorCounters().live();
  {
    host::Session session;
    IUnknown* object = SmallFactory();
    ASSERT_TRUE(session.Adopt(object, "SMALL"));
    Small* m = static_cast<Small*>(object);
    zrk::FailNthAllocation(1);
    session.Set("NAMES", "A");  // X is not dimensioned yet: nothing is made
    EXPECT_TRUE(session.recorder().errors.empty());
    // The first element made at the first dimensioning is refused; the
    // rounds that follow make it.
    session.Drive();
    EXPECT_EQ(session.recorder().errors.size(), 1u) << testing::PrintToString(session.recorder().errors);
    EXPECT_EQ(TextKeys(m->PARTS), std::vector<std::string>{"A"});
    EXPECT_EQ(TextKeys(m->X), std::vector<std::string>{"A"});
    EXPECT_FALSE(m->PARTS.ElementOutside(0));
  }
  EXPECT_EQ(zrk::CurrentAllocatorCounters().live(), liveBefore);
}

}  // namespace

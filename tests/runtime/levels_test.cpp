// Assignment precedence: an enclosing container's statements beat its
// sub-models' defaults, the user's values beat every statement, a derived
// type's own statements beat its base's, and a new assignment round forgets
// the levels the library set in the round before.
#include <gtest/gtest.h>

#include <string>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "host/driver.h"
#include "tests/support/adopt.h"
#include "runtime/variable.h"

namespace {

using testsupport::AdoptNew;

#define QV_INNER_MEMBERS(M) \
  M(MEMBER, EQ_REALVARIABLE, X, nullptr)

// A sub-model that gives its variable a default.
class Inner : public qv::Generated<Inner, EQ_GENERICMODEL> {
  QV_CONTAINER(Inner, QV_INNER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, *X, 1.0); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Inner, "Model INNER", QV_INNER_MEMBERS)
namespace {

#define QV_OUTER_MEMBERS(M) \
  M(MEMBER, Inner, SUB, nullptr) \
  M(MEMBER, EQ_STRINGSET, NAMES, nullptr)

// Holds an Inner and assigns the same variable of it, but only while its own
// set is still empty: the first round assigns, the second does not.
class Outer : public qv::Generated<Outer, EQ_GENERICMODEL> {
  QV_CONTAINER(Outer, QV_OUTER_MEMBERS)
  bool onlyFirstRound = false;

  void Statements(const qv::Assignments& set) {
    set.run([](int) {},
            [&] {
              if (!onlyFirstRound || (*NAMES).v().SetSize() == 0) set(1, SUB.X, 2.0);
              set(2, *NAMES, EQ_StrSetValue("A\""));
            });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Outer, "Model OUTER", QV_OUTER_MEMBERS)
namespace {

#define QV_BASE_MODEL_MEMBERS(M) \
  M(MEMBER, EQ_REALVARIABLE, Y, nullptr)

// A base type and a type derived from it; both assign Y.
class BaseModel : public qv::Generated<BaseModel, EQ_GENERICMODEL> {
  QV_CONTAINER(BaseModel, QV_BASE_MODEL_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, *Y, 10.0); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(BaseModel, "Model BASEMODEL", QV_BASE_MODEL_MEMBERS)
namespace {

class DerivedModel : public qv::Generated<DerivedModel, BaseModel> {
 public:
  static const char* EQ_ContainerId() { return "Model DERIVEDMODEL\tV7.3"; }

  explicit DerivedModel(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() { Generated::Construct(); }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, *Y, 20.0); });
  }
};

#define QV_DERIVED_HOLDER_MEMBERS(M) \
  M(MEMBER, DerivedModel, D, nullptr)

// Holds a derived model and assigns its Y as well.
class DerivedHolder : public qv::Generated<DerivedHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(DerivedHolder, QV_DERIVED_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, *D.Y, 30.0); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(DerivedHolder, "Model DERIVEDHOLDER", QV_DERIVED_HOLDER_MEMBERS)
namespace {

// The applied and refused assignments to one target in the last round.
struct TargetHistory {
  int applied = 0;
  int refused = 0;
  unsigned lastAppliedLevel = 0;
};

TargetHistory HistoryOf(const zrk::Recorder& r, const EQ_VarParamProp* target) {
  TargetHistory h;
  for (const zrk::AssignmentRecord& a : r.assignments) {
    if (a.target != target || a.attribute != zrk::Attribute::Value) continue;
    if (a.applied) {
      ++h.applied;
      h.lastAppliedLevel = a.value.level();
    } else {
      ++h.refused;
    }
  }
  return h;
}

TEST(LevelRule, EnclosingContainerBeatsTheSubModelsDefault) {
  host::Session session;
  Outer* m = AdoptNew<Outer>(session, "OUTER");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  EXPECT_EQ(m->SUB.X.v(), 2.0);
  // The sub-model's own default ran after the holder's statement and was
  // refused, not skipped.
  const TargetHistory h = HistoryOf(session.recorder(), &m->SUB.X);
  EXPECT_EQ(h.applied, 1);
  EXPECT_EQ(h.refused, 1);
}

TEST(LevelRule, UserValueBeatsEveryStatement) {
  host::Session session;
  Outer* m = AdoptNew<Outer>(session, "OUTER");
  ASSERT_TRUE(session.Set("SUB.X", "3.5"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  EXPECT_EQ(m->SUB.X.v(), 3.5);
  EXPECT_TRUE(m->SUB.X.UserSet(zrk::Attribute::Value));
  const TargetHistory h = HistoryOf(session.recorder(), &m->SUB.X);
  EXPECT_EQ(h.applied, 0);
  EXPECT_EQ(h.refused, 2);  // the holder's and the sub-model's statement
}

TEST(LevelRule, ANewRoundForgetsLevelsTheLibrarySetBefore) {
  host::Session session;
  Outer* m = AdoptNew<Outer>(session, "OUTER");
  m->onlyFirstRound = true;
  const int before = session.recorder().round;
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  // Round 1: the holder gives 2.0 and the sub-model's 1.0 is refused; the
  // set changed, so round 2 runs without the holder's statement, and the
  // sub-model's default now counts.
  EXPECT_EQ(m->SUB.X.v(), 1.0);
  EXPECT_EQ(session.recorder().round - before, 2);
}

TEST(LevelRule, UserValueSurvivesLaterRounds) {
  host::Session session;
  Outer* m = AdoptNew<Outer>(session, "OUTER");
  m->onlyFirstRound = true;
  ASSERT_TRUE(session.Set("SUB.X", "4"));
  const int before = session.recorder().round;
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(session.recorder().round - before, 2);
  EXPECT_EQ(m->SUB.X.v(), 4.0);
}

TEST(LevelRule, DerivedTypesOwnStatementBeatsItsBase) {
  host::Session session;
  DerivedModel* m = AdoptNew<DerivedModel>(session, "DERIVEDMODEL");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(m->Y.v(), 20.0);

  // The base's statement ran one level below the derived type's own.
  const zrk::Recorder& r = session.recorder();
  std::vector<unsigned> levels;
  for (const zrk::AssignmentRecord& a : r.assignments)
    if (a.target == &m->Y) levels.push_back(a.value.level());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1], levels[0] + 1);
}

TEST(LevelRule, HolderBeatsADerivedSubModelsOwnStatement) {
  host::Session session;
  DerivedHolder* m = AdoptNew<DerivedHolder>(session, "DERIVEDHOLDER");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(m->D.Y.v(), 30.0);
  const TargetHistory h = HistoryOf(session.recorder(), &m->D.Y);
  EXPECT_EQ(h.applied, 1);
  EXPECT_EQ(h.refused, 2);
}

TEST(LevelRule, EqualLevelReplacesAndLowerLevelIsRefusedWithinARound) {
  // The rule itself, on one variable, outside any driver.
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_REALVARIABLE x;
  EQ_Value first(5.0, 0, 100, 1), same(6.0, 0, 100, 2), lower(7.0, 0, 99, 3);
  EXPECT_EQ(x.Assign(&first), EQ_AssignStatus::Ok);
  EXPECT_EQ(x.Assign(&same), EQ_AssignStatus::Ok);
  EXPECT_EQ(x.v(), 6.0);
  EXPECT_EQ(x.Assign(&lower), EQ_AssignStatus::Refused);
  EXPECT_EQ(x.v(), 6.0);
  // Each attribute keeps its own level.
  EQ_Value bound(-1.0, 0, 1, 4);
  EXPECT_EQ(x.LOWER().Assign(&bound), EQ_AssignStatus::Ok);
  EXPECT_EQ(x.CurrentLower().AsReal(), -1.0);
  // The next round: the library's levels count as unset.
  ++recorder.round;
  EXPECT_EQ(x.Assign(&lower), EQ_AssignStatus::Ok);
  EXPECT_EQ(x.v(), 7.0);
  EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace

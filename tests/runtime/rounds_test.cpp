// Assignment rounds run until no set and no array changes; a model that keeps
// changing is stopped and the driver names what kept changing.
#include <gtest/gtest.h>

#include <string>

#include "frame/generated.h"
#include "host/driver.h"

namespace {

#define QV_RESTLESS_MEMBERS(M) M(MEMBER, EQ_STRINGSET, NAMES, nullptr)

// Adds one more name each time its statements run.
class Restless : public qv::Generated<Restless, EQ_GENERICMODEL> {
  QV_CONTAINER(Restless, QV_RESTLESS_MEMBERS)
  int runs = 0;
  int settleAfter = 1000;

  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] {
      ++runs;
      SUValue names = NAMES.v();
      if (runs <= settleAfter) names += ("N" + std::to_string(runs)).c_str();
      set(1, NAMES, EQ_SetValue(names));
    });
  }
};
#define QV_REFILLING_MEMBERS(M)              \
  M(MEMBER, EQ_INTEGERSET, NUMBERS, nullptr) \
  M(ARRAY, EQ_ARRAY_I, EQ_REALPARAMETER, VALUES, nullptr, OVER(NUMBERS))

// Empties its set and fills it again with the same elements each time its
// statements run, as a model that rebuilds a set from other data does.
class Refilling : public qv::Generated<Refilling, EQ_GENERICMODEL> {
  QV_CONTAINER(Refilling, QV_REFILLING_MEMBERS)
  int runs = 0;

  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] {
      ++runs;
      set(1, NUMBERS, EQ_SetValue(8));
      for (int n = 1; n <= 3; ++n) {
        SUValue numbers = NUMBERS.v();
        numbers += n;
        set(2, NUMBERS, EQ_SetValue(numbers));
      }
    });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Restless, "Model RESTLESS", QV_RESTLESS_MEMBERS)
QV_CONTAINER_DEFINITIONS(Refilling, "Model REFILLING", QV_REFILLING_MEMBERS)
namespace {

TEST(AssignmentRounds, ASetRefilledToItsValueChangesNothing) {
  host::Session session;
  auto* model = new Refilling(true);
  ASSERT_TRUE(session.Adopt(model, "REFILLING"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  // The first round gives the set and its array their elements; the second
  // empties and refills them and ends as it began.
  EXPECT_EQ(model->runs, 2);
  EXPECT_EQ(model->NUMBERS.v().SetSize(), 3);
  EXPECT_EQ(model->VALUES.ElementCount(), 3);
  EXPECT_TRUE(session.recorder().warnings.empty());
  // A second drive settles in one round.
  ASSERT_TRUE(session.Drive());
  EXPECT_EQ(model->runs, 3);
}

TEST(AssignmentRounds, RunUntilNothingChanges) {
  host::Session session;
  auto* model = new Restless(true);
  model->settleAfter = 3;
  ASSERT_TRUE(session.Adopt(model, "RESTLESS"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  // Three rounds that change the set, then one that finds it unchanged.
  EXPECT_EQ(model->runs, 4);
  EXPECT_EQ(model->NAMES.v().SetSize(), 3);
}

TEST(AssignmentRounds, AModelThatNeverSettlesIsStoppedAndNamed) {
  host::Session session;
  auto* model = new Restless(true);
  ASSERT_TRUE(session.Adopt(model, "RESTLESS"));
  EXPECT_FALSE(session.Drive());
  EXPECT_EQ(model->runs, 20);
  ASSERT_EQ(session.recorder().errors.size(), 1u);
  const std::string& error = session.recorder().errors[0];
  EXPECT_NE(error.find("did not settle in 20 rounds"), std::string::npos) << error;
  EXPECT_NE(error.find("set NAMES kept changing"), std::string::npos) << error;
}

}  // namespace

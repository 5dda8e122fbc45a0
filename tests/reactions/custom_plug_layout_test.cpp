// The custom plug-flow rate block builds each replaceable array before its
// internal index set, and registers the set right before its array.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/driver.h"
#include "reactions/vexplugrxnratecustom.h"
#include "tests/support/adopt.h"

namespace {

TEST(CustomPlugFlowLayout, EachReplaceableArrayIsBuiltBeforeItsSet) {
  host::Session session;
  auto* block = testsupport::AdoptNew<EQ_VEXPLUGRXNRATECUSTOM>(session, "VEXPLUGRXNRATECUSTOM");
  // Declaration order is the order of construction and of the object's layout.
  const auto at = [](const void* member) { return reinterpret_cast<std::uintptr_t>(member); };
  EXPECT_LT(at(&block->IRXNCFGMODEL), at(&block->EQ_IRXNCFGMODEL_SET1));
  EXPECT_LT(at(&block->EQ_IRXNCFGMODEL_SET1), at(&block->IRXNMODEL));
  EXPECT_LT(at(&block->IRXNMODEL), at(&block->EQ_IRXNMODEL_SET1));
  EXPECT_LT(at(&block->EQ_IRXNMODEL_SET1), at(&block->IRXNCFG));

  std::vector<std::string> first;
  for (EQ_Type* member : block->Members()) {
    first.push_back(member->Name());
    if (first.size() == 5) break;
  }
  EXPECT_EQ(first, (std::vector<std::string>{"EQ_IRXNCFGMODEL_SET1", "IRXNCFGMODEL", "EQ_IRXNMODEL_SET1", "IRXNMODEL",
                                             "IRXNCFG"}));
}

}  // namespace

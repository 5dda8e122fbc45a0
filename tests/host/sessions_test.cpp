// Several sessions alive at once: each drive records into its own session,
// whichever session was made last.
#include <gtest/gtest.h>

#include <string>

#include "host/driver.h"

namespace {

// The configuration model holds its heat-of-reaction model only while
// CALCHEATOFREACTION is "Yes": turning it off destroys that sub-model in
// the drive, which the first session must notice although the second,
// made later, is the innermost.
TEST(Sessions, AnEarlierSessionsDriveSeesWhatItDestroys) {
  host::ModelLibrary library;
  host::Session first;
  ASSERT_TRUE(first.Create(library, "VEXRXNCFGMODEL"));
  ASSERT_TRUE(first.Set("CALCHEATOFREACTION", "Yes"));
  first.Drive();
  ASSERT_NE(first.Find("CALCDHRXN(1)"), nullptr);
  host::Session second;
  ASSERT_TRUE(second.Create(library, "WORKSTREAM"));
  ASSERT_TRUE(first.Set("CALCHEATOFREACTION", "No"));
  const size_t before = second.recorder().assignments.size();
  first.Drive();
  for (const host::DrivenContainer& c : first.containers())
    EXPECT_NE(c.object->EQ_DefaultDESCRIPTION(), std::string("Model CALCDHRXN\tV7.3"));
  EXPECT_EQ(second.recorder().assignments.size(), before) << "the first session's drive is not the second's";
}

}  // namespace

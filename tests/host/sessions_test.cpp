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

// A structure's name is checked as a component's name is, whether the
// flowsheet's structure is made with it or a reference is given it: blanks
// at its ends and control characters, C1 controls (U+009B) among them.
TEST(Sessions, StructureNamesAreCheckedAsComponentNamesAre) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "VEXRXNBASEMODEL"));
  for (const std::string name : {"T\n", "\xC2\xA0T", "T\xE2\x80\xA8", "T\x1b[31mX", "T\xC2\x9B" "1X", "T\x7F"}) {
    SCOPED_TRACE(name);
    const std::string problem = session.AddStructure(library, name, "VEXRXNCFG");
    EXPECT_TRUE(problem.find("has blanks around it") != std::string::npos ||
                problem.find("holds a control character") != std::string::npos)
        << problem;
    const size_t errors = session.recorder().errors.size();
    EXPECT_FALSE(session.Set("IRXNCFG", name));
    ASSERT_EQ(session.recorder().errors.size(), errors + 1);
    EXPECT_EQ(session.recorder().errors.back().rfind("cannot set IRXNCFG to '" + name + "': '" + name + "' ", 0), 0u)
        << session.recorder().errors.back();
  }
  EXPECT_EQ(session.AddStructure(library, "RS", "VEXRXNCFG"), "");
  EXPECT_TRUE(session.Set("IRXNCFG", "RS"));
  EXPECT_TRUE(session.Set("IRXNCFG", ""));  // names none
}

}  // namespace

// Connections of variables and the simulation time: set by the host, read
// by the library, never set by the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/variable.h"

namespace {

// The two connection flags of one variable as the tests read them back: input from ISCONNECTED,
// output from ISCONNECTEDASOUTPUT.
struct Flags {
  bool input, output;
};

// A path that finds no EQ_Variable fails the test and yields both flags false, so the caller's
// checks fail rather than dereference null; each call also checks that v() and fv() agree for both
// flags.
Flags FlagsOf(host::Session& session, const std::string& path) {
  auto* v = dynamic_cast<EQ_Variable*>(session.Find(path));
  EXPECT_NE(v, nullptr) << path;
  if (v == nullptr) return {false, false};
  EXPECT_EQ(v->ISCONNECTED.v(), v->ISCONNECTED.fv());
  EXPECT_EQ(v->ISCONNECTEDASOUTPUT.v(), v->ISCONNECTEDASOUTPUT.fv());
  return {v->ISCONNECTED.v(), v->ISCONNECTEDASOUTPUT.v()};
}

TEST(VariableConnections, TheHostSetsTheFlagsAndTheReportMarksThem) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "WORKSTREAM"));
  // Create alone sets no flag: W reads unconnected until a connection is asked for and driven.
  EXPECT_FALSE(FlagsOf(session, "W").input);
  EXPECT_FALSE(FlagsOf(session, "W").output);

  ASSERT_TRUE(session.Connect("W"));
  ASSERT_TRUE(session.ConnectAsOutput("SPEED"));
  // A variable of a port, and the port itself.
  ASSERT_TRUE(session.Connect("IN_WS.W"));
  ASSERT_TRUE(session.Connect("OUT_WS"));
  // The flags are set by the drive, so they are read only after it; on failure the recorder's
  // errors are printed.
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_TRUE(FlagsOf(session, "W").input);
  EXPECT_FALSE(FlagsOf(session, "W").output);
  // ConnectAsOutput sets the input flag as well as the output flag.
  EXPECT_TRUE(FlagsOf(session, "SPEED").input);
  EXPECT_TRUE(FlagsOf(session, "SPEED").output);
  EXPECT_TRUE(FlagsOf(session, "IN_WS.W").input);
  // Connecting IN_WS.W leaves its sibling IN_WS.SPEED unconnected.
  EXPECT_FALSE(FlagsOf(session, "IN_WS.SPEED").input);

  // Only members carrying a connection mark are gathered, in the report's own order; the port
  // OUT_WS, though connected, is expected to carry no mark.
  std::vector<std::string> marks;
  for (const host::Report::Member& m : host::MakeReport(session).members)
    if (m.connection) marks.push_back(m.path + " " + *m.connection);
  // SPEED is marked "output" alone, although its input flag is also set.
  EXPECT_EQ(marks, (std::vector<std::string>{"IN_WS.W input", "W input", "SPEED output"}));
}

TEST(VariableConnections, TheLaterOfInputAndOutputWins) {
  struct Case {
    bool firstAsOutput, thenAsOutput;
  };
  // All four orders of two calls on W: input ends true in every case, and output follows the
  // second call only, so output then input reads false.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.firstAsOutput ? "output" : "input") + " then " + (c.thenAsOutput ? "output" : "input"));
    host::ModelLibrary library;
    host::Session session;
    ASSERT_TRUE(session.Create(library, "WORKSTREAM"));
    // A second connection of the same variable is accepted, not refused as a duplicate.
    ASSERT_TRUE(c.firstAsOutput ? session.ConnectAsOutput("W") : session.Connect("W"));
    ASSERT_TRUE(c.thenAsOutput ? session.ConnectAsOutput("W") : session.Connect("W"));
    ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
    EXPECT_TRUE(FlagsOf(session, "W").input);
    EXPECT_EQ(FlagsOf(session, "W").output, c.thenAsOutput);
  }
}

TEST(VariableConnections, WhatCannotBeConnectedIsNamed) {
  host::ModelLibrary library;
  struct Case {
    const char* path;
    bool asOutput;
    const char* error;
  };
  const Case cases[] = {
      {"TOL", false, "cannot connect TOL: it is neither a port nor a variable"},
      {"ACTION", true, "cannot connect ACTION as an output: it is not a variable"},
      {"NOSUCH", false, "unknown member 'NOSUCH': the model has no member 'NOSUCH'"},
      {"GLOBALTIMESCALER", false, "cannot connect GLOBALTIMESCALER: it is neither a port nor a variable"},
  };
  // A fresh session per case, so the recorder holds exactly that case's one message; these paths
  // are refused at once, before any drive.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    host::Session session;
    ASSERT_TRUE(session.Create(library, "ONOFFCONTROL"));
    EXPECT_FALSE(c.asOutput ? session.ConnectAsOutput(c.path) : session.Connect(c.path));
    EXPECT_EQ(session.recorder().errors, std::vector<std::string>{c.error});
  }
  host::Session session;
  ASSERT_TRUE(session.Create(library, "WORKSTREAM"));
  // The port IN_WS can be connected as an input (the first test) but not as an output.
  EXPECT_FALSE(session.ConnectAsOutput("IN_WS"));
  EXPECT_EQ(session.recorder().errors,
            std::vector<std::string>{"cannot connect IN_WS as an output: it is not a variable"});
}

TEST(VariableConnections, AnElementIsConnectedTheMomentTheDriveMakesIt) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "LOGICGATE"));
  // Neither element exists before the drive.
  ASSERT_TRUE(session.Connect("INPUT_(2)"));
  ASSERT_TRUE(session.ConnectAsOutput("INPUT_(1)"));
  ASSERT_TRUE(session.Set("NINPUTS", "2"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_TRUE(FlagsOf(session, "INPUT_(1)").output);
  EXPECT_TRUE(FlagsOf(session, "INPUT_(2)").input);
  EXPECT_FALSE(FlagsOf(session, "INPUT_(2)").output);
  // After the drive, no held set remains waiting.
  EXPECT_TRUE(session.HeldSets().empty());
  std::vector<std::string> marks;
  for (const host::Report::Member& m : host::MakeReport(session).members)
    if (m.connection) marks.push_back(m.path + " " + *m.connection);
  EXPECT_EQ(marks, (std::vector<std::string>{"INPUT_(1) output", "INPUT_(2) input"}));
}

TEST(VariableConnections, AnElementTheDriveDoesNotMakeOrThatIsNoVariableIsNamed) {
  host::ModelLibrary library;
  struct Case {
    const char* type;
    const char* path;
    bool asOutput;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"LOGICGATE", "INPUT_(9)", false, {"cannot connect INPUT_(9): the drive made no element INPUT_(9)"}},
      // The generator's points are parameters.
      {"TIMEDATA", "X(0)", true, {"cannot connect X(0) as an output: it is not a variable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    host::Session session;
    ASSERT_TRUE(session.Create(library, c.type));
    // Connecting is accepted before the drive; only the drive finds that the element is not made
    // or is not a variable, so the drive fails and names it.
    EXPECT_TRUE(c.asOutput ? session.ConnectAsOutput(c.path) : session.Connect(c.path));
    EXPECT_FALSE(session.Drive());
    EXPECT_EQ(session.recorder().errors, c.errors);
  }
}

TEST(VariableConnections, TheLibraryCannotSetAFlag) {
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, "ONOFFCONTROL"));
  auto* op = dynamic_cast<EQ_Variable*>(session.Find("OP"));
  ASSERT_NE(op, nullptr);
  EQ_Value on(true, 0, zrk::kUserLevel, 1);
  // Assigning either flag from the model side is refused, leaves the flag false, and records one
  // error each, in call order.
  EXPECT_EQ(op->ISCONNECTED.Assign(&on), EQ_AssignStatus::Refused);
  EXPECT_EQ(op->ISCONNECTEDASOUTPUT.Assign(&on), EQ_AssignStatus::Refused);
  EXPECT_FALSE(op->ISCONNECTED.v());
  EXPECT_FALSE(op->ISCONNECTEDASOUTPUT.v());
  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("OP.ISCONNECTED: only the host connects a variable"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("OP.ISCONNECTEDASOUTPUT: only the host connects a variable"), std::string::npos)
      << errors[1];
}

TEST(VariableConnections, ACopyKeepsTheConnections) {
  EQ_REALVARIABLE a, b;
  // Connect(true) sets both flags, which the copy-assignment and copy-constructor checks below
  // rely on.
  a.Connect(true);
  b = a;
  EXPECT_TRUE(b.ISCONNECTED.v());
  EXPECT_TRUE(b.ISCONNECTEDASOUTPUT.v());
  const EQ_REALVARIABLE c(a);
  EXPECT_TRUE(c.ISCONNECTEDASOUTPUT.v());
  // A copy's flags name the copy: its refusal does not reach the original.
  zrk::Recorder recorder;
  // For the scope's lifetime, errors go to this local recorder, which is what lets the single
  // refusal below be counted.
  zrk::Recorder::Scope scope(recorder);
  EQ_Value on(true, 0, 0, 1);
  EQ_REALVARIABLE d(a);
  // The copy is named D so its error can be told apart from one about the original.
  d.SetPlace(nullptr, "D");
  EXPECT_EQ(d.ISCONNECTED.Assign(&on), EQ_AssignStatus::Refused);
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_NE(recorder.errors[0].find("D.ISCONNECTED"), std::string::npos) << recorder.errors[0];
}

TEST(SimulationTime, ZeroUntilTheHostSetsIt) {
  {
    host::Session session;
    // The time is read through a static accessor, yet a new session starts at zero.
    EXPECT_EQ(EQ_Variable::Time(), 0.0);
    session.SetTime(2.5);
    EXPECT_EQ(EQ_Variable::Time(), 2.5);
  }
  // Each run has its own time.
  host::Session next;
  // Once the first session has ended, the next one reads zero again, so 2.5 does not carry over.
  EXPECT_EQ(EQ_Variable::Time(), 0.0);
}

}  // namespace

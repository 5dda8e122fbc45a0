// The logic gate: inputs and bounds per gate type, its equations and
// run-time conditions, their truth values, and its extremum members.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "control/logicgate.h"
#include "tests/control/support.h"
#include "tests/support/quorvel.h"

namespace {

using controltests::Block;
using Names = std::vector<std::string>;

// One row per gate type as the drive leaves it: the count of inputs and its bounds, the emitted
// equations and condition, the local equation count, the non-zeros, and the output and active
// equations for the inputs set later.
struct GateCase {
  const char* type;
  const char* ninputs;  // set by the user, "" for none
  int inputs;           // NINPUTS after the drive
  int lower;
  int upper;  // -1: the integer's own
  Names equations;
  const char* condition;  // "" for none
  // The two branches of a condition share one local equation, so the Latch's three equations count
  // 2 and a delay's two count 1.
  int count;
  // In token order, duplicates kept: OUTPUT_ and each input of a list, both
  // lists for XOR and XNOR, both branches of a condition.
  long long nonZeros;
  // Inputs (1, 0), or the first only where the gate has one: the output and
  // the equations the conditions select.
  double output;
  // From inputs (1, 0), AND, NOR and XNOR give 0, while OR, NAND and XOR give 1; NOT of the single
  // 1 gives 0.
  Names active;
};

// Worked non-zeros: AND with two inputs has OUTPUT_, INPUT_(1) and INPUT_(2), 3. XOR lists both
// inputs twice, 5. A delay has four variables in its delayed branch and two in the other, 6. The
// Latch has 5, 1 and 2 over its three equations, 8.
const GateCase kGates[] = {
    {"AND", "2", 2, 1, -1, {"EQ_Eqn1"}, "", 1, 3, 0, {"EQ_Eqn1"}},
    {"OR", "2", 2, 1, -1, {"EQ_Eqn2"}, "", 1, 3, 1, {"EQ_Eqn2"}},
    {"XOR", "", 2, 2, 2, {"EQ_Eqn3"}, "", 1, 5, 1, {"EQ_Eqn3"}},
    {"xor", "", 2, 2, 2, {"EQ_Eqn3"}, "", 1, 5, 1, {"EQ_Eqn3"}},
    {"NOT", "1", 1, 1, 1, {"EQ_Eqn4"}, "", 1, 2, 0, {"EQ_Eqn4"}},
    {"NAND", "2", 2, 1, -1, {"EQ_Eqn5"}, "", 1, 3, 1, {"EQ_Eqn5"}},
    {"NOR", "2", 2, 1, -1, {"EQ_Eqn6"}, "", 1, 3, 0, {"EQ_Eqn6"}},
    {"XNOR", "", 2, 2, 2, {"EQ_Eqn7"}, "", 1, 5, 0, {"EQ_Eqn7"}},
    // A 1 on the first input: the on-delay waits, the off-delay follows.
    {"OnDelay", "1", 1, 1, 1, {"EQ_Eqn8", "EQ_Eqn9"}, "EQ_If9", 1, 6, 1, {"EQ_Eqn8"}},
    {"OffDelay", "1", 1, 1, 1, {"EQ_Eqn10", "EQ_Eqn11"}, "EQ_If11", 1, 6, 1, {"EQ_Eqn11"}},
    // The second input 0: the tracking signal holds.
    {"Latch", "", 2, 2, 2, {"EQ_Eqn12", "EQ_Eqn13", "EQ_Eqn14"}, "EQ_If13", 2, 8, 0, {"EQ_Eqn13", "EQ_Eqn14"}},
};

// Drives each row, checks the count, bounds, equations and counts it left, then sets inputs and
// output and evaluates every equation the conditions select.
TEST(LogicGate, EachTypeFixesItsInputsAndEmitsItsEquations) {
  for (const GateCase& c : kGates) {
    SCOPED_TRACE(c.type);
    controltests::Sets sets = {{"LOGICGA", c.type}};
    // Rows with an empty ninputs leave NINPUTS to the drive; XOR, XNOR and the Latch set it to 2
    // themselves.
    if (c.ninputs[0] != '\0') sets.push_back({"NINPUTS", c.ninputs});
    Block b("LOGICGATE", sets);
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    const host::Report report = b.report();
    const auto* gate = static_cast<EQ_LOGICGATE*>(b.session.root());
    EXPECT_EQ(gate->NINPUTS.v(), c.inputs);
    EXPECT_EQ(gate->NINPUTS.CurrentLower().AsInteger(), c.lower);
    // AND, OR, NAND and NOR keep the integer's own upper bound, so only the bounds the chain sets
    // are compared.
    if (c.upper != -1) {
      EXPECT_EQ(gate->NINPUTS.CurrentUpper().AsInteger(), c.upper);
    }
    // The input index set must span 1 to the count, giving one INPUT_ element per input.
    EXPECT_TRUE(gate->EQ_INPUT__SET1.v().SameSet(EQ_IntSetValue(1, c.inputs).Set()));
    EXPECT_EQ(b.EquationNames(), c.equations);
    ASSERT_EQ(report.conditions.size(), c.condition[0] ? 1u : 0u);
    if (c.condition[0]) {
      EXPECT_EQ(report.conditions[0].name, c.condition);
    }
    EXPECT_EQ(report.containers.at(0).localEqnCount, c.count);
    EXPECT_EQ(b.session.nonZeros(), c.nonZeros);

    b.Value("INPUT_(1)", 1);
    // Only two-input rows have an INPUT_(2) to set.
    if (c.inputs == 2) b.Value("INPUT_(2)", 0);
    b.Value("OUTPUT_", c.output);
    zrk::Evaluator evaluator(b.recorder(), b.session.root(), "LOGICGATE");
    Names active;
    for (size_t k : evaluator.ActiveEquations()) {
      const std::string name = b.recorder().equations[k].name;
      active.push_back(name);
      // Each selected equation must hold at these values. An equation the evaluator cannot compute
      // reports an error instead of a value.
      const zrk::Evaluation e = evaluator.Equation(k, false);
      if (e.ok) {
        EXPECT_DOUBLE_EQ(e.value, 0.0) << name;
      } else {
        // Only the delay and operator 17 are the runtime's to evaluate.
        EXPECT_TRUE(name == "EQ_Eqn8" || name == "EQ_Eqn14") << name << ": " << e.error;
      }
    }
    EXPECT_EQ(active, c.active);
    // The other output leaves a combinational gate unsolved.
    if (c.condition[0] == '\0') {
      // Flipping the output must leave a residual: for AND, 1 instead of 0 with inputs (1, 0).
      // This shows the single equation ties the output to the inputs.
      b.Value("OUTPUT_", 1 - c.output);
      EXPECT_NE(b.Active().front().second, 0.0);
    }
  }
}

// The rows of the statements numbered `from` on, in the test block's form.
Names Statements(const Block& b, int from = 1) {
  Names rows;
  // Each row begins with its statement number, which std::stoi reads up to the space. Rows keep
  // their order, so a number written twice appears twice.
  for (const std::string& row : b.AssignmentRows())
    if (std::stoi(row) >= from) rows.push_back(row);
  return rows;
}

// A one-input gate writes statements 1 to 13 with the defaults, then statement 2 again for the
// second index set. Numbers therefore follow the statement list, not the order of writing.
TEST(LogicGate, StatementsGiveTheDefaultsAndTheChainItsNumbers) {
  Block one("LOGICGATE", {{"NINPUTS", "1"}});
  ASSERT_TRUE(one.ok) << testing::PrintToString(one.errors());
  EXPECT_EQ(Statements(one), (Names{
                                 "1 GLOBALTIMESCALER := 3600.0 (double)",
                                 "2 EQ_INPUT__SET1.INDEXSET0 := {1} (set)",
                                 "3 TIMESCALER := 3600.0 (double)",
                                 "4 NINPUTS.LOWER := 1 (int)",
                                 "5 INPUT_(1).SPEC := 4 (spec)",
                                 "6 INPUT_(1).RECORD := true (bool)",
                                 "7 OUTPUT_.RECORD := true (bool)",
                                 "8 DURATION.SPEC := 4 (spec)",
                                 "9 DURATION := 10 (int)",
                                 "10 DEFAULT.SPEC := 2 (spec)",
                                 "11 INPUTFILTER.SPEC := 4 (spec)",
                                 "12 INPUTFILTER := 0.03333333333333333 (double)",
                                 "13 INPUTFILTER.LOWER := 0.001 (double)",
                                 "2 EQ_INPUT__SET1.INDEXSET1 := {1} (set)",
                             }));
  // The chain's statements, from 14 on, per type.
  struct Case {
    const char* type;
    Names chain;
  };
  // Each type keeps its own numbers whichever type is chosen: XOR writes 14 to 16 and XNOR 18 to
  // 20, while AND, OR, NAND and NOR write nothing from 14 on. "offdelay" lands on OffDelay's 22.
  const Case cases[] = {
      {"AND", {}},
      {"OR", {}},
      {"XOR", {"14 NINPUTS := 2 (int)", "15 NINPUTS.LOWER := 2 (int)", "16 NINPUTS.UPPER := 2 (int)"}},
      {"NOT", {"17 NINPUTS.UPPER := 1 (int)"}},
      {"NAND", {}},
      {"NOR", {}},
      {"XNOR", {"18 NINPUTS := 2 (int)", "19 NINPUTS.LOWER := 2 (int)", "20 NINPUTS.UPPER := 2 (int)"}},
      {"OnDelay", {"21 NINPUTS.UPPER := 1 (int)"}},
      {"offdelay", {"22 NINPUTS.UPPER := 1 (int)"}},
      {"Latch", {"23 NINPUTS := 2 (int)", "24 NINPUTS.LOWER := 2 (int)", "25 NINPUTS.UPPER := 2 (int)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Block b("LOGICGATE", {{"LOGICGA", c.type}});
    ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
    EXPECT_EQ(Statements(b, 14), c.chain);
  }
}

// Every equation and condition token by token, for each gate type over the
// counts of inputs it takes: the lists keep their order (XOR the minimum
// first, XNOR the maximum), the constants their kinds.
TEST(LogicGate, TokensKeepTheirListsOrderAndConstantKinds) {
  using controltests::Choice;
  // The gate type the chain picks: the first the text equals, case ignored.
  const auto gate = [](const char* type) {
    return [type](const Choice& c) {
      // The types are tried in the chain's order and the first match decides, so exactly one type
      // owns each choice.
      for (const char* t : {"AND", "OR", "XOR", "NOT", "NAND", "NOR", "XNOR", "OnDelay", "OffDelay", "Latch"})
        if (c.Is("LOGICGA", "AND", t)) return std::string(t) == type;
      return false;
    };
  };
  // Between each:inputs and end, the inputs loop writes INPUT_(i) once per counted input. With no
  // inputs only the opening op and op:0 remain, as the fresh gate below shows.
  const std::string minimum = "op:47 each:inputs var:INPUT_(i) end op:0";
  const std::string maximum = "op:46 each:inputs var:INPUT_(i) end op:0";
  const std::string delayed =
      "op:20 var:OUTPUT_ op:57 var:INPUT_(1) op:22 var:DURATION op:21 real:0.016666666666666666 var:TIMESCALER";
  const std::string follows = "op:20 var:OUTPUT_ var:INPUT_(1)";
  // Each row gives a name, the type that selects it, the loop its instances run over ("" for
  // once), and its tokens; branch rows add their condition and side. EQ_Eqn4 is the only row run
  // over the inputs.
  const controltests::EquationRows equations = {
      {"EQ_Eqn1", gate("AND"), "", "op:20 var:OUTPUT_ " + minimum, 1},
      {"EQ_Eqn2", gate("OR"), "", "op:20 var:OUTPUT_ " + maximum, 1},
      {"EQ_Eqn3", gate("XOR"), "", "op:19 var:OUTPUT_ op:20 " + minimum + " " + maximum, 1},
      {"EQ_Eqn4", gate("NOT"), "inputs", "op:19 var:OUTPUT_ op:19 real:-1.0 var:INPUT_(i)", 1},
      {"EQ_Eqn5", gate("NAND"), "", "op:19 var:OUTPUT_ op:19 real:-1.0 " + minimum, 1},
      {"EQ_Eqn6", gate("NOR"), "", "op:19 var:OUTPUT_ op:19 real:-1.0 " + maximum, 1},
      {"EQ_Eqn7", gate("XNOR"), "", "op:20 var:OUTPUT_ op:19 op:20 int:1 " + maximum + " " + minimum, 1},
      {"EQ_Eqn8", gate("OnDelay"), "", delayed, 1, "EQ_If9 then"},
      {"EQ_Eqn9", gate("OnDelay"), "", follows, 1, "EQ_If9 else"},
      {"EQ_Eqn10", gate("OffDelay"), "", delayed, 1, "EQ_If11 then"},
      {"EQ_Eqn11", gate("OffDelay"), "", follows, 1, "EQ_If11 else"},
      {"EQ_Eqn12", gate("Latch"), "",
       "op:20 op:22 op:21 int:3600 der:DEFAULT var:TIMESCALER op:21 op:22 int:60 var:INPUTFILTER op:20 var:INPUT_(1) "
       "var:DEFAULT",
       1, "EQ_If13 then"},
      {"EQ_Eqn13", gate("Latch"), "", "op:1 der:DEFAULT", 1, "EQ_If13 else"},
      {"EQ_Eqn14", gate("Latch"), "", "op:20 var:OUTPUT_ op:17 var:DEFAULT", 1},
  };
  // The three conditions use op:8, the code the comparator's EQ type opens with, against the
  // constant 1 or 0 and one input.
  const controltests::ConditionRows conditions = {
      {"EQ_If9", gate("OnDelay"), "", "op:8 int:1 var:INPUT_(1)", 1},
      {"EQ_If11", gate("OffDelay"), "", "op:8 int:0 var:INPUT_(1)", 1},
      {"EQ_If13", gate("Latch"), "", "op:8 int:1 var:INPUT_(2)", 1},
  };
  // A type and the count of inputs the user gives ("" none), with the
  // count the gate then has.
  struct Case {
    const char* type;
    const char* ninputs;
    int inputs;
  };
  // Without a given count, AND, NOT and NOR have no inputs while XOR, XNOR and the Latch have 2,
  // since the chain sets theirs. OR and NOR with 3 check lists longer than two.
  const Case cases[] = {
      {"AND", "", 0},      {"AND", "2", 2},      {"OR", "3", 3},     {"XOR", "", 2},
      {"xor", "", 2},      {"NOT", "1", 1},      {"NOT", "", 0},     {"NAND", "2", 2},
      {"NOR", "", 0},      {"NOR", "3", 3},      {"XNOR", "", 2},    {"OnDelay", "1", 1},
      {"OffDelay", "1", 1}, {"offdelay", "1", 1}, {"Latch", "", 2},
  };
  std::vector<Choice> choices;
  for (const Case& c : cases) {
    controltests::Sets sets = {{"LOGICGA", c.type}};
    if (c.ninputs[0] != '\0') sets.push_back({"NINPUTS", c.ninputs});
    // The inputs loop of each choice is counted with the number of inputs the gate has after the
    // drive.
    choices.push_back({sets, {}, {{"inputs", controltests::Counting("i", c.inputs)}}});
  }
  // A type outside the chain emits nothing.
  choices.push_back({{{"NINPUTS", "2"}}, {}, {{"inputs", controltests::Counting("i", 2)}}, {{"LOGICGA", "Fuzzy"}}});
  controltests::ExpectEveryEquationAsItsRow("LOGICGATE", choices, equations, conditions);
}

TEST(LogicGate, AFreshGateShowsItsEmptyListAndNotEmitsOneEquationPerInput) {
  Block fresh("LOGICGATE");
  ASSERT_TRUE(fresh.ok) << testing::PrintToString(fresh.errors());
  // A fresh gate emits AND's equation over no inputs: the output and an empty minimum list.
  EXPECT_EQ(fresh.Tokens(0), (Names{"op:20", "var:OUTPUT_", "op:47", "op:0"}));

  Block two("LOGICGATE", {{"LOGICGA", "NOT"}, {"NINPUTS", "2"}});
  // NOT writes its equation once per input, so two inputs give two EQ_Eqn4 and two local
  // equations, and no inputs give none.
  EXPECT_EQ(two.EquationNames(), (Names{"EQ_Eqn4", "EQ_Eqn4"}));
  EXPECT_EQ(two.report().containers.at(0).localEqnCount, 2);

  Block none("LOGICGATE", {{"LOGICGA", "NOT"}});
  EXPECT_TRUE(none.EquationNames().empty());
  EXPECT_EQ(none.report().containers.at(0).localEqnCount, 0);
}

TEST(LogicGate, ATypeOutsideTheChainAssignsAndEmitsNothing) {
  // Fuzzy is passed as the fourth argument; on the command line, BadInputIsNamed shows it refused
  // with status 2. No equation, condition or chain statement follows.
  Block b("LOGICGATE", {{"NINPUTS", "2"}}, {}, {{"LOGICGA", "Fuzzy"}});
  ASSERT_TRUE(b.ok) << testing::PrintToString(b.errors());
  EXPECT_TRUE(b.EquationNames().empty());
  EXPECT_TRUE(b.recorder().conditions.empty());
  EXPECT_EQ(b.report().containers.at(0).localEqnCount, 0);
  EXPECT_EQ(b.session.equationCount(), 0);
  EXPECT_EQ(Statements(b, 14), Names{});
}

TEST(LogicGate, ExtremumMembersFoldOrTestOneInput) {
  Block b("LOGICGATE", {{"NINPUTS", "2"}});
  ASSERT_TRUE(b.ok);
  b.Value("INPUT_(1)", 0);
  b.Value("INPUT_(2)", 1);
  auto* gate = static_cast<EQ_LOGICGATE*>(b.session.root());
  struct Case {
    int n;
    double min, max;
  };
  // With inputs (0, 1) and x 0.0, n = -1 folds over both inputs, giving 0 and 1. n = 0 compares x
  // with input 1 (0), giving 1, and n = 1 compares it with input 2 (1), giving 0. An index with no
  // input returns DBL_MAX for the minimum and -DBL_MAX for the maximum.
  const Case cases[] = {
      {-1, 0.0, 1.0},          // the fold
      {0, 1.0, 1.0},           // x 0 equals the first input
      {1, 0.0, 0.0},           // x 0 is not the second input
      {5, DBL_MAX, -DBL_MAX},  // no input there
      {-2, DBL_MAX, -DBL_MAX},
  };
  using Member = double (EQ_LOGICGATE::*)(int, double);
  // The four minimum members must agree on every case, and so must the four maximum members.
  const Member minima[] = {&EQ_LOGICGATE::Min90293776, &EQ_LOGICGATE::Min90295520, &EQ_LOGICGATE::Min90297136,
                           &EQ_LOGICGATE::Min90299216};
  const Member maxima[] = {&EQ_LOGICGATE::Max90294424, &EQ_LOGICGATE::Max90295712, &EQ_LOGICGATE::Max90297848,
                           &EQ_LOGICGATE::Max90298984};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    for (Member m : minima) EXPECT_EQ((gate->*m)(c.n, 0.0), c.min);
    for (Member m : maxima) EXPECT_EQ((gate->*m)(c.n, 0.0), c.max);
  }

  // A gate with no inputs folds to the same extremes as an index with no input.
  Block empty("LOGICGATE");
  auto* none = static_cast<EQ_LOGICGATE*>(empty.session.root());
  EXPECT_EQ(none->Max90294424(-1, 0.0), -DBL_MAX);
  EXPECT_EQ(none->Min90293776(-1, 0.0), DBL_MAX);
}

TEST(LogicGate, BadInputIsNamed) {
  struct Case {
    const char* arguments;
    int status;
    const char* message;
  };
  // The two Latch rows run the same command and look for two messages in its one output: the
  // missing INPUT_(2), and NINPUTS lying outside the bounds 2 to 2 that the Latch set.
  const Case cases[] = {
      {"show LOGICGATE --set LOGICGA=Latch --set NINPUTS=1", 1,
       "LOGICGATE: array INPUT_ has element (2) outside its index sets"},
      // A latch bounds its count of inputs to 2.
      {"show LOGICGATE --set LOGICGA=Latch --set NINPUTS=1", 1,
       "error: NINPUTS: the number 1 given to it lies outside its bounds 2 to 2 as the assignments left them; "
       "the value stands\n"},
      {"show LOGICGATE --set LOGICGA=Fuzzy", 2, "LOGICGA: \"Fuzzy\" is not one of"},
      {"show LOGICGATE --set \"INPUT_(9)=1\"", 1, "cannot set INPUT_(9): the drive made no element INPUT_(9)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Each case runs the command line, then checks its status and that the message appears
    // anywhere in its text.
    const testsupport::Output out = testsupport::Quorvel(c.arguments);
    EXPECT_EQ(out.status, c.status) << out.text;
    EXPECT_NE(out.text.find(c.message), std::string::npos) << out.text;
  }
}

}  // namespace

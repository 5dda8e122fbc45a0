// The scripts the blocks hand to the host: their text exact to the character,
// built once, and what happens when a script cannot be built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/logiccompare.h"
#include "control/logicgate.h"
#include "control/onoffcontrol.h"
#include "control/sensor.h"
#include "control/signalselector.h"
#include "frame/generated.h"
#include "frame/script_holder.h"
#include "runtime/allocator.h"
#include "runtime/recorder.h"
#include "runtime/script.h"
#include "tests/control/support.h"

namespace {

using controltests::Joined;

// One block's expected initialization script: the block's static script function, the exact lines
// without their line feeds, and the declared character count.
struct ScriptCase {
  const char* block;
  // Takes a text pointer and a count and returns a zero-terminated UTF-16 buffer, read below as a
  // std::u16string.
  const unsigned short* (*script)(const unsigned short*, int);
  std::vector<std::string> lines;
  // Counts every character of the joined text, including one line feed per line, so it must equal
  // the size of Joined(lines); an escaped quote counts as one character.
  int length;
};

// Each script's expected text is written out to the character, so any edit to a block's script
// lines must be matched here, including the declared length.
std::vector<ScriptCase> Cases() {
  return {
      {"SIGNALSELECTOR",
       EQ_SIGNALSELECTOR::StaticScript,
       {"' Initialize controller parameters using steady state values", "' of measured and manipulated variables", "",
        "On Error Resume Next", "for i = 1 to NSignal.value", "  In_ = 50", "  In_ = Input_(i).InputVariable.Value",
        "  Input_(i).value = In_", "  If (i-Selsig.value<0.4) Then", "    Out = In_", "  else", "    Out = 0",
        "  end if", "next", "Output_.value = Out"},
       321},
      {"LOGICGATE",
       EQ_LOGICGATE::StaticScript,
       {"' Initialize controller parameters using steady state values", "' of measured and manipulated variables", "",
        "On Error Resume Next", "for i = 1 to NInputs.value",
        "  In_ = 0 ' Default value in case not connected and next statement fails",
        "  In_ = Input_(i).InputVariable.Value", "  Input_(i).value = In_", "next", "If LogicGa.value=\"Latch\" Then",
        "Default.Value = In_", "End if",
        "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected",
        "Output_.value = Input_(1).Value", "If LogicGa.value=\"OnDelay\" Then", "Output_.Value = 0", "End if",
        "If LogicGa.value=\"OffDelay\" Then", "Output_.Value = 1", "End if", "End if"},
       585},
      {"LOGICCOMPARE",
       EQ_LOGICCOMPARE::StaticScript,
       {"' Initialize controller parameters using steady state values", "' of measured and manipulated variables", "",
        "On Error Resume Next", "In1 = 50  ' Default value in case not connected and next statement fails",
        "In1 = Input1.InputVariable.Value",
        "In2 = 50  ' Default value in case not connected and next statement fails",
        "In2 = Input2.InputVariable.Value", "Input1.Value = In1", "Input2.Value = In2", "",
        "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected", "  Output_.value = 0",
        "End if"},
       485},
      {"SENSOR",
       EQ_SENSOR::StaticScript,
       {"' Initialize controller parameters using steady state values", "' of measured and manipulated variables", "",
        "On Error Resume Next", "In1 = 50  ' Default value in case not connected and next statement fails",
        "In1 = Input_.InputVariable.Value", "Input_.Value = In1", "", "OP = Gain.value*In1 + Offset.value", "",
        "Output_.value = OP", "If (Clipping = \"Yes\") Then", "  If (OP<OPMin.value) Then",
        "    Output_.value = OPMin.value", "  Elseif (OP>OPMax.value) Then", "      Output_.value = OPMax.value",
        "  End if", "End if"},
       471},
      {"ONOFFCONTROL",
       EQ_ONOFFCONTROL::StaticScript,
       {"' Initialize controller parameters using steady state values",
        "' of measured and manipulated variables",
        "",
        "On Error Resume Next",
        "",
        "MeasVal = 50  ' Default value in case not connected and next statement fails",
        "MeasVal = PV.InputVariable.Value",
        "SPo.value = MeasVal",
        "SP.Value = MeasVal",
        "PV.Value = MeasVal",
        "If MeasVal>0.0 Then",
        "  PVmax.Value = 2.0*MeasVal",
        "  PVmin.Value = 0.0",
        "Else",
        "  PVmax.Value = 0.0",
        "  PVmin.Value = 2.0*MeasVal",
        "End If",
        "",
        "If OP.OutputVariables.Count > 0 Then  ' Only initialize if output is connected",
        "  ManipVal = OP.OutputVariables.item(1).value",
        "  OPMan.Value = ManipVal",
        "  OP.Value = ManipVal",
        "  ' Check if the OP is connected to a valve position",
        "  If (OP.OutputVariables.Item(1).Parent.TypeName = \"Valve\") And _",
        "     (Right(OP.OutputVariables.Item(1).Name,3) = \"Pos\") Then",
        "    ' Set the output range appropriate for a valve position",
        "    OPmax.Value = 100.0",
        "    OPmin.Value = 0.0",
        "  Else",
        "    ' Set the output range ",
        "    If ManipVal>0.0 Then ",
        "      OPmax.Value = 2.0*ManipVal",
        "      OPmin.Value = 0.0",
        "    Else",
        "      OPmax.Value = 0.0",
        "      OPmin.Value = 2.0*ManipVal",
        "    End If",
        "  End If",
        "End If",
        "",
        "If (Abs(PVmax.value - PVmin.value) < 1E-5) or (Abs(OPmax.value - OPmin.value) < 1E-5) Then",
        "  MsgBox \"The range for PV or OP is unusually small.  Please check the values on the Ranges tab.\"",
        "End If"},
       1287},
  };
}

TEST(BlockScript, TextIsTheWrittenLinesAndIsBuiltOnce) {
  for (const ScriptCase& c : Cases()) {
    SCOPED_TRACE(c.block);
    // A fresh recorder for each case, so the script records start empty and exactly two are
    // expected.
    zrk::Recorder recorder;
    zrk::Recorder::Scope scope(recorder);
    // A one-character, zero-terminated buffer; its address is later compared with the recorded
    // text argument, which shows that the argument reaches the recorder unchanged.
    const unsigned short marker[] = {'x', 0};

    // The first call builds the text and is the only call allowed to build it.
    const unsigned short* first = c.script(marker, 7);
    ASSERT_NE(first, nullptr);
    const long long builtAfterFirst = zrk::CurrentScriptCounters().built;
    // Other arguments, even a null text and a negative count, must give back the same pointer,
    // because the built text is kept and later calls only return it.
    const unsigned short* second = c.script(nullptr, -3);
    EXPECT_EQ(second, first);
    EXPECT_EQ(zrk::CurrentScriptCounters().built, builtAfterFirst) << "a second call builds nothing";

    // Each call is recorded, including the one that builds nothing, so there are two records.
    ASSERT_EQ(recorder.scripts.size(), 2u);
    const zrk::ScriptRecord& r = recorder.scripts[0];
    EXPECT_EQ(r.name, "Initialize");
    EXPECT_EQ(r.lines, static_cast<int>(c.lines.size()));
    EXPECT_EQ(r.declaredLength, c.length);
    // The recorded text, its size, and the returned buffer up to its terminator must all agree
    // with the written lines.
    EXPECT_EQ(r.text, Joined(c.lines));
    EXPECT_EQ(static_cast<int>(r.text.size()), c.length);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(first)), Joined(c.lines));
    EXPECT_EQ(r.textArgument, marker);
    EXPECT_EQ(r.n, 7);
    // The second record keeps its own arguments while its text stays the text built by the first
    // call.
    EXPECT_EQ(recorder.scripts[1].textArgument, nullptr);
    EXPECT_EQ(recorder.scripts[1].n, -3);
    EXPECT_EQ(recorder.scripts[1].text, r.text);
  }
}

// Blocks of the test, each with a line table of its own.
struct GoodBlock {
  // The first entry names the script, and each later entry is one line ending in one line feed; a
  // null entry ends the table.
  static const char* ScriptLines[];
  // 3 for "ab\n", 1 for "\n" and 4 for "cde\n", giving 8.
  static constexpr int kScriptLength = 8;
};
const char* GoodBlock::ScriptLines[] = {"Check", "ab\n", "\n", "cde\n", nullptr};

// The same lines as GoodBlock, but declaring 9, so only the total is wrong: the lines hold 8.
struct WrongTotalBlock {
  static const char* ScriptLines[];
  static constexpr int kScriptLength = 9;
};
const char* WrongTotalBlock::ScriptLines[] = {"Check", "ab\n", "\n", "cde\n", nullptr};

struct MissingFeedBlock {
  static const char* ScriptLines[];
  static constexpr int kScriptLength = 7;
};
const char* MissingFeedBlock::ScriptLines[] = {"Check", "ab\n", "\n", "cde", nullptr};

struct DoubleFeedBlock {
  static const char* ScriptLines[];
  static constexpr int kScriptLength = 9;
};
const char* DoubleFeedBlock::ScriptLines[] = {"Check", "ab\n\n", "\n", "cde\n", nullptr};

TEST(ScriptHolder, ARefusedAllocationGivesNullAndTheNextCallBuildsTheScript) {
#if defined(_WIN32)
  // The MinGW build links each DLL with its own static C++ runtime, which cannot
  // unwind an allocation failure thrown in the runtime DLL into the library.
  GTEST_SKIP() << "refused allocations inside the runtime DLL are checked on Linux";
#endif
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  const zrk::ScriptCounters before = zrk::CurrentScriptCounters();
  // The next allocation is refused; FailNthAllocation(0) below resets this before anything else
  // allocates.
  zrk::FailNthAllocation(1);
  // A refused allocation gives null instead of an exception reaching the test.
  EXPECT_EQ(qv::ScriptHolder<GoodBlock>::Script(nullptr, 0), nullptr);
  zrk::FailNthAllocation(0);
  EXPECT_EQ(zrk::CurrentScriptCounters().built, before.built);
  // The refusal is counted but not built, and nothing is cached, so the next call starts over.
  EXPECT_EQ(zrk::CurrentScriptCounters().refused, before.refused + 1);

  const unsigned short* text = qv::ScriptHolder<GoodBlock>::Script(nullptr, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), u"ab\n\ncde\n");
  // The one successful call is counted twice in built, as the message states.
  EXPECT_EQ(zrk::CurrentScriptCounters().built, before.built + 2) << "the script and the table-only object";
  // A refused allocation is counted as refused but reports no error, unlike a malformed table.
  EXPECT_TRUE(recorder.errors.empty());
}

TEST(ScriptHolder, AMalformedTableIsReportedByNameAndGivesNull) {
#if defined(_WIN32)
  // As above: the error the runtime DLL throws cannot be unwound into the library.
  GTEST_SKIP() << "script errors thrown inside the runtime DLL are checked on Linux";
#endif
  struct Case {
    const char* name;
    const unsigned short* (*script)(const unsigned short*, int);
    const char* error;
  };
  // The error names the script by its first table entry and either both totals or the 1-based
  // number of the failing line.
  const Case cases[] = {
      {"WrongTotal", qv::ScriptHolder<WrongTotalBlock>::Script,
       "script \"Check\": the lines hold 8 characters, not the 9 declared"},
      {"MissingFeed", qv::ScriptHolder<MissingFeedBlock>::Script,
       "script \"Check\": line 3 does not end in exactly one line feed"},
      {"DoubleFeed", qv::ScriptHolder<DoubleFeedBlock>::Script,
       "script \"Check\": line 1 does not end in exactly one line feed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zrk::Recorder recorder;
    zrk::Recorder::Scope scope(recorder);
    const long long built = zrk::CurrentScriptCounters().built;
    EXPECT_EQ(c.script(nullptr, 0), nullptr);
    // A failed build is not cached: each call checks the table again and reports again, so the
    // errors appear twice.
    EXPECT_EQ(c.script(nullptr, 0), nullptr) << "the next call tries again";
    EXPECT_EQ(recorder.errors, std::vector<std::string>(2, c.error));
    // A malformed table builds nothing on any call.
    EXPECT_EQ(zrk::CurrentScriptCounters().built, built);
  }
}

// A model whose script cannot be built.
class BrokenScript : public qv::Generated<BrokenScript, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model BROKENSCRIPT\tV7.3"; }
  explicit BrokenScript(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  // Routes every script request to the malformed WrongTotalBlock table, so each build fails on the
  // declared length.
  const unsigned short* Script(const unsigned short* text, int n) override {
    return qv::ScriptHolder<WrongTotalBlock>::Script(text, n);
  }
};

TEST(ScriptHolder, TheHostNamesTheModelWhoseScriptCannotBeBuilt) {
#if defined(_WIN32)
  // As above: the error the runtime DLL throws cannot be unwound into the library.
  GTEST_SKIP() << "script errors thrown inside the runtime DLL are checked on Linux";
#endif
  host::Session session;
  ASSERT_TRUE(session.Adopt(new BrokenScript(true), "BROKENSCRIPT"));
  // The drive fails because the model's script cannot be built.
  EXPECT_FALSE(session.Drive());
  // The holder's own error comes first, then the host's line naming the model by the type name
  // given to Adopt.
  EXPECT_EQ(session.recorder().errors,
            (std::vector<std::string>{"script \"Check\": the lines hold 8 characters, not the 9 declared",
                                      "BROKENSCRIPT: its script could not be built"}));
  // A model whose script failed to build leaves the report with no script.
  EXPECT_FALSE(host::MakeReport(session).script.has_value());
}

}  // namespace

// The material stream's sixteen procedure calls, each at its call site: its
// class, library and entry, id, flag and group, every argument with its
// type, declared sizes and elements in order, one equation per output
// element whose incidence is the output and every input element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/report.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/materialstream_token_rows.h"

namespace {

using streamtest::Chemistry;
using streamtest::Given;
using streamtest::Names;
using streamtest::Ported;
using streamtest::Solids;

// One call site. An argument is written "in real IN_F.AV" for a scalar and
// "out real [2] MWC(\"A\") MWC(\"B\")" for an array, its declared sizes in
// brackets. The class is built with the stream's own component list, its
// list NCSOLIDS or CISOLIDS, or none.
struct CallSite {
  // Printed for a failing parameter through PrintTo, and appended to "Statement" to name each
  // instantiated test; every case here passes the statement number as text.
  const char* what;
  // Options the stream is driven with; Driven builds the run from them before anything is checked.
  Given given;
  // Appended to "EQ_Eqn" to form the label that picks out both the report's procedure call and the
  // recorded equations of that statement.
  int statement;
  const char* cls;
  const char* library;
  const char* entry;
  // Compared directly with the report, except group, which the test takes relative to the stream's
  // m_groupBase; a 144 here passes only when the call's group lies 144 past that base.
  int callId, flag, group;
  // Read as "ComponentList", "NCSOLIDS" or "CISOLIDS"; the empty string, and any other text,
  // expects a null component list on the call's equations.
  const char* list;  // "" for none
  // The expected ArgumentText of each argument, in call order; the comparison is of whole vectors,
  // so order and count both matter.
  Names arguments;
};

// Found by gtest through argument-dependent lookup, so a failing case is shown by its what text
// rather than as raw bytes of the struct.
void PrintTo(const CallSite& c, std::ostream* os) { *os << c.what; }

// Builds direction, then type, then the sizes comma-joined inside one bracket pair only when there
// are any, then each element after a space; sizes {2,2} and four elements give "in real [2,2] e1
// e2 e3 e4", while sizes {0,1} and no elements give "in real [0,1]".
std::string ArgumentText(const host::Report::ProcedureCall::Argument& a) {
  std::string text = a.direction + " " + a.type;
  for (size_t k = 0; k < a.sizes.size(); ++k) text += (k == 0 ? " [" : ",") + std::to_string(a.sizes[k]);
  if (!a.sizes.empty()) text += "]";
  for (const std::string& e : a.elements) text += " " + e;
  return text;
}

class MaterialStreamCallSites : public testing::TestWithParam<CallSite> {};

// Drives the stream, requires sound passes, then checks the one top-level call with this
// statement's label field by field against the table row.
TEST_P(MaterialStreamCallSites, AsTheTablesDeclareThem) {
  const CallSite& c = GetParam();
  streamtest::Driven run(c.given);
  streamtest::ExpectSoundPasses(run, c.what);
  const host::Report report = run.report();
  const std::string label = "EQ_Eqn" + std::to_string(c.statement);
  const host::Report::ProcedureCall* call = nullptr;
  // Only calls with an empty container count, which keeps out calls of the same label made inside
  // other blocks; a second match fails the EXPECT, and the later match is the one checked.
  for (const host::Report::ProcedureCall& p : report.procedureCalls)
    if (p.container.empty() && p.label == label) {
      EXPECT_EQ(call, nullptr) << "called twice";
      call = &p;
    }
  // Stops the test here when no call matched, since every later line dereferences call.
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->cls, c.cls);
  EXPECT_EQ(call->library, c.library);
  EXPECT_EQ(call->entry, c.entry);
  EXPECT_EQ(call->callId, c.callId);
  EXPECT_EQ(call->flag, c.flag);
  // Every row expects mode 0, so the table carries no column for it.
  EXPECT_EQ(call->mode, 0);
  // The base is subtracted so the expected groups stay fixed whatever the runtime's last group was
  // before the stream.
  EXPECT_EQ(call->group - run.stream->m_groupBase, c.group);
  const std::string list = c.list;
  // Maps the row's list text to the pointer the equations must hold: the stream's held component
  // list, or the address of its NCSOLIDS or CISOLIDS member.
  const EQ_COMPONENTLISTNAME* expected = list == "ComponentList" ? run.stream->HeldComponentList()
                                         : list == "NCSOLIDS"    ? &run.stream->NCSOLIDS
                                         : list == "CISOLIDS"    ? &run.stream->CISOLIDS
                                                                 : nullptr;
  // Each recorded equation whose procedure has this label must carry the expected list; if none is
  // recorded, nothing here fails.
  for (const zrk::EquationRecord& e : run.session.recorder().equations)
    if (e.procedure != nullptr && e.procedure->Label() == label) {
      EXPECT_EQ(e.procedure->ProcedureEquation()->ComponentListName(), expected) << c.list;
    }
  Names arguments;
  // Renders each reported argument with ArgumentText so it compares with the row's strings.
  for (const auto& a : call->arguments) arguments.push_back(ArgumentText(a));
  EXPECT_EQ(arguments, c.arguments);

  // Each output element's equation holds it and every input element.
  int inputs = 0, outputs = 0;
  // Counts elements, not arguments; any direction other than "in" counts as output. For 342 the
  // inputs are 1+1+2+4+1+2+0 = 11 and the outputs 1.
  for (const auto& a : call->arguments) (a.direction == "in" ? inputs : outputs) += static_cast<int>(a.elements.size());
  // One equation per output element, so 200 with its two MWC outputs needs two equations.
  EXPECT_EQ(static_cast<int>(call->equations.size()), outputs);
  // Each top-level equation whose name starts with the label and "[" must hold the output plus
  // every input element; 163 gives three equations of four tokens each, and 342 one of twelve.
  for (const host::Report::Equation& e : report.equations)
    if (e.container.empty() && e.name.rfind(label + "[", 0) == 0) {
      EXPECT_EQ(static_cast<int>(e.tokens.size()), 1 + inputs) << e.name;
    }
}

// Library names shared by the rows: the copies use the first, the molecular-weight and
// solid-property calls the second.
const char* const kQuorvel = "quorvel";
const char* const kGpp = "gpp";
// Class and entry of the scalar copy, which statements 160 to 162 and 164 to 167 all use; 163
// copies the whole composition with its own pair.
const char* const kCopy = "EQProc_PCOPY1";
const char* const kCopyEntry = "SU55IF_spcopy1";

// A ported stream torn with TEARSTREAM, under which statements 160 to 166 copy each inlet value to
// the outlet.
const Given kTorn = Ported({{"TEARSTREAM", "true"}});

// NCSOLIDS COAL, CHAR; each attribute over components and elements of its
// own, PROXANAL two of each so that the order of the two indices shows,
// GENANAL over no component.
Given NCFeed() {
  // The option texts are comma-separated lists; the attributes named here become the second size
  // of each analysis argument in kNCInputs.
  return Solids("MIXNC", {{"PROXANALCOMPS", "COAL,CHAR"},
                          {"PROXANALATTS", "ASH,VM"},
                          {"ULTANALCOMPS", "CHAR"},
                          {"ULTANALATTS", "CARBON"},
                          {"SULFANALCOMPS", "COAL"},
                          {"SULFANALATTS", "PYRITIC,SULFATE"},
                          {"GENANALATTS", "ELEM2"}});
}
// Each analysis array is sized [components, attributes] with the component index running fastest,
// so PROXANAL lists COAL then CHAR under ASH before either under VM; GENANAL keeps its size [0,1]
// but has no elements.
const Names kNCInputs = {
    "in real IN_F.T_NC(1)",
    "in real P",
    "in real [2] OUT_P.ZM_NC(1, \"COAL\") OUT_P.ZM_NC(1, \"CHAR\")",
    "in real [2,2] OUT_P.PROXANAL(1, \"COAL\", \"ASH\") OUT_P.PROXANAL(1, \"CHAR\", \"ASH\") "
    "OUT_P.PROXANAL(1, \"COAL\", \"VM\") OUT_P.PROXANAL(1, \"CHAR\", \"VM\")",
    "in real [1,1] OUT_P.ULTANAL(1, \"CHAR\", \"CARBON\")",
    "in real [1,2] OUT_P.SULFANAL(1, \"COAL\", \"PYRITIC\") OUT_P.SULFANAL(1, \"COAL\", \"SULFATE\")",
    "in real [0,1]",
};
// Takes the list by value and returns the copy with b appended, so kNCInputs and kCIInputs stay
// unchanged for both rows that share them.
Names Plus(Names a, const std::string& b) {
  a.push_back(b);
  return a;
}
// Three input elements for the single CI solid SAND, so 355 and 356 each expect one equation of
// four tokens.
const Names kCIInputs = {"in real IN_F.T_CI(1)", "in real P", "in real [1] OUT_P.Z_CI(1, \"SAND\")"};

// Sixteen rows, each at its own statement; the copies and molecular weights sit in relative group
// 144 and the solid properties in 146, and the generator turns what into names such as
// Statement160.
INSTANTIATE_TEST_SUITE_P(
    MaterialStream, MaterialStreamCallSites,
    testing::Values(CallSite{"160",
                             kTorn,
                             160,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91007720,
                             1,
                             144,
                             "",
                             {"in real IN_F.AV", "out real OUT_P.AV"}},
                    CallSite{"161",
                             kTorn,
                             161,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91008208,
                             1,
                             144,
                             "",
                             {"in real IN_F.F", "out real OUT_P.F"}},
                    CallSite{"162",
                             kTorn,
                             162,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91008696,
                             1,
                             144,
                             "",
                             {"in real IN_F.T", "out real OUT_P.T"}},
                    // Each port's whole list, in its own order.
                    CallSite{"163",
                             kTorn,
                             163,
                             "EQProc_PCOPYZ",
                             kQuorvel,
                             "SU55IF_spcopyz",
                             91009136,
                             1,
                             144,
                             "",
                             {"in real [3] IN_F.Z(\"B\") IN_F.Z(\"D\") IN_F.Z(\"A\")",
                              "out real [3] OUT_P.Z(\"D\") OUT_P.Z(\"B\") OUT_P.Z(\"A\")"}},
                    CallSite{"164",
                             kTorn,
                             164,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91009672,
                             1,
                             144,
                             "",
                             {"in real IN_F.H", "out real OUT_P.H"}},
                    CallSite{"165",
                             kTorn,
                             165,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91010176,
                             1,
                             144,
                             "",
                             {"in real IN_F.V", "out real OUT_P.V"}},
                    CallSite{"166",
                             kTorn,
                             166,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91010816,
                             1,
                             144,
                             "",
                             {"in real IN_F.P", "out real OUT_P.P"}},
                    CallSite{"167",
                             Ported({{"PASSTHROUGH", "Tear_ReverseP"}}),
                             167,
                             kCopy,
                             kQuorvel,
                             kCopyEntry,
                             91011432,
                             1,
                             144,
                             "",
                             {"in real OUT_P.P", "out real IN_F.P"}},
                    CallSite{"200",
                             Ported(),
                             200,
                             "EQProc_PMOLWEIGHTS",
                             kGpp,
                             "SU55IF_gpizw0",
                             91024120,
                             1,
                             144,
                             "ComponentList",
                             {"out real [2] MWC(\"A\") MWC(\"B\")"}},
                    CallSite{"201",
                             Ported(),
                             201,
                             "EQProc_PMOLWEIGHT",
                             kGpp,
                             "SU55IF_gpi0wx",
                             91024632,
                             0,
                             144,
                             "ComponentList",
                             {"in real [2] ZN(\"A\") ZN(\"B\")", "out real MW"}},
                    CallSite{"205",
                             Chemistry(Ported()),
                             205,
                             "EQProc_PMOLWEIGHT",
                             kGpp,
                             "SU55IF_gpi0wx",
                             91033560,
                             0,
                             144,
                             "ComponentList",
                             {"in real [2] ZR_N(\"A\") ZR_N(\"B\")", "out real MW_A"}},
                    CallSite{"310",
                             Chemistry(Ported({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"IN_F"})),
                             310,
                             "EQProc_PMOLWEIGHT",
                             kGpp,
                             "SU55IF_gpi0wx",
                             91151832,
                             0,
                             144,
                             "ComponentList",
                             {"in real [2] ZR_N(\"A\") ZR_N(\"B\")", "out real MW_A"}},
                    CallSite{"342", NCFeed(), 342, "EQProc_PENTH_MASS_NCSOLID", kGpp, "ZRK13_gpenth_mass_ncsolid",
                             91204440, 0, 146, "NCSOLIDS", Plus(kNCInputs, "out real OUT_P.HM_NC(1)")},
                    CallSite{"343", NCFeed(), 343, "EQProc_PDENS_MASS_NCSOLID", kGpp, "ZRK13_gpdens_mass_ncsolid",
                             91205456, 0, 146, "NCSOLIDS", Plus(kNCInputs, "out real RHOM_NC")},
                    CallSite{"355", Solids("MIXCISLD"), 355, "EQProc_PENTH_MOL_CISOL", kGpp, "SU55IF_gpisexci",
                             91212472, 0, 146, "CISOLIDS", Plus(kCIInputs, "out real OUT_P.H_CI(1)")},
                    CallSite{"356", Solids("MIXCISLD"), 356, "EQProc_PDENS_MOL_CISOL", kGpp, "SU55IF_gpismxci",
                             91213096, 0, 146, "CISOLIDS", Plus(kCIInputs, "out real RHO_CI")}),
    [](const testing::TestParamInfo<CallSite>& info) { return std::string("Statement") + info.param.what; });

}  // namespace

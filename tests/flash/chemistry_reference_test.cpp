// A model that reaches a chemistry through a structure reference: naming
// nothing, it reaches an empty chemistry of its own driven below it; naming
// a flowsheet chemistry, that one; naming a structure of another kind, an
// error. Values given through the reference reach what it reaches, in the
// driver and in the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flash/chemistry.h"
#include "host/report.h"
#include "tests/flash/chemistry.h"
#include "tests/support/adopt.h"
#include "tests/support/flowsheet_structure.h"
#include "tests/support/quorvel.h"

namespace {

// Names its chemistry from its own text, as the electrolyte flashes do, and
// copies the chemistry's reactions.
#define QV_CHEMISTRY_HOLDER_MEMBERS(M)                          \
  M(MEMBER, EQ_STRINGPARAMETER, CHEMISTRYNAME, nullptr)         \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>, CHEM, nullptr) \
  M(MEMBER, EQ_INTEGERSET, NRXN, nullptr)

// A generic model with three members: statement 1 points the chemistry reference CHEM at the
// structure named by CHEMISTRYNAME, and statement 2 copies the reached chemistry's NRXN into the
// holder's own NRXN. The tests below show the effect of the name: an empty name leaves CHEM on an
// unnamed chemistry the holder owns, and a flowsheet name such as C1 moves CHEM to that chemistry.
class ChemistryHolder : public qv::Generated<ChemistryHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(ChemistryHolder, QV_CHEMISTRY_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // Statement 1 comes before statement 2 in this lambda, so NRXN is read through CHEM only after
    // CHEM has taken the current name. After naming C1, which holds one reaction numbered 2, the
    // holder's NRXN reads {2}.
    set.run([](int) {},
            [&] {
              set(1, *CHEM, CHEMISTRYNAME.v());
              set(2, NRXN, EQ_SetValue((*CHEM).NRXN.v()));
            });
  }
};

}  // namespace
// Supplies the description text "Model CHEMISTRYHOLDER" and the member definitions, built from the
// same member list that the class body expands.
QV_CONTAINER_DEFINITIONS(ChemistryHolder, "Model CHEMISTRYHOLDER", QV_CHEMISTRY_HOLDER_MEMBERS)
namespace {

using flashtests::Chemistry;
using Names = std::vector<std::string>;

// Reads each element's key in element order through zrk::KeyText. Keys come back quoted, so an
// array over A, B and C gives "\"A\"", "\"B\"" and "\"C\"".
Names Keys(const EQ_Matrix& array) {
  Names keys;
  for (int k = 0; k < array.ElementCount(); ++k) keys.push_back(zrk::KeyText(array.Element(k)->ElementKey()));
  return keys;
}
// Copies a set's members as integers in their stored order, so {1, 2} equals std::vector<int>{1,
// 2} but not {2, 1}.
std::vector<int> Numbers(const SUValue& set) {
  std::vector<int> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Integer(k));
  return out;
}
// Matches by address against every container the session drives. The pointer is only compared and
// never dereferenced.
bool Driven(const host::Session& session, const EQ_Type* container) {
  const auto& c = session.containers();
  return std::any_of(c.begin(), c.end(), [&](const host::DrivenContainer& d) { return d.object == container; });
}

// Each test gets its own library, session and holder. Members are built in declaration order, so
// the library exists before the session and is destroyed after it.
struct Holding {
  host::ModelLibrary library;
  host::Session session;
  ChemistryHolder* holder = nullptr;
  Holding() {
    holder = testsupport::AdoptNew<ChemistryHolder>(session, "CHEMISTRYHOLDER");
    // The holder is adopted before the components are set. EXPECT_TRUE records a refused component
    // list as a failure without leaving the constructor early.
    EXPECT_TRUE(session.SetComponents("", {"A", "B", "C"}));
  }
  const Names& errors() const { return session.recorder().errors; }
};

TEST(ChemistryReference, NamingNothingReachesAChemistryDrivenBelowTheHolder) {
  Holding h;
  ASSERT_TRUE(h.session.Drive()) << testing::PrintToString(h.errors());
  // The drive runs while CHEMISTRYNAME is still empty, so CHEM reaches the chemistry the reference
  // owns, and Unnamed returns that same object.
  EQ_CHEMISTRY& reached = *h.holder->CHEM;
  EXPECT_EQ(h.holder->CHEM.Unnamed(), &reached);
  // Sized over the holder's components: no element made on demand.
  const Names abc = {"\"A\"", "\"B\"", "\"C\""};
  // Each array keyed by component holds exactly A, B and C, in the order given to SetComponents.
  EXPECT_EQ(Keys(reached.CTYPE), abc);
  EXPECT_EQ(Keys(reached.CSALT), abc);
  EXPECT_EQ(Keys(reached.RXNSET), abc);
  EXPECT_EQ(h.session.recorder().warnings, Names{});
  EXPECT_TRUE(h.session.recorder().structures().empty()) << "naming none makes no flowsheet structure";

  // It is driven one level below its holder, and the report shows it there.
  const host::DrivenContainer* driven = h.session.Driven(&reached);
  ASSERT_NE(driven, nullptr);
  EXPECT_EQ(driven->depth, 1);
  // The report lists the reached chemistry as a container under the reference's own path, "CHEM".
  const host::Report report = host::MakeReport(h.session);
  const auto containers = report.containers;
  EXPECT_TRUE(std::any_of(containers.begin(), containers.end(),
                          [](const host::Report::Container& c) { return c.path == "CHEM"; }));
  const auto& members = report.members;
  const auto chem = std::find_if(members.begin(), members.end(),
                                 [](const host::Report::Member& m) { return m.path == "CHEM"; });
  ASSERT_NE(chem, members.end());
  // This check comes before chem + 1 is dereferenced, so a CHEM row that is the last member fails
  // here instead of reading past the end.
  ASSERT_NE(chem + 1, members.end());
  EXPECT_EQ((chem + 1)->path, "CHEM.NRXN") << "its members follow the reference";
  // There are no reactions yet, so RXNSET("B") is reported as the empty set "{}".
  EXPECT_TRUE(std::any_of(members.begin(), members.end(), [](const host::Report::Member& m) {
    return m.path == "CHEM.RXNSET(\"B\")" && m.value == "{}";
  }));
}

TEST(ChemistryReference, NamingAFlowsheetChemistryLeavesTheEmptyOneUndriven) {
  Holding h;
  ASSERT_TRUE(h.session.Drive());
  // The unnamed chemistry from the first drive is kept so the test can later check that naming C1
  // drops it.
  const EQ_ModelType* unnamed = h.holder->CHEM.Unnamed();
  ASSERT_NE(unnamed, nullptr);

  EQ_CHEMISTRY* c1 = Chemistry::Register(h.library, h.session, "C1");
  ASSERT_NE(c1, nullptr);
  ASSERT_TRUE(h.session.Set("CHEMISTRYNAME", "C1"));
  ASSERT_TRUE(h.session.Drive()) << testing::PrintToString(h.errors());
  // Values given through the reference reach the chemistry it names now.
  const Chemistry input = Chemistry().Reaction(2, "Equil").Reactant(2, "A", "-1").Product(2, "B", "1");
  // The "CHEM." prefix sends each value through the reference, so the reaction data land in C1 and
  // not in the holder.
  ASSERT_TRUE(input.Fill(h.session, {"A", "B", "C"}, "CHEM.")) << testing::PrintToString(h.errors());
  ASSERT_TRUE(h.session.Drive()) << testing::PrintToString(h.errors());

  // After the third drive, CHEM yields C1, Unnamed gives null, only C1 is driven, and the holder's
  // NRXN holds C1's {2}.
  EXPECT_EQ(&*h.holder->CHEM, c1);
  EXPECT_EQ(h.holder->CHEM.Unnamed(), nullptr);
  EXPECT_FALSE(Driven(h.session, unnamed));
  EXPECT_TRUE(Driven(h.session, c1));
  EXPECT_EQ(Numbers(h.holder->NRXN.v()), std::vector<int>{2});
  EXPECT_EQ(Keys(c1->CTYPE), (Names{"\"A\"", "\"B\"", "\"C\""}));
  // A is listed in reaction 2, so RXNSET("A") is {2}. R1(2) has one name, A, because its
  // coefficient -1 has magnitude 1.
  EXPECT_EQ(Numbers(c1->RXNSET("A").v()), std::vector<int>{2});
  EXPECT_EQ(c1->R1(2).v().SetSize(), 1);
  EXPECT_EQ(h.session.recorder().warnings, Names{});
}

TEST(ChemistryReference, AStructureOfAnotherKindIsAnError) {
  Holding h;
  // Registers C1 as a VEXRXNCFG structure rather than a chemistry. The drive then fails, and its
  // first error names both CHEM and C1.
  ASSERT_NE(testsupport::RegisterStructure<EQ_ModelType>(h.library, h.session, "VEXRXNCFG", "C1"), nullptr);
  ASSERT_TRUE(h.session.Set("CHEMISTRYNAME", "C1"));
  EXPECT_FALSE(h.session.Drive());
  ASSERT_FALSE(h.errors().empty());
  EXPECT_NE(h.errors()[0].find("CHEM: the global structure C1 is not of the kind it refers to"), std::string::npos)
      << h.errors()[0];
}

TEST(ChemistryReference, AMemberTheChemistryLacksIsRefusedNamingThePath) {
  Holding h;
  // The Set is refused before any drive, with exactly one error that quotes the whole path.
  EXPECT_FALSE(h.session.Set("CHEM.NOSUCH", "1"));
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("'CHEM.NOSUCH'"), std::string::npos) << h.errors()[0];
}

// ------------------------------------------------------------------ command

bool HasLine(const std::string& text, const std::string& line) { return text.find("\n" + line + "\n") != std::string::npos; }

// The IRXNCFG=RS1 flag comes before IRXNCFG.RXNSET=R1, so the member is set in RS1 and shown as
// RS1.RXNSET. Without the name, the same member shows as IRXNCFG.RXNSET.
TEST(ChemistryReferenceCommand, SetPassesThroughAStructureReference) {
  // Into the flowsheet's structure the reference names by then.
  const testsupport::Output named =
      testsupport::Quorvel("show CALCKEQ --components A,B --set IRXNCFG=RS1 --set IRXNCFG.RXNSET=R1");
  EXPECT_TRUE(HasLine(named.text, "  RS1.RXNSET  EQ_STRINGSET  \"set for reaction names\"  = {\"R1\"}")) << named.text;
  // Into the structure of its own while it names none.
  const testsupport::Output unnamed = testsupport::Quorvel("show CALCKEQ --components A,B --set IRXNCFG.RXNSET=R1");
  EXPECT_TRUE(HasLine(unnamed.text, "  IRXNCFG.RXNSET  EQ_STRINGSET  \"set for reaction names\"  = {\"R1\"}"))
      << unnamed.text;
  // A member the structure lacks.
  const testsupport::Output lacking =
      testsupport::Quorvel("show CALCKEQ --components A,B --set IRXNCFG=RS1 --set IRXNCFG.NOPE=R1");
  // An unknown member ends the command with status 2. The message gives both the full path and the
  // member's bare name.
  EXPECT_EQ(lacking.status, 2);
  EXPECT_NE(lacking.text.find("unknown member 'IRXNCFG.NOPE': IRXNCFG has no member 'NOPE'"), std::string::npos)
      << lacking.text;
}

// One salt reaction takes salt C with -1 to A with 1 and B with 2. The salt reactant gives no R1
// or R2 name, A goes to P1 and B to P2 by magnitude, and RXNSET of A and of C both hold reaction
// 1.
TEST(ChemistryReferenceCommand, ShowsTheDerivedSetsOfAChemistry) {
  const testsupport::Output out = testsupport::Quorvel(
      // Double quotes with escaped quotes inside read the same in sh and cmd.
      R"(show CHEMISTRY --components A,B,C --set NRXN=1 --set "RXN_TYPE(1)=Salt" --set "CTYPE(\"C\")=Salt" )"
      R"(--set "REAC(1)=C" --set "PROD(1)=A,B" --set "STOIC(1, \"C\")=-1" --set "STOIC(1, \"A\")=1" )"
      R"(--set "STOIC(1, \"B\")=2")");
  EXPECT_EQ(out.status, 0) << out.text;
  // HasLine needs each text as a whole line between newlines, so a longer line that merely
  // contains it does not match.
  for (const char* line : {"  R1(1)  EQ_STRINGSET  [element]  = {}", "  R2(1)  EQ_STRINGSET  [element]  = {}",
                           "  P1(1)  EQ_STRINGSET  [element]  = {\"A\"}", "  P2(1)  EQ_STRINGSET  [element]  = {\"B\"}",
                           "  RXNSET(\"A\")  EQ_INTEGERSET  [element]  = {1}",
                           "  RXNSET(\"C\")  EQ_INTEGERSET  [element]  = {1}"})
    EXPECT_TRUE(HasLine(out.text, line)) << line << "\n" << out.text;
}

}  // namespace

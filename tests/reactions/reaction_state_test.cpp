// The reaction state and the base configuration of a reaction set: what they
// register, the arrays they size from the set their holder names to them,
// their start values and bounds, and that neither emits an equation; the
// configuration model standing on the base configuration.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reactions/vexrxnbasecfgmodel.h"
#include "reactions/vexrxnbasemodel.h"
#include "reactions/vexrxncfgmodel.h"
#include "tests/reactions/held_in_set.h"
#include "tests/reactions/set_s.h"
#include "tests/reactions/support.h"
#include "tests/support/adopt.h"

namespace {

// Names its reaction set to a reaction state and a base configuration, as a
// rate block does, and gives the state the configuration index PICK unless
// that is 0.
#define QV_STATE_HOLDER_MEMBERS(M)                                     \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr) \
  M(MEMBER, EQ_INTEGERPARAMETER, PICK, nullptr)                        \
  M(MEMBER, EQ_VEXRXNBASEMODEL, STATE, nullptr)                        \
  M(MEMBER, EQ_VEXRXNBASECFGMODEL, CONFIG, nullptr)

// A generic model holding a set reference IRXNCFG, an integer PICK, a reaction state STATE and a
// base configuration CONFIG. Its numbered statements are the only link between them: the children
// see the set only because statements 1 and 2 copy the holder's reference into theirs.
class StateHolder : public qv::Generated<StateHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(StateHolder, QV_STATE_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // The first callable ignores its int argument and does nothing; all three numbered assignments
    // sit in the second, and their numbers are the ones the rows report.
    set.run([](int) {},
            [&] {
              set(1, STATE.IRXNCFG, IRXNCFG.v());
              set(2, CONFIG.IRXNCFG, IRXNCFG.v());
              // PICK is only assigned when a case gives it. With kNamed it is never set, so
              // statement 3 produces no row and ICFG keeps the state's own statement 18 value of
              // 1.
              if (PICK.v() != 0) set(3, STATE.ICFG, PICK.v());
            });
  }
};

}  // namespace
// Registers the holder under the description "Model STATEHOLDER" with the same member list the
// class body expands. It sits between the two anonymous-namespace blocks.
QV_CONTAINER_DEFINITIONS(StateHolder, "Model STATEHOLDER", QV_STATE_HOLDER_MEMBERS)
namespace {

using reactiontests::ReactionSet;
using Names = std::vector<std::string>;

// The holder values every case uses unless it passes its own: IRXNCFG names RS1, and PICK stays
// unset, so it reads 0.
const reactiontests::Sets kNamed = {{"IRXNCFG", "RS1"}};

// Wraps HeldInSet<StateHolder> with "STATE" as the held path. The accessors reach the holder's two
// children directly, so tests can read sizes and values after the drive.
struct Held : reactiontests::HeldInSet<StateHolder> {
  Held(const ReactionSet& input, const reactiontests::Sets& holderValues = kNamed,
       const Names& components = reactiontests::kComponentsS)
      : HeldInSet("STATE", input, holderValues, components) {}
  EQ_VEXRXNBASEMODEL& state() { return holder->STATE; }
  EQ_VEXRXNBASECFGMODEL& config() { return holder->CONFIG; }
  // Retargets the inherited held path before asking for Rows. The same drive can then be read for
  // "STATE" and afterwards for "CONFIG", and the new path stays set for later calls.
  Names RowsOf(const std::string& path) {
    held = path;
    return Rows();
  }
};

// A reference that names no set reaches an empty set structure of its own,
// driven below the model: its rows are the structure's, not the model's.
bool BelowTheReference(const std::string& path) { return path.rfind("IRXNCFG.", 0) == 0; }

// The statement numbers of rows "n TARGET := ...", in order.
std::vector<int> Numbers(const Names& rows) {
  std::vector<int> numbers;
  // std::stoi reads only the leading integer and stops at the space. For example, "12 RATE(\"R1\")
  // := 0.0 (double)" gives 12.
  for (const std::string& row : rows) numbers.push_back(std::stoi(row));
  return numbers;
}

// Each statement number repeated as often as given, in order.
std::vector<int> Repeated(const std::vector<std::pair<int, int>>& counts) {
  std::vector<int> numbers;
  // Appends each number `times` times, keeping the order of the pairs. For example, {{1, 2}, {3,
  // 1}} gives {1, 1, 3}, and a count of zero adds nothing.
  for (const auto& [number, times] : counts) numbers.insert(numbers.end(), static_cast<size_t>(times), number);
  return numbers;
}

// The arrays of a model in the order its SetDims dimensioned them, each
// with its sets (the first round's records).
std::vector<std::pair<const EQ_Type*, std::vector<const EQ_Type*>>> DimsOf(const zrk::Recorder& r,
                                                                           const EQ_Container& model) {
  // Pairs are kept in first-seen order, which is the order SetDims ran in.
  std::vector<std::pair<const EQ_Type*, std::vector<const EQ_Type*>>> out;
  for (const zrk::DimRecord& d : r.dims) {
    // Records for arrays owned by other containers, such as the holder's other child, are skipped.
    if (d.array->Owner() != &model) continue;
    bool seen = false;
    // Linear search over what is already kept. A later round that re-dimensions the same array
    // adds no second entry, so the sets kept are from the first record.
    for (const auto& o : out) seen = seen || o.first == d.array;
    if (!seen) out.emplace_back(d.array, d.sets);
  }
  return out;
}

// The state's arrays over the active phases alone, and over the reactions.
std::vector<const EQ_Matrix*> PerPhase(EQ_VEXRXNBASEMODEL& m) {
  // Five arrays expected to hold one element per active phase. Z and COMPRATE run over phases and
  // components, so they are checked separately.
  return {&m.RHO, &m.MW, &m.HOLDUP, &m.CATEFF, &m.QRXNCORRPHASE};
}
std::vector<const EQ_Matrix*> PerReaction(EQ_VEXRXNBASEMODEL& m) {
  // Seven arrays expected to hold one element per reaction in the named set.
  return {&m.K, &m.KREV, &m.KEQ, &m.LNKEQ, &m.DRVFORCETERM, &m.DRVFORCETERMREV, &m.RATE};
}

// ------------------------------------------------------------- reaction state

TEST(ReactionState, RegistersItsTwentyMembersInOrder) {
  // Drives a session with only the named model at its root. Each registered entry reads as name,
  // kind, type, then the description, or "-" when there is none.
  reactiontests::Driven d("VEXRXNBASEMODEL");
  EXPECT_EQ(d.Registered(),
            (Names{
                "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG> -",
                "ICFG member EQ_INTEGERPARAMETER VEX internal parameter; do not modify.",
                "T member EQ_TEMPERATURE Temperature",
                "P member EQ_PRESSURE Pressure",
                "Z member EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fraction",
                "RHO member EQ_ARRAY_S<EQ_DENS_MOL,EQ_DENS_MOL> Mixed molar density",
                "MW member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> Total molar weight",
                "HOLDUP member EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> Holdup for each phase",
                "CATEFF member EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> Catalyst efficiency for each phase",
                "K member EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> Rate constant",
                "KREV member EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> Reverse reaction rate constant",
                "KEQ member EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> Equilibrium constant",
                "LNKEQ member EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> Natural log of equilibrium constant",
                "DRVFORCETERM member EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> -",
                "DRVFORCETERMREV member EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> -",
                "RATE member EQ_ARRAY_S<EQ_REACTION,EQ_REACTION> Reaction rate",
                "COMPRATE member EQ_ARRAY_SS<EQ_REACTION,EQ_REACTION> Species net generation rate",
                "QRXNCORR member EQ_HEAT_REACT Heat of reaction correction to duty",
                "QRXNCORRPHASE member EQ_ARRAY_S<EQ_HEAT_REACT,EQ_HEAT_REACT> Heat of reaction correction to duty in "
                "a given phase",
                "QREACTION member EQ_HEAT_REACT Heat of reaction calculated for simple properties only",
            }));
  ASSERT_NE(d.session.root(), nullptr);
  // The description carries a tab and a version after the model name. ContainerDerivesFrom accepts
  // the same identity in lower case, while the STREQ check on the description is exact.
  EXPECT_STREQ(d.session.root()->EQ_DefaultDESCRIPTION(), "Model VEXRXNBASEMODEL\tV7.3");
  EXPECT_TRUE(d.session.root()->ContainerDerivesFrom("model vexrxnbasemodel\tv7.3"));
  // The base configuration's identity is not among the state's bases.
  EXPECT_FALSE(d.session.root()->ContainerDerivesFrom("Model VEXRXNBASECFGMODEL\tV7.3"));
  // The library exposes a symbol built from "_JacData" and the model name. The test reads its
  // first int, which must be 220.
  const auto* data = static_cast<const int*>(d.library.Symbol("_JacDataVEXRXNBASEMODEL"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(*data, 220);
}

// Phases outermost, then components; reactions alone; each set the one the
// structure named by IRXNCFG holds.
TEST(ReactionState, DimensionsItsArraysOverTheNamedSetInOrder) {
  // SetS gives two active phases (Vapor, Liquid) and two reactions (R1, R2). With the four
  // components of kComponentsS, Z and COMPRATE get 2 × 4 = 8 elements.
  Held h(reactiontests::SetS());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXRXNBASEMODEL& m = h.state();
  // These are pointers to the set structure's own ACTIVEPHASE and RXNSET members. Matching them
  // proves the state dimensions over the very set the holder named, while components come from the
  // model's component list.
  const EQ_Type* phases = &h.set->ACTIVEPHASE;
  const EQ_Type* names = &h.set->RXNSET;
  const EQ_Type* components = &m.ComponentList();
  using Sets = std::vector<const EQ_Type*>;
  // The scalars T, P, ICFG, QRXNCORR and QREACTION are not dimensioned and so are absent. The rest
  // follow registration order.
  const std::vector<std::pair<const EQ_Type*, Sets>> expected = {
      {&m.Z, {phases, components}},  {&m.RHO, {phases}},          {&m.MW, {phases}},
      {&m.HOLDUP, {phases}},         {&m.CATEFF, {phases}},       {&m.K, {names}},
      {&m.KREV, {names}},            {&m.KEQ, {names}},           {&m.LNKEQ, {names}},
      {&m.DRVFORCETERM, {names}},    {&m.DRVFORCETERMREV, {names}}, {&m.RATE, {names}},
      {&m.COMPRATE, {phases, components}}, {&m.QRXNCORRPHASE, {phases}},
  };
  // Vector equality checks both the order of arrays and, inside each, the order of sets, so phases
  // must come before components.
  EXPECT_EQ(DimsOf(h.session->recorder(), m), expected);
  EXPECT_EQ(m.Z.ElementCount(), 8);
  EXPECT_EQ(m.COMPRATE.ElementCount(), 8);
  EXPECT_EQ(m.RATE.ElementCount(), 2);
  EXPECT_EQ(m.QRXNCORRPHASE.ElementCount(), 2);
}

TEST(ReactionState, StartValuesAndBoundsOnSetS) {
  Held h(reactiontests::SetS());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // After the drive, no member's value lies outside its bounds.
  for (const host::Report::Member& member : h.report().members) EXPECT_FALSE(member.outside) << member.path;
  Names expected;
  const Names phases = {"Vapor", "Liquid"}, reactions = {"R1", "R2"};
  for (const std::string& p : phases)
    for (const std::string& c : reactiontests::kComponentsS)
      expected.push_back("1 Z(\"" + p + "\", \"" + c + "\") := 0.25 (double)");
  for (const std::string& p : phases) expected.push_back("2 HOLDUP(\"" + p + "\") := 0.0 (double)");
  for (const std::string& p : phases) expected.push_back("3 HOLDUP(\"" + p + "\").UPPER := 1.01 (double)");
  for (const std::string& p : phases) expected.push_back("4 CATEFF(\"" + p + "\").SPEC := 4 (spec)");
  for (const std::string& p : phases) expected.push_back("5 CATEFF(\"" + p + "\") := 1.0 (double)");
  for (const std::string& r : reactions) expected.push_back("6 KREV(\"" + r + "\") := 0.0 (double)");
  // KEQ's lower bound is written as an int 0, unlike the double bounds around it. The row's kind
  // shows which value type was assigned.
  for (const std::string& r : reactions) expected.push_back("7 KEQ(\"" + r + "\").LOWER := 0 (int)");
  for (const std::string& r : reactions)
    expected.push_back("8 KEQ(\"" + r + "\").UPPER := 1000000000000000.0 (double)");
  for (const std::string& r : reactions) expected.push_back("9 LNKEQ(\"" + r + "\").LOWER := -35.0 (double)");
  for (const std::string& r : reactions) expected.push_back("10 LNKEQ(\"" + r + "\").UPPER := 35.0 (double)");
  for (const std::string& r : reactions) expected.push_back("11 DRVFORCETERMREV(\"" + r + "\") := 0.0 (double)");
  for (const std::string& r : reactions) expected.push_back("12 RATE(\"" + r + "\") := 0.0 (double)");
  for (const std::string& p : phases)
    for (const std::string& c : reactiontests::kComponentsS)
      expected.push_back("13 COMPRATE(\"" + p + "\", \"" + c + "\") := 0.0 (double)");
  expected.push_back("14 QRXNCORR := 0.0 (double)");
  for (const std::string& p : phases) expected.push_back("15 QRXNCORRPHASE(\"" + p + "\") := 0.0 (double)");
  expected.push_back("16 QREACTION := 1.5 (double)");
  expected.push_back("17 QREACTION.SPEC := 4 (spec)");
  // Statement 18 is the state's own ICFG start. A holder's PICK or a user's value overrides it, as
  // a later test shows.
  expected.push_back("18 ICFG := 1 (int)");
  const Names rows = h.RowsOf("STATE");
  // The total is 8 + 4×2 + 7×2 + 8 + 1 + 2 + 1 + 1 + 1 = 44 rows: statement 1, statements 2–5,
  // statements 6–12, statement 13, then 14–18.
  EXPECT_EQ(rows.size(), 44u);
  EXPECT_EQ(rows, expected);

  EQ_VEXRXNBASEMODEL& m = h.state();
  EXPECT_EQ(m.ICFG.v(), 1);
  EXPECT_EQ(m.QREACTION.v(), 1.5);
  // A SPEC row assigning 4 shows up as EQ_SpecType::Fixed when read back, which is how the SPEC
  // rows above are checked.
  EXPECT_EQ(m.QREACTION.CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(m.CATEFF("Liquid").CurrentSpec(), EQ_SpecType::Fixed);
  EXPECT_EQ(m.HOLDUP("Vapor").CurrentUpper().AsReal(), 1.01);
  EXPECT_EQ(m.KEQ("R2").CurrentLower().AsReal(), 0.0);
  EXPECT_EQ(m.LNKEQ("R1").CurrentLower().AsReal(), -35.0);
  // Not assigned: the types' own starts.
  EXPECT_EQ(m.T.v(), 25.0);
  EXPECT_EQ(m.RHO("Vapor").v(), 20.0);
  EXPECT_EQ(m.K("R1").v(), 1.0);
}

struct SizeCase {
  const char* label;
  ReactionSet input;
  Names components;
  // Each label names its case in test output. The per-phase and per-reaction arrays must have
  // `phases` and `reactions` elements.
  std::vector<int> numbers;  // the statements' rows, in order
  int phases, reactions;
};
// Lets gtest print a case as its label instead of its raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.label; }

class ReactionStateSizes : public testing::TestWithParam<SizeCase> {};

// What the sets leave empty has no elements and no rows; nothing divides by
// an empty component list; no case emits an equation.
TEST_P(ReactionStateSizes, FollowTheSetsAndEmitNoEquation) {
  const SizeCase& c = GetParam();
  // The holder still names RS1; only the set contents and the component list vary.
  Held h(c.input, kNamed, c.components);
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(Numbers(h.RowsOf("STATE")), c.numbers);
  EQ_VEXRXNBASEMODEL& m = h.state();
  const int nc = static_cast<int>(c.components.size());
  // With no components, nc is 0, so Z and COMPRATE have no elements even when phases exist.
  EXPECT_EQ(m.Z.ElementCount(), c.phases * nc);
  EXPECT_EQ(m.COMPRATE.ElementCount(), c.phases * nc);
  for (const EQ_Matrix* a : PerPhase(m)) EXPECT_EQ(a->ElementCount(), c.phases) << a->Name();
  for (const EQ_Matrix* a : PerReaction(m)) EXPECT_EQ(a->ElementCount(), c.reactions) << a->Name();
  // BookkeepingOf returns three counts; the copy test shows they follow m_groupBase,
  // m_localEqnCount and m_patternLength. Indexes 1 and 2 must be zero for both children.
  EXPECT_EQ(reactiontests::BookkeepingOf(m)[1], 0);
  EXPECT_EQ(reactiontests::BookkeepingOf(m)[2], 0);
  EXPECT_EQ(reactiontests::BookkeepingOf(h.config())[1], 0);
  EXPECT_EQ(reactiontests::BookkeepingOf(h.config())[2], 0);
  EXPECT_TRUE(h.report().equations.empty());
  // No equation, and no non-zero, for any case.
  EXPECT_EQ(h.session->nonZeros(), 0);
}

// Row totals by case: SetS gives 44. NoActivePhase drops statements 1–5, 13 and 15, leaving 7×2 +
// 4 = 18. NoReaction drops 6–12, leaving 30. NoComponent drops 1 and 13, leaving 28. The scalar
// statements 14 and 16–18 remain in every case.
INSTANTIATE_TEST_SUITE_P(
    Sets, ReactionStateSizes,
    testing::Values(
        SizeCase{"SetS", reactiontests::SetS(), reactiontests::kComponentsS,
                 Repeated({{1, 8}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2},
                           {11, 2}, {12, 2}, {13, 8}, {14, 1}, {15, 2}, {16, 1}, {17, 1}, {18, 1}}),
                 2, 2},
        SizeCase{"NoActivePhase", reactiontests::SetS().Set("ACTIVEPHASE", ""), reactiontests::kComponentsS,
                 Repeated({{6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {14, 1}, {16, 1}, {17, 1},
                           {18, 1}}),
                 0, 2},
        SizeCase{"NoReaction", ReactionSet().Set("ACTIVEPHASE", "Vapor,Liquid"), reactiontests::kComponentsS,
                 Repeated({{1, 8}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {13, 8}, {14, 1}, {15, 2}, {16, 1}, {17, 1},
                           {18, 1}}),
                 2, 0},
        SizeCase{"NoComponent", reactiontests::SetS(), {},
                 Repeated({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2},
                           {14, 1}, {15, 2}, {16, 1}, {17, 1}, {18, 1}}),
                 2, 2}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.label); });

// Naming another set re-sizes every array over reactions from it at the next
// drive, with no element left outside its set.
TEST(ReactionState, RenamingTheSetResizesFromTheNewOne) {
  Held h(reactiontests::SetS());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // AddStructure reports success with an empty string; any other text is the error shown by the
  // assertion.
  ASSERT_EQ(h.session->AddStructure(h.library, "RS3", "VEXRXNCFG"), "");
  // RS3 is SetS plus a third reaction R3 in the Liquid phase. Each of its values is written under
  // the "RS3." prefix.
  const ReactionSet three = reactiontests::SetS().Reaction("R3", 1).Of("R3", "PHASE", "Liquid");
  for (const auto& [path, value] : three.Values()) ASSERT_TRUE(h.session->Set("RS3." + path, value)) << path;
  // Only the holder's reference changes. The next drive carries it to both children through
  // statements 1 and 2.
  ASSERT_TRUE(h.session->Set("IRXNCFG", "RS3"));
  ASSERT_TRUE(h.session->Drive()) << testing::PrintToString(h.errors());
  EQ_VEXRXNBASEMODEL& m = h.state();
  EXPECT_STREQ(m.IRXNCFG.v(), "RS3");
  for (const EQ_Matrix* a : PerReaction(m)) {
    ASSERT_EQ(a->ElementCount(), 3) << a->Name();
    // Every element of the grown arrays must fall inside the new three-reaction set, not only R3.
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(a->ElementOutside(k)) << a->Name() << " " << k;
  }
  // R3's rate gets statement 12's start, 0.0, like the original reactions.
  EXPECT_EQ(m.RATE("R3").v(), 0.0);
  // The configuration also re-sizes from the same renamed set.
  EXPECT_EQ(h.config().DHRXNCORR.ElementCount(), 3);
}

// The holder's configuration index beats the state's own start, and the
// user's beats both.
TEST(ReactionState, AHoldersAndAUsersConfigurationIndexBeatItsOwn) {
  {
    // PICK 2 makes holder statement 3 assign ICFG. The expected result shows it wins over the
    // state's statement 18 value of 1.
    Held h(reactiontests::SetS(), {{"IRXNCFG", "RS1"}, {"PICK", "2"}});
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EXPECT_EQ(h.state().ICFG.v(), 2);
  }
  {
    // A value the user sets directly on STATE.ICFG survives both statement 3 and statement 18.
    Held h(reactiontests::SetS(), {{"IRXNCFG", "RS1"}, {"PICK", "2"}, {"STATE.ICFG", "3"}});
    ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
    EXPECT_EQ(h.state().ICFG.v(), 3);
  }
}

// ------------------------------------------------------------- base configuration

TEST(BaseConfiguration, RegistersItsTwelveMembersAndDimensionsThemInOrder) {
  reactiontests::Driven d("VEXRXNBASECFGMODEL");
  // The same "name kind type description" form as the state's list. IRXNCFG here is also typed as
  // a reference to EQ_VEXRXNBASECFG.
  const Names twelve = {
      "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNBASECFG> -",
      "MWS member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> -",
      "BEDVOIDAGE member EQ_CAT_FRACTION -",
      "CATDENSITY member EQ_DENS_MASS_SOL -",
      "DHRXNREF member EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL> Heat of reaction at specified reference conditions",
      "DHRXNCORR member EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL> Heat of reaction correction(0 if no heat of reaction "
      "specified)",
      "DHRXNCORRPHASE member EQ_ARRAY_SS<EQ_ENTH_MOL,EQ_ENTH_MOL> Heat of reaction correction in each phase",
      "PROPOPTION member EQ_PROPMODETYPE -",
      "CPMC member EQ_ARRAY_S<EQ_CPMASSPARAM,EQ_CPMASSPARAM> component mass capacity",
      "T member EQ_TEMPERATURE -",
      "COMPPRIMARYPHASE member EQ_ARRAY_S<EQ_PRIMARYPHASETYPE,EQ_PRIMARYPHASETYPE> -",
      "HREACTION member EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL> Calculated heat of reaction for simple properties",
  };
  EXPECT_EQ(d.Registered(), twelve);
  ASSERT_NE(d.session.root(), nullptr);
  EXPECT_STREQ(d.session.root()->EQ_DefaultDESCRIPTION(), "Model VEXRXNBASECFGMODEL\tV7.3");
  // Driven alone, the configuration emits no equation and no non-zero.
  EXPECT_EQ(d.session.equationCount(), 0);
  EXPECT_EQ(d.session.nonZeros(), 0);

  Held h(reactiontests::SetS());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXRXNBASECFGMODEL& m = h.config();
  const EQ_Type* phases = &h.set->ACTIVEPHASE;
  const EQ_Type* names = &h.set->RXNSET;
  // As with the state, phases and reactions are compared by address against the named set's own
  // members.
  const EQ_Type* components = &m.ComponentList();
  using Sets = std::vector<const EQ_Type*>;
  // MWS, CPMC and COMPPRIMARYPHASE run over components. DHRXNCORRPHASE runs over phases first,
  // then reactions. The scalar members are absent.
  const std::vector<std::pair<const EQ_Type*, Sets>> expected = {
      {&m.MWS, {components}},  {&m.DHRXNREF, {names}},         {&m.DHRXNCORR, {names}},
      {&m.DHRXNCORRPHASE, {phases, names}}, {&m.CPMC, {components}}, {&m.COMPPRIMARYPHASE, {components}},
      {&m.HREACTION, {names}},
  };
  EXPECT_EQ(DimsOf(h.session->recorder(), m), expected);
}

TEST(BaseConfiguration, ZeroesTheCorrectionsPhaseByPhaseAndTakesTheSetsOption) {
  Held h(reactiontests::SetS());
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  // Statement 1 zeroes each reaction's correction. Statement 2 does so per phase and per reaction,
  // phase outermost, giving 2 × 2 = 4 rows. Statements 3 and 4 both assign PROPOPTION.
  EXPECT_EQ(h.RowsOf("CONFIG"), (Names{
                                    "1 DHRXNCORR(\"R1\") := 0.0 (double)",
                                    "1 DHRXNCORR(\"R2\") := 0.0 (double)",
                                    "2 DHRXNCORRPHASE(\"Vapor\", \"R1\") := 0.0 (double)",
                                    "2 DHRXNCORRPHASE(\"Vapor\", \"R2\") := 0.0 (double)",
                                    "2 DHRXNCORRPHASE(\"Liquid\", \"R1\") := 0.0 (double)",
                                    "2 DHRXNCORRPHASE(\"Liquid\", \"R2\") := 0.0 (double)",
                                    "3 PROPOPTION := \"Rigorous\" (text)",
                                    "4 PROPOPTION := \"Rigorous\" (text)",
                                }));
  // Not assigned: the types' starts.
  EXPECT_EQ(h.config().CATDENSITY.v(), 2000.0);
  EXPECT_EQ(h.config().BEDVOIDAGE.v(), 0.0);
  EXPECT_EQ(h.config().CPMC("A").v(), 1.0);
  EXPECT_STREQ(h.config().COMPPRIMARYPHASE("D").v(), "Liquid");
}

TEST(BaseConfiguration, ASimpleSetLeavesSimpleAfterTheRigorousDefault) {
  Held h(reactiontests::SetS().Set("PROPOPTION", "Simple"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  const Names rows = h.RowsOf("CONFIG");
  ASSERT_GE(rows.size(), 2u);
  // Statement 3 writes "Rigorous" first, then statement 4 writes the set's own "Simple". Only the
  // later value stays.
  EXPECT_EQ(Names(rows.end() - 2, rows.end()),
            (Names{"3 PROPOPTION := \"Rigorous\" (text)", "4 PROPOPTION := \"Simple\" (text)"}));
  EXPECT_STREQ(h.config().PROPOPTION.v(), "Simple");
}

TEST(BaseConfiguration, NoReactionLeavesTheHeatArraysEmpty) {
  Held h(ReactionSet().Set("ACTIVEPHASE", "Vapor,Liquid"));
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EQ_VEXRXNBASECFGMODEL& m = h.config();
  // With no reactions, the four heat arrays over reactions are empty, and statements 1 and 2 emit
  // no rows.
  EXPECT_EQ(m.DHRXNREF.ElementCount(), 0);
  EXPECT_EQ(m.DHRXNCORR.ElementCount(), 0);
  EXPECT_EQ(m.DHRXNCORRPHASE.ElementCount(), 0);
  EXPECT_EQ(m.HREACTION.ElementCount(), 0);
  // MWS runs over the four components, so it keeps them all.
  EXPECT_EQ(m.MWS.ElementCount(), 4);
  EXPECT_EQ(Numbers(h.RowsOf("CONFIG")), (std::vector<int>{3, 4}));
}

// The configuration model answers to its own identity and its base's and
// registers the base's twelve members before its own.
TEST(BaseConfiguration, TheConfigurationModelStandsOnIt) {
  host::Session session;
  // The model is created inside the session as its root and driven with two components, A and B.
  EQ_VEXRXNCFGMODEL* model = testsupport::AdoptNew<EQ_VEXRXNCFGMODEL>(session, "VEXRXNCFGMODEL");
  ASSERT_TRUE(session.SetComponents("", {"A", "B"}));
  EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_TRUE(model->ContainerDerivesFrom("Model VEXRXNCFGMODEL\tV7.3"));
  // The base's identity is accepted in upper case as well.
  EXPECT_TRUE(model->ContainerDerivesFrom("MODEL VEXRXNBASECFGMODEL\tV7.3"));
  EXPECT_FALSE(model->ContainerDerivesFrom("Model VEXRXNBASEMODEL\tV7.3"));
  Names names;
  bool setBelow = false;
  for (const host::Report::Member& m : host::MakeReport(session).members) {
    // Shows the unnamed reference reached a set structure of its own, whose members sit under
    // "IRXNCFG.".
    setBelow = setBelow || m.path == "IRXNCFG.RXNSET";
    // Elements and paths below the reference are skipped, so the first twelve names are the base
    // configuration's registered members.
    if (m.kind != "element" && !BelowTheReference(m.path)) names.push_back(m.path);
  }
  EXPECT_TRUE(setBelow);
  ASSERT_GE(names.size(), 12u);
  EXPECT_EQ(Names(names.begin(), names.begin() + 12),
            (Names{"IRXNCFG", "MWS", "BEDVOIDAGE", "CATDENSITY", "DHRXNREF", "DHRXNCORR", "DHRXNCORRPHASE",
                   "PROPOPTION", "CPMC", "T", "COMPPRIMARYPHASE", "HREACTION"}));
  EXPECT_EQ(model->MWS.ElementCount(), 2);
  // Its base's statements run a level below its own.
  Names rows;
  for (const reactiontests::Row& r : reactiontests::Driven::RowsOf(session))
    if (!BelowTheReference(r.target)) rows.push_back(r.target);
  ASSERT_GE(rows.size(), 2u);
  // That structure holds no reactions, so the base's statements 1 and 2 emit nothing, as in the
  // NoReaction test. Its first rows are the two PROPOPTION assignments.
  EXPECT_EQ(Names(rows.begin(), rows.begin() + 2), (Names{"PROPOPTION", "PROPOPTION"}));
}

}  // namespace

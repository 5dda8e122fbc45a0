// Array members written in a member list: internal index sets on any index,
// next to sets the container reaches, and an array that hands its elements a
// name map right after it is registered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/generated.h"
#include "frame/work_types.h"
#include "host/driver.h"
#include "tests/support/adopt.h"

namespace {

using testsupport::AdoptNew;

// Gathers member names in registration order, so the tests can compare that order whole against an
// expected list.
std::vector<std::string> MemberNames(const EQ_Container& c) {
  std::vector<std::string> names;
  for (const EQ_Type* m : c.Members()) names.push_back(m->Name());
  return names;
}

// Walks the elements by position from 0 up to ElementCount and renders each element's path
// relative to root. For each element it also expects ElementOutside to be false, with the path as
// the failure message.
std::vector<std::string> ElementPaths(const EQ_Matrix& array, const EQ_Type* root) {
  std::vector<std::string> paths;
  for (int k = 0; k < array.ElementCount(); ++k) {
    paths.push_back(zrk::PathOf(array.Element(k), root));
    EXPECT_FALSE(array.ElementOutside(k)) << paths.back();
  }
  return paths;
}

// ---- internal index sets on any index --------------------------------------

// PSD has its second index alone internal, ANAL both, CAUSR the middle one of
// three.
#define QV_SOLIDS_MEMBERS(M)                                                                      \
  M(MEMBER, EQ_INTEGERSET, NCSOLID, nullptr)                                                      \
  M(MEMBER, EQ_INTEGERPARAMETER, NINTERVALS, nullptr)                                             \
  M(ARRAY, EQ_ARRAY_II, EQ_POWER, PSD, "PSD weight fractions", OVER(NCSOLID), OWN(EQ_INTEGERSET)) \
  M(ARRAY, EQ_ARRAY_SS, EQ_POWER, ANAL, nullptr, OWN(EQ_STRINGSET), OWN(EQ_STRINGSET))            \
  M(MEMBER, EQ_STRINGSET, ATTS, nullptr)                                                          \
  M(ARRAY, EQ_ARRAY_ISS, EQ_POWER, CAUSR, nullptr, OVER(NCSOLID), OWN(EQ_STRINGSET), OVER(ATTS))  \
  M(MEMBER, EQ_POWER, X, nullptr)

// Port with three arrays that use internal index sets on different positions. The first lambda of
// run hands all four internal sets to the runtime on every pass. The second lambda assigns the
// reached sets and then fills PSD with equal fractions, 1/NINTERVALS each.
class Solids : public qv::Generated<Solids, EQ_GENERICPORT> {
  QV_CONTAINER(Solids, QV_SOLIDS_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // NINTERVALS feeds both EQ_PSD_SET2 and the inner loop of statement 7, so they agree. With
    // NINTERVALS 0 the loop body never runs, and no assignment numbered 7 is recorded.
    set.run(
        [&](int pass) {
          set.indexSet(1, EQ_PSD_SET2, EQ_IntSetValue(1, NINTERVALS.v()), pass);
          // Each element in these string values ends with a quote, so "A\"B\"" gives the two
          // elements A and B.
          set.indexSet(2, EQ_ANAL_SET1, EQ_StrSetValue("A\"B\""), pass);
          set.indexSet(3, EQ_ANAL_SET2, EQ_StrSetValue("X\""), pass);
          set.indexSet(4, EQ_CAUSR_SET2, EQ_StrSetValue("P\"Q\""), pass);
        },
        [&] {
          set(5, NCSOLID, EQ_IntSetValue(1, 2));
          set(6, ATTS, EQ_StrSetValue("U\"V\"W\""));
          // The inner range is the index set's expression again, not the set.
          for (EQ_IntegerSetIter i(NCSOLID.v()); i.More(); i.Next())
            for (int k = 1; k <= NINTERVALS.v(); ++k) set(7, PSD(*i, k), 1.0 / NINTERVALS.v());
        });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Solids, "Port SOLIDS", QV_SOLIDS_MEMBERS)
namespace {

// Each test gets a fresh session holding one adopted Solids named SOLIDS, plus a typed pointer for
// reaching its members directly.
struct InternalIndexSets : ::testing::Test {
  host::Session session;
  Solids* solids = nullptr;
  void SetUp() override { solids = AdoptNew<Solids>(session, "SOLIDS"); }
};

// Each internal set sits just before its array, in index order. NCSOLID and ATTS keep their own
// places in the list even though arrays index over them.
TEST_F(InternalIndexSets, AreRegisteredRightBeforeTheirArrayInIndexOrder) {
  const std::vector<std::string> expected = {"NCSOLID",      "NINTERVALS", "EQ_PSD_SET2", "PSD",
                                             "EQ_ANAL_SET1", "EQ_ANAL_SET2", "ANAL",      "ATTS",
                                             "EQ_CAUSR_SET2", "CAUSR",     "X"};
  EXPECT_EQ(MemberNames(*session.root()), expected);
}

TEST_F(InternalIndexSets, AreDeclaredRightAfterTheirArray) {
  // Declaration order is the order of construction and of the object's layout.
  const auto at = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
  // Address order inside one object follows declaration order, so each internal set must lie after
  // its array and before the next declared member.
  EXPECT_LT(at(&solids->PSD), at(&solids->EQ_PSD_SET2));
  EXPECT_LT(at(&solids->EQ_PSD_SET2), at(&solids->ANAL));
  EXPECT_LT(at(&solids->ANAL), at(&solids->EQ_ANAL_SET1));
  EXPECT_LT(at(&solids->EQ_ANAL_SET1), at(&solids->EQ_ANAL_SET2));
  EXPECT_LT(at(&solids->EQ_ANAL_SET2), at(&solids->ATTS));
  EXPECT_LT(at(&solids->CAUSR), at(&solids->EQ_CAUSR_SET2));
  EXPECT_LT(at(&solids->EQ_CAUSR_SET2), at(&solids->X));
}

// With NINTERVALS 3, PSD has 2 × 3 = 6 elements and ANAL has 2 × 1 = 2. CAUSR has 2 × 2 × 3 = 12,
// and its middle index is its own {P, Q}.
TEST_F(InternalIndexSets, DimensionTheirIndexNextToTheOtherSets) {
  ASSERT_TRUE(session.Set("NINTERVALS", "3"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const EQ_Type* root = session.root();
  EXPECT_EQ(ElementPaths(solids->PSD, root),
            (std::vector<std::string>{"PSD(1, 1)", "PSD(1, 2)", "PSD(1, 3)", "PSD(2, 1)", "PSD(2, 2)", "PSD(2, 3)"}));
  EXPECT_EQ(ElementPaths(solids->ANAL, root), (std::vector<std::string>{"ANAL(\"A\", \"X\")", "ANAL(\"B\", \"X\")"}));
  EXPECT_EQ(ElementPaths(solids->CAUSR, root),
            (std::vector<std::string>{
                "CAUSR(1, \"P\", \"U\")", "CAUSR(1, \"P\", \"V\")", "CAUSR(1, \"P\", \"W\")",
                "CAUSR(1, \"Q\", \"U\")", "CAUSR(1, \"Q\", \"V\")", "CAUSR(1, \"Q\", \"W\")",
                "CAUSR(2, \"P\", \"U\")", "CAUSR(2, \"P\", \"V\")", "CAUSR(2, \"P\", \"W\")",
                "CAUSR(2, \"Q\", \"U\")", "CAUSR(2, \"Q\", \"V\")", "CAUSR(2, \"Q\", \"W\")"}));
  // The last PSD element gets 1.0 / 3, which checks that the division used the driven NINTERVALS.
  EXPECT_DOUBLE_EQ(solids->PSD(2, 3).v(), 1.0 / 3);
  EXPECT_TRUE(session.recorder().warnings.empty()) << testing::PrintToString(session.recorder().warnings);

  // Every index set is handed to the runtime in both passes of the loop.
  std::vector<std::pair<std::string, int>> passes;
  // Records come in statement order within a pass, with pass 0 complete before pass 1 starts.
  for (const zrk::IndexSetRecord& s : session.recorder().indexSets)
    passes.emplace_back(zrk::PathOf(s.set, root), s.pass);
  const std::vector<std::pair<std::string, int>> expected = {
      {"EQ_PSD_SET2", 0},   {"EQ_ANAL_SET1", 0}, {"EQ_ANAL_SET2", 0}, {"EQ_CAUSR_SET2", 0},
      {"EQ_PSD_SET2", 1},   {"EQ_ANAL_SET1", 1}, {"EQ_ANAL_SET2", 1}, {"EQ_CAUSR_SET2", 1}};
  EXPECT_EQ(passes, expected);

  // No intervals: the array has no elements and the statement assigns nothing.
  ASSERT_TRUE(session.Set("NINTERVALS", "0"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  // Driving again with 0 intervals shrinks PSD to no elements, and its internal set to an empty
  // set.
  EXPECT_EQ(solids->PSD.ElementCount(), 0);
  EXPECT_EQ(solids->EQ_PSD_SET2.v().SetSize(), 0);
  for (const zrk::AssignmentRecord& a : session.recorder().assignments) EXPECT_NE(a.value.number(), 7);
}

// Copy assignment into a Solids held by a different session must carry the internal sets' values
// along with the arrays.
TEST_F(InternalIndexSets, AreCopiedWithTheirArray) {
  ASSERT_TRUE(session.Set("NINTERVALS", "2"));
  ASSERT_TRUE(session.Drive());
  host::Session other;
  // The copy is adopted into its own session, so both objects are registered before the
  // assignment.
  Solids* copy = AdoptNew<Solids>(other, "SOLIDS");
  *copy = *solids;
  EXPECT_EQ(copy->EQ_PSD_SET2.v(), solids->EQ_PSD_SET2.v());
  EXPECT_EQ(copy->EQ_ANAL_SET1.v(), solids->EQ_ANAL_SET1.v());
  EXPECT_EQ(copy->EQ_CAUSR_SET2.v(), solids->EQ_CAUSR_SET2.v());
}

// ---- an array that maps its elements' references ---------------------------

#define QV_PROBE_MEMBERS(M)                     \
  M(EXTERNAL, EQ_POWER, TSTREAM, nullptr)       \
  M(EXTERNAL, EQ_POWER, Z, nullptr)             \
  M(EXTERNAL, EQ_POWER, P, nullptr)             \
  M(MEMBER, EQ_POWER, READING, nullptr)

// READING adds the three values reached through the external references. Whatever holds a Probe
// decides which properties those references point at.
class Probe : public qv::Generated<Probe, EQ_GENERICMODEL> {
  QV_CONTAINER(Probe, QV_PROBE_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, READING, (*TSTREAM).v() + (*Z).v() + (*P).v()); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Probe, "Model PROBE", QV_PROBE_MEMBERS)
namespace {

// The MAPPED entry's string lists pairs of names, the element's reference followed by the holder's
// property, and ends with an empty name. Here TSTREAM goes to T and Z goes to ZN.
#define QV_PIPE_MEMBERS(M)                                                                          \
  M(MEMBER, EQ_POWER, T, nullptr)                                                                   \
  M(MEMBER, EQ_POWER, ZN, nullptr)                                                                  \
  M(MEMBER, EQ_POWER, Z, nullptr)                                                                   \
  M(MEMBER, EQ_INTEGERPARAMETER, NPROBE, nullptr)                                                   \
  M(MAPPED, EQ_ARRAY_I, Probe, PROBES, "Probes", "TSTREAM\0T\0Z\0ZN\0", OWN(EQ_INTEGERSET))          \
  M(MEMBER, EQ_POWER, P, nullptr)

// NPROBE sizes the PROBES array through its own index set. T, ZN, Z and P are the holder
// properties that the probes can reach.
class Pipe : public qv::Generated<Pipe, EQ_GENERICMODEL> {
  QV_CONTAINER(Pipe, QV_PIPE_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([&](int pass) { set.indexSet(1, EQ_PROBES_SET1, EQ_IntSetValue(1, NPROBE.v()), pass); },
            [&] {
              set(2, T, 300.0);
              set(3, ZN, 0.25);
              set(4, Z, 1000.0);
              set(5, P, 2.0);
            });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Pipe, "Model PIPE", QV_PIPE_MEMBERS)
namespace {

// With NPROBE 2, probe 2 reads T, ZN and P, giving 300 + 0.25 + 2.0 = 302.25. Reading Z instead of
// ZN would give 1302.
TEST(MappedArray, HandsItsNameMapOverRightAfterItsRegistration) {
  host::Session session;
  Pipe* pipe = AdoptNew<Pipe>(session, "PIPE");
  EXPECT_EQ(MemberNames(*session.root()),
            (std::vector<std::string>{"T", "ZN", "Z", "NPROBE", "EQ_PROBES_SET1", "PROBES", "P"}));

  const zrk::Recorder& r = session.recorder();
  // Exactly one map is expected, since PROBES is the only MAPPED member.
  ASSERT_EQ(r.nameMaps.size(), 1u);
  EXPECT_EQ(r.nameMaps[0].array, &pipe->PROBES);
  EXPECT_EQ(r.nameMaps[0].names, (std::vector<std::string>{"TSTREAM", "T", "Z", "ZN"}));
  // Finds the position of PROBES in the registration log. The map records how many registrations
  // existed when it arrived, so that count must be exactly one past this position.
  size_t registered = 0;
  while (registered < r.registrations.size() && r.registrations[registered].member != &pipe->PROBES) ++registered;
  ASSERT_LT(registered, r.registrations.size());
  // Nothing registered between the array and its map.
  EXPECT_EQ(r.nameMaps[0].registrations, registered + 1);

  // Setting NPROBE before driving sizes the array. The elements and their mapped references exist
  // only after Drive.
  ASSERT_TRUE(session.Set("NPROBE", "2"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  ASSERT_EQ(pipe->PROBES.ElementCount(), 2);
  Probe& probe = pipe->PROBES(2);
  EXPECT_EQ(&*probe.TSTREAM, &pipe->T);
  EXPECT_EQ(&*probe.Z, &pipe->ZN) << "Z is mapped to the holder's ZN, not its Z";
  EXPECT_EQ(&*probe.P, &pipe->P) << "an unmapped name reaches the property of that name";
  EXPECT_EQ(probe.READING.v(), 302.25);
}

// The checks run at compile time, so a malformed list fails the build rather than a test run.
TEST(MappedArray, NameListMustBePairsEndedByAnEmptyName) {
  static_assert(qv::IsNamePairList("TSTREAM\0T\0Z\0ZN\0"));
  static_assert(qv::IsNamePairList("A\0B\0"));
  static_assert(!qv::IsNamePairList(""), "no pair");
  static_assert(!qv::IsNamePairList("A\0B"), "the list is not ended by an empty name");
  static_assert(!qv::IsNamePairList("A\0B\0C\0"), "a name without its holder's property");
  static_assert(!qv::IsNamePairList("A\0\0B\0C\0"), "an empty name inside the list");
}

}  // namespace

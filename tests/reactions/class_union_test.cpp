// The per-class union: which class blocks a kind and a number of subclasses
// give, in both passes of the assignment loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactions/vexclsparamunion.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::Driven;
using reactiontests::Row;
using reactiontests::Sets;

struct ClassCase {
  const char* label;
  Sets sets;
  bool userSubclasses;  // the user's NSUBCLS beats statement 3
  const char* glhhw;    // EQ_GLHHW_SET1 in both passes of the last round
  const char* equil;    // EQ_EQUIL_SET1
  int glhhwBlocks, equilBlocks;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.label; }

class ClassUnion : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassUnion, KindAndSubclassesChooseTheBlocks) {
  const ClassCase& c = GetParam();
  Driven d("VEXCLSPARAMUNION", c.sets);
  // Statements 4 and 5 bound the count to 1: the user's count is kept and
  // drives the sets, and is reported as lying outside those bounds.
  const std::vector<std::string> refused = {
      "NSUBCLS: the number 3 given to it lies outside its bounds 1 to 1 as the assignments left them; the value "
      "stands"};
  EXPECT_EQ(d.errors(), c.userSubclasses ? refused : std::vector<std::string>{});
  std::vector<Row> own;
  for (const Row& r : d.Rows())
    if (r.target.find('(') == std::string::npos) own.push_back(r);
  const std::vector<Row> expected = {
      {1, "EQ_GLHHW_SET1", "INDEXSET0", "set", c.glhhw, true},
      {2, "EQ_EQUIL_SET1", "INDEXSET0", "set", c.equil, true},
      {3, "NSUBCLS", "", "int", "1", !c.userSubclasses},
      {4, "NSUBCLS", "LOWER", "int", "1", true},
      {5, "NSUBCLS", "UPPER", "int", "1", true},
      {1, "EQ_GLHHW_SET1", "INDEXSET1", "set", c.glhhw, true},
      {2, "EQ_EQUIL_SET1", "INDEXSET1", "set", c.equil, true},
  };
  EXPECT_EQ(own, expected);
  auto& u = dynamic_cast<EQ_VEXCLSPARAMUNION&>(*d.session.root());
  EXPECT_EQ(u.GLHHW.ElementCount(), c.glhhwBlocks);
  EXPECT_EQ(u.EQUIL.ElementCount(), c.equilBlocks);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ClassUnion,
    testing::Values(ClassCase{"PowerLaw", {}, false, "{}", "{}", 0, 0},
                    ClassCase{"PowerLawThreeSubclasses", {{"NSUBCLS", "3"}}, true, "{}", "{}", 0, 0},
                    ClassCase{"Lhhw", {{"RXNCLASS", "LHHW"}}, false, "{}", "{}", 0, 0},
                    ClassCase{"LhhwThreeSubclasses", {{"RXNCLASS", "LHHW"}, {"NSUBCLS", "3"}}, true, "{}", "{}", 0, 0},
                    ClassCase{"Glhhw", {{"RXNCLASS", "GLHHW"}}, false, "{1}", "{}", 1, 0},
                    ClassCase{"GlhhwInLowerCase", {{"RXNCLASS", "glhhw"}}, false, "{1}", "{}", 1, 0},
                    ClassCase{"GlhhwThreeSubclasses", {{"RXNCLASS", "GLHHW"}, {"NSUBCLS", "3"}}, true,
                              "{1, 2, 3}", "{}", 3, 0},
                    ClassCase{"Equil", {{"RXNCLASS", "Equil"}}, false, "{}", "{1}", 0, 1},
                    ClassCase{"EquilThreeSubclasses", {{"RXNCLASS", "Equil"}, {"NSUBCLS", "3"}}, true, "{}", "{1}",
                              0, 1}),
    [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.label); });

TEST(ClassUnionPasses, AFreshGlhhwClassHasNoBlockInPassZeroAndOneInPassOne) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  EQ_VEXCLSPARAMUNION u(true);
  u.SetDims();
  EQ_Value glhhw("GLHHW", 0, 5, 0);
  u.RXNCLASS.Assign(&glhhw);
  u.ExecuteAssignments(10, 0);
  std::vector<std::pair<int, int>> glhhwSets;  // pass, size
  for (const zrk::IndexSetRecord& s : recorder.indexSets)
    if (s.set == &u.EQ_GLHHW_SET1) glhhwSets.emplace_back(s.pass, s.value.AsRuntime().SetSize());
  // The runtime's fresh integer is 0: nothing in pass 0; statement 3 gives 1.
  EXPECT_EQ(glhhwSets, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
  EXPECT_EQ(u.GLHHW.ElementCount(), 1);
  EXPECT_TRUE(u.ContainerDerivesFrom("STRUCTURE RXNCLSDEFSTRUCT\tV7.3"));
  EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace

// Where declared arguments lie in the argument block, and what the procedure
// reads there. Expected offsets follow the layout rules: a scalar takes
// (size + 7) / 8 words, an array (size * n + 7) / 8, a C text array first a
// table of n pointers; offsets count from 1 in the Fortran convention and
// from 0 in the C convention.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <map>

#include "frame/procedure_call.h"
#include "host/driver.h"
#include "test_calls.h"

namespace {

using namespace testcalls;

// Byte size of one text pointer; the pointer table of a C text array of n entries takes
// Words(kPointer * n) words, for example 3 words for n = 3 with 8-byte pointers.
constexpr int kPointer = static_cast<int>(sizeof(char*));
// Rounds a byte count up to whole 8-byte words: 4 bytes give 1 word, 40 give 5, 12 give 2, and 0
// gives 0, so an empty array takes no room.
int Words(int bytes) { return (bytes + 7) / 8; }

// Runs one declaration lambda for both declaration passes, each closed by LastArgument, so the two
// passes see the same arguments in the same order.
template <class Call, class Declare>
void DeclareTwice(Call& call, Declare declare) {
  declare(call);
  call.LastArgument();
  declare(call);
  call.LastArgument();
}

// Each test gets a fresh session whose recorder collects what the runtime reports while it runs.
struct Layout : InProcessLibraries {
  host::Session session;  // its recorder takes the runtime's reports
};

struct PPHCase {
  // Length of the mole-fraction array; the case 0 checks that an empty array still leaves the
  // output where the array would start.
  int components;
};

class PPHLayout : public Layout, public ::testing::WithParamInterface<PPHCase> {};

TEST_P(PPHLayout, MoleFractionsFollowTemperatureAndPressure) {
  const int n = GetParam().components;
  EQ_REALVARIABLE T, P, PH;
  std::vector<EQ_REALVARIABLE> Z(static_cast<size_t>(n));
  SetVariable(T, 300.0);
  SetVariable(P, 2.5);
  for (int c = 0; c < n; ++c) SetVariable(Z[static_cast<size_t>(c)], 0.1 * (c + 1));
  auto* call = new TestCall<PPH>(false, 0);
  DeclareTwice(*call, [&](TestCall<PPH>& p) {
    p.Argument(T);
    p.Argument(P);
    p.Argument();
    p.SetDimensionSize(n);
    for (auto& z : Z) p.Element(z);
    p.Argument(PH);
  });
  // Two real scalars take one word each, the array takes Words(8 * n) = n words, and the output
  // takes one more: for n = 4 that is T at 0, P at 1, Z at 2 to 5 and PH at 6, 7 words in all.
  EXPECT_EQ(call->WordCount(), 3 + n);
  EXPECT_EQ(call->GetOffset(0), 0);
  EXPECT_EQ(call->GetOffset(1), 1);
  EXPECT_EQ(call->GetOffset(2), 2);
  EXPECT_EQ(call->GetOffset(3), 2 + n);
  // The 1-based offset of the output: for n = 0 the 0-based offset 2 becomes 3.
  EXPECT_EQ(*call->GetOffsets(3), 3 + n);  // Fortran offsets count from 1
  // Index in the list of dimension sizes where the output's sizes begin; the one input array
  // contributes the single size n before it.
  EXPECT_EQ(call->FirstOutputDim(), 1);
  EXPECT_EQ(call->DimSize(0), n);
  // T, P and every Z element are real variables, so each counts as an input element, an input
  // value and a solver variable alike.
  EXPECT_EQ(call->m_nInElems, 2 + n);
  EXPECT_EQ(call->m_nInValues, 2 + n);
  EXPECT_EQ(call->m_nInSolverVars, 2 + n);
  EXPECT_EQ(call->m_nOutElems, 1);

  std::vector<double> residuals;
  ASSERT_EQ(zrk::CallResiduals(*call, residuals), 1);
  ASSERT_EQ(proclib::Calls().size(), 1u);
  const proclib::Call& seen = proclib::Calls().back();
  // The array's offset stays 3 even when n is 0, because an empty array takes no words.
  EXPECT_EQ(seen.inputOffsets, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(seen.outputOffsets, (std::vector<int>{3 + n}));
  EXPECT_EQ(seen.sizes, (std::vector<int>{n}));
  ASSERT_EQ(seen.inputs.size(), static_cast<size_t>(2 + n));
  EXPECT_EQ(seen.inputs[0].number, 300.0);
  EXPECT_EQ(seen.inputs[1].number, 2.5);
  for (int c = 0; c < n; ++c) EXPECT_EQ(seen.inputs[static_cast<size_t>(2 + c)].number, 0.1 * (c + 1));
  call->Release();
}

INSTANTIATE_TEST_SUITE_P(Components, PPHLayout, ::testing::Values(PPHCase{0}, PPHCase{1}, PPHCase{4}),
                         [](const auto& info) { return "n" + std::to_string(info.param.components); });

// Every input kind, scalar and array, by reference or as a constant.
struct MixedCase {
  const char* name;
  // Element counts of the real, integer and text input arrays and of the output array.
  int reals, integers, texts, outputs;
  bool constants;  // the three scalars declared as constants
};

// By name: printed as raw bytes, the padding between its members would be
// read uninitialised.
void PrintTo(const MixedCase& c, std::ostream* os) { *os << c.name; }

// Parameterised over MixedCase while keeping the session of the Layout fixture.
class MixedLayout : public Layout, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(MixedLayout, EachArgumentStartsWhereTheLastEnded) {
  const MixedCase c = GetParam();
  EQ_REALVARIABLE x, y, out;
  EQ_INTEGERPARAMETER count;
  EQ_STRINGPARAMETER name;
  SetVariable(x, 1.5);
  SetVariable(y, 0.0);
  count.SetCurrentValue(SUValue(7));
  // Longer than its field: the procedure sees the first 40 characters.
  const std::string longName(45, 'Q');
  // Set to the 45-character string, so the 40-character text field must cut it short.
  name.SetCurrentValue(SUValue(longName.c_str()));
  std::vector<EQ_REALVARIABLE> reals(static_cast<size_t>(c.reals)), outs(static_cast<size_t>(c.outputs));
  std::vector<EQ_INTEGERPARAMETER> ints(static_cast<size_t>(c.integers));
  std::vector<EQ_STRINGPARAMETER> texts(static_cast<size_t>(c.texts));
  for (int k = 0; k < c.reals; ++k) SetVariable(reals[static_cast<size_t>(k)], 10.0 + k);
  for (int k = 0; k < c.integers; ++k) ints[static_cast<size_t>(k)].SetCurrentValue(SUValue(-3 - k));
  // The third word is empty, so an empty text goes through the block as well.
  const char* words[] = {"WATER", "METHANE", ""};
  for (int k = 0; k < c.texts; ++k) texts[static_cast<size_t>(k)].SetCurrentValue(SUValue(words[k % 3]));

  using Call = TestCall<Mixed<>>;
  auto* call = new Call(false, 0);
  DeclareTwice(*call, [&](Call& p) {
    // The constant branch passes the same values that x, count and name hold, so the checks on
    // what the procedure sees hold in both branches.
    if (c.constants) {
      p.Argument(1.5);
      p.Argument(7);
      p.Argument(longName.c_str());
    } else {
      p.Argument(x);
      p.Argument(count);
      p.Argument(name);
    }
    p.Argument();
    p.SetDimensionSize(c.reals);
    for (auto& r : reals) p.Element(r);
    p.Argument();
    p.SetDimensionSize(c.integers);
    for (auto& i : ints) p.Element(i);
    p.Argument();
    p.SetDimensionSize(c.texts);
    for (auto& t : texts) p.Element(t);
    p.Argument(y);
    p.Argument();
    p.SetDimensionSize(c.outputs);
    for (auto& o : outs) p.Element(o);
  });

  // Expected words, argument by argument.
  const int sizes[] = {Words(8), Words(4), Words(40), Words(8 * c.reals), Words(4 * c.integers),
                       Words(40 * c.texts), Words(8), Words(8 * c.outputs)};
  // Running sum of the expected sizes. For odd_integers the sizes are 1, 1, 5, 1, 1, 5, 1, 1,
  // giving offsets 0, 1, 2, 7, 8, 9, 14, 15 and 16 words; the 4-byte integer array still takes a
  // whole word.
  int word = 0;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(call->GetOffset(i), word) << "argument " << i;
    word += sizes[i];
  }
  EXPECT_EQ(call->WordCount(), word);
  // Three one-dimensional input arrays put three sizes before the output's.
  EXPECT_EQ(call->FirstOutputDim(), 3);
  // Constants add no input elements but still add input values, so the two counts differ by 3 when
  // constants is set.
  const int elements = c.reals + c.integers + c.texts + (c.constants ? 0 : 3);
  EXPECT_EQ(call->m_nInElems, elements);
  EXPECT_EQ(call->m_nInValues, c.reals + c.integers + c.texts + 3);
  // Only real variables are solver variables; constants never are.
  EXPECT_EQ(call->m_nInSolverVars, c.reals + (c.constants ? 0 : 1));
  // The scalar output y plus each element of the output array.
  EXPECT_EQ(call->m_nOutElems, 1 + c.outputs);

  std::vector<double> residuals;
  ASSERT_EQ(zrk::CallResiduals(*call, residuals), 1);
  const proclib::Call& seen = proclib::Calls().back();
  ASSERT_EQ(seen.inputs.size(), static_cast<size_t>(3 + c.reals + c.integers + c.texts));
  EXPECT_EQ(seen.inputs[0].number, 1.5);
  EXPECT_EQ(seen.inputs[1].number, 7.0);
  // Only the first 40 of the 45 characters reach the procedure.
  EXPECT_EQ(seen.inputs[2].text, std::string(40, 'Q'));
  size_t v = 3;
  for (int k = 0; k < c.reals; ++k) EXPECT_EQ(seen.inputs[v++].number, 10.0 + k);
  // Integer inputs arrive as numbers, so -3 - k is compared as a double.
  for (int k = 0; k < c.integers; ++k) EXPECT_EQ(seen.inputs[v++].number, -3.0 - k);
  for (int k = 0; k < c.texts; ++k) EXPECT_EQ(seen.inputs[v++].text, words[k % 3]);
  EXPECT_EQ(seen.outputElements, 1 + c.outputs);
  // The residual of each output element is its value less the procedure's.
  ASSERT_EQ(residuals.size(), static_cast<size_t>(1 + c.outputs));
  // Element 0 is the scalar output y; element e > 0 is outs[e - 1].
  for (int e = 0; e <= c.outputs; ++e)
    EXPECT_DOUBLE_EQ(residuals[static_cast<size_t>(e)],
                     (e == 0 ? y.Real() : outs[static_cast<size_t>(e - 1)].Real()) - proclib::Output(seen.inputs, e));
  call->Release();
}

// empty_arrays checks zero-word arrays; constants checks the counts without variable scalars.
INSTANTIATE_TEST_SUITE_P(Kinds, MixedLayout,
                         ::testing::Values(MixedCase{"arrays", 3, 3, 2, 2, false},
                                           MixedCase{"odd_integers", 1, 1, 1, 1, false},
                                           MixedCase{"empty_arrays", 0, 0, 0, 0, false},
                                           MixedCase{"constants", 2, 2, 1, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each real element takes one word, so a (6) starts at 0, b (4) at 6 and the output at 10, 16
// words in all; the five input sizes 2, 3, 2, 1, 2 come before the output's 3, 2.
TEST_F(Layout, ArraysOfTwoAndThreeDimensionsTakeTheirSizesInOrder) {
  // 2 x 3 and 2 x 1 x 2 inputs, a 3 x 2 output: the first index varies fastest.
  std::vector<EQ_REALVARIABLE> a(6), b(4), out(6);
  for (size_t k = 0; k < a.size(); ++k) SetVariable(a[k], 1.0 + static_cast<double>(k));
  for (size_t k = 0; k < b.size(); ++k) SetVariable(b[k], -1.0 - static_cast<double>(k));
  auto* call = new TestCall<Dims>(false, 0);
  DeclareTwice(*call, [&](TestCall<Dims>& p) {
    p.Argument();
    p.SetDimensionSize(2);
    p.SetDimensionSize(3);
    for (auto& v : a) p.Element(v);
    p.Argument();
    p.SetDimensionSize(2);
    p.SetDimensionSize(1);
    p.SetDimensionSize(2);
    for (auto& v : b) p.Element(v);
    p.Argument();
    p.SetDimensionSize(3);
    p.SetDimensionSize(2);
    for (auto& v : out) p.Element(v);
  });
  EXPECT_EQ(call->GetOffset(0), 0);
  EXPECT_EQ(call->GetOffset(1), 6);
  EXPECT_EQ(call->GetOffset(2), 10);
  EXPECT_EQ(call->WordCount(), 16);
  EXPECT_EQ(call->FirstOutputDim(), 5);
  const int expected[] = {2, 3, 2, 1, 2, 3, 2};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(call->DimSize(k), expected[k]);
  std::vector<double> residuals;
  ASSERT_EQ(zrk::CallResiduals(*call, residuals), 1);
  const proclib::Call& seen = proclib::Calls().back();
  EXPECT_EQ(seen.sizes, (std::vector<int>{2, 3, 2, 1, 2, 3, 2}));
  ASSERT_EQ(seen.inputs.size(), 10u);
  // Input 5 is the last element of a (1.0 + 5), and input 6 is the first of b.
  EXPECT_EQ(seen.inputs[5].number, 6.0);
  EXPECT_EQ(seen.inputs[6].number, -1.0);
  EXPECT_EQ(seen.outputElements, 6);
  call->Release();
}

TEST_F(Layout, ArrayArgumentsOverSetsRunTheFirstIndexFastest) {
  // A(c, n) over {X, Y} x {1, 2, 3}, B(c, m, n) over {X, Y} x {7} x {1, 2}.
  SUValue comps = SUValue::TextSet();
  comps += "X";
  comps += "Y";
  const SUValue three = SUValue::IntegerRange(1, 3), seven = SUValue::IntegerRange(7, 7),
                two = SUValue::IntegerRange(1, 2);
  std::map<std::string, EQ_REALVARIABLE> vars;
  // Returns the map's variable for a name; std::map keeps its elements at stable addresses, so the
  // references handed out stay valid while more names are added.
  auto named = [&](const std::string& name) -> EQ_VarParam& {
    EQ_REALVARIABLE& v = vars[name];
    // Each value names its element: X -> 1, Y -> 2, then the integers.
    double value = name[0] == 'X' ? 1.0 : name[0] == 'Y' ? 2.0 : 0.0;
    // Appends each digit, so "X71" gives 1, then 17, then 171, and "Z21" gives 0, then 2, then 21.
    for (char ch : name.substr(1)) value = value * 10.0 + (ch - '0');
    SetVariable(v, value);
    return v;
  };
  auto* call = new TestCall<Dims>(false, 0);
  DeclareTwice(*call, [&](TestCall<Dims>& p) {
    qv::ArrayArgument(
        p, [&](qv::SetIndex c, qv::SetIndex n) -> EQ_VarParam& {
          return named(static_cast<const char*>(c) + std::to_string(static_cast<int>(n)));
        },
        comps, three);
    qv::ArrayArgument(
        p, [&](qv::SetIndex c, qv::SetIndex m, qv::SetIndex n) -> EQ_VarParam& {
          return named(static_cast<const char*>(c) + std::to_string(static_cast<int>(m)) +
                       std::to_string(static_cast<int>(n)));
        },
        comps, seven, two);
    // Output Z(n, m) over three by two, whose sizes 3 and 2 end the size list.
    qv::ArrayArgument(
        p, [&](qv::SetIndex n, qv::SetIndex m) -> EQ_VarParam& {
          return named("Z" + std::to_string(static_cast<int>(n)) + std::to_string(static_cast<int>(m)));
        },
        three, two);
  });
  std::vector<double> residuals;
  ASSERT_EQ(zrk::CallResiduals(*call, residuals), 1);
  std::vector<double> seen;
  for (const proclib::Value& v : proclib::Calls().back().inputs) seen.push_back(v.number);
  // The first index runs fastest: X1, Y1, X2 and so on for A, then X71, Y71, X72, Y72 for B.
  EXPECT_EQ(seen, (std::vector<double>{11, 21, 12, 22, 13, 23, 171, 271, 172, 272}));
  EXPECT_EQ(proclib::Calls().back().sizes, (std::vector<int>{2, 3, 2, 1, 2, 3, 2}));
  // Output element 1 is n = 2, m = 1, because n varies fastest.
  EXPECT_EQ(call->OutputVar(1), &vars["Z21"]);
  call->Release();
}

TEST_F(Layout, AProcedureWithoutInputsStartsWithItsOutputs) {
  std::vector<EQ_REALVARIABLE> out(3);
  auto* call = new TestCall<NoInput>(false, 0);
  DeclareTwice(*call, [&](TestCall<NoInput>& p) {
    p.Argument();
    p.SetDimensionSize(3);
    for (auto& v : out) p.Element(v);
  });
  // With no inputs there are no input dimension sizes, so the output's sizes start at 0 and its
  // data at word 0.
  EXPECT_EQ(call->FirstOutputDim(), 0);
  EXPECT_EQ(call->GetOffset(0), 0);
  EXPECT_EQ(call->WordCount(), 3);
  EXPECT_EQ(call->m_nInValues, 0);
  call->Release();
}

TEST_F(Layout, CTextArraysReachTheirTextsThroughPointerTables) {
  // One text scalar, six text arrays of n, three real arrays of n, an
  // integer and a real scalar; a real array output of n.
  const int n = 3;
  EQ_STRINGPARAMETER title;
  title.SetCurrentValue(SUValue("RUN"));
  std::vector<std::vector<EQ_STRINGPARAMETER>> texts(6, std::vector<EQ_STRINGPARAMETER>(n));
  std::vector<std::vector<EQ_REALVARIABLE>> reals(3, std::vector<EQ_REALVARIABLE>(n));
  std::vector<EQ_REALVARIABLE> out(n);
  for (int a = 0; a < 6; ++a)
    for (int k = 0; k < n; ++k)
      texts[static_cast<size_t>(a)][static_cast<size_t>(k)].SetCurrentValue(
          SUValue(("T" + std::to_string(a) + "_" + std::to_string(k)).c_str()));
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < n; ++k) SetVariable(reals[static_cast<size_t>(a)][static_cast<size_t>(k)], a * 10.0 + k);
  auto* call = new TestCall<Ravlin>(false, 0);
  DeclareTwice(*call, [&](TestCall<Ravlin>& p) {
    p.Argument(title);
    for (auto& array : texts) {
      p.Argument();
      p.SetDimensionSize(n);
      for (auto& t : array) p.Element(t);
    }
    for (auto& array : reals) {
      p.Argument();
      p.SetDimensionSize(n);
      for (auto& r : array) p.Element(r);
    }
    p.Argument(4);
    p.Argument(0.5);
    p.Argument();
    p.SetDimensionSize(n);
    for (auto& o : out) p.Element(o);
  });
  int word = 0;
  EXPECT_EQ(call->GetOffset(0), word);
  word += Words(40);
  for (int a = 0; a < 6; ++a) {
    EXPECT_EQ(call->GetOffset(1 + a), word);
    // Each text array is a pointer table followed by n 40-byte fields: with 8-byte pointers and n
    // = 3 that is 3 + 15 = 18 words.
    word += Words(kPointer * n) + Words(40 * n);
  }
  for (int a = 0; a < 3; ++a) {
    EXPECT_EQ(call->GetOffset(7 + a), word);
    word += Words(8 * n);
  }
  // With 8-byte pointers this is 5 + 6 * 18 + 3 * 3 = 122; the integer follows at 123, and the
  // output at 124 leaves 127 words.
  EXPECT_EQ(call->GetOffset(10), word);
  EXPECT_EQ(call->GetOffset(11), word + 1);
  EXPECT_EQ(call->GetOffset(12), word + 2);
  // In the C convention the offset the procedure gets equals the 0-based GetOffset.
  EXPECT_EQ(*call->GetOffsets(12), word + 2);  // C offsets count from 0
  EXPECT_EQ(call->WordCount(), word + 2 + n);

  // Pre-called first (the class is), then a residual call: the procedure
  // reads every text through the pointer tables.
  ASSERT_EQ(call->Precall(true), 1);
  const proclib::Call& seen = proclib::Calls().back();
  EXPECT_EQ(seen.code, 1);
  ASSERT_EQ(seen.inputs.size(), static_cast<size_t>(1 + 9 * n + 2));
  EXPECT_EQ(seen.inputs[0].text, "RUN");
  for (int a = 0; a < 6; ++a)
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(seen.inputs[static_cast<size_t>(1 + a * n + k)].text,
                "T" + std::to_string(a) + "_" + std::to_string(k));
  // Inputs run title, 18 texts, 9 reals, integer, real, so this index picks the third real array's
  // element k = 2, worth 2 * 10 + 2.
  EXPECT_EQ(seen.inputs[static_cast<size_t>(1 + 6 * n + 2 * n + 2)].number, 22.0);
  EXPECT_EQ(seen.inputs[static_cast<size_t>(1 + 9 * n)].number, 4.0);
  EXPECT_EQ(seen.inputs[static_cast<size_t>(2 + 9 * n)].number, 0.5);
  call->Release();
}

// Constructed with true and declared only once, the call keeps its counts but has no argument
// block.
TEST_F(Layout, TheCountingPassRecordsCountsWithoutABlock) {
  EQ_REALVARIABLE T, PH;
  EQ_REALPARAMETER fixed;
  TestCall<PPH> call(true, 0);
  call.Argument(T);
  call.Argument(fixed);
  call.Argument();
  call.SetDimensionSize(2);
  call.Element(T);
  call.Element(fixed);
  call.Argument(PH);
  EXPECT_EQ(call.m_argBlock, nullptr);
  EXPECT_EQ(call.m_nOutElems, 1);
  // A parameter is no solver variable.
  EXPECT_EQ(call.m_nInSolverVars, 2);
  EXPECT_TRUE(call.Counting());
  std::vector<double> residuals;
  // Asking for residuals in this state fails before the procedure is called.
  EXPECT_LT(zrk::CallResiduals(call, residuals), 0);
  EXPECT_TRUE(proclib::Calls().empty());
}

}  // namespace

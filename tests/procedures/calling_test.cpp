// When a procedure is called: only when an input changed since its last call
// of the same kind, unless it asks to be called always or has no inputs;
// pre-calls at most once in a row, post-calls only after another call; after
// any failure the next request calls again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/driver.h"
#include "test_calls.h"

namespace {

using namespace testcalls;

// Variables of every input kind and one call of QVT_MIXED over them.
struct Rig {
  // x is the first argument of the call Make builds and y the seventh, after the three arrays.
  // Both are declared through the same Argument overload.
  EQ_REALVARIABLE x, y;
  EQ_INTEGERPARAMETER n;
  EQ_STRINGPARAMETER s;
  // a has two elements and ya has one. Make declares dimension sizes 2 and 1 for them, so these
  // sizes and the SetDimensionSize calls must change together.
  std::vector<EQ_REALVARIABLE> a = std::vector<EQ_REALVARIABLE>(2), ya = std::vector<EQ_REALVARIABLE>(1);
  std::vector<EQ_INTEGERPARAMETER> ints = std::vector<EQ_INTEGERPARAMETER>(1);
  std::vector<EQ_STRINGPARAMETER> texts = std::vector<EQ_STRINGPARAMETER>(2);
  // Owned by the Rig once a test stores Make's result here; the destructor releases it, so a test
  // that builds one call releases it exactly once.
  EQ_ProcedureType* call = nullptr;

  // Gives every input a definite value before the first request, so that each change step moves a
  // known value. For example, 'a' doubles a[1] from 4.0 to 8.0 and 'i' raises ints[0] from 6 to 7.
  Rig() {
    SetVariable(x, 2.0);
    SetVariable(y, 1.0);
    SetVariable(a[0], 3.0);
    SetVariable(a[1], 4.0);
    SetVariable(ya[0], 0.5);
    n.SetCurrentValue(SUValue(5));
    ints[0].SetCurrentValue(SUValue(6));
    s.SetCurrentValue(SUValue("STEAM"));
    texts[0].SetCurrentValue(SUValue("A"));
    texts[1].SetCurrentValue(SUValue("B"));
  }
  ~Rig() {
    if (call != nullptr) call->Release();
  }

  // Builds one TestCall over Mixed<Flags> with eight arguments in a fixed order: x, n, s, then
  // arrays a, ints and texts, then y, then array ya. An Argument() without a variable is followed
  // by SetDimensionSize and one Element per entry. The same list is declared in each of the loop's
  // two passes.
  template <unsigned Flags>
  static EQ_ProcedureType* Make(Rig& rig) {
    using Call = TestCall<Mixed<Flags>>;
    auto* call = new Call(false, 0);
    for (int pass = 0; pass < 2; ++pass) {
      call->Argument(rig.x);
      call->Argument(rig.n);
      call->Argument(rig.s);
      call->Argument();
      call->SetDimensionSize(2);
      for (auto& v : rig.a) call->Element(v);
      call->Argument();
      call->SetDimensionSize(1);
      for (auto& v : rig.ints) call->Element(v);
      call->Argument();
      call->SetDimensionSize(2);
      for (auto& v : rig.texts) call->Element(v);
      call->Argument(rig.y);
      call->Argument();
      call->SetDimensionSize(1);
      for (auto& v : rig.ya) call->Element(v);
      call->LastArgument();
    }
    return call;
  }

  // One step of a sequence; returns what the request returned (changes of
  // the point return 0).
  int Step(char step) {
    // Receives what a residual or Jacobian request fills; the sequences check only the return
    // codes.
    std::vector<double> values;
    switch (step) {
      case 'R': return zrk::CallResiduals(*call, values);
      case 'J': return zrk::CallJacobian(*call, values);
      case '<': return call->Precall(true);
      case '>': return call->Postcall(true);
      // 'x' adds one to x, from 2.0 to 3.0 on the first use. 'n' makes x NaN, which nan_every_time
      // shows failing at every request and calling again each time.
      case 'x': x.SetCurrentValue(x.Real() + 1.0); return 0;
      case 'n': x.SetCurrentValue(std::numeric_limits<double>::quiet_NaN()); return 0;
      case 'i': ints[0].SetCurrentValue(SUValue(ints[0].Integer() + 1)); return 0;
      case 't': texts[1].SetCurrentValue(SUValue("C")); return 0;
      case 'a': a[1].SetCurrentValue(a[1].Real() * 2.0); return 0;
      // 'f' and 'o' set the status the test library's QVT_MIXED entry reports. The table shows
      // status 0 making the next call's request return -1, and status 1 letting it succeed again.
      case 'f': proclib::BehaviourOf("QVT_MIXED").status = 0; return 0;
      case 'o': proclib::BehaviourOf("QVT_MIXED").status = 1; return 0;
      default: ADD_FAILURE() << "unknown step " << step; return 0;
    }
  }
};

// One row of the suite: the steps run through Rig::Step, and what they must produce. In the table,
// code 0 goes with residual requests, 1 with pre-calls and 2 with post-calls. A procedure with RD
// answers a residual request with code 4.
struct Sequence {
  const char* name;
  EQ_ProcedureType* (*make)(Rig&);
  const char* steps;
  std::vector<int> results;  // of the requests (R, J, <, >), in order
  std::vector<int> codes;    // of the calls the procedure saw
};

// Lets GoogleTest print a failing row as its name and step string.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name << " " << s.steps; }

// Each test of the suite keeps a host::Session alive while its rig is built, driven and released.
class Sequences : public InProcessLibraries, public ::testing::WithParamInterface<Sequence> {
 protected:
  host::Session session;
};

TEST_P(Sequences, CallOnlyWhenNeeded) {
  const Sequence& c = GetParam();
  Rig rig;
  rig.call = c.make(rig);
  std::vector<int> results;
  // Only request steps give a result to compare. Any negative return is folded to -1, so rows
  // state a failure without its exact code.
  for (const char* step = c.steps; *step; ++step) {
    const int r = rig.Step(*step);
    if (std::string("RJ<>").find(*step) != std::string::npos) results.push_back(r < 0 ? -1 : r);
  }
  std::vector<int> codes;
  // Every call the procedure received, in order. For example, 'RR' gives results {1, 0} but one
  // code, because the second request is answered without calling.
  for (const proclib::Call& call : proclib::Calls()) codes.push_back(call.code);
  EXPECT_EQ(results, c.results);
  EXPECT_EQ(codes, c.codes);
}

// One instantiation of Make per flag set; rows name these pointers as make.
constexpr auto kPlain = &Rig::Make<0>;
constexpr auto kAlways = &Rig::Make<AC>;
constexpr auto kPrePost = &Rig::Make<PRE | POST>;
constexpr auto kDerivatives = &Rig::Make<RD | PRE | POST>;

// For example, precall_twice runs '<<R<'. The first pre-call calls (result 1, code 1) and the
// second is skipped (0, no code). R calls (1, code 0), and the last pre-call calls again because
// another call came between. The lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Calls, Sequences,
    ::testing::Values(
        Sequence{"same_point_twice", kPlain, "RR", {1, 0}, {0}},
        Sequence{"changed_real", kPlain, "RxR", {1, 1}, {0, 0}},
        Sequence{"changed_integer_element", kPlain, "RiR", {1, 1}, {0, 0}},
        Sequence{"changed_text_element", kPlain, "RtR", {1, 1}, {0, 0}},
        Sequence{"changed_array_element", kPlain, "RaR", {1, 1}, {0, 0}},
        Sequence{"nan_every_time", kPlain, "nRR", {-1, -1}, {0, 0}},
        Sequence{"always_call", kAlways, "RRR", {1, 1, 1}, {0, 0, 0}},
        Sequence{"jacobian_after_residual", kDerivatives, "RJ", {1, 0}, {4}},
        Sequence{"jacobian_after_precall", kDerivatives, "R<J", {1, 1, 1}, {4, 1, 4}},
        Sequence{"postcall_first_is_skipped", kPrePost, ">R>>", {0, 1, 1, 0}, {0, 2}},
        Sequence{"precall_twice", kPrePost, "<<R<", {1, 0, 1, 1}, {1, 0, 1}},
        Sequence{"residual_after_postcall", kPrePost, "R>R", {1, 1, 1}, {0, 2, 0}},
        Sequence{"failure_then_same_point", kPlain, "fRoR", {-1, 1}, {0, 0}},
        Sequence{"failure_after_success", kPlain, "RxfRoRR", {1, -1, 1, 0}, {0, 0, 0}},
        Sequence{"failed_precall_repeats", kPrePost, "f<o<", {-1, 1}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no inputs there is nothing to compare, so two identical residual requests both reach the
// procedure and two calls are recorded.
TEST_F(InProcessLibraries, AProcedureWithoutInputsIsCalledAtEveryRequest) {
  host::Session session;
  std::vector<EQ_REALVARIABLE> out(2);
  auto* call = new TestCall<NoInput>(false, 0);
  for (int pass = 0; pass < 2; ++pass) {
    call->Argument();
    call->SetDimensionSize(2);
    for (auto& v : out) call->Element(v);
    call->LastArgument();
  }
  std::vector<double> values;
  EXPECT_EQ(zrk::CallResiduals(*call, values), 1);
  EXPECT_EQ(zrk::CallResiduals(*call, values), 1);
  EXPECT_EQ(proclib::Calls().size(), 2u);
  // Library names are matched ignoring case: the class names "Quorvel".
  EXPECT_TRUE(session.recorder().errors.empty());
  call->Release();
}

// The six derivatives come as coordinate pairs, 1-based and row-major: two rows of three columns
// give rows {1,1,1,2,2,2} and columns {1,2,3,1,2,3}.
TEST_F(InProcessLibraries, VersionFourGetsTheDerivativesInCoordinateForm) {
  host::Session session;
  EQ_REALVARIABLE x, y;
  std::vector<EQ_REALVARIABLE> a(2), ya(1);
  SetVariable(x, 1.0);
  SetVariable(a[0], 2.0);
  SetVariable(a[1], 3.0);
  using Call = TestCall<Coord<>>;
  auto* call = new Call(false, 0);
  for (int pass = 0; pass < 2; ++pass) {
    call->Argument(x);
    call->Argument();
    call->SetDimensionSize(2);
    for (auto& v : a) call->Element(v);
    call->Argument(y);
    call->Argument();
    call->SetDimensionSize(1);
    for (auto& v : ya) call->Element(v);
    call->LastArgument();
  }
  // Derivative-returning classes have their zero-filled cache before any call.
  ASSERT_NE(call->m_derivCache, nullptr);
  // Six entries, the same count the recorded call reports as derivativeCount.
  for (int e = 0; e < 6; ++e) EXPECT_EQ(call->m_derivCache[e], 0.0);
  std::vector<double> values;
  ASSERT_EQ(zrk::CallResiduals(*call, values), 1);
  // The last recorded call is the one this residual request just made.
  const proclib::Call& seen = proclib::Calls().back();
  EXPECT_EQ(seen.code, 4);
  EXPECT_EQ(seen.derivativeCount, 6);
  EXPECT_EQ(seen.derivativeRows, (std::vector<int>{1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(seen.derivativeColumns, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  call->Release();
}

// QVT_LOCAL as a library of its own that the test registers late.
struct Late {
  static constexpr const char* kEntry = "QVT_LOCAL";
  static constexpr const char* kLibrary = "QVTestOnly";
  static constexpr int kIn = 3, kOut = 1, kSizes = 0, kVersion = 1;
  using Lang = EQ_ProcedureType_F;
  static constexpr int kTypes[] = {4, 4, 4, 4};
  static constexpr int kDimensions[] = {0, 0, 0, 0};
  static constexpr bool kWriteBack[] = {false, false, false};
  static constexpr unsigned kFlags = 0;
};

// Takes the fourteen-pointer calling form and hands every pointer to proclib::Serve14 with info
// naming the same library, entry and version as Late.
void LateEntry(double* a1, int* a2, double* a3, int* a4, int* a5, int* a6, int* a7, int* a8, double* a9, int* a10,
               double* a11, int* a12, int* a13, int* a14) {
  static const proclib::EntryInfo info{"QVTestOnly", "QVT_LOCAL", 1, true, "4 4 4 / 4"};
  proclib::Serve14(info, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

// The lookup handed to RegisterProcedureLibrary returns LateEntry for exactly "QVT_LOCAL" and null
// for any other name.
void* LateLookup(const char* entry) {
  return std::string(entry) == "QVT_LOCAL" ? reinterpret_cast<void*>(&LateEntry) : nullptr;
}

// Four arguments: x, y, the constant 3.0 and out, declared twice like every call in this file.
template <class D>
TestCall<D>* LocalCall(EQ_REALVARIABLE& x, EQ_REALVARIABLE& y, EQ_REALVARIABLE& out) {
  auto* call = new TestCall<D>(false, 0);
  for (int pass = 0; pass < 2; ++pass) {
    call->Argument(x);
    call->Argument(y);
    call->Argument(3.0);
    call->Argument(out);
    call->LastArgument();
  }
  return call;
}

// The first request fails because no library QVTestOnly is registered yet, and the one recorded
// error names both entry and library. Since a failure makes the next request call again, the same
// call object succeeds once the library exists.
TEST_F(InProcessLibraries, ACallThatCannotBeMadeIsAnErrorAndIsTriedAgain) {
  host::Session session;
  EQ_REALVARIABLE x, y, out;
  SetVariable(x, 1.0);
  SetVariable(y, 2.0);
  auto* call = LocalCall<Late>(x, y, out);
  std::vector<double> values;
  EXPECT_LT(zrk::CallResiduals(*call, values), 0);
  ASSERT_EQ(session.recorder().errors.size(), 1u);
  const std::string error = session.recorder().errors.back();
  EXPECT_NE(error.find("QVT_LOCAL"), std::string::npos) << error;
  EXPECT_NE(error.find("QVTestOnly"), std::string::npos) << error;
  // Found, ignoring case, at the next request at the same point.
  zrk::RegisterProcedureLibrary("qvtestonly", 1u << 1, &LateLookup);
  EXPECT_EQ(zrk::CallResiduals(*call, values), 1);
  ASSERT_EQ(proclib::Calls().size(), 1u);
  call->Release();
  // An interface version the library does not serve is refused.
  zrk::RegisterProcedureLibrary("qvtestonly", 1u << 2, &LateLookup);
  // A fresh call, so the earlier success has no bearing on this request.
  call = LocalCall<Late>(x, y, out);
  EXPECT_LT(zrk::CallResiduals(*call, values), 0);
  EXPECT_NE(session.recorder().errors.back().find("version 1"), std::string::npos);
  // Removed under an upper-case spelling of the name registered in lower case.
  zrk::UnregisterProcedureLibrary("QVTESTONLY");
  call->Release();
}

// With the in-process entries unregistered, the same call must be served elsewhere.
TEST_F(InProcessLibraries, SharedLibrariesServeTheSameEntries) {
  host::Session session;
  proclib::UnregisterInProcess();
  EQ_REALVARIABLE x, y, out;
  SetVariable(x, 1.25);
  SetVariable(y, -2.0);
  SetVariable(out, 10.0);
  auto* call = LocalCall<Local<>>(x, y, out);
  std::vector<double> values;
  ASSERT_EQ(zrk::CallResiduals(*call, values), 1) << testing::PrintToString(session.recorder().errors);
  // Served by the shared library, not in the process.
  EXPECT_TRUE(proclib::Calls().empty());
  // The expected residual is out (10.0) less proclib::Output over the three inputs 1.25, -2.0 and
  // 3.0, each with type code 4.
  const std::vector<proclib::Value> in = {{4, 1.25, ""}, {4, -2.0, ""}, {4, 3.0, ""}};
  EXPECT_DOUBLE_EQ(values[0], 10.0 - proclib::Output(in, 0));
  call->Release();
}

}  // namespace

// The procedure classes called through the test procedure libraries: every
// class with arguments made from its own tables, the replaced defaults as
// sequences of requests and calls, and what goes wrong with a wrong library
// spelling, a missing entry or a declaration that does not fit the class.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/driver.h"
#include "procedures/procedure_classes.h"
#include "runtime/component_list.h"
#include "test_calls.h"

namespace {

using testcalls::SetVariable;

struct ClassCalls : testcalls::InProcessLibraries {
  // Receives every runtime-made object that takes a component list, so its PropertiesCallsBegun
  // and PropertiesCallsEnded counters accumulate across all classes a test builds.
  host::Session session;  // its recorder takes the runtime's reports
  EQ_COMPONENTLISTNAME list;

  // Picks the constructor at compile time: classes that accept a component list get the fixture's
  // list, the others get only the counting flag (false) and the mode.
  template <class P>
  P* Make(int mode = 0) {
    if constexpr (std::is_constructible_v<P, bool, int, EQ_COMPONENTLISTNAME*>)
      return new P(false, mode, &list);
    else
      return new P(false, mode);
  }
  // The recorder's errors accumulate for the whole test; a test that needs per-case counts clears
  // them first, as the misdeclaration cases do.
  const std::vector<std::string>& Errors() { return session.recorder().errors; }
};

// Runs the same declaration pass twice, each ended by LastArgument, so the class sees its full
// declaration repeated; the tests then still expect one library call per request and exactly one
// error for a bad declaration.
template <class Call, class Declare>
void DeclareTwice(Call& call, Declare declare) {
  declare(call);
  call.LastArgument();
  declare(call);
  call.LastArgument();
}

// Quantities for every argument of a class, each dimension of each array
// sized `size`, with distinct values; and what the procedure should read.
template <class P>
struct Arguments {
  // Deques, because emplace_back on a deque keeps references to earlier elements valid, and
  // `elements` stores pointers into these three containers.
  std::deque<EQ_REALVARIABLE> reals;
  std::deque<EQ_INTEGERPARAMETER> integers;
  std::deque<EQ_STRINGPARAMETER> texts;
  // One list per argument, inputs first, each holding that argument's elements in declaration
  // order.
  std::vector<std::vector<EQ_VarParam*>> elements;
  // Expected input values in the order the library should receive them, each element of each input
  // argument in turn.
  std::vector<proclib::Value> inputs;
  // One entry per dimension of every argument, each equal to `size`; arguments with no dimensions
  // add nothing.
  std::vector<int> sizes;
  int outputElements = 0;
  int size;

  // A running index `k` over all elements makes every value distinct. For PPH (dimensions 0 0 1 /
  // 0) with n = 3 the counts are 1, 1, 3, 1, so k runs 0 to 5, sizes is {3} and outputElements is
  // 1; with n = 0 the array argument gets no elements at all.
  explicit Arguments(int n) : size(n) {
    const int total = P::InputArgs() + P::OutputArgs();
    elements.resize(static_cast<size_t>(total));
    int k = 0;
    for (int i = 0; i < total; ++i) {
      int count = 1;
      // An argument with d dimensions gets size^d elements: 1 for a scalar, 9 for a
      // two-dimensional argument of size 3.
      for (int d = 0; d < P::Dimensions(i); ++d) {
        count *= size;
        sizes.push_back(size);
      }
      const bool input = i < P::InputArgs();
      if (!input) outputElements += count;
      for (int e = 0; e < count; ++e, ++k) {
        proclib::Value v;
        v.type = P::Type(i);
        // Type 4 is built as a real variable and type 2 as an integer parameter; any other type
        // code falls to the text branch.
        if (v.type == 4) {
          reals.emplace_back();
          // Reals step by 0.25 from 0.5, so k = 2 gives 1.0.
          v.number = 0.5 + 0.25 * k;
          SetVariable(reals.back(), v.number);
          elements[static_cast<size_t>(i)].push_back(&reals.back());
        } else if (v.type == 2) {
          integers.emplace_back();
          v.number = k + 2;
          integers.back().SetCurrentValue(SUValue(k + 2));
          elements[static_cast<size_t>(i)].push_back(&integers.back());
        } else {
          texts.emplace_back();
          v.text = "C" + std::to_string(k);
          // The number recorded for a text is whatever proclib::TextValue maps that text to,
          // matching how the recorded call reports it.
          v.number = proclib::TextValue(v.text);
          texts.back().SetCurrentValue(SUValue(v.text.c_str()));
          elements[static_cast<size_t>(i)].push_back(&texts.back());
        }
        if (input) inputs.push_back(v);
      }
    }
  }

  // Scalars are passed directly by their single element; arrays are opened with an empty
  // Argument(), given one SetDimensionSize per dimension, then filled element by element.
  void Declare(P& p) {
    for (int i = 0; i < P::InputArgs() + P::OutputArgs(); ++i) {
      auto& list = elements[static_cast<size_t>(i)];
      if (P::Dimensions(i) == 0) {
        p.Argument(*list.front());
        continue;
      }
      p.Argument();
      for (int d = 0; d < P::Dimensions(i); ++d) p.SetDimensionSize(size);
      for (EQ_VarParam* e : list) p.Element(*e);
    }
  }
};

// Runs one class through a full residual request and compares everything the library saw against
// what Arguments built from the same tables.
template <class P>
void CallWithItsOwnTables(ClassCalls& t, const char* name, int size) {
  SCOPED_TRACE(std::string(name) + " sized " + std::to_string(size));
  // Clears the recorded library calls so the single-call checks below only see this class.
  proclib::Reset();
  // The list's counters persist across classes, so only the difference from this snapshot belongs
  // to this call.
  const int begun = t.list.PropertiesCallsBegun();
  Arguments<P> args(size);
  P* call = t.Make<P>();
  DeclareTwice(*call, [&](P& p) { args.Declare(p); });
  // m_nOutElems must equal the sum over output arguments of size^dimensions.
  EXPECT_EQ(call->m_nOutElems, args.outputElements);
  std::vector<double> residuals;
  // A negative result means failure; the recorder's errors are printed to show why.
  EXPECT_GE(zrk::CallResiduals(*call, residuals), 0) << testing::PrintToString(t.Errors());
  // One equation, so one residual, per output element.
  EXPECT_EQ(residuals.size(), static_cast<size_t>(args.outputElements));
  // One request with fresh inputs makes exactly one library call.
  ASSERT_EQ(proclib::Calls().size(), 1u);
  const proclib::Call& seen = proclib::Calls().front();
  EXPECT_EQ(seen.entry, call->ProcedureName());
  EXPECT_EQ(seen.sizes, args.sizes);
  EXPECT_EQ(seen.outputElements, args.outputElements);
  ASSERT_EQ(seen.inputs.size(), args.inputs.size());
  for (size_t j = 0; j < args.inputs.size(); ++j) {
    EXPECT_EQ(seen.inputs[j].type, args.inputs[j].type) << "input value " << j;
    EXPECT_EQ(seen.inputs[j].number, args.inputs[j].number) << "input value " << j;
    EXPECT_EQ(seen.inputs[j].text, args.inputs[j].text) << "input value " << j;
  }
  // Only a class that keeps the list brackets its call with it.
  const bool keepsList = call->ComponentListName() != nullptr;
  // Begun and ended counts must stay equal overall, so every bracket opened is also closed.
  EXPECT_EQ(t.list.PropertiesCallsBegun() - begun, keepsList ? 1 : 0);
  EXPECT_EQ(t.list.PropertiesCallsEnded(), t.list.PropertiesCallsBegun());
  // Objects are given back through Release, never deleted directly.
  call->Release();
}

TEST_F(ClassCalls, EveryClassIsCalledWithTheLayoutItsTablesDescribe) {
  // Size 0 exercises empty arrays, 1 single elements, 3 multi-element arrays; every class in
  // procedure_classes.def runs at each size.
  for (int size : {0, 1, 3}) {
#define QV_PROCEDURE(NAME, ...) CallWithItsOwnTables<EQProc_##NAME>(*this, #NAME, size);
#include "procedures/procedure_classes.def"
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// ---- replaced defaults, as requests at one point and the calls they make ----

std::vector<int> Codes() {
  // The code of each recorded library call, in the order they were made.
  std::vector<int> codes;
  for (const proclib::Call& c : proclib::Calls()) codes.push_back(c.code);
  return codes;
}

TEST_F(ClassCalls, DerivativesComeWithTheResidualCall) {
  Arguments<EQProc_PENTH_MOL_LIQ> args(2);
  auto* call = Make<EQProc_PENTH_MOL_LIQ>();
  DeclareTwice(*call, [&](EQProc_PENTH_MOL_LIQ& p) { args.Declare(p); });
  std::vector<double> residuals, jacobian;
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_GE(zrk::CallJacobian(*call, jacobian), 0);
  // Residuals and Jacobian together make one library call, code 4; asking for the Jacobian adds no
  // second call.
  EXPECT_EQ(Codes(), (std::vector<int>{4}));
  call->Release();
}

TEST_F(ClassCalls, AnAlwaysCalledFitSeesItsCurrentOutputs) {
  Arguments<EQProc_PLIQUID_PAR> args(2);
  // The output is the last argument and PLIQUID_PAR's only output is real, so the last real is its
  // single element.
  args.reals.back().SetCurrentValue(42.5);  // the output
  auto* call = Make<EQProc_PLIQUID_PAR>(5);
  DeclareTwice(*call, [&](EQProc_PLIQUID_PAR& p) { args.Declare(p); });
  std::vector<double> residuals;
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_EQ(proclib::Calls().size(), 2u);
  // `found` records the output values present when the library was called; both calls see 42.5,
  // and the second call happens even with unchanged inputs.
  EXPECT_EQ(proclib::Calls()[0].found, (std::vector<double>{42.5}));
  EXPECT_EQ(proclib::Calls()[1].found, (std::vector<double>{42.5}));
  call->Release();
}

TEST_F(ClassCalls, PreAndPostCallsAreMadeOnceInARow) {
  Arguments<EQProc_PLIQUID_PAR> args(1);
  auto* call = Make<EQProc_PLIQUID_PAR>(5);
  DeclareTwice(*call, [&](EQProc_PLIQUID_PAR& p) { args.Declare(p); });
  // The first pre-call makes a library call and the repeat returns 0 without one; the post-call
  // behaves the same, giving codes {1, 2}.
  EXPECT_GE(call->Precall(true), 0);
  EXPECT_EQ(call->Precall(true), 0);
  EXPECT_GE(call->Postcall(true), 0);
  EXPECT_EQ(call->Postcall(true), 0);
  EXPECT_EQ(Codes(), (std::vector<int>{1, 2}));
  call->Release();
}

// PREACTIONP_MOL replaces only Precall, so Postcall is the runtime's and returns 0 without calling
// the library.
TEST_F(ClassCalls, APrecallClassKeepsTheRuntimesPostcall) {
  Arguments<EQProc_PREACTIONP_MOL> args(1);
  auto* call = Make<EQProc_PREACTIONP_MOL>();
  DeclareTwice(*call, [&](EQProc_PREACTIONP_MOL& p) { args.Declare(p); });
  EXPECT_EQ(call->Postcall(true), 0);
  EXPECT_TRUE(proclib::Calls().empty());
  call->Release();
}

TEST_F(ClassCalls, AFitThatWritesBackIsCalledOnlyOnChange) {
  Arguments<EQProc_PFLASH2W_PAR> args(2);
  // Makes the test library's SU55IF_gpl2pw entry write 0.5 back onto its first input.
  proclib::BehaviourOf("SU55IF_gpl2pw").writeBack = true;
  proclib::BehaviourOf("SU55IF_gpl2pw").writeBackDelta = 0.5;
  auto* call = Make<EQProc_PFLASH2W_PAR>(10);
  DeclareTwice(*call, [&](EQProc_PFLASH2W_PAR& p) { args.Declare(p); });
  const double temperature = args.reals.front().Real();
  std::vector<double> residuals;
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  // After the write-back the stored input already equals the new value, so the second request
  // finds no change and makes no call.
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  EXPECT_EQ(proclib::Calls().size(), 1u);
  // The changed first input reached the model's temperature.
  EXPECT_EQ(args.reals.front().Real(), temperature + 0.5);
  call->Release();
}

// With nothing to compare, every residual request reaches the library.
TEST_F(ClassCalls, WithoutInputsEveryRequestCalls) {
  Arguments<EQProc_PMOLWEIGHTS> args(3);
  auto* call = Make<EQProc_PMOLWEIGHTS>();
  DeclareTwice(*call, [&](EQProc_PMOLWEIGHTS& p) { args.Declare(p); });
  std::vector<double> residuals;
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  EXPECT_EQ(proclib::Calls().size(), 2u);
  call->Release();
}

// Identical inputs on the second request skip the library call.
TEST_F(ClassCalls, UnchangedInputsMakeNoSecondCall) {
  Arguments<EQProc_PPH> args(3);
  auto* call = Make<EQProc_PPH>();
  DeclareTwice(*call, [&](EQProc_PPH& p) { args.Declare(p); });
  std::vector<double> residuals;
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_GE(zrk::CallResiduals(*call, residuals), 0);
  EXPECT_EQ(proclib::Calls().size(), 1u);
  call->Release();
}

// ---- bad input ----------------------------------------------------------------

// A copy class as a caller could have written it, with another library
// spelling or an entry its library lacks.
struct CopyFrom : EQProc_PCOPY1 {
  // Keeps the pointers, not copies, so the strings passed must outlive the object; the literals
  // used here do.
  CopyFrom(const char* library, const char* entry) : EQProc_PCOPY1(false, 0), library_(library), entry_(entry) {}
  const char* DLLName() const override { return library_; }
  const char* ProcedureName() const override { return entry_; }
  const char* library_;
  const char* entry_;
};

TEST_F(ClassCalls, LibraryNamesMatchIgnoringCase) {
  EQ_REALVARIABLE in, out;
  SetVariable(in, 3.0);
  // Library spelled in capitals while the class tables use "quorvel"; the call must still go
  // through.
  auto* call = new CopyFrom("QUORVEL", "SU55IF_spcopy1");
  DeclareTwice(*call, [&](EQProc_PCOPY1& p) {
    p.Argument(in);
    p.Argument(out);
  });
  std::vector<double> residuals;
  EXPECT_GE(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_EQ(proclib::Calls().size(), 1u);
  EXPECT_EQ(proclib::Calls().front().entry, "SU55IF_spcopy1");
  call->Release();
}

TEST_F(ClassCalls, AMissingEntryFailsNamingEntryAndLibraryAndIsTriedAgain) {
  EQ_REALVARIABLE in, out;
  SetVariable(in, 3.0);
  // The library exists but has no SU55IF_spcopy2 entry.
  auto* call = new CopyFrom("quorvel", "SU55IF_spcopy2");
  DeclareTwice(*call, [&](EQProc_PCOPY1& p) {
    p.Argument(in);
    p.Argument(out);
  });
  std::vector<double> residuals;
  EXPECT_LT(zrk::CallResiduals(*call, residuals), 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("SU55IF_spcopy2"), std::string::npos) << Errors().front();
  EXPECT_NE(Errors().front().find("quorvel"), std::string::npos) << Errors().front();
  // The failed lookup is not remembered: the second request tries again and reports a second
  // error.
  EXPECT_LT(zrk::CallResiduals(*call, residuals), 0);
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_TRUE(proclib::Calls().empty());
  call->Release();
}

struct Misdeclaration {
  const char* what;
  // Receives the object and a single real variable, reused for every argument the case declares.
  std::function<void(EQProc_PPH&, EQ_REALVARIABLE&)> declare;
  // PPH takes three real inputs, the third an array of one dimension, and one real output: four
  // arguments.
  const char* error;  // expected in the error, after the class's name
};

TEST_F(ClassCalls, ADeclarationThatDoesNotFitTheClassIsRefusedByName) {
  const Misdeclaration cases[] = {
      {"two arguments", [](EQProc_PPH& p, EQ_REALVARIABLE& x) { p.Argument(x); p.Argument(x); },
       "declared 2 arguments; it takes 4"},
      {"a text for a real",
       [](EQProc_PPH& p, EQ_REALVARIABLE& x) { p.Argument(x); p.Argument("HOT"); },
       "argument 1 declared as a text constant; the procedure takes a real input scalar"},
      {"an array for a scalar",
       [](EQProc_PPH& p, EQ_REALVARIABLE& x) {
         // Argument 0 opened as a one-dimensional array of size 1 holding x.
         p.Argument();
         p.SetDimensionSize(1);
         p.Element(x);
       },
       "argument 0 declared as an array; the procedure takes a real input scalar"},
      {"a scalar for an array",
       [](EQProc_PPH& p, EQ_REALVARIABLE& x) { p.Argument(x); p.Argument(x); p.Argument(x); },
       "argument 2 declared as a scalar quantity; the procedure takes a real input array of 1 dimensions"},
  };
  for (const Misdeclaration& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case counts only its own error.
    session.recorder().errors.clear();
    EQ_REALVARIABLE x;
    SetVariable(x, 1.0);
    auto* call = Make<EQProc_PPH>();
    DeclareTwice(*call, [&](EQProc_PPH& p) { c.declare(p, x); });
    ASSERT_EQ(Errors().size(), 1u);
    // Errors name the class and its entry before the specific complaint.
    EXPECT_EQ(Errors().front(), std::string("procedure EQProc_PPH (SU55IF_gpiph): ") + c.error);
    std::vector<double> residuals;
    // An object whose declaration was refused fails every request without calling the library.
    EXPECT_LT(zrk::CallResiduals(*call, residuals), 0);
    EXPECT_TRUE(proclib::Calls().empty());
    call->Release();
  }
}

}  // namespace

// Procedure classes of the tests: one class over a description of its entry,
// with the members a library class replaces chosen by flags.
#pragma once

#include <gtest/gtest.h>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/procedure_call.h"
#include "proclib/proclib.h"
#include "procedures/procedure_template.h"
#include "runtime/variable.h"

namespace testcalls {

// Each bit turns on one override below: RD the derivative members, AC AlwaysCall, PO
// PresetOutputs, PI PostsetInputs, PRE Precall through CallFn(1), POST Postcall through CallFn(2).
// Bits combine with |, as Ravlin's PO | PRE | POST gives 52.
enum Flags : unsigned { RD = 1, AC = 2, PO = 4, PI = 8, PRE = 16, POST = 32 };

// D is a description struct such as PPH below; TestCall passes itself as the template's first
// argument, in the curiously recurring pattern, along with D's counts and language.
template <class D>
class TestCall : public EQ_ProcedureTemplate<TestCall<D>, D::kIn, D::kOut, D::kSizes, typename D::Lang, D::kVersion> {
 public:
  using Template = EQ_ProcedureTemplate<TestCall<D>, D::kIn, D::kOut, D::kSizes, typename D::Lang, D::kVersion>;
  // The list pointer is not owned and may stay null; ComponentListName hands it back unchanged.
  TestCall(bool counting, int mode, EQ_COMPONENTLISTNAME* list = nullptr) : list_(list) {
    this->SetMode(counting, mode);
  }
  const char* ProcedureName() const override { return D::kEntry; }
  const char* DLLName() const override { return D::kLibrary; }
  EQ_COMPONENTLISTNAME* ComponentListName() const override { return list_; }
  // kTypes and kDimensions run over the inputs and then the outputs (kIn + kOut entries), while
  // kWriteBack covers only the inputs; none of the three checks i.
  static int Type(int i) { return D::kTypes[i]; }
  static int Dimensions(int i) { return D::kDimensions[i]; }
  static bool IsVariableInput(int i) { return D::kWriteBack[i]; }

  static bool ReturnsDerivatives() { return (D::kFlags & RD) != 0; }
  void CreateDerivatives() {
    // if constexpr drops the call when RD is clear, so such classes leave both derivative members
    // empty.
    if constexpr ((D::kFlags & RD) != 0) this->HandleDerivatives(false);
  }
  void NegateDerivatives() {
    if constexpr ((D::kFlags & RD) != 0) this->HandleDerivatives(true);
  }
  static bool AlwaysCall() { return (D::kFlags & AC) != 0; }
  bool PresetOutputs() { return (D::kFlags & PO) != 0; }
  static bool PostsetInputs() { return (D::kFlags & PI) != 0; }
  int Precall(bool flag) override {
    // Without PRE the base EQ_ProcedureType::Precall answers instead.
    if constexpr ((D::kFlags & PRE) != 0) return this->CallFn(1, flag);
    return EQ_ProcedureType::Precall(flag);
  }
  int Postcall(bool flag) override {
    if constexpr ((D::kFlags & POST) != 0) return this->CallFn(2, flag);
    return EQ_ProcedureType::Postcall(flag);
  }

  // What the tests read of the template.
  int WordCount() const { return this->m_wordCount; }
  int FirstOutputDim() const { return this->m_firstOutputDim; }
  int DimSize(int k) const { return this->m_dimSizes[k]; }
  bool Stale() const { return this->m_derivativesStale; }
  const int* DerivRows() const { return this->m_derivRows; }
  const int* DerivCols() const { return this->m_derivCols; }

 private:
  EQ_COMPONENTLISTNAME* list_;
};

// The entries of proclib/entries.def, described as their classes would.
struct PPH {
  // One array among the arguments, the third input, which is why kSizes is 1.
  static constexpr const char* kEntry = "SU55IF_gpiph";
  static constexpr const char* kLibrary = "gpp";
  static constexpr int kIn = 3, kOut = 1, kSizes = 1, kVersion = 2;
  using Lang = EQ_ProcedureType_F;
  // Going by Mixed's comment, 4 marks real, 2 integer and 5 text.
  static constexpr int kTypes[] = {4, 4, 4, 4};
  static constexpr int kDimensions[] = {0, 0, 1, 0};
  static constexpr bool kWriteBack[] = {true, true, true};
  static constexpr unsigned kFlags = 0;
};

// real, integer, text, real array, integer array, text array / real, real array
template <unsigned Flags = 0>
struct Mixed {
  static constexpr const char* kEntry = "QVT_MIXED";
  static constexpr const char* kLibrary = "gpp";
  // kSizes equals the sum of kDimensions over every argument: four one-dimensional arrays here.
  static constexpr int kIn = 6, kOut = 2, kSizes = 4, kVersion = 2;
  using Lang = EQ_ProcedureType_F;
  static constexpr int kTypes[] = {4, 2, 5, 4, 2, 5, 4, 4};
  static constexpr int kDimensions[] = {0, 0, 0, 1, 1, 1, 0, 1};
  static constexpr bool kWriteBack[] = {true, true, true, true, true, true};
  static constexpr unsigned kFlags = Flags;
};

struct Dims {
  static constexpr const char* kEntry = "QVT_DIMS";
  static constexpr const char* kLibrary = "gpp";
  // Dimensions {2, 3, 2} add up to kSizes 7.
  static constexpr int kIn = 2, kOut = 1, kSizes = 7, kVersion = 1;
  using Lang = EQ_ProcedureType_F;
  static constexpr int kTypes[] = {4, 4, 4};
  static constexpr int kDimensions[] = {2, 3, 2};
  static constexpr bool kWriteBack[] = {false, false};
  static constexpr unsigned kFlags = 0;
};

// The default RD makes Coord<> return derivatives, as the Caller's third call uses it.
template <unsigned Flags = RD>
struct Coord {
  static constexpr const char* kEntry = "ZRK13_QVT_COORD";
  static constexpr const char* kLibrary = "gpp";
  static constexpr int kIn = 2, kOut = 2, kSizes = 2, kVersion = 4;
  using Lang = EQ_ProcedureType_F;
  static constexpr int kTypes[] = {4, 4, 4, 4};
  static constexpr int kDimensions[] = {0, 1, 0, 1};
  static constexpr bool kWriteBack[] = {false, false};
  static constexpr unsigned kFlags = Flags;
};

template <unsigned Flags = 0>
struct Local {
  static constexpr const char* kEntry = "QVT_LOCAL";
  static constexpr const char* kLibrary = "EQPropMod";
  // The only description whose library is EQPropMod, and with no array arguments its kSizes is 0.
  static constexpr int kIn = 3, kOut = 1, kSizes = 0, kVersion = 1;
  using Lang = EQ_ProcedureType_F;
  static constexpr int kTypes[] = {4, 4, 4, 4};
  static constexpr int kDimensions[] = {0, 0, 0, 0};
  // The third input is passed as the constant 2.5 in the Caller, the one input not written back.
  static constexpr bool kWriteBack[] = {true, true, false};
  static constexpr unsigned kFlags = Flags;
};

struct NoInput {
  static constexpr const char* kEntry = "QVT_NOINPUT";
  // kWriteBack keeps one entry though kIn is 0, since a zero-length array is ill-formed in C++.
  static constexpr const char* kLibrary = "Quorvel";
  static constexpr int kIn = 0, kOut = 1, kSizes = 1, kVersion = 1;
  using Lang = EQ_ProcedureType_F;
  static constexpr int kTypes[] = {4};
  static constexpr int kDimensions[] = {1};
  static constexpr bool kWriteBack[] = {false};
  static constexpr unsigned kFlags = 0;
};

struct Ravlin {
  static constexpr const char* kEntry = "sprvln";
  static constexpr const char* kLibrary = "Ravlinif";
  static constexpr int kIn = 12, kOut = 1, kSizes = 10, kVersion = 2;
  using Lang = EQ_ProcedureType_C;
  static constexpr int kTypes[] = {5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 2, 4, 4};
  static constexpr int kDimensions[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1};
  static constexpr bool kWriteBack[] = {true, true, true, true, true, true, true, true, true, true, true, false};
  // 4 + 16 + 32 = 52: preset outputs plus both the pre- and post-call hooks.
  static constexpr unsigned kFlags = PO | PRE | POST;
};

// A real variable with a value and bounds; a fixed real parameter.
inline void SetVariable(EQ_REALVARIABLE& v, double value, double lower = -1e10, double upper = 1e10) {
  v.SetCurrentValue(value);
  // Both bounds are built at the user level with a second field of 0; the defaults are ±1e10.
  EQ_Value lo(lower, 0, zrk::kUserLevel), hi(upper, 0, zrk::kUserLevel);
  v.LOWER().Assign(&lo);
  v.UPPER().Assign(&hi);
}

// A model with one explicit equation and four calls: the pH entry over its
// component list, a call with two outputs (one an array over the list), a
// call whose only output is empty (no equation, a call registered without
// object) and a local call with a real constant.
#define QV_TEST_CALLER_MEMBERS(M)                                           \
  M(MEMBER, EQ_STRINGSET, NOCOMPS, nullptr)                                 \
  M(MEMBER, EQ_REALVARIABLE, T, nullptr)                                    \
  M(MEMBER, EQ_REALVARIABLE, P, nullptr)                                    \
  M(MEMBER, EQ_REALVARIABLE, PH, nullptr)                                   \
  M(MEMBER, EQ_REALVARIABLE, Y1, nullptr)                                   \
  M(MEMBER, EQ_REALVARIABLE, PH2, nullptr)                                  \
  M(MEMBER, EQ_REALPARAMETER, K, nullptr)                                   \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, Z, nullptr, OVER(ComponentList()))  \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, YA, nullptr, OVER(ComponentList())) \
  M(ARRAY, EQ_ARRAY_S, EQ_REALVARIABLE, NONE, nullptr, OVER(NOCOMPS))

// Defined in tests/procedures/test_calls.cpp, which every test program that
// drives it builds in.
class Caller : public qv::Generated<Caller, EQ_GENERICMODEL> {
  QV_CONTAINER(Caller, QV_TEST_CALLER_MEMBERS)
  void Equations(qv::EquationWalk& eq) {
    // One component list feeds each array argument; z maps a component name to its Z element.
    const SUValue& components = ComponentList().v();
    const auto z = [&](const char* c) -> EQ_VarParam& { return Z(c); };
    eq.equation(1, "EQ_Eqn1", T - P);
    // Arguments go in the description's order: T and P, the Z array (the one with dimension 1),
    // then the output PH.
    qv::ProcedureCall<TestCall<PPH>>(
        eq, 2, "EQ_Eqn2", 86927424, 0,
        [&](TestCall<PPH>& p) {
          p.Argument(T);
          p.Argument(P);
          qv::ArrayArgument(p, z, components);
          p.Argument(PH);
        },
        0, &ComponentList());
    // K and the Z array are the inputs, Y1 and the YA array the outputs, matching Coord's
    // dimensions {0, 1, 0, 1}.
    qv::ProcedureCall<TestCall<Coord<>>>(
        eq, 3, "Loc_Params", 86927432, 1,
        [&](TestCall<Coord<>>& p) {
          p.Argument(K);
          qv::ArrayArgument(p, z, components);
          p.Argument(Y1);
          qv::ArrayArgument(p, [&](const char* c) -> EQ_VarParam& { return YA(c); }, components);
        },
        20);
    // The lone output is an array over NOCOMPS.
    qv::ProcedureCall<TestCall<NoInput>>(
        eq, 4, "EQ_Eqn4", 86927440, 0,
        [&](TestCall<NoInput>& p) {
          qv::ArrayArgument(p, [&](const char* c) -> EQ_VarParam& { return NONE(c); }, NOCOMPS.v());
        },
        0);
    // T, K and the constant 2.5 are inputs, PH2 the output.
    qv::ProcedureCall<TestCall<Local<>>>(
        eq, 5, "EQ_Eqn5", 86927448, 0,
        [&](TestCall<Local<>>& p) {
          p.Argument(T);
          p.Argument(K);
          p.Argument(2.5);
          p.Argument(PH2);
        },
        0);
  }
};

// Registers the test libraries in the process for the lifetime of a test and
// forgets their calls.
struct InProcessLibraries : ::testing::Test {
  void SetUp() override {
    // Resetting before registering keeps calls recorded by an earlier test out of this one.
    proclib::Reset();
    proclib::RegisterInProcess();
  }
  void TearDown() override {
    // Unregistering before the reset leaves the next test's SetUp starting from the same empty
    // state.
    proclib::UnregisterInProcess();
    proclib::Reset();
  }
};

}  // namespace testcalls

// The call template of every procedure class: argument declaration and the
// argument block, packing and calling on changed inputs, residuals and
// Jacobian rows (from the procedure or by forward differences), and the
// equations of a call.
//
// A procedure class is written as
//
//   class QV_API EQProc_X
//       : public EQ_ProcedureTemplate<EQProc_X, nIn, nOut, nDimSizes, EQ_ProcedureType_F, k> {
//    public:
//     EQProc_X(bool counting, int mode) { SetMode(counting, mode); }
//     const char* ProcedureName() const override { return "ENTRY"; }
//     const char* DLLName() const override { return "library"; }
//     static int Type(int i);             // 2 integer, 4 real, 5 text, per argument
//     static int Dimensions(int i);       // 0 scalar, else the number of dimensions
//     static bool IsVariableInput(int i); // inputs only: may be written back
//   };
//
// with, where the procedure needs them, a component list kept by the
// constructor and returned by `ComponentListName()`, and the members that
// hide the runtime's defaults: `static bool ReturnsDerivatives()` together
// with `void CreateDerivatives()` (HandleDerivatives(false)) and
// `void NegateDerivatives()` (HandleDerivatives(true)); `static bool
// AlwaysCall()`; `bool PresetOutputs()`; `static bool PostsetInputs()`;
// `int Precall(bool f) override { return CallFn(1, f); }` and
// `int Postcall(bool f) override { return CallFn(2, f); }`.
//
// Arguments are declared in the order of the procedure's argument list,
// inputs first: Argument(v) for a scalar by reference; Argument(),
// SetDimensionSize(n) per dimension and Element(v) per element (the first
// dimension varying fastest) for an array; Argument(constant) for a constant
// input. Models declare calls through frame/procedure_call.h.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "frame/qv_api.h"
#include "runtime/allocator.h"
#include "runtime/component_list.h"
#include "runtime/container.h"
#include "runtime/parameter.h"
#include "runtime/procedure.h"
#include "runtime/variable.h"

// P is the procedure class itself: its tables are read through P::Type, P::Dimensions and
// P::IsVariableInput, and the runtime defaults are called through Self(), so a static
// ReturnsDerivatives or AlwaysCall declared in P hides the base's without a virtual call.
// nDimSizes counts the sizes of all array arguments together, Lang is EQ_ProcedureType_F or
// EQ_ProcedureType_C, and k picks the entry signature in Enter.
template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
class QV_TEMPLATE_API EQ_ProcedureTemplate : public Lang {
  // nIn may be zero, but every procedure needs an output, since each output element becomes one
  // equation.
  static_assert(nIn >= 0 && nOut >= 1 && nDimSizes >= 0, "a procedure has outputs");
  // Versions 1 and 2 share one entry signature in Enter; version 4 uses the other, which takes
  // coordinate derivative tables.
  static_assert(k == 1 || k == 2 || k == 4, "interface versions 1, 2 and 4");

 public:
  static int InputArgs();
  static int OutputArgs();
  // These counts come from the template arguments, not from the declarations; LastArgument
  // compares the declared count with TotalArgs.
  static int TotalArgs();
  // Only the base's m_spareFlag is set here; the template's own fields have initializers, and its
  // buffers are allocated when first needed.
  EQ_ProcedureTemplate();
  // Frees the output copy made by FiniteDifferences and the index tables made by CoordinateTables.
  ~EQ_ProcedureTemplate() override;

  // ---- declaration ----------------------------------------------------------

  void Argument(EQ_VarParam& v);
  // Sizes count only in the first pass; a second pass that declares more elements than the first
  // faults in Element.
  void Argument();
  // A constant input is packed by value from m_constants on every call. It counts as one input
  // value in the derivative cache but has no element.
  void Argument(double x);
  void Argument(int x);
  void Argument(const char* text);
  // Passes the element the iterator stands on as a constant, through the same type checks as any
  // other constant.
  void Argument(EQ_StringSetIter& element);
  void Argument(EQ_IntegerSetIter& element);
  // Only the first pass takes sizes, and it faults when given more sizes than the arguments'
  // dimensions.
  void SetDimensionSize(int n);
  void Element(EQ_VarParam& v);
  // Must close each pass: the first hands the layout to the base, the second checks it and
  // describes the arguments.
  void LastArgument();

  // ---- the equations of a call -----------------------------------------------

  int NZAndEqnContribution(EQ_ModelTypeEx* model, int group, int& eqCount);
  int NZAndEqnContribution(EQ_StructureTypeEx* structure, int group, int& eqCount);
  void CreateEquationsAndSetGroup(int group, int callId, int*& pattern1, int*& pattern2, int& eqNo,
                                  EQ_ModelTypeEx* model, const char* label, int flag);
  void CreateEquationsAndSetGroup(int group, int callId, int*& pattern1, int*& pattern2, int& eqNo,
                                  EQ_StructureTypeEx* structure, const char* label, int flag);

  // ---- evaluation ------------------------------------------------------------

  int Residuals(double* values, int& count) override;
  int Jacobian(double* values, int& count) override;

  // ---- calling -----------------------------------------------------------------

  int CallFn(int type, bool flag);

  // ---- packing -------------------------------------------------------------------

  void PackInputVars();
  void PackOutputVars();
  bool PackVal(double x);
  bool PackVal(int x);
  bool PackVal(const char* text);
  bool PackVarReal();
  bool PackVarInteger();
  bool PackVarString();

  // Writes back the variable inputs that the procedure changed.
  void UnpackInputVars();

  // Points the C convention's text tables at their texts. It overrides the C
  // convention's base and is new in the Fortran one's, so no `override`
  // fits both: clang is told so.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  void InitializeCStrings();
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

  // ---- descriptors -----------------------------------------------------------------

  void SetArg(bool byReference);
  void SetOffset(int word);
  int GetOffset(int i) const;
  int* GetOffsets(int i);
  bool ByReference(int i) const;
  int GetIntegerArg(int i) const;
  double GetRealArg(int i) const;
  const char* GetStringArg(int i) const;

 protected:
  P* Self();

  // Position in m_dimSizes: the next size to set while declaring, and the current argument's first
  // size while packing.
  int m_dimIndex = 0;
  // Index in m_dimSizes of the first output argument's first size, set when SetArg reaches
  // argument nIn. Enter passes the sizes from here on as the output sizes.
  int m_firstOutputDim = 0;
  // Every array argument's sizes in argument order, dimension by dimension; a class with no arrays
  // still gets one slot. Example: input arrays of 2×3 and 4 elements give {2, 3, 4}.
  int m_dimSizes[nDimSizes > 0 ? nDimSizes : 1] = {};
  // -1 before the first argument of a pass; SetArg moves it on, and packing reuses it as its
  // argument cursor.
  int m_argIndex = -1;
  // 8-byte words of the argument block reserved so far in the first pass; FinalizeConstruction
  // receives the total.
  int m_wordCount = 0;
  // Per argument, its word offset in the block plus the language base in force when it was set.
  // Example: two real scalars first, with base b, get b and b+1.
  int m_offsets[nIn + nOut] = {};
  // The language's first index, taken when the offsets are made: every
  // residual reads each argument's word through it.
  int m_languageBase = 0;
  // Outputs of the unperturbed call, saved while FiniteDifferences perturbs the inputs and copied
  // back at its end.
  double* m_savedOutputs = nullptr;
  bool m_firstPass = true;
  // True for arguments declared with Argument(v) or Argument(); false for constants, which have no
  // elements.
  bool m_byReference[nIn + nOut] = {};
  // Constant inputs, by argument index; the slots of other arguments are unused.
  ConstProcValue m_constants[nIn + nOut];
  // Version 4 only: the 1-based output row and input column of each derivative block entry, built
  // by CoordinateTables before the first call.
  int* m_derivRows = nullptr;
  int* m_derivCols = nullptr;
  // Set by every call that reaches the procedure and cleared by FiniteDifferences when all columns
  // succeed, so Jacobian reuses the cache until the inputs change.
  bool m_derivativesStale = true;

 private:
  template <class V>
  void Constant(V value) {
    // A constant is a scalar argument by value, so SetArg reserves its word at once.
    SetArg(false);
    if (m_broken) return;
    if (m_firstPass) {
      const int type = P::Type(m_argIndex);
      // A double fits only a real argument, an int only an integer one (type 2 or 3), and anything
      // else only a text one.
      const bool fits = std::is_same_v<V, double> ? type == 4 : std::is_same_v<V, int> ? type == 2 || type == 3 : type == 5;
      const char* what = std::is_same_v<V, double> ? "a real constant"
                         : std::is_same_v<V, int> ? "an integer constant"
                                                  : "a text constant";
      // Refused when the argument is an output, an array or of another type; Misdeclared names
      // both what was declared and what the table wants.
      if (m_argIndex >= nIn || P::Dimensions(m_argIndex) > 0 || !fits) return Misdeclared(what);
    }
    // Counted as an input value in both passes, so ForEachInputValue and the cache's columns
    // include it.
    this->m_nInValues += 1;
    m_constants[m_argIndex] = value;
  }

  // A declaration that does not fit the procedure's tables is refused: the
  // object is never called and the pass that declared it reports it.
  void Fault(const char* what);

  // The declaration of the current argument does not fit the class's tables.
  void Misdeclared(const char* declared);

  // An array argument still waits for sizes (first pass only).
  bool ArraySizesMissing() const;

  // The class's name as the compiler knows it, without its length prefix.
  static std::string ClassName();
  // Calls and equations need a finished first pass, a declaration without faults, and the block
  // and element table from FinalizeConstruction.
  bool Ready() const;
  static EQ_VarParam& Var(EQ_VarParamProp* e);
  // Output elements sit in m_elements after the m_inCapacity input slots.
  EQ_VarParamProp* OutputElement(int e) const;
  // m_argBlock is addressed in 8-byte words: an offset of 3 starts at byte 24.
  char* Word(int i);
  // The output words start at argument nIn's offset and are read as consecutive doubles; the table
  // checks accept only real outputs.
  double* Outputs();

  // Elements of argument i; advances the size index past its sizes.
  int ElementCount(int i, int& dimIndex) const;
  bool NextArray();
  static double* ZeroBlock(int count);
  static std::string FieldText(const char* field);

  template <class V>
  static bool WriteBack(EQ_VarParam& v, V x, EQ_Value& value) {
    // A real: a variable under its default assignment gets a new assignment from the reused value,
    // and any other variable has its current value set.
    if constexpr (std::is_same_v<V, double>) {
      if (v.IsDefaultAssignment()) {
        value.ResetValue(x);
        v.Assign(&value);
      } else {
        v.SetCurrentValue(x);
      }
    } else {
      // A text gets its own temporary value, with the same flags as the reused real value.
      if (v.IsDefaultAssignment()) {
        EQ_Value text(x, 0x3e000000u);
        v.Assign(&text);
      } else {
        v.SetCurrentValue(SUValue(x));
      }
    }
    // Always true, so the caller can mark the variable as written in one expression.
    return true;
  }

  // Calls the entry with the signature of version k, inside the component
  // list's bracket. The tables go to the procedure as copies, so that it
  // cannot disturb the layout.
  bool Enter(int type, int& status);

  // The dense derivative block in coordinate form, built once: row-major,
  // 1-based output element and input value.
  bool CoordinateTables();

  // Walks the input values in declaration order: f(value index, element
  // index or -1 for a constant).
  template <class F>
  void ForEachInputValue(F f) const {
    // Example: a constant, a scalar variable and a 2×3 array give value 0 with element -1, value 1
    // with element 0, and values 2 to 7 with elements 1 to 6.
    int dimIndex = 0, value = 0, element = 0;
    for (int i = 0; i < nIn; ++i) {
      if (!m_byReference[i]) {
        f(value++, -1);
        continue;
      }
      const int n = ElementCount(i, dimIndex);
      for (int e = 0; e < n; ++e) f(value++, element++);
    }
  }

  // Rows from the derivative cache: 1.0 for the output, then the cached
  // entries of the solver-variable inputs.
  void CachedRows(double* values, int& count);
  static double Clipped(double d, double h);
  int FiniteDifferences(double* values, int& count, int result);
  int Contribution(EQ_ModelType& container, int group, int& eqCount);
  void CreateEquations(EQ_ModelType& container, int group, int callId, int*& pattern1, int*& pattern2, int& eqNo,
                       const char* label, int flag);

  // After the second pass: the two passes must agree, and the arguments are
  // described for the host.
  void Described();

  // Input and output element counts of the first pass; the second pass may not exceed them, and
  // Described requires it to match them.
  int m_inCapacity = 0;
  int m_outCapacity = 0;
  // Set only while Residuals runs, so CallFn writes inputs back for a residual evaluation but not
  // for Jacobian or for the perturbed calls of FiniteDifferences.
  bool m_residualPath = false;
  // Set by Fault and never cleared: Ready then refuses every call.
  bool m_broken = false;
  // Makes the second pass's LastArgument describe the arguments only once.
  bool m_described = false;
};

// The members are defined out of the class: the DLL exports no inline
// function, and each procedure class's instance, built from
// procedures/procedure_definitions.h, is exported whole on both targets.
template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::InputArgs() {
  return nIn;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::OutputArgs() {
  return nOut;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::TotalArgs() {
  return nIn + nOut;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::EQ_ProcedureTemplate() {
  this->m_spareFlag = 0;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::~EQ_ProcedureTemplate() {
  MyFree(m_savedOutputs);
  MyFree(m_derivRows);
  MyFree(m_derivCols);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument(EQ_VarParam& v) {
  // The table must say scalar; Element then counts or stores the variable as one element.
  SetArg(true);
  if (m_firstPass && !m_broken && P::Dimensions(m_argIndex) > 0) return Misdeclared("a scalar quantity");
  Element(v);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument() {
  SetArg(true);
  // Only the table is checked here: the words are reserved when the last size arrives, and the
  // elements follow.
  if (m_firstPass && !m_broken && P::Dimensions(m_argIndex) == 0) return Misdeclared("an array");
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument(double x) {
  Constant(x);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument(int x) {
  Constant(x);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument(const char* text) {
  Constant(text);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument(EQ_StringSetIter& element) {
  Constant(*element);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Argument(EQ_IntegerSetIter& element) {
  Constant(*element);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::SetDimensionSize(int n) {
  // Only the first pass takes sizes, so the block layout is fixed by it and later calls are
  // ignored.
  if (!m_firstPass || m_broken) return;
  // Faults when all nDimSizes slots are used or the current argument has no dimensions left.
  if (m_dimIndex < 0 || m_dimIndex >= nDimSizes || this->m_dimsLeft <= 0)
    return Fault("more dimension sizes than its arguments have");
  // A negative size counts as 0, giving an array with no elements.
  if (n < 0) n = 0;
  m_dimSizes[m_dimIndex] = n;
  m_dimIndex += 1;
  // Example: sizes 2 then 3 give 6 elements.
  this->m_arrayElems *= n;
  this->m_dimsLeft -= 1;
  // Once the last size is in, the array's words are reserved, rounded up to whole words. A C text
  // array first gets its table of pointers, which InitializeCStrings fills.
  if (this->m_dimsLeft == 0) {
    const int type = P::Type(m_argIndex);
    if (!this->IsFortran() && type == 5) m_wordCount += (zrk::kTextPointerSize * this->m_arrayElems + 7) / 8;
    m_wordCount += (this->TypeSize(type) * this->m_arrayElems + 7) / 8;
  }
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Element(EQ_VarParam& v) {
  // Ignored after a fault, or before any argument of the pass.
  if (m_broken || m_argIndex < 0) return;
  if (m_argIndex < nIn) {
    if (m_firstPass) {
      // The first pass only counts; the count of solver inputs sets the width of every Jacobian
      // row.
      if (v.IsSolverVariable()) this->m_nInSolverVars += 1;
    } else if (this->m_elements != nullptr) {
      // Capacity comes from the first pass: a second pass with more elements faults instead of
      // writing past m_elements.
      if (this->m_nInElems >= m_inCapacity) return Fault("more input elements than in its first declaration");
      this->m_elements[this->m_nInElems] = &v;
      // This flag decides, per element, whether it gets a Jacobian column and whether it may be
      // written back.
      this->m_solverInputs[this->m_nInElems] = v.IsSolverVariable();
    }
    this->m_nInElems += 1;
    this->m_nInValues += 1;
  } else {
    if (!m_firstPass && this->m_elements != nullptr) {
      if (this->m_nOutElems >= m_outCapacity) return Fault("more output elements than in its first declaration");
      // Output elements go after the m_inCapacity input slots.
      this->m_elements[m_inCapacity + this->m_nOutElems] = &v;
    }
    this->m_nOutElems += 1;
  }
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::LastArgument() {
  if (!m_firstPass) {
    if (!m_described) Described();
    return;
  }
  // Every argument must have been declared, and the last array must have all its sizes.
  if (!m_broken && (m_argIndex + 1 != TotalArgs() || ArraySizesMissing()))
    return Fault(("declared " + std::to_string(m_argIndex + 1) + " arguments" +
                  (ArraySizesMissing() ? ", the last without all its sizes" : "") + "; it takes " +
                  std::to_string(TotalArgs()))
                     .c_str());
  // Called through Self(), so a class with RD sets up its derivatives with
  // HandleDerivatives(false).
  Self()->CreateDerivatives();
  m_inCapacity = this->m_nInElems;
  m_outCapacity = this->m_nOutElems;
  // The base receives the output arguments' word offset and the block's total number of words.
  this->FinalizeConstruction(GetOffset(nIn), m_wordCount);
  // The counters restart so the second pass can fill m_elements and be compared with the
  // capacities.
  this->m_nInElems = 0;
  this->m_nOutElems = 0;
  this->m_nInValues = 0;
  m_argIndex = -1;
  // From here on, SetArg, SetDimensionSize and Constant skip the table checks.
  m_firstPass = false;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::NZAndEqnContribution(EQ_ModelTypeEx* model, int group,
                                                                                 int& eqCount) {
  return Contribution(*model, group, eqCount);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::NZAndEqnContribution(EQ_StructureTypeEx* structure,
                                                                                 int group, int& eqCount) {
  return Contribution(*structure, group, eqCount);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::CreateEquationsAndSetGroup(int group, int callId,
                                                                                        int*& pattern1, int*& pattern2,
                                                                                        int& eqNo,
                                                                                        EQ_ModelTypeEx* model,
                                                                                        const char* label, int flag) {
  CreateEquations(*model, group, callId, pattern1, pattern2, eqNo, label, flag);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::CreateEquationsAndSetGroup(int group, int callId,
                                                                                        int*& pattern1, int*& pattern2,
                                                                                        int& eqNo,
                                                                                        EQ_StructureTypeEx* structure,
                                                                                        const char* label, int flag) {
  CreateEquations(*structure, group, callId, pattern1, pattern2, eqNo, label, flag);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Residuals(double* values, int& count) {
  // m_residualPath brackets the call so that only this path writes inputs back.
  m_residualPath = true;
  const int r = CallFn(EQ_ProcedureType::ResidualCall, true);
  m_residualPath = false;
  // On failure count still advances by the number of outputs, so later residuals stay in their
  // places.
  if (r < 0) {
    count += this->m_nOutputs;
    return r;
  }
  const double* out = Outputs();
  // Each residual is the output variable's value less the procedure's output: a variable at 5.0
  // against a returned 4.2 gives 0.8.
  for (int e = 0; e < this->m_nOutputs; ++e) values[count++] = Var(OutputElement(e)).Real() - out[e];
  return r;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Jacobian(double* values, int& count) {
  bool cacheMissing = false;
  // The cache holds one zeroed entry per input value and output element; it stays null when there
  // are none.
  if (this->m_derivCache == nullptr && this->m_nInValues * this->m_nOutElems > 0) {
    this->m_derivCache = ZeroBlock(this->m_nInValues * this->m_nOutElems);
    cacheMissing = this->m_derivCache == nullptr;
    if (cacheMissing) this->NoteAllocationFailure("derivatives");
  }
  // The call is made even when the cache could not be allocated, but the result then reports
  // failure.
  int result = CallFn(EQ_ProcedureType::JacobianCall, true);
  if (cacheMissing) result = -1;
  // Cached rows serve a failed call, a class that returns its own derivatives, and derivatives
  // still current since the last call that reached the procedure.
  if (result < 0 || Self()->ReturnsDerivatives() || !m_derivativesStale) {
    CachedRows(values, count);
    return result;
  }
  return FiniteDifferences(values, count, result);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::CallFn(int type, bool flag) {
  if (!Ready()) return -1;
  switch (type) {
    // A pre-call is skipped when the last call was one; otherwise the derivative block is zeroed
    // and the call always goes ahead.
    case EQ_ProcedureType::PreCall:
      if (this->LastCall(EQ_ProcedureType::PreCall)) return 0;
      for (int e = 0; e < this->m_derivCount; ++e) this->m_derivBlock[e] = 0.0;
      this->m_changed = true;
      break;
    case EQ_ProcedureType::PostCall:
      // A post-call is skipped right after a post-call, or when the last call type is NoCall.
      if (this->LastCall(EQ_ProcedureType::PostCall) || this->LastCall(EQ_ProcedureType::NoCall)) return 0;
      this->m_changed = true;
      break;
    case EQ_ProcedureType::ResidualCall:
    case EQ_ProcedureType::JacobianCall:
      // Residual and Jacobian requests both become a derivative call for classes that return
      // derivatives, and a residual call otherwise. The call counts as changed unless the same
      // call type came last, the class does not always call, and it has inputs. With no inputs,
      // every request reaches the procedure.
      type = Self()->ReturnsDerivatives() ? EQ_ProcedureType::DerivativeCall : EQ_ProcedureType::ResidualCall;
      this->m_changed = !(this->LastCall(type) && !Self()->AlwaysCall() && nIn > 0);
      break;
    case EQ_ProcedureType::DerivativeCall:
      this->m_changed = !(this->LastCall(type) && !Self()->AlwaysCall() && nIn > 0);
      break;
    default:
      break;
  }
  // Packing always runs, so the block holds the current inputs; any difference PackVal finds sets
  // m_changed.
  PackInputVars();
  // With unchanged inputs, the previous call's outputs stay in the block and are used as they are.
  if (!this->m_changed) return 0;
  m_derivativesStale = true;
  // PackOutputVars continues from m_cursor where PackInputVars stopped, so it must run after it.
  if (Self()->PresetOutputs()) PackOutputVars();
  int status = 1;
  // The library must be loaded for interface version k before Enter looks up the entry.
  int r = this->EnsureCompatibleDLLLoaded(k);
  if (r < 0) return r;
  if (!Enter(type, status)) return -1;
  // status starts at 1. The procedure leaves its status there, or Enter sets it to 0 when no entry
  // is found.
  r = this->CheckIFailAndOutputs(status, static_cast<EQ_ProcedureType::CallType>(type), flag);
  if (r < 0) return r;
  const bool residual = this->LastCall(EQ_ProcedureType::ResidualCall);
  const bool derivatives = this->LastCall(EQ_ProcedureType::DerivativeCall);
  if (residual || derivatives) {
    // Only a call for the residuals themselves writes inputs back.
    if (Self()->PostsetInputs() && m_residualPath) UnpackInputVars();
    // Derivative signs are flipped by NegateDerivatives after each derivative call.
    if (derivatives) Self()->NegateDerivatives();
  }
  return r;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackInputVars() {
  // Restarts all three cursors: each Pack call advances m_argIndex, and scalar variables advance
  // m_cursor.
  m_dimIndex = 0;
  m_argIndex = 0;
  this->m_cursor = this->m_elements;
  while (m_argIndex < nIn) {
    const bool byReference = m_byReference[m_argIndex];
    switch (P::Type(m_argIndex)) {
      case 4:
        if (byReference)
          PackVarReal();
        else
          PackVal(GetRealArg(m_argIndex));
        break;
      case 5:
        if (byReference)
          PackVarString();
        else
          PackVal(GetStringArg(m_argIndex));
        break;
      case 2:
      case 3:
        if (byReference)
          PackVarInteger();
        else
          PackVal(GetIntegerArg(m_argIndex));
        break;
      // A type outside 2 to 5 packs nothing; the table checks allow inputs only of types 2, 4 and
      // 5.
      default:
        m_argIndex += 1;
        break;
    }
  }
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackOutputVars() {
  double* out = Outputs();
  // For classes with PresetOutputs, each output element's current value is copied into the block
  // before the call.
  for (int e = 0; e < this->m_nOutputs; ++e) out[e] = Var(*this->m_cursor++).Real();
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackVal(double x) {
  char* word = Word(m_argIndex);
  double old = 0.0;
  std::memcpy(&old, word, sizeof old);
  // A NaN on either side counts as a difference.
  if (!(old == x)) {
    std::memcpy(word, &x, sizeof x);
    this->m_changed = true;
  }
  m_argIndex += 1;
  // Returns the call's accumulated change flag, not this argument's alone.
  return this->m_changed;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackVal(int x) {
  char* word = Word(m_argIndex);
  int old = 0;
  std::memcpy(&old, word, sizeof old);
  // Compared exactly; an unchanged integer leaves m_changed as it was.
  if (old != x) {
    std::memcpy(word, &x, sizeof x);
    this->m_changed = true;
  }
  m_argIndex += 1;
  return this->m_changed;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackVal(const char* text) {
  // PackStr decides whether the text changed and returns that alone.
  const bool changed = this->PackStr(Word(m_argIndex), text);
  m_argIndex += 1;
  return changed;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackVarReal() {
  // An array is packed whole by the base from its sizes; NextArray then moves past those sizes.
  if (P::Dimensions(m_argIndex) > 0) {
    this->PackRealArray(reinterpret_cast<double*>(Word(m_argIndex)), P::Dimensions(m_argIndex),
                        &m_dimSizes[m_dimIndex]);
    return NextArray();
  }
  // A scalar takes the next element's value, so the elements must be stored in argument order.
  return PackVal(Var(*this->m_cursor++).Real());
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackVarInteger() {
  if (P::Dimensions(m_argIndex) > 0) {
    this->PackIntegerArray(reinterpret_cast<int*>(Word(m_argIndex)), P::Dimensions(m_argIndex),
                           &m_dimSizes[m_dimIndex]);
    return NextArray();
  }
  return PackVal(Var(*this->m_cursor++).Integer());
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::PackVarString() {
  if (P::Dimensions(m_argIndex) > 0) {
    this->PackStringArray(Word(m_argIndex), P::Dimensions(m_argIndex), &m_dimSizes[m_dimIndex]);
    return NextArray();
  }
  return PackVal(Var(*this->m_cursor++).String());
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::UnpackInputVars() {
  m_dimIndex = 0;
  this->m_cursor = this->m_elements;
  EQ_Value value(0.0, 0x3e000000u);
  EQ_UpdateController* controller = this->UpdateController();
  int element = 0;
  for (m_argIndex = 0; m_argIndex < nIn; ++m_argIndex) {
    // Constants have no elements to write back.
    if (!m_byReference[m_argIndex]) continue;
    const int n = ElementCount(m_argIndex, m_dimIndex);
    // Inputs the table marks as not variable are skipped by their element count, keeping m_cursor
    // and element in step.
    if (!P::IsVariableInput(m_argIndex)) {
      this->m_cursor += n;
      element += n;
      continue;
    }
    const char* area = Word(m_argIndex);
    const int type = P::Type(m_argIndex);
    for (int e = 0; e < n; ++e, ++element) {
      EQ_VarParam& v = Var(*this->m_cursor++);
      // Only solver inputs are written. element counts every input element, which is the index
      // m_solverInputs uses.
      if (!this->SolverInput(element)) continue;
      bool written = false;
      if (type == 4) {
        double x = 0.0;
        // Reals are read at 8-byte strides and integers at 4-byte strides; an integer is written
        // back as a double.
        std::memcpy(&x, area + 8 * e, sizeof x);
        if (!(v.Real() == x)) written = WriteBack(v, x, value);
      } else if (type == 2 || type == 3) {
        int x = 0;
        std::memcpy(&x, area + 4 * e, sizeof x);
        if (v.Integer() != x) written = WriteBack(v, static_cast<double>(x), value);
      } else if (type == 5 && this->IsFortran()) {
        // Fortran text is a fixed field, trimmed of trailing blanks and NULs, and an empty result
        // is never written back; a C text input is left alone.
        const std::string text = FieldText(area + zrk::kTextField * e);
        if (!text.empty() && std::strcmp(v.String(), text.c_str()) != 0) written = WriteBack(v, text.c_str(), value);
      }
      // The update controller hears of each variable that was actually written.
      if (written && controller != nullptr) controller->Changed(&v, 0);
    }
  }
  // Leaves both cursors at the first argument.
  m_dimIndex = 0;
  m_argIndex = 0;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::InitializeCStrings() {
  int dimIndex = 0;
  for (int i = 0; i < nIn; ++i) {
    const int dims = P::Dimensions(i);
    if (dims == 0) continue;
    if (P::Type(i) != 5) {
      dimIndex += dims;
      continue;
    }
    const int n = ElementCount(i, dimIndex);
    char* area = Word(i);
    char* text = area + 8 * ((zrk::kTextPointerSize * n + 7) / 8);
    for (int j = 0; j < n; ++j) {
      char* field = text + j * this->TypeSize(5);
      std::memcpy(area + zrk::kTextPointerSize * j, &field, sizeof field);
    }
  }
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::SetArg(bool byReference) {
  // Every declaration call goes through here: it refuses a new argument while the previous array
  // still lacks sizes, and any argument beyond TotalArgs.
  if (m_broken) return;
  if (ArraySizesMissing()) return Misdeclared("an array without all its sizes");
  if (m_argIndex + 1 >= TotalArgs()) return Fault("more arguments than the procedure takes");
  m_argIndex += 1;
  m_byReference[m_argIndex] = byReference;
  // The second pass only moves the index and records the by-reference flag; the offsets stay those
  // of the first pass.
  if (!m_firstPass) return;
  m_languageBase = this->LanguageBaseIndex();
  // The offset is taken before this argument's words are added, so it points at the argument's
  // first word.
  m_offsets[m_argIndex] = m_wordCount + m_languageBase;
  this->m_dimsLeft = P::Dimensions(m_argIndex);
  // A scalar reserves its words now; an array waits for its sizes in SetDimensionSize.
  if (this->m_dimsLeft == 0)
    m_wordCount += (this->TypeSize(P::Type(m_argIndex)) + 7) / 8;
  else
    this->m_arrayElems = 1;
  // The first output's sizes start where the inputs' sizes end.
  if (m_argIndex == nIn) m_firstOutputDim = m_dimIndex;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::SetOffset(int word) {
  // Reads the language base afresh, whereas GetOffset subtracts the one stored in m_languageBase.
  m_offsets[m_argIndex] = word + this->LanguageBaseIndex();
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::GetOffset(int i) const {
  // The zero-based word of argument i in the block.
  return m_offsets[i] - m_languageBase;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::GetOffsets(int i) {
  return &m_offsets[i];
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::ByReference(int i) const {
  return m_byReference[i];
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::GetIntegerArg(int i) const {
  return m_constants[i].Integer();
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
double EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::GetRealArg(int i) const {
  return m_constants[i].Real();
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
const char* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::GetStringArg(int i) const {
  return m_constants[i].String();
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
P* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Self() {
  return static_cast<P*>(this);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Fault(const char* what) {
  // Only the first fault is reported, and the object stays broken.
  if (!m_broken)
    zrk::Recorder::Current().Error(std::string("procedure ") + ClassName() + " (" + this->ProcedureName() +
                                   "): " + what);
  m_broken = true;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Misdeclared(const char* declared) {
  const int i = m_argIndex;
  const int dims = P::Dimensions(i);
  const char* const kinds[] = {"?", "?", "an integer", "an integer", "a real", "a text"};
  const int type = P::Type(i);
  // Example: an array declared for a real scalar input reads "argument 2 declared as an array; the
  // procedure takes a real input scalar".
  const std::string takes = std::string(type >= 2 && type <= 5 ? kinds[type] : "?") +
                            (i >= nIn ? " output" : " input") +
                            (dims > 0 ? " array of " + std::to_string(dims) + " dimensions" : " scalar");
  Fault(("argument " + std::to_string(i) + " declared as " + declared + "; the procedure takes " + takes).c_str());
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::ArraySizesMissing() const {
  // A constant is not by reference, so it never waits for sizes here.
  return m_firstPass && m_argIndex >= 0 && P::Dimensions(m_argIndex) > 0 && m_byReference[m_argIndex] &&
         this->m_dimsLeft > 0;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
std::string EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::ClassName() {
  const char* name = typeid(P).name();
  while (*name >= '0' && *name <= '9') ++name;
  return name;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Ready() const {
  return !m_broken && !m_firstPass && this->m_argBlock != nullptr && this->m_elements != nullptr;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
EQ_VarParam& EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Var(EQ_VarParamProp* e) {
  return *static_cast<EQ_VarParam*>(e);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
EQ_VarParamProp* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::OutputElement(int e) const {
  return this->m_elements[m_inCapacity + e];
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
char* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Word(int i) {
  return reinterpret_cast<char*>(this->m_argBlock + GetOffset(i));
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
double* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Outputs() {
  return this->m_argBlock + GetOffset(nIn);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::ElementCount(int i, int& dimIndex) const {
  int n = 1;
  // Example: a two-dimensional argument with sizes 4 and 3 gives 12 and moves dimIndex on by 2; a
  // scalar gives 1 and moves nothing.
  for (int d = 0; d < P::Dimensions(i); ++d) n *= m_dimSizes[dimIndex++];
  return n;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::NextArray() {
  // Moves past the packed array's sizes and on to the next argument.
  m_dimIndex += P::Dimensions(m_argIndex);
  m_argIndex += 1;
  return this->m_changed;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
double* EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::ZeroBlock(int count) {
  // At least one double is allocated, so a zero count still gives a block; the block is zeroed.
  void* block = MyAllocate(sizeof(double) * static_cast<size_t>(count > 0 ? count : 1));
  if (block != nullptr) std::memset(block, 0, sizeof(double) * static_cast<size_t>(count > 0 ? count : 1));
  return static_cast<double*>(block);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
std::string EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::FieldText(const char* field) {
  int n = zrk::kTextField;
  while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0')) --n;
  return std::string(field, static_cast<size_t>(n));
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Enter(int type, int& status) {
  // Version 4 needs the coordinate tables; if they cannot be made, no call is made and CallFn
  // fails.
  if (k == 4 && m_derivRows == nullptr && this->m_derivCount > 0 && !CoordinateTables()) return false;
  int sizes[nDimSizes > 0 ? nDimSizes : 1];
  int offsets[nIn + nOut];
  std::memcpy(sizes, m_dimSizes, sizeof sizes);
  std::memcpy(offsets, m_offsets, sizeof offsets);
  // The counters go to the procedure as copies too, so it cannot change the template's counts.
  int code = type, auxCount = this->m_auxCount, outElems = this->m_nOutElems, inValues = this->m_nInValues;
  EQ_COMPONENTLISTNAME* list = this->ComponentListName();
  // The list's properties bracket encloses the entry call for both versions.
  if (list != nullptr) list->BeginPropertiesCall();
  if (k == 4) {
    EQ_ProcEntry16 entry = this->GetProcedure13Address(this->m_dllFunction);
    int derivCount = this->m_derivCount, scratch = 0;
    // Inputs and outputs share m_argBlock: the output offsets start at argument nIn and the output
    // sizes at m_firstOutputDim. A missing entry sets status to 0.
    if (entry != nullptr)
      entry(&code, this->m_argBlock, sizes, this->m_argBlock, sizes + m_firstOutputDim, offsets, offsets + nIn,
            &this->m_auxWord, this->m_auxReals, &auxCount, &derivCount, m_derivRows, m_derivCols, &scratch,
            this->m_derivBlock, &status);
    else
      status = 0;
  } else {
    EQ_ProcEntry14 entry = this->GetProcedureAddress(this->m_dllFunction);
    if (entry != nullptr)
      entry(this->m_argBlock, sizes, this->m_argBlock, sizes + m_firstOutputDim, offsets, offsets + nIn, &status,
            &this->m_auxWord, this->m_auxReals, &auxCount, this->m_derivBlock, &outElems, &inValues, &code);
    else
      status = 0;
  }
  if (list != nullptr) list->EndPropertiesCall();
  return true;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
bool EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::CoordinateTables() {
  const size_t bytes = sizeof(int) * static_cast<size_t>(this->m_derivCount);
  m_derivRows = static_cast<int*>(MyAllocate(bytes));
  m_derivCols = static_cast<int*>(MyAllocate(bytes));
  if (m_derivRows == nullptr || m_derivCols == nullptr) {
    MyFree(m_derivRows);
    MyFree(m_derivCols);
    m_derivRows = m_derivCols = nullptr;
    this->NoteAllocationFailure("derivative index tables");
    return false;
  }
  int e = 0;
  // Entries run row-major over output elements, with input values varying fastest, and stop at
  // m_derivCount. Example: 2 outputs and 3 input values give rows 1,1,1,2,2,2 and columns
  // 1,2,3,1,2,3.
  for (int i = 0; i < this->m_nOutElems; ++i)
    for (int j = 0; j < this->m_nInValues && e < this->m_derivCount; ++j, ++e) {
      m_derivRows[e] = i + 1;
      m_derivCols[e] = j + 1;
    }
  return true;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::CachedRows(double* values, int& count) {
  // Each row has one column for the output variable and one per solver input, the layout
  // Contribution counts and CreateEquations gives its terms.
  const int width = this->m_nInSolverVars + 1;
  for (int e = 0; e < this->m_nOutputs; ++e) {
    double* row = values + count;
    for (int c = 0; c < width; ++c) row[c] = 0.0;
    // The residual's derivative by its own output variable is 1.
    row[0] = 1.0;
    int c = 1;
    ForEachInputValue([&](int value, int element) {
      if (element < 0 || !this->SolverInput(element) || c >= width) return;
      // Entries come from output e's cache row at the value's index, so constants and non-solver
      // inputs are passed over; a missing cache gives 0.
      row[c++] = this->m_derivCache != nullptr ? this->m_derivCache[e * this->m_nInValues + value] : 0.0;
    });
    count += width;
  }
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
double EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Clipped(double d, double h) {
  const double largest = 1.79769313486231e308;
  // -d/h is returned when |h| exceeds 1 or the quotient stays finite; otherwise the result is the
  // largest double with the quotient's sign. Example: d = 2e-3 and h = 1e-6 give -2000.
  if (std::fabs(h) > 1.0 || std::fabs(h) * largest >= std::fabs(d)) return -d / h;
  return (h < 0.0) == (d < 0.0) ? -largest : largest;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::FiniteDifferences(double* values, int& count, int result) {
  // The outputs of the call Jacobian just made are the base point for every column.
  const int width = this->m_nInSolverVars + 1;
  const int outputs = this->m_nOutputs;
  double* out = Outputs();
  if (m_savedOutputs == nullptr) {
    m_savedOutputs = static_cast<double*>(MyAllocate(sizeof(double) * static_cast<size_t>(outputs > 0 ? outputs : 1)));
    if (m_savedOutputs == nullptr) {
      this->NoteAllocationFailure("saved outputs");
      CachedRows(values, count);
      return -1;
    }
  }
  std::memcpy(m_savedOutputs, out, sizeof(double) * static_cast<size_t>(outputs));
  double* rows = values + count;
  for (int e = 0; e < outputs * width; ++e) rows[e] = 0.0;
  EQ_Value value(0.0, 0x3e000000u);
  EQ_UpdateController* controller = this->UpdateController();
  bool failed = false;
  int column = 0;
  ForEachInputValue([&](int, int element) {
    // Columns follow the solver inputs in declaration order, up to the width counted in the first
    // pass.
    if (element < 0 || !this->SolverInput(element) || column >= width - 1) return;
    EQ_VarParam& v = Var(this->m_elements[element]);
    // The column number is taken before the activity check, so an inactive input keeps a column of
    // zeros and the later columns stay in place.
    const int c = ++column;
    if (controller != nullptr && !controller->IsActive(&v)) return;
    const double x = v.Real();
    // The step is 1e-6, relative when |x| exceeds 1: x = 250 gives 2.5e-4, and x = 0.3 gives 1e-6.
    double h = std::fabs(x) > 1.0 ? std::fabs(x) * 1e-06 : 1e-06;
    double xp = x + h;
    auto* variable = dynamic_cast<EQ_Variable*>(&v);
    // Only an EQ_Variable has bounds; any other quantity is treated as unbounded.
    const double lower = variable != nullptr ? variable->EQ_LOWERValue() : -HUGE_VAL;
    const double upper = variable != nullptr ? variable->EQ_UPPERValue() : HUGE_VAL;
    // If x + h leaves the bounds, -h is tried, then a step to whichever bound is farther away.
    // Example: x = 0.5 with an upper bound of 0.5 steps to 0.499999.
    if (lower > xp || upper < xp) {
      h = -h;
      xp = x + h;
      if (lower > xp || upper < xp) {
        if (x - lower > upper - x) {
          xp = lower;
          h = lower - x;
        } else {
          xp = upper;
          h = upper - x;
        }
      }
    }
    // No room to move: the entry stays 0.0 and no call is made.
    if (h == 0.0) return;
    // The perturbed value is set the same way WriteBack sets a value.
    if (v.IsDefaultAssignment()) {
      value.ResetValue(xp);
      v.Assign(&value);
    } else {
      v.SetCurrentValue(xp);
    }
    // CallFn is called directly, not Residuals, so m_residualPath stays false and nothing is
    // written back.
    const int rp = CallFn(EQ_ProcedureType::ResidualCall, true);
    // x is restored before the result is checked, so a failure leaves the variable as it was.
    v.SetCurrentValue(x);
    if (rp < 0) {
      // The first failing status is kept, unless the base call had already failed.
      if (result >= 0) result = rp;
      failed = true;
      return;
    }
    // Each entry is the residual's derivative: minus the output's change over the step, bounded by
    // Clipped.
    for (int e = 0; e < outputs; ++e) rows[e * width + c] = Clipped(out[e] - m_savedOutputs[e], h);
  });
  for (int e = 0; e < outputs; ++e) rows[e * width] = 1.0;
  count += outputs * width;
  // The columns are also stored in the cache under each input value's index, for later cached
  // rows.
  if (this->m_derivCache != nullptr) {
    for (int e = 0; e < outputs; ++e) {
      int c = 1;
      ForEachInputValue([&](int input, int element) {
        if (element < 0 || !this->SolverInput(element) || c >= width) return;
        this->m_derivCache[e * this->m_nInValues + input] = rows[e * width + c++];
      });
    }
  }
  // Repacking the restored inputs makes the block match the variables again, and the saved outputs
  // replace those of the last perturbed call.
  PackInputVars();
  std::memcpy(out, m_savedOutputs, sizeof(double) * static_cast<size_t>(outputs));
  // A failed column leaves the derivatives stale: the next Jacobian tries again.
  m_derivativesStale = failed;
  return result;
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
int EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Contribution(EQ_ModelType& container, int group,
                                                                         int& eqCount) {
  // Each output element is one equation, with nonzeros for its output variable and for each solver
  // input. Example: 3 output elements and 2 solver inputs add 3 equations and 9 nonzeros.
  container.SetGroupLimits(group);
  eqCount += this->m_nOutElems;
  return this->m_nOutElems * (this->m_nInSolverVars + 1);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::CreateEquations(EQ_ModelType& container, int group,
                                                                             int callId, int*& pattern1, int*& pattern2,
                                                                             int& eqNo, const char* label, int flag) {
  if (!Ready()) return;
  int index = 1;
  int cursor = 0;
  // The output sizes start at m_firstOutputDim, so ElementCount walks only the outputs' sizes.
  int sizeIndex = m_firstOutputDim;
  char suffix[1024];
  for (int i = nIn; i < TotalArgs(); ++i) {
    // Suffixes number the outputs from 1: "[2]" for a scalar second output, "[2_5]" for the fifth
    // element of an array one.
    const int number = i - nIn + 1;
    const int n = ElementCount(i, sizeIndex);
    for (int e = 1; e <= n; ++e) {
      if (P::Dimensions(i) == 0)
        std::snprintf(suffix, sizeof suffix, "[%d]", number);
      else
        std::snprintf(suffix, sizeof suffix, "[%d_%d]", number, e);
      // index numbers the equations 1, 2, ... across all outputs, the same order as OutputElement
      // and the rows of Residuals.
      auto* equation = new EQ_ProcedureEquationType(this, index, callId, &container, label, eqNo, flag, suffix);
      if (equation == nullptr) return this->NoteAllocationFailure("equations");
      container.AddEquation(equation, eqNo, group);
      container.AddProcExpression(this, index, eqNo - 1, label);
      index += 1;
      // The terms follow CachedRows' columns: the output variable first, then every solver input
      // in element order.
      container.AddTerm(Var(OutputElement(cursor++)), pattern1, pattern2, eqNo - 1);
      for (int j = 0; j < m_inCapacity; ++j)
        if (this->SolverInput(j)) container.AddTerm(Var(this->m_elements[j]), pattern1, pattern2, eqNo - 1);
    }
  }
  // With no output elements there is no equation: the call site is described and no procedure is
  // registered.
  if (this->m_nOutElems == 0) this->DescribeCallSite(label, callId, flag);
  container.AddProcCall(this->m_nOutElems == 0 ? nullptr : this, group);
}

template <class P, int nIn, int nOut, int nDimSizes, class Lang, int k>
void EQ_ProcedureTemplate<P, nIn, nOut, nDimSizes, Lang, k>::Described() {
  // Set first, so Described runs only once, even when it faults.
  m_described = true;
  // Without an element table there is nothing to compare or describe.
  if (this->m_elements == nullptr) return;
  if (this->m_nInElems != m_inCapacity || this->m_nOutElems != m_outCapacity)
    return Fault("declared with other elements in its second pass than in its first");
  // The incidence is the one counted in the first pass.
  int solver = 0;
  // Flags beyond the first m_nInSolverVars set ones are cleared, so an input that became a solver
  // variable after the first pass gets no column.
  for (int j = 0; j < m_inCapacity; ++j)
    if (this->m_solverInputs[j] && ++solver > this->m_nInSolverVars) this->m_solverInputs[j] = false;
  // The runtime keeps the description and allocates it itself.
  this->ClearArguments();
  int dimIndex = 0, element = 0;
  for (int i = 0; i < TotalArgs(); ++i) {
    zrk::ProcArgument a;
    a.type = P::Type(i);
    a.dimensions = P::Dimensions(i);
    a.byReference = m_byReference[i];
    a.output = i >= nIn;
    // sizes points at the argument's first size, read before ElementCount advances dimIndex; past
    // the last size it falls back to the first slot.
    const int* sizes = &m_dimSizes[dimIndex < nDimSizes ? dimIndex : 0];
    const int n = a.byReference ? ElementCount(i, dimIndex) : 1;
    // Element ranges run inputs first, then outputs, matching m_elements, since the input count
    // equals m_inCapacity.
    if (a.byReference) {
      a.firstElement = element;
      a.elementCount = n;
      element += n;
    } else {
      // A constant carries its value and no elements.
      a.constant = m_constants[i];
    }
    this->AddArgument(a, sizes);
  }
}

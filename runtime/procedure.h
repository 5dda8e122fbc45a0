// Calls of external procedures. A procedure object describes one call of an
// entry point in an outside procedure library: the model declares the call's
// arguments on it, the runtime gives it an argument block of 8-byte words, and
// the object packs its inputs there, calls the entry when an input changed and
// turns the outputs into residuals and Jacobian rows. The library's procedure
// classes derive from EQ_ProcedureType_F (Fortran convention) or
// EQ_ProcedureType_C (C convention) through their call template; the runtime
// owns the block, the element table, the derivative arrays and the loading of
// the procedure libraries.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/com.h"
#include "runtime/property.h"
#include "runtime/value.h"
#include "runtime/zrk_api.h"

class EQ_COMPONENTLISTNAME;
class EQ_Container;
// A container as a procedure equation knows it.
using EQ_Containable = EQ_Container;

// The two entry-point signatures. Versions 1 and 2 of the procedure
// interface:
//   block in, sizes, block out, output sizes, input offsets, output offsets,
//   status, aux word, aux reals, aux count, derivatives, output elements,
//   input values, call code
using EQ_ProcEntry14 = void (*)(double*, int*, double*, int*, int*, int*, int*, int*, double*, int*, double*,
                                int*, int*, int*);
// Version 4:
//   call code, block in, sizes, block out, output sizes, input offsets,
//   output offsets, aux word, aux reals, aux count, derivative count,
//   derivative rows, derivative columns, scratch, derivatives, status
using EQ_ProcEntry16 = void (*)(int*, double*, int*, double*, int*, int*, int*, int*, double*, int*, int*, int*,
                                int*, int*, double*, int*);

// The entry point of a procedure: its library, its name and, once loaded, its
// address.
struct ZRK_API DLLFunction {
  std::string library;
  std::string entry;
  int version = 0;
  void* address = nullptr;
};

// A constant argument of a call: a real, an integer or a text (copied).
class ZRK_API ConstProcValue {
 public:
  enum class Kind : unsigned char { None, Real, Integer, Text };
  ConstProcValue();
  ConstProcValue(const ConstProcValue&);
  ConstProcValue& operator=(const ConstProcValue&);
  ~ConstProcValue();
  ConstProcValue& operator=(double value);
  ConstProcValue& operator=(int value);
  ConstProcValue& operator=(const char* text);  // null is the empty text

  Kind kind() const { return kind_; }
  double Real() const { return real_; }
  int Integer() const { return integer_; }
  const char* String() const { return text_.c_str(); }

 private:
  Kind kind_ = Kind::None;
  double real_ = 0.0;
  int integer_ = 0;
  std::string text_;
};

// Told of every value a call writes back to the model, and asked whether a
// variable takes part in the current solution.
class ZRK_API EQ_UpdateController {
 public:
  virtual ~EQ_UpdateController();
  virtual void Changed(EQ_VarParamProp* element, int how) = 0;
  virtual bool IsActive(EQ_VarParamProp* element) = 0;
};

namespace zrk {

// What a declared argument is, for the host: its type code, its number of
// dimensions, whether it is declared by reference (then its elements are
// elements [firstElement, firstElement + elementCount) of the element table)
// or as a constant, and its sizes.
struct ProcArgument {
  int type = 0;
  int dimensions = 0;
  bool byReference = false;
  bool output = false;
  int firstElement = 0;
  int elementCount = 0;
  std::vector<int> sizes;
  ConstProcValue constant;
};

// A call as its call site made it, kept for a call without output elements:
// the procedure object goes with its creator's release, and no equation
// carries the label, call id and flag.
struct CallDescription {
  const std::type_info* type = nullptr;
  std::string library, entry, label;
  int callId = 0, mode = 0, flag = 0;
  std::vector<ProcArgument> arguments;
  std::vector<EQ_VarParamProp*> elements;  // the element table
};

// Size of one text pointer in the C convention's pointer tables.
inline constexpr int kTextPointerSize = static_cast<int>(sizeof(char*));
// A text field in the argument block.
inline constexpr int kTextField = 40;

}  // namespace zrk

class ZRK_API EQ_ProcedureType : public EQ_PtrVectorObject {
 public:
  // Call codes.
  enum CallType : int {
    NoCall = -1,
    ResidualCall = 0,
    PreCall = 1,
    PostCall = 2,
    JacobianCall = 3,
    DerivativeCall = 4,
  };

  // A procedure object starts with one reference, its creator's.
  EQ_ProcedureType();
  EQ_ProcedureType(const EQ_ProcedureType&) = delete;
  EQ_ProcedureType& operator=(const EQ_ProcedureType&) = delete;
  ~EQ_ProcedureType() override;

  virtual void Destroy();
  virtual const char* Name() const;
  virtual const char* ProcedureName() const = 0;
  virtual const char* DLLName() const = 0;
  // The component list whose properties the call works on, or null.
  virtual EQ_COMPONENTLISTNAME* ComponentListName() const;
  virtual int Jacobian(double* values, int& count) = 0;
  virtual int Residuals(double* values, int& count) = 0;
  virtual int Precall(bool flag);
  virtual int Postcall(bool flag);
  // Output element k.
  virtual EQ_VarParamProp* OutputVar(int k) const;

  // The counting flag and the mode of the calling model.
  void SetMode(bool counting, int mode);
  bool Counting() const { return counting_; }
  int Mode() const { return mode_; }

  // Runtime defaults that a procedure class may hide.
  static bool ReturnsDerivatives() { return false; }
  static bool AlwaysCall() { return false; }
  static bool PostsetInputs() { return false; }
  bool PresetOutputs() { return false; }
  void CreateDerivatives() {}
  void NegateDerivatives() {}

  // Bytes of one element of a type code: 8 real, 4 integer, 40 text.
  int TypeSize(int type) const;
  virtual bool IsFortran() const = 0;
  // Index base of the offsets handed to the entry.
  virtual int LanguageBaseIndex() const = 0;

  // Gives the object its block of `words` words, the element table and the
  // output count, once the first declaration pass is over. `outputWord` is
  // the first word of the outputs.
  virtual void FinalizeConstruction(int outputWord, int words);
  // Allocates the derivative block and cache (`negate` false) or turns the
  // procedure's derivatives into the negated cache (`negate` true).
  void HandleDerivatives(bool negate);

  // True when the last recorded call had this code (-1: no call recorded).
  bool LastCall(int type) const { return lastCall_ == type; }
  // Loads the procedure's library and finds its entry; negative when the call
  // cannot be made.
  int EnsureCompatibleDLLLoaded(int version);
  EQ_ProcEntry14 GetProcedureAddress(DLLFunction* function) const;
  EQ_ProcEntry16 GetProcedure13Address(DLLFunction* function) const;
  // Judges the status word and the outputs of a call made with `type`:
  // negative for a failure, else the mapped code becomes the last call.
  int CheckIFailAndOutputs(int status, CallType type, bool flag);
  EQ_UpdateController* UpdateController() const;

  // Packers of by-reference arguments: the elements from m_cursor on.
  void PackIntegerArray(int* place, int dimensions, const int* sizes);
  void PackRealArray(double* place, int dimensions, const int* sizes);
  virtual void PackStringArray(char* place, int dimensions, const int* sizes) = 0;
  // Stores a text into its field; true (and m_changed) when it differed.
  virtual bool PackStr(char* field, const char* text) = 0;

  // Runtime use and the host.
  bool AllocationFailed() const { return allocationFailed_; }
  const std::vector<zrk::ProcArgument>& Arguments() const { return arguments_; }
  // The description of the arguments, built here so that the runtime
  // allocates what it later frees: `argument` without its sizes, then its
  // `dimensions` sizes read from `sizes`.
  void ClearArguments();
  void AddArgument(const zrk::ProcArgument& argument, const int* sizes);
  // Input element k as declared: whether it was a solver variable then.
  bool SolverInput(int k) const { return m_solverInputs != nullptr && m_solverInputs[k]; }
  int InputSolverVariables() const { return m_nInSolverVars; }
  int OutputElements() const { return m_nOutElems; }
  int InputElements() const { return m_nInElems; }
  // A call without output elements hands its call site's identity to the
  // runtime before the call is registered without an object.
  void DescribeCallSite(const char* label, int callId, int flag);
  EQ_VarParamProp* Element(int k) const { return m_elements != nullptr ? m_elements[k] : nullptr; }

  // Fields read and written by the call template.
  double* m_argBlock = nullptr;
  double* m_derivCache = nullptr;
  double* m_derivBlock = nullptr;
  double* m_auxReals = nullptr;
  int m_auxCount = 0;
  int m_derivCount = 0;
  DLLFunction* m_dllFunction = nullptr;
  int m_auxWord = 0;
  int m_nInSolverVars = 0;
  int m_nInElems = 0;
  int m_nOutputs = 0;
  int m_nInValues = 0;
  int m_nOutElems = 0;
  // The inputs' elements, then the outputs': each a variable or parameter
  // (EQ_VarParam) as the call template declares it, null where none was.
  EQ_VarParamProp** m_elements = nullptr;
  EQ_VarParamProp** m_cursor = nullptr;
  bool m_changed = false;
  int m_arrayElems = 0;
  int m_dimsLeft = 0;
  // Per input element, whether it was a solver variable when declared.
  bool* m_solverInputs = nullptr;
  unsigned char m_spareFlag = 0;

 protected:
  // Records a refused allocation: the pass that declared the call fails.
  void NoteAllocationFailure(const char* what);
  // Words from the block's start to the first output.
  int OutputWord() const { return outputWord_; }

 private:
  // Forgets the last call, so that the next request calls again.
  void ForgetLastCall() { lastCall_ = NoCall; }
  std::string Describe() const;

  DLLFunction function_;
  int outputWord_ = 0;
  int lastCall_ = NoCall;
  bool counting_ = false;
  int mode_ = 0;
  bool allocationFailed_ = false;
  std::vector<zrk::ProcArgument> arguments_;
};

class ZRK_API EQ_ProcedureType_F : public EQ_ProcedureType {
 public:
  EQ_ProcedureType_F();
  ~EQ_ProcedureType_F() override;
  bool IsFortran() const override;
  int LanguageBaseIndex() const override;
  void PackStringArray(char* place, int dimensions, const int* sizes) override;
  bool PackStr(char* field, const char* text) override;
};

class ZRK_API EQ_ProcedureType_C : public EQ_ProcedureType {
 public:
  EQ_ProcedureType_C();
  ~EQ_ProcedureType_C() override;
  bool IsFortran() const override;
  int LanguageBaseIndex() const override;
  // Also points the text tables at their texts.
  void FinalizeConstruction(int outputWord, int words) override;
  void PackStringArray(char* place, int dimensions, const int* sizes) override;
  bool PackStr(char* field, const char* text) override;
  virtual void InitializeCStrings() = 0;
};

// An equation of the runtime.
class ZRK_API EQ_EquationType : public EQ_PtrVectorObject {
 public:
  EQ_EquationType();
  EQ_EquationType(const EQ_EquationType&) = delete;
  EQ_EquationType& operator=(const EQ_EquationType&) = delete;
  ~EQ_EquationType() override;
  virtual const char* EquationName() const = 0;
};

// One output element of a call as an equation: residual = output - computed.
// It keeps the procedure object, its own copies of the label and the suffix.
class ZRK_API EQ_ProcedureEquationType : public EQ_EquationType {
 public:
  EQ_ProcedureEquationType(EQ_ProcedureType* procedure, int index, int callId, EQ_Containable* container,
                           const char* label, int eqNo, int flag, const char* suffix);
  ~EQ_ProcedureEquationType() override;

  const char* EquationName() const override { return name_.c_str(); }
  EQ_ProcedureType* ProcedureEquation() const { return procedure_; }
  int Precall(bool flag);
  int Postcall(bool flag);
  bool Torn() const { return false; }
  EQ_VarParamProp* OutputVar() const;

  int Index() const { return index_; }  // 1-based among the call's output elements
  int CallId() const { return callId_; }
  EQ_Containable* Container() const { return container_; }
  const std::string& Label() const { return label_; }
  const std::string& Suffix() const { return suffix_; }
  int EquationNumber() const { return eqNo_; }
  int Flag() const { return flag_; }

 private:
  EQ_ProcedureType* procedure_;
  int index_, callId_;
  EQ_Containable* container_;
  std::string label_, suffix_, name_;
  int eqNo_, flag_;
};

namespace zrk {

// Procedure libraries. Entries are found in the libraries registered in this
// process first, then in shared libraries of that name (ignoring case) in the
// folders given here and in the runtime's own folder.
using ProcedureLookup = void* (*)(const char* entry);
// `versions`: bit k set when the library serves interface version k.
ZRK_API void RegisterProcedureLibrary(const char* name, unsigned versions, ProcedureLookup lookup);
ZRK_API void UnregisterProcedureLibrary(const char* name);
ZRK_API void AddProcedureLibraryFolder(const char* folder);

// The incremental-update controller the runtime hands to procedure calls
// (null: none).
ZRK_API void SetUpdateController(EQ_UpdateController* controller);

// Residuals and Jacobian rows of one registered call, as the runtime asks for
// them: one residual per output element; per output element the entries of
// its incidence (the output, then the solver-variable inputs).
ZRK_API int CallResiduals(EQ_ProcedureType& call, std::vector<double>& residuals);
ZRK_API int CallJacobian(EQ_ProcedureType& call, std::vector<double>& entries);
// The incidence of output element k: the output, then the solver-variable
// inputs in declaration order.
ZRK_API std::vector<EQ_VarParamProp*> CallIncidence(const EQ_ProcedureType& call, int k);

}  // namespace zrk

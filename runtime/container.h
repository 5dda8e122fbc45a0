// Containers: models, ports and structures, with the counting-pass and
// expression-pass services the generated classes call.
#pragma once

#include <vector>

#include "runtime/eop.h"
#include "runtime/parameter.h"
#include "runtime/property.h"

class EQ_COMPONENTLISTNAME;
class EQ_IntegerSetIter;
class EQ_EquationType;
class EQ_ProcedureType;

class ZRK_API EQ_Container : public EQ_Type {
 public:
  EQ_Container();
  EQ_Container(const EQ_Container&);
  EQ_Container& operator=(const EQ_Container&);
  ~EQ_Container() override;
  using EQ_VarParamProp::AsContainer;
  EQ_Container* AsContainer() override { return this; }

  // The passes the host drives; a container of the runtime has nothing of
  // its own in any of them.
  virtual void SetDims();
  virtual long ExecuteAssignments(unsigned level, unsigned word);
  virtual int SetUpEquations();
  // The container's script as UTF-16 text, or null when it has none.
  virtual const unsigned short* Script(const unsigned short* text, int n);
  virtual int JacPattern(int*& rows, int*& columns, void** types);
  virtual int Residuals(double* values, int a, int b);
  virtual int Jacobian(double* values, int a, int b);

  // Fills an internal index set; `pass` is 0, then 1.
  void InitialiseInternalIndexSet(EQ_SetParam& set, EQ_Value* value, int pass);

  // The three trailing integers of a generated container (group base, own
  // equation count, pattern length), for the host; false when the class has
  // none.
  virtual bool Bookkeeping(int counts[3]) const;

  // The component list the container holds outside its members, or null.
  virtual EQ_COMPONENTLISTNAME* HeldComponentList();

  // Registered members, in registration order.
  const std::vector<EQ_Type*>& Members() const { return members_; }
  // The member of that name (ignoring case), or null.
  EQ_Type* FindMember(const char* name) const;
  // Runtime use.
  void AddMember(EQ_Type* member) { members_.push_back(member); }

 private:
  std::vector<EQ_Type*> members_;
};

// The expression interface: how a container hands its equations over as
// prefix token streams. The last argument of each call is the index of the
// equation the token belongs to.
class ZRK_API EQ_ModelExtensions {
 public:
  virtual void ResetExpressions() = 0;
  virtual void AddOp(EOp code, int eq) = 0;
  virtual void AddTerm(EQ_VarParam& operand, int*& rows, int*& columns, int eq) = 0;
  virtual void AddTerm(EQ_IntegerSetIter& element, int*& rows, int*& columns, int eq) = 0;
  virtual void AddTerm(double constant, int eq) = 0;
  virtual void AddTerm(int constant, int eq) = 0;
  virtual void AddTerm(const char* text, int eq) = 0;
  virtual void AddCondExpress(int first, const char* name, int depth) = 0;
  virtual void EndCondExpress(int eq) = 0;
  // Marks equation eq as the residual of output element `index` (1-based) of
  // a procedure call.
  virtual void AddProcExpression(EQ_ProcedureType* call, int index, int eq, const char* label) = 0;

 protected:
  ~EQ_ModelExtensions() = default;
};

class ZRK_API EQ_ModelDiscontinuity {
 protected:
  ~EQ_ModelDiscontinuity() = default;
};

class ZRK_API EQ_ModelExtensions2 {
 protected:
  ~EQ_ModelExtensions2() = default;
};

class ZRK_API EQ_ModelType : public EQ_Container, public EQ_ModelExtensions {
 public:
  EQ_ModelType();
  EQ_ModelType(const EQ_ModelType&);
  EQ_ModelType& operator=(const EQ_ModelType&);
  ~EQ_ModelType() override;
  EQ_ModelType* AsModel() override { return this; }

  // Last group number handed out; a type reads it after its base's counting
  // pass and numbers its groups after it.
  static int m_stLastGroup;
  // Running non-zero total of the object's counting pass.
  int m_nonZeroCount = 0;

  // Counting pass.
  void SetGroupLimits(int group);
  void AddNonZero(EQ_VarParam& operand);
  void AddNonZero(EQ_IntegerSetIter& element);
  void AddConditional();
  int SetLocalEqnCount(int count);
  // Expression pass: registers an equation and advances count by one.
  void AddEquation(const char* name, int& count, int group);
  // Registers an equation object (a procedure call's) and advances count by
  // one; the container keeps it until its next expression pass.
  void AddEquation(EQ_EquationType* equation, int& count, int group);
  // Registers a procedure call (null: one without output elements); the
  // container keeps it until its next expression pass.
  void AddProcCall(EQ_ProcedureType* call, int group);

  // Expression interface.
  void ResetExpressions() override;
  void AddOp(EOp code, int eq) override;
  void AddTerm(EQ_VarParam& operand, int*& rows, int*& columns, int eq) override;
  void AddTerm(EQ_IntegerSetIter& element, int*& rows, int*& columns, int eq) override;
  void AddTerm(double constant, int eq) override;
  void AddTerm(int constant, int eq) override;
  void AddTerm(const char* text, int eq) override;
  void AddCondExpress(int first, const char* name, int depth) override;
  void EndCondExpress(int eq) override;
  void AddProcExpression(EQ_ProcedureType* call, int index, int eq, const char* label) override;

  // Equation count of the object after its last counting pass.
  int EquationCount() const { return equationCount_; }

 private:
  void ReleaseHeld();
  int equationCount_ = 0;
  // Procedure calls and their equations of the last expression pass.
  std::vector<IUnknown*> held_;
};

class ZRK_API EQ_ModelTypeEx : public EQ_ModelType, public EQ_ModelDiscontinuity {
 public:
  EQ_ModelTypeEx();
  EQ_ModelTypeEx(const EQ_ModelTypeEx&);
  EQ_ModelTypeEx& operator=(const EQ_ModelTypeEx&);
  ~EQ_ModelTypeEx() override;
};

class ZRK_API EQ_ModelTypeEx2 : public EQ_ModelTypeEx, public EQ_ModelExtensions2 {
 public:
  EQ_ModelTypeEx2();
  EQ_ModelTypeEx2(const EQ_ModelTypeEx2&);
  EQ_ModelTypeEx2& operator=(const EQ_ModelTypeEx2&);
  ~EQ_ModelTypeEx2() override;
};

class ZRK_API EQ_PortType : public EQ_ModelType {
 public:
  EQ_PortType();
  EQ_PortType(const EQ_PortType&);
  EQ_PortType& operator=(const EQ_PortType&);
  ~EQ_PortType() override;

  // The connection flag: true exactly while something is connected.
  EQ_FalseLOGICALPARAMETER CONNECTED;

  // Host-port kind, set by the holder right after registration.
  void HostPortType(int kind);
  int HostPortType() const { return hostPortType_; }
  bool IsToBeExported() const { return toBeExported_; }
  void UnsetIsToBeExported() { toBeExported_ = false; }
  virtual void DumpStructure();
  // Ports below this one (itself included); index 0 is this port.
  virtual int PortCount(bool flag);
  virtual EQ_PortType* GetPort(int& index, bool flag);

 private:
  int hostPortType_ = -1;
  bool toBeExported_ = true;
};

class ZRK_API EQ_PortTypeEx : public EQ_PortType {
 public:
  EQ_PortTypeEx();
  EQ_PortTypeEx(const EQ_PortTypeEx&);
  EQ_PortTypeEx& operator=(const EQ_PortTypeEx&);
  ~EQ_PortTypeEx() override;
};

class EQ_GlobalStructureRefBase;

class ZRK_API EQ_StructureType : public EQ_ModelType, public EQ_ModelDiscontinuity {
 public:
  EQ_StructureType();
  EQ_StructureType(const EQ_StructureType&);
  EQ_StructureType& operator=(const EQ_StructureType&);
  ~EQ_StructureType() override;

  // Assigning a text names the structure: the reference it was reached
  // through is bound to the global structure of that name.
  EQ_AssignStatus Assign(EQ_Value* value) override;

  // Runtime use: the reference that last handed this structure out.
  void SetReachedThrough(EQ_GlobalStructureRefBase* ref) { reachedThrough_ = ref; }

 private:
  EQ_GlobalStructureRefBase* reachedThrough_ = nullptr;
};

class ZRK_API EQ_StructureTypeEx : public EQ_StructureType {
 public:
  EQ_StructureTypeEx();
  EQ_StructureTypeEx(const EQ_StructureTypeEx&);
  EQ_StructureTypeEx& operator=(const EQ_StructureTypeEx&);
  ~EQ_StructureTypeEx() override;
};

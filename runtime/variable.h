// Real variables. A variable type of the model library derives from
// EQ_REALVARIABLE and redefines some of the default members below; the
// runtime reads them once, when the most derived type asks it to initialise
// the variable's attributes.
#pragma once

#include "runtime/property.h"

class EQ_Variable;

// A logical flag of a variable that only the host sets: ISCONNECTED and
// ISCONNECTEDASOUTPUT when its user connects the variable, ISMATCHED when
// the user matches it; the library only reads them.
class ZRK_API EQ_ConnectionFlag {
 public:
  bool v() const { return on_; }
  bool fv() const { return on_; }
  // The library cannot set the flag: refused, with an error naming it.
  EQ_AssignStatus Assign(EQ_Value* value);
  const char* Name() const { return name_; }

 private:
  friend class EQ_Variable;
  EQ_ConnectionFlag(const EQ_Variable* variable, const char* name) : variable_(variable), name_(name) {}
  EQ_ConnectionFlag& operator=(const EQ_ConnectionFlag& other) {
    on_ = other.on_;
    return *this;
  }
  const EQ_Variable* variable_;
  const char* name_;
  bool on_ = false;
};

class ZRK_API EQ_Variable : public EQ_VarParam {
 public:
  EQ_Variable();
  EQ_Variable(const EQ_Variable&);
  EQ_Variable& operator=(const EQ_Variable&);
  ~EQ_Variable() override;

  // Builds the attributes from the object's default members.
  void InitializeSystemAttributes();

  // Default members, in the order of their slots.
  virtual EQ_SpecType CurrSpec() const;
  int EQ_PQCol() const override;
  int EQ_PQRow() const override;
  bool IsDerivative() const override;
  bool IsRealVariable() const override;
  EQ_VarParam* VarPtr() override;
  bool IsSolverVariable() const override;
  virtual EQ_Value* EQ_DefaultDERIVATIVE() const;
  virtual EQ_Value* EQ_DefaultSPEC() const;
  virtual EQ_Value* EQ_DefaultVALUE() const;
  virtual double EQ_LOWERValue() const;
  virtual double EQ_UPPERValue() const;
  virtual void EQ_SetUOMSet(const char* set);
  virtual const char* EQ_UOMSetValue() const;
  virtual bool IsState() const;
  virtual EQ_Value* EQ_DefaultDIRECTION() const;
  virtual EQ_Value* EQ_DefaultISCONNECTED() const;
  virtual EQ_Value* EQ_DefaultISMATCHED() const;
  virtual EQ_Value* EQ_DefaultLLAGRANGE() const;
  virtual EQ_Value* EQ_DefaultLOWER() const;
  virtual EQ_Value* EQ_DefaultPHYSICALQUANTITY() const;
  virtual EQ_Value* EQ_DefaultBASEUOMNAME() const;
  virtual EQ_Value* EQ_DefaultRECORD() const;
  virtual EQ_Value* EQ_DefaultSCALE() const;
  virtual EQ_Value* EQ_DefaultTAG() const;
  virtual EQ_Value* EQ_DefaultULAGRANGE() const;
  virtual EQ_Value* EQ_DefaultUNITS() const;
  virtual EQ_Value* EQ_DefaultUPPER() const;
  virtual EQ_Value* EQ_DefaultISCONNECTEDASOUTPUT() const;
  virtual EQ_Value* EQ_DefaultINTEGERPHYSICALQUANTITY() const;

  double v() const { return value_.AsReal(); }
  double fv() const { return value_.AsReal(); }
  // The time derivative of this variable, as an operand.
  EQ_VarParam& DERIVATIVE();

  // Connected to another block's variable; connected as that block's input
  // (this variable drives it). Both start from their default members.
  EQ_ConnectionFlag ISCONNECTED{this, "ISCONNECTED"};
  EQ_ConnectionFlag ISCONNECTEDASOUTPUT{this, "ISCONNECTEDASOUTPUT"};
  // Matched by the host's user; starts from its default member.
  EQ_ConnectionFlag ISMATCHED{this, "ISMATCHED"};
  // Runtime use: the host's user connected the variable; as an output it is
  // connected as well.
  void Connect(bool asOutput);
  // Runtime use: the host's user matched the variable.
  void Match();

  // The simulation time, in model time units: 0.0 until the host sets it.
  static double Time();

  // Attributes read from the defaults.
  double CurrentScale() const { return scale_; }
  const std::string& CurrentQuantity() const { return quantity_; }
  const std::string& CurrentUnit() const { return unit_; }

 protected:
  bool Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const override;
  void Store(zrk::Attribute attribute, const EQ_Value& value) override;

 private:
  EQ_VarParam* derivative_ = nullptr;
  double scale_ = 1.0;
  std::string quantity_;
  std::string unit_;
  std::string uomSet_;
};

class ZRK_API EQ_REALVARIABLE : public EQ_Variable {
 public:
  explicit EQ_REALVARIABLE(bool initialise = true);
  EQ_REALVARIABLE(const EQ_REALVARIABLE&);
  EQ_REALVARIABLE& operator=(const EQ_REALVARIABLE&);
  ~EQ_REALVARIABLE() override;
  EQ_REALVARIABLE& operator*() { return *this; }

  static const char* EQ_ContainerId();
  bool ContainerDerivesFrom(const char* identity) const override;
};

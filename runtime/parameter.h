// Parameters and sets of the runtime, and set iterators.
#pragma once

#include "runtime/property.h"

class EQ_Matrix;

// What every parameter kind of the runtime declares.
#define QV_RUNTIME_PARAMETER_KIND(NAME)                                                     \
 public:                                                                                    \
  explicit NAME(bool initialise = true);                                                    \
  NAME(const NAME&);                                                                        \
  NAME& operator=(const NAME&);                                                             \
  ~NAME() override;                                                                         \
  NAME& operator*() { return *this; }                                                       \
  void InitializeSystemAttributes();                                                        \
  static const char* EQ_ContainerId();                                                      \
  bool ContainerDerivesFrom(const char* identity) const override;                           \
                                                                                            \
 protected:                                                                                 \
  bool Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const override; \
  void Store(zrk::Attribute attribute, const EQ_Value& value) override;                     \
                                                                                            \
 public:

// The first slots of the string, real and integer kinds.
#define QV_RUNTIME_PARAMETER_SLOTS          \
  int EQ_PQCol() const override;            \
  int EQ_PQRow() const override;            \
  bool IsDerivative() const override;       \
  bool IsRealVariable() const override;     \
  EQ_VarParam* VarPtr() override;

class ZRK_API EQ_STRINGPARAMETER : public EQ_VarParam {
  QV_RUNTIME_PARAMETER_KIND(EQ_STRINGPARAMETER)
  QV_RUNTIME_PARAMETER_SLOTS
  virtual EQ_Value* EQ_DefaultVALUE() const;
  virtual EQ_Value* EQ_DefaultTAG() const;
  virtual EQ_Value* EQ_DefaultVALID() const;
  virtual const SUValue& EQ_VALIDValue() const;

  const char* v() const { return value_.AsText(); }
  const char* fv() const { return value_.AsText(); }
};

class ZRK_API EQ_REALPARAMETER : public EQ_VarParam {
  QV_RUNTIME_PARAMETER_KIND(EQ_REALPARAMETER)
  QV_RUNTIME_PARAMETER_SLOTS
  virtual EQ_Value* EQ_DefaultVALUE() const;
  virtual EQ_Value* EQ_DefaultLOWER() const;
  virtual EQ_Value* EQ_DefaultPHYSICALQUANTITY() const;
  virtual EQ_Value* EQ_DefaultBASEUOMNAME() const;
  virtual EQ_Value* EQ_DefaultTAG() const;
  virtual EQ_Value* EQ_DefaultUNITS() const;
  virtual EQ_Value* EQ_DefaultUPPER() const;
  virtual EQ_Value* EQ_DefaultINTEGERPHYSICALQUANTITY() const;

  double v() const { return value_.AsReal(); }
  double fv() const { return value_.AsReal(); }
};

class ZRK_API EQ_INTEGERPARAMETER : public EQ_VarParam {
  QV_RUNTIME_PARAMETER_KIND(EQ_INTEGERPARAMETER)
  QV_RUNTIME_PARAMETER_SLOTS
  virtual EQ_Value* EQ_DefaultVALUE() const;
  virtual EQ_Value* EQ_DefaultLOWER() const;
  virtual EQ_Value* EQ_DefaultTAG() const;
  virtual EQ_Value* EQ_DefaultUPPER() const;

  int v() const { return value_.AsInteger(); }
  int fv() const { return value_.AsInteger(); }
};

class ZRK_API EQ_LOGICALPARAMETER : public EQ_VarParam {
  QV_RUNTIME_PARAMETER_KIND(EQ_LOGICALPARAMETER)
  virtual EQ_Value* EQ_DefaultVALUE() const;

  bool v() const { return value_.AsLogical(); }
  bool fv() const { return value_.AsLogical(); }
};

// A logical parameter that starts false: a port's connection flag.
class ZRK_API EQ_FalseLOGICALPARAMETER : public EQ_LOGICALPARAMETER {
 public:
  explicit EQ_FalseLOGICALPARAMETER(bool initialise = true);
  EQ_FalseLOGICALPARAMETER(const EQ_FalseLOGICALPARAMETER&);
  EQ_FalseLOGICALPARAMETER& operator=(const EQ_FalseLOGICALPARAMETER&);
  ~EQ_FalseLOGICALPARAMETER() override;
  EQ_FalseLOGICALPARAMETER& operator*() { return *this; }
  EQ_Value* EQ_DefaultVALUE() const override;
};

// A set of texts or integers; arrays dimensioned over it follow its changes
// at once.
class ZRK_API EQ_SetParam : public EQ_VarParam {
 public:
  explicit EQ_SetParam(bool textElements);
  EQ_SetParam(const EQ_SetParam&);
  EQ_SetParam& operator=(const EQ_SetParam&);
  ~EQ_SetParam() override;

  const SUValue& v() const { return value_; }
  const SUValue& fv() const { return value_; }
  bool HoldsTexts() const { return textElements_; }

  // Runtime use: fills an internal index set, outside the level rule.
  void Initialise(const EQ_Value& value);
  // Runtime use: arrays dimensioned over this set.
  void AddObserver(EQ_Matrix* array);
  void RemoveObserver(EQ_Matrix* array);

 protected:
  bool Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const override;
  void Store(zrk::Attribute attribute, const EQ_Value& value) override;
  void ValueChanged() override;

 private:
  bool textElements_;
  std::vector<EQ_Matrix*> observers_;
};

class ZRK_API EQ_STRINGSET : public EQ_SetParam {
 public:
  explicit EQ_STRINGSET(bool initialise = true);
  EQ_STRINGSET(const EQ_STRINGSET&);
  EQ_STRINGSET& operator=(const EQ_STRINGSET&);
  ~EQ_STRINGSET() override;
  EQ_STRINGSET& operator*() { return *this; }
  static const char* EQ_ContainerId();
  bool ContainerDerivesFrom(const char* identity) const override;
};

class ZRK_API EQ_INTEGERSET : public EQ_SetParam {
 public:
  EQ_INTEGERSET();
  EQ_INTEGERSET(const EQ_INTEGERSET&);
  EQ_INTEGERSET& operator=(const EQ_INTEGERSET&);
  ~EQ_INTEGERSET() override;
  EQ_INTEGERSET& operator*() { return *this; }
  static const char* EQ_ContainerId();
  bool ContainerDerivesFrom(const char* identity) const override;
};

// Walks the elements of a set as they were when the walk began:
//   for (EQ_IntegerSetIter i(set.v()); i.More(); i.Next()) ... *i ...
class ZRK_API EQ_IntegerSetIter {
 public:
  explicit EQ_IntegerSetIter(const SUValue& set);
  EQ_IntegerSetIter(const EQ_IntegerSetIter&);
  ~EQ_IntegerSetIter();
  bool More() const { return position_ < size_; }
  void Next() { ++position_; }
  int operator*() const { return position_ < size_ && integers_ != nullptr ? integers_[position_] : 0; }
  int Size() const { return size_; }  // the number of elements walked

 private:
  // The walk reads the elements of its own copy, which shares them with the
  // set: nothing changes them while the copy holds them.
  SUValue set_;
  const int* integers_;  // null when the set holds no integers
  int size_;
  int position_ = 0;
};

class ZRK_API EQ_StringSetIter {
 public:
  explicit EQ_StringSetIter(const SUValue& set);
  EQ_StringSetIter(const EQ_StringSetIter&);
  ~EQ_StringSetIter();
  bool More() const { return position_ < size_; }
  void Next() { ++position_; }
  const char* operator*() const { return position_ < size_ && texts_ != nullptr ? texts_[position_].c_str() : ""; }
  int Size() const { return size_; }  // the number of elements walked

 private:
  SUValue set_;
  const std::string* texts_;  // null when the set holds no texts
  int size_;
  int position_ = 0;
};

// Typed properties: the roots of every member the model library registers.
#pragma once

#include <string>
#include <vector>

#include "runtime/com.h"
#include "runtime/recorder.h"
#include "runtime/value.h"
#include "runtime/zrk_api.h"

class EQ_Type;
class EQ_VarParam;
class EQ_Container;
class EQ_ModelType;
class EQ_Matrix;
class EQ_ExternalBase;
class EQ_GlobalBase;
class EQ_VirtualBase;

enum class EQ_AssignStatus : int { Ok = 0, Refused = 1, Invalid = 2 };

namespace zrk {

// The level of a value set by the host's user: above every level the host
// drives containers with.
inline constexpr unsigned kUserLevel = 0x40000000u;

// One index of an array element: a text or an integer.
struct IndexPart {
  bool isText = false;
  int integer = 0;
  std::string text;
};
using ArrayKey = std::vector<IndexPart>;

// An index as a lookup gives it, borrowing its text: nothing is allocated
// to look an element up.
struct IndexView {
  bool isText = false;
  int integer = 0;
  const char* text = "";
};

inline const char* TextOf(const IndexPart& p) { return p.text.c_str(); }
inline const char* TextOf(const IndexView& v) { return v.text; }

}  // namespace zrk

// Place of a property in the tree (owner, name, description, direction) and
// the assignment entry point.
class ZRK_API EQ_VarParamProp : public EQ_PtrVectorObject {
 public:
  EQ_VarParamProp();
  EQ_VarParamProp(const EQ_VarParamProp&);
  EQ_VarParamProp& operator=(const EQ_VarParamProp&);
  ~EQ_VarParamProp() override;

  // Gives the property a value. The status is for the caller's information.
  virtual EQ_AssignStatus Assign(EQ_Value* value);
  virtual int Direction() const;

  // The object as one of the runtime's kinds, or null when it is not of
  // that kind: the host and the runtime ask this of every member they walk,
  // where a cast would compare type names across the libraries.
  virtual EQ_VarParam* AsVarParam() { return nullptr; }
  virtual EQ_Container* AsContainer() { return nullptr; }
  virtual EQ_ModelType* AsModel() { return nullptr; }
  virtual EQ_Matrix* AsMatrix() { return nullptr; }
  virtual EQ_ExternalBase* AsExternal() { return nullptr; }
  virtual EQ_GlobalBase* AsGlobal() { return nullptr; }
  virtual EQ_VirtualBase* AsVirtual() { return nullptr; }
  const EQ_VarParam* AsVarParam() const { return const_cast<EQ_VarParamProp*>(this)->AsVarParam(); }
  const EQ_Container* AsContainer() const { return const_cast<EQ_VarParamProp*>(this)->AsContainer(); }

  EQ_Type* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  const char* Description() const { return hasDescription_ ? description_.c_str() : nullptr; }
  zrk::MemberKind RegisteredAs() const { return registeredAs_; }
  const zrk::ArrayKey& ElementKey() const { return key_; }
  bool IsElement() const { return !key_.empty(); }

  // Runtime use: places an object that is not registered (array elements,
  // flowsheet-wide objects, a port's connection flag).
  void SetPlace(EQ_Type* owner, const char* name);
  void SetElementKey(EQ_Type* array, zrk::ArrayKey key);

 protected:
  void SetRegistration(EQ_Type* owner, const char* name, const char* description, int direction,
                       zrk::MemberKind kind);

 private:
  EQ_Type* owner_ = nullptr;
  std::string name_;
  std::string description_;
  bool hasDescription_ = false;
  int direction_ = 0;
  zrk::MemberKind registeredAs_ = zrk::MemberKind::None;
  zrk::ArrayKey key_;
};

class ZRK_API EQ_Type : public EQ_VarParamProp {
 public:
  EQ_Type();
  EQ_Type(const EQ_Type&);
  EQ_Type& operator=(const EQ_Type&);
  ~EQ_Type() override;

  // Registers this object as a member of `owner` (a container) under `name`;
  // returns this object.
  EQ_Type* AddProperty(EQ_Type* owner, const char* name, const char* description, int direction,
                       bool);

  virtual const char* EQ_DefaultDESCRIPTION() const;
  // Takes the values of an object of the same class (array copies use it);
  // anything else is left alone.
  virtual void CopyContent(const EQ_Type& other);
  // True when this object is of the kind the identity text names, or derives
  // from it; compared ignoring case.
  virtual bool ContainerDerivesFrom(const char* identity) const;

 protected:
  EQ_Type* Register(EQ_Type* owner, const char* name, const char* description, int direction,
                    zrk::MemberKind kind);
};

// Handle on one attribute of a variable or parameter, as assignments reach
// it: (*X).SPEC().Assign(&value).
class ZRK_API EQ_AttributeRef {
 public:
  EQ_AttributeRef(EQ_VarParam* property, zrk::Attribute attribute)
      : property_(property), attribute_(attribute) {}
  EQ_AssignStatus Assign(EQ_Value* value) const;

 private:
  EQ_VarParam* property_;
  zrk::Attribute attribute_;
};

// A variable or parameter: current value, specification, bounds, record flag
// and valid set, each remembering the level that last set it.
class ZRK_API EQ_VarParam : public EQ_Type {
 public:
  EQ_VarParam();
  EQ_VarParam(const EQ_VarParam&);
  EQ_VarParam& operator=(const EQ_VarParam&);
  ~EQ_VarParam() override;

  EQ_AssignStatus Assign(EQ_Value* value) override;
  using EQ_VarParamProp::AsVarParam;
  EQ_VarParam* AsVarParam() override { return this; }
  void CopyContent(const EQ_Type& other) override;
  EQ_AssignStatus AssignAttribute(zrk::Attribute attribute, EQ_Value* value);

  EQ_AttributeRef SPEC() { return {this, zrk::Attribute::Spec}; }
  EQ_AttributeRef LOWER() { return {this, zrk::Attribute::Lower}; }
  EQ_AttributeRef UPPER() { return {this, zrk::Attribute::Upper}; }
  EQ_AttributeRef RECORD() { return {this, zrk::Attribute::Record}; }
  EQ_AttributeRef VALID() { return {this, zrk::Attribute::Valid}; }
  EQ_AttributeRef VALUE() { return {this, zrk::Attribute::ValueAttr}; }

  virtual int EQ_PQCol() const;
  virtual int EQ_PQRow() const;
  virtual bool IsDerivative() const;
  virtual bool IsRealVariable() const;
  virtual EQ_VarParam* VarPtr();
  // Whether the solver treats the value as an unknown: true for real
  // variables, whatever their specification.
  virtual bool IsSolverVariable() const;

  // The current value as a procedure call packs it.
  double Real() const { return value_.RealValue(); }
  int Integer() const { return value_.AsInteger(); }
  const char* String() const { return value_.AsText(); }
  // True while no assignment of the current round (nor the user) set the
  // value: it still holds its default.
  bool IsDefaultAssignment() const;
  // Runtime use: a value the solver or a procedure call gives.
  void SetCurrentValue(double value) { value_ = SUValue(value); }

  // Current attributes, for the host.
  const SUValue& CurrentValue() const { return value_; }
  EQ_SpecType CurrentSpec() const { return spec_; }
  const SUValue& CurrentLower() const { return lower_; }
  const SUValue& CurrentUpper() const { return upper_; }
  bool CurrentRecord() const { return record_; }
  const SUValue& CurrentValid() const { return valid_; }
  bool UserSet(zrk::Attribute attribute) const;

  // Runtime use: the value changed by the runtime itself (a port's
  // connection, a multiport's names), not by an assignment.
  void SetCurrentValue(const SUValue& value) { value_ = value; }

 protected:
  // Whether a value of this kind fits the attribute; `why` says what is
  // wrong otherwise.
  virtual bool Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const;
  // Stores an accepted value.
  virtual void Store(zrk::Attribute attribute, const EQ_Value& value);
  // Called after the value changed (sets re-dimension their arrays).
  virtual void ValueChanged();
  // Stores a number into the value or a bound.
  void StoreNumber(zrk::Attribute attribute, SUValue number);
  void StoreReal(zrk::Attribute attribute, double number);
  SUValue& NumberSlot(zrk::Attribute attribute);

  SUValue value_;
  SUValue lower_;
  SUValue upper_;
  SUValue valid_;
  EQ_SpecType spec_ = EQ_SpecType::Calculated;
  bool record_ = false;

 private:
  struct Slot {
    int round = 0;
    unsigned level = 0;
    bool user = false;
  };
  static constexpr int kSlots = 8;
  Slot slots_[kSlots];
};

namespace zrk {
// Path of a property below `root` as the host shows it: IN_WS.W, SIG(1),
// X("WATER"), $X for a derivative; a flowsheet-wide object by its name.
ZRK_API std::string PathOf(const EQ_VarParamProp* property, const EQ_VarParamProp* root);
// The full path, or "the model" (a structure: "the structure") for a
// top-level object, for messages.
ZRK_API std::string DisplayPath(const EQ_VarParamProp* property);
// The indices of an element as written between its parentheses: "WATER", 1.
ZRK_API std::string KeyText(const ArrayKey& key);
// Registered members of a container (none for other objects).
ZRK_API const std::vector<EQ_Type*>& MembersOf(const EQ_Type* object);
}  // namespace zrk

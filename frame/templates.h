// Reference, replaceable, global-link, structure-reference, array and
// multiport templates. Every instance is identical but for its argument.
#pragma once

#include <type_traits>

#include "basekit/generic.h"
#include "frame/qv_api.h"
#include "runtime/links.h"
#include "runtime/matrix.h"
#include "runtime/variable.h"

namespace qv {

// A new T as the library's creators build it: with its build flag set, or
// with its constructor without arguments where it has no flag (arrays,
// multiports, integer sets). Null when memory is exhausted.
template <class T>
EQ_Type* MakeDefault() {
  if constexpr (std::is_constructible_v<T, bool>)
    return new T(true);
  else
    return new T();
}

// Identity text of the kind of object a reference to T accepts.
template <class T>
const char* KindIdentity() {
  if constexpr (std::is_base_of_v<EQ_REALVARIABLE, T>)
    return EQ_REALVARIABLE::EQ_ContainerId();
  else if constexpr (std::is_base_of_v<EQ_STRINGPARAMETER, T>)
    return EQ_STRINGPARAMETER::EQ_ContainerId();
  else if constexpr (std::is_base_of_v<EQ_REALPARAMETER, T>)
    return EQ_REALPARAMETER::EQ_ContainerId();
  else if constexpr (std::is_base_of_v<EQ_INTEGERPARAMETER, T>)
    return EQ_INTEGERPARAMETER::EQ_ContainerId();
  else if constexpr (std::is_base_of_v<EQ_MULTIPORT_BaseType, T>)
    return EQ_MULTIPORT_BaseType::EQ_ContainerId();
  else if constexpr (std::is_base_of_v<EQ_Matrix, T>)
    return EQ_Matrix::EQ_ContainerId();
  else
    return T::EQ_ContainerId();
}

}  // namespace qv

// Reference to the holder's property of the same (or mapped) name.
template <class T>
class QV_TEMPLATE_API EQ_External : public EQ_ExternalBase {
 public:
  EQ_External() : EQ_ExternalBase(nullptr) {}
  EQ_External(const EQ_External&) = default;
  EQ_External& operator=(const EQ_External& other) {
    EQ_ExternalBase::operator=(other);
    return *this;
  }
  ~EQ_External() override = default;
  T& operator*() { return static_cast<T&>(ExternalLink()); }
  const char* ExternalTypeName() const override { return qv::KindIdentity<T>(); }

 protected:
  EQ_Type* NewUnresolvedStandIn() const override { return qv::MakeDefault<T>(); }
};

// Replaceable member with a default T.
template <class T>
class QV_TEMPLATE_API EQ_Virtual : public EQ_VirtualBase {
 public:
  EQ_Virtual() : EQ_VirtualBase(nullptr) { EQ_STRINGPARAMETER::InitializeSystemAttributes(); }
  EQ_Virtual& operator=(const EQ_Virtual& other) {
    EQ_VirtualBase::operator=(other);
    return *this;
  }
  ~EQ_Virtual() override = default;
  T& operator*() { return static_cast<T&>(VirtualLink()); }
  EQ_Type* NewDefaultVirtual() override { return qv::MakeDefault<T>(); }
  const char* VirtualBaseType() const override { return qv::KindIdentity<T>(); }
};

// Link to a flowsheet-wide global parameter; not exported.
template <class T>
class EQ_Global : public EQ_GlobalBase {
 public:
  EQ_Global() : EQ_GlobalBase(nullptr) {}
  EQ_Global& operator=(const EQ_Global& other) {
    EQ_GlobalBase::operator=(other);
    return *this;
  }
  ~EQ_Global() override = default;
  T& LinkedParameter() { return static_cast<T&>(GlobalLink()); }
  EQ_Type* NewDefaultGlobal() override { return new T(true); }

 protected:
  const char* GlobalTypeName() const override { return qv::KindIdentity<T>(); }
};

// Named reference to a global structure of type S.
template <class S>
class QV_TEMPLATE_API EQ_GLOBALSTRUCTUREREFNAME : public EQ_GlobalStructureRefBase {
 public:
  EQ_GLOBALSTRUCTUREREFNAME() : EQ_GlobalStructureRefBase(nullptr) {}
  EQ_GLOBALSTRUCTUREREFNAME& operator=(const EQ_GLOBALSTRUCTUREREFNAME& other) {
    EQ_GlobalStructureRefBase::operator=(other);
    return *this;
  }
  ~EQ_GLOBALSTRUCTUREREFNAME() override = default;
  S& operator*() { return static_cast<S&>(Dereference()); }
  operator S&() { return **this; }
  EQ_ModelType* CreateDummyInstance() override { return new S(true); }
  bool CheckCompatibleStructureType(EQ_ModelType* candidate) override {
    return candidate != nullptr && candidate->ContainerDerivesFrom(S::EQ_ContainerId());
  }
};

// Arrays of T over one to three sets, named by their index kinds (S: texts,
// I: integers). T is given twice, as the library writes it.
#define QV_ARRAY_TEMPLATE(NAME, BASE, PARAMS, ARGS)                         \
  template <class T, class U = T>                                           \
  class QV_TEMPLATE_API NAME : public BASE {                                \
   public:                                                                  \
    NAME() = default;                                                       \
    NAME(const NAME&) = default;                                            \
    NAME& operator=(const NAME& other) {                                    \
      BASE::operator=(other);                                               \
      return *this;                                                         \
    }                                                                       \
    ~NAME() override = default;                                             \
    NAME& operator*() { return *this; }                                     \
    NAME& v() { return *this; }                                             \
    T& operator() PARAMS { return static_cast<T&>(*this->Find ARGS); }      \
    EQ_Type* NewElement() override { return qv::MakeDefault<T>(); }         \
  };

QV_ARRAY_TEMPLATE(EQ_ARRAY_S, EQ_BASE_S, (const char* a), (a))
QV_ARRAY_TEMPLATE(EQ_ARRAY_I, EQ_BASE_I, (int a), (a))
QV_ARRAY_TEMPLATE(EQ_ARRAY_SS, EQ_BASE_SS, (const char* a, const char* b), (a, b))
QV_ARRAY_TEMPLATE(EQ_ARRAY_IS, EQ_BASE_IS, (int a, const char* b), (a, b))
QV_ARRAY_TEMPLATE(EQ_ARRAY_SI, EQ_BASE_SI, (const char* a, int b), (a, b))
QV_ARRAY_TEMPLATE(EQ_ARRAY_II, EQ_BASE_II, (int a, int b), (a, b))
QV_ARRAY_TEMPLATE(EQ_ARRAY_ISS, EQ_BASE_ISS, (int a, const char* b, const char* c), (a, b, c))
QV_ARRAY_TEMPLATE(EQ_ARRAY_SIS, EQ_BASE_SIS, (const char* a, int b, const char* c), (a, b, c))
#undef QV_ARRAY_TEMPLATE

// A port holding any number of connections of port type P.
template <class P>
class QV_TEMPLATE_API EQ_MULTIPORT : public EQ_MULTIPORT_BaseType {
 public:
  EQ_ARRAY_S<P, P> CONNECTION;

  EQ_MULTIPORT() {
    CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
    CONNECTION.SetDim(ConnectionNames());
  }
  EQ_MULTIPORT& operator=(const EQ_MULTIPORT& other) {
    EQ_MULTIPORT_BaseType::operator=(other);
    CONNECTION = other.CONNECTION;
    return *this;
  }
  ~EQ_MULTIPORT() override = default;
  EQ_MULTIPORT& operator*() { return *this; }

  void DumpStructure() override { EQ_PortType::DumpStructure(); }
  // The multiport counts itself.
  int PortCount(bool) override { return CONNECTION.PortCount(false) + 1; }
  // Index 0 is the multiport, index k its k-th connection.
  EQ_PortType* GetPort(int& index, bool) override {
    --index;
    if (index < 0) return this;
    return CONNECTION.GetPort(index, false);
  }
  EQ_PortType* CreateConnectionPort(const char* name, unsigned word) override {
    CONNECTION.SetDirection(Direction());
    if (IsToBeExported())
      CONNECTION.HostPortType(HostPortType());
    else
      CONNECTION.UnsetIsToBeExported();
    SUValue names = ConnectionNames().v();
    names += name;
    {
      EQ_Value assigned(EQ_SetValue(names), word);
      ConnectionNames().Assign(&assigned);
    }
    return &CONNECTION(name);
  }
  EQ_PortType* FindConnectionPort(const char* name) override { return &CONNECTION(name); }
};

// The three direction classes of a port type PORT (its name without EQ_).
#define QV_MULTIPORT_DIRECTION(NAME, P)                   \
  class QV_API NAME : public EQ_MULTIPORT<P> {            \
   public:                                                \
    NAME() = default;                                     \
    NAME& operator=(const NAME& other) {                  \
      EQ_MULTIPORT<P>::operator=(other);                  \
      return *this;                                       \
    }                                                     \
    ~NAME() override = default;                           \
    NAME& operator*() { return *this; }                   \
  };
#define QV_MULTIPORT_DIRECTIONS(PORT)                     \
  QV_MULTIPORT_DIRECTION(EQ_EQ_MI##PORT, EQ_##PORT)       \
  QV_MULTIPORT_DIRECTION(EQ_EQ_MO##PORT, EQ_##PORT)       \
  QV_MULTIPORT_DIRECTION(EQ_EQ_MIO##PORT, EQ_##PORT)

// Exported instances of the reference templates for a type T.
#define QV_REFERENCE_INSTANCES(T) \
  template class EQ_External<T>;  \
  template class EQ_Virtual<T>;

// The fifteen instances of a port type EQ_<PORT>: its references, the array
// of it with its references, the multiport, and the three direction classes
// with their references.
#define QV_PORT_INSTANCES(PORT)                                  \
  QV_REFERENCE_INSTANCES(EQ_##PORT)                              \
  template class EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>;               \
  template class EQ_External<EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>>;  \
  template class EQ_Virtual<EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>>;   \
  template class EQ_MULTIPORT<EQ_##PORT>;                        \
  QV_REFERENCE_INSTANCES(EQ_EQ_MI##PORT)                         \
  QV_REFERENCE_INSTANCES(EQ_EQ_MO##PORT)                         \
  QV_REFERENCE_INSTANCES(EQ_EQ_MIO##PORT)

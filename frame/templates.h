// Reference, replaceable, global-link, structure-reference, array and
// multiport templates. Every instance is identical but for its argument.
#pragma once

#include <cstdio>

#include <string>
#include <type_traits>
#include <typeinfo>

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

// A library model type whose generated base is a library model type too.
template <class T>
concept DerivedLibraryModel = requires {
  typename T::GeneratedBase;
  typename T::GeneratedBase::GeneratedBase;
} && std::is_base_of_v<EQ_ModelType, T> && !std::is_base_of_v<EQ_PortType, T> && !std::is_base_of_v<EQ_StructureType, T>;

// The class an array template A over T derives from: the same template over
// T's generated base where that is a library model (so that an array of
// derived models is an array of their base models), else the runtime's BASE.
template <template <class, class> class A, class Base, class T>
struct ArrayParent {
  using type = Base;
};
template <template <class, class> class A, class Base, DerivedLibraryModel T>
struct ArrayParent<A, Base, T> {
  using type = A<typename T::GeneratedBase, typename T::GeneratedBase>;
};

// "Model X" of the identity text "Model X\tV7.3", for messages.
inline std::string KindShown(const char* identity) {
  const std::string text = identity;
  return text.substr(0, text.find('\t'));
}

// The arrays a replaceable array slot can be plugged with, by the array
// template's name and the element's class: each is registered where the
// library instantiates it (QV_PLUGGABLE_ARRAY). Given `make`, registers it;
// returns the maker registered, or null.
using ArrayMaker = EQ_Type* (*)();
QV_API ArrayMaker PluggableArray(const char* family, const std::type_info& element, ArrayMaker make = nullptr);

// The content that an object of the type a user's text names gives a slot of
// type T: the object itself when it is a T; for an array slot, a new empty
// array of the object's type when that array is a T. Null, with the object
// destroyed and why written to `why` (of `size` bytes, the runtime's), when
// the slot does not take it (or the text named nothing: `made` null).
template <class T>
EQ_Type* PlugInto(EQ_Type* made, char* why, std::size_t size) {
  if constexpr (requires { typename T::ElementType; }) {
    using Element = typename T::ElementType;
    EQ_Type* array = nullptr;
    if (dynamic_cast<Element*>(made) != nullptr) {
      const ArrayMaker make = PluggableArray(ArrayFamily(static_cast<T*>(nullptr)), typeid(*made));
      array = make != nullptr ? make() : nullptr;
      if (array != nullptr && dynamic_cast<T*>(array) == nullptr) {
        delete array;
        array = nullptr;
      }
    }
    delete made;
    if (array == nullptr && size > 0)
      std::snprintf(why, size, "names no exported element type derived from %s",
                    KindShown(KindIdentity<Element>()).c_str());
    return array;
  } else {
    if (dynamic_cast<T*>(made) != nullptr) return made;
    delete made;
    if (size > 0)
      std::snprintf(why, size, "names no exported type derived from %s", KindShown(KindIdentity<T>()).c_str());
    return nullptr;
  }
}

// Whether a reference to T may reach `object`: for an array or a container,
// whether it is a T in C++; references to variables and parameters check the
// kind alone. When it is not, `expected` (of `size` bytes, the runtime's)
// says what a T is: text crosses the library boundary, no allocation does.
template <class T>
bool Reaches(EQ_Type* object, char* expected, std::size_t size) {
  const bool fits = dynamic_cast<T*>(object) != nullptr;
  if (!fits && size > 0) {
    std::string text;
    if constexpr (requires { typename T::ElementType; })
      text = KindShown(KindIdentity<T>()) + " of " + KindShown(KindIdentity<typename T::ElementType>());
    else
      text = KindShown(KindIdentity<T>());
    std::snprintf(expected, size, "%s", text.c_str());
  }
  return fits;
}
template <class T>
constexpr bool kChecksClass = std::is_base_of_v<EQ_Container, T> || std::is_base_of_v<EQ_Matrix, T>;

}  // namespace qv

// The destructors are declared noexcept: clang cannot work out the exception
// specification of one defaulted outside an instance that is declared
// (QV_INSTANCE_DECLARATION) where its class is not complete yet.
//
// The members of every exported template below are defined after its class,
// not in it (a member defined in its class is inline, and Windows exports no
// inline function), and are marked QV_KEEP: wherever the library builds an
// instance, be it a reference instance, a multiport or the array member of a
// container, every member of it is emitted and exported, on both targets.
// A new container, type or port gets this without further work.

// Reference to the holder's property of the same (or mapped) name.
template <class T>
class QV_TEMPLATE_API EQ_External : public EQ_ExternalBase {
 public:
  EQ_External();
  EQ_External(const EQ_External&);
  EQ_External& operator=(const EQ_External& other);
  ~EQ_External() noexcept override;
  T& operator*();
  const char* ExternalTypeName() const override;

 protected:
  EQ_Type* NewUnresolvedStandIn() const override;
};

template <class T>
QV_KEEP EQ_External<T>::EQ_External() : EQ_ExternalBase(nullptr) {
  if constexpr (qv::kChecksClass<T>) SetFits(&qv::Reaches<T>);
}
template <class T>
QV_KEEP EQ_External<T>::EQ_External(const EQ_External&) = default;
template <class T>
QV_KEEP EQ_External<T>& EQ_External<T>::operator=(const EQ_External& other) {
  EQ_ExternalBase::operator=(other);
  return *this;
}
template <class T>
QV_KEEP EQ_External<T>::~EQ_External() noexcept = default;
template <class T>
QV_KEEP T& EQ_External<T>::operator*() {
  return static_cast<T&>(ExternalLink());
}
template <class T>
QV_KEEP const char* EQ_External<T>::ExternalTypeName() const {
  return qv::KindIdentity<T>();
}
template <class T>
QV_KEEP EQ_Type* EQ_External<T>::NewUnresolvedStandIn() const {
  return qv::MakeDefault<T>();
}

// Replaceable member with a default T.
template <class T>
class QV_TEMPLATE_API EQ_Virtual : public EQ_VirtualBase {
 public:
  EQ_Virtual();
  EQ_Virtual& operator=(const EQ_Virtual& other);
  ~EQ_Virtual() noexcept override;
  T& operator*();
  EQ_Type* NewDefaultVirtual() override;
  const char* VirtualBaseType() const override;
};

template <class T>
QV_KEEP EQ_Virtual<T>::EQ_Virtual() : EQ_VirtualBase(nullptr) {
  EQ_STRINGPARAMETER::InitializeSystemAttributes();
  SetPlug(&qv::PlugInto<T>);
}
template <class T>
QV_KEEP EQ_Virtual<T>& EQ_Virtual<T>::operator=(const EQ_Virtual& other) {
  EQ_VirtualBase::operator=(other);
  return *this;
}
template <class T>
QV_KEEP EQ_Virtual<T>::~EQ_Virtual() noexcept = default;
template <class T>
QV_KEEP T& EQ_Virtual<T>::operator*() {
  return static_cast<T&>(VirtualLink());
}
template <class T>
QV_KEEP EQ_Type* EQ_Virtual<T>::NewDefaultVirtual() {
  return qv::MakeDefault<T>();
}
template <class T>
QV_KEEP const char* EQ_Virtual<T>::VirtualBaseType() const {
  return qv::KindIdentity<T>();
}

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
  EQ_GLOBALSTRUCTUREREFNAME();
  EQ_GLOBALSTRUCTUREREFNAME& operator=(const EQ_GLOBALSTRUCTUREREFNAME& other);
  ~EQ_GLOBALSTRUCTUREREFNAME() noexcept override;
  S& operator*();
  operator S&();
  EQ_ModelType* CreateDummyInstance() override;
  bool CheckCompatibleStructureType(EQ_ModelType* candidate) override;
};

template <class S>
QV_KEEP EQ_GLOBALSTRUCTUREREFNAME<S>::EQ_GLOBALSTRUCTUREREFNAME() : EQ_GlobalStructureRefBase(nullptr) {}
template <class S>
QV_KEEP EQ_GLOBALSTRUCTUREREFNAME<S>& EQ_GLOBALSTRUCTUREREFNAME<S>::operator=(
    const EQ_GLOBALSTRUCTUREREFNAME& other) {
  EQ_GlobalStructureRefBase::operator=(other);
  return *this;
}
template <class S>
QV_KEEP EQ_GLOBALSTRUCTUREREFNAME<S>::~EQ_GLOBALSTRUCTUREREFNAME() noexcept = default;
template <class S>
QV_KEEP S& EQ_GLOBALSTRUCTUREREFNAME<S>::operator*() {
  return static_cast<S&>(Dereference());
}
template <class S>
QV_KEEP EQ_GLOBALSTRUCTUREREFNAME<S>::operator S&() {
  return **this;
}
template <class S>
QV_KEEP EQ_ModelType* EQ_GLOBALSTRUCTUREREFNAME<S>::CreateDummyInstance() {
  return new S(true);
}
template <class S>
QV_KEEP bool EQ_GLOBALSTRUCTUREREFNAME<S>::CheckCompatibleStructureType(EQ_ModelType* candidate) {
  return candidate != nullptr && candidate->ContainerDerivesFrom(S::EQ_ContainerId());
}

// Arrays of T over one to three sets, named by their index kinds (S: texts,
// I: integers). T is given twice, as the library writes it.
#define QV_ARRAY_TEMPLATE(NAME, BASE, PARAMS, ARGS)                     \
  template <class T, class U = T>                                       \
  class QV_TEMPLATE_API NAME : public qv::ArrayParent<NAME, BASE, T>::type { \
   public:                                                              \
    using ElementType = T;                                                \
    NAME();                                                             \
    NAME(const NAME&);                                                  \
    NAME& operator=(const NAME& other);                                 \
    ~NAME() noexcept override;                                          \
    NAME& operator*();                                                  \
    NAME& v();                                                          \
    T& operator() PARAMS;                                               \
    EQ_Type* NewElement() override;                                     \
  };                                                                    \
  template <class T, class U>                                           \
  QV_KEEP NAME<T, U>::NAME() = default;                                 \
  template <class T, class U>                                           \
  QV_KEEP NAME<T, U>::NAME(const NAME&) = default;                      \
  template <class T, class U>                                           \
  QV_KEEP NAME<T, U>& NAME<T, U>::operator=(const NAME& other) {        \
    qv::ArrayParent<NAME, BASE, T>::type::operator=(other);             \
    return *this;                                                       \
  }                                                                     \
  template <class T, class U>                                           \
  QV_KEEP NAME<T, U>::~NAME() noexcept = default;                       \
  template <class T, class U>                                           \
  QV_KEEP NAME<T, U>& NAME<T, U>::operator*() {                         \
    return *this;                                                       \
  }                                                                     \
  template <class T, class U>                                           \
  QV_KEEP NAME<T, U>& NAME<T, U>::v() {                                 \
    return *this;                                                       \
  }                                                                     \
  template <class T, class U>                                           \
  QV_KEEP T& NAME<T, U>::operator() PARAMS {                            \
    return static_cast<T&>(*this->Find ARGS);                           \
  }                                                                     \
  template <class T, class U>                                           \
  QV_KEEP EQ_Type* NAME<T, U>::NewElement() {                           \
    return qv::MakeDefault<T>();                                        \
  }                                                                     \
  template <class T, class U>                                           \
  constexpr const char* ArrayFamily(const NAME<T, U>*) {                \
    return #NAME;                                                       \
  }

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

  EQ_MULTIPORT();
  EQ_MULTIPORT& operator=(const EQ_MULTIPORT& other);
  ~EQ_MULTIPORT() noexcept override;
  EQ_MULTIPORT& operator*();

  void DumpStructure() override;
  // The multiport counts itself.
  int PortCount(bool) override;
  // Index 0 is the multiport, index k its k-th connection.
  EQ_PortType* GetPort(int& index, bool) override;
  EQ_PortType* CreateConnectionPort(const char* name, unsigned word) override;
  EQ_PortType* FindConnectionPort(const char* name) override;
};

template <class P>
QV_KEEP EQ_MULTIPORT<P>::EQ_MULTIPORT() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
  CONNECTION.SetDim(ConnectionNames());
}
template <class P>
QV_KEEP EQ_MULTIPORT<P>& EQ_MULTIPORT<P>::operator=(const EQ_MULTIPORT& other) {
  EQ_MULTIPORT_BaseType::operator=(other);
  CONNECTION = other.CONNECTION;
  return *this;
}
template <class P>
QV_KEEP EQ_MULTIPORT<P>::~EQ_MULTIPORT() noexcept = default;
template <class P>
QV_KEEP EQ_MULTIPORT<P>& EQ_MULTIPORT<P>::operator*() {
  return *this;
}
template <class P>
QV_KEEP void EQ_MULTIPORT<P>::DumpStructure() {
  EQ_PortType::DumpStructure();
}
template <class P>
QV_KEEP int EQ_MULTIPORT<P>::PortCount(bool) {
  return CONNECTION.PortCount(false) + 1;
}
template <class P>
QV_KEEP EQ_PortType* EQ_MULTIPORT<P>::GetPort(int& index, bool) {
  --index;
  if (index < 0) return this;
  return CONNECTION.GetPort(index, false);
}
template <class P>
QV_KEEP EQ_PortType* EQ_MULTIPORT<P>::CreateConnectionPort(const char* name, unsigned word) {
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
template <class P>
QV_KEEP EQ_PortType* EQ_MULTIPORT<P>::FindConnectionPort(const char* name) {
  return &CONNECTION(name);
}

// The three direction classes of a port type PORT (its name without EQ_):
// declared in the port's header with QV_MULTIPORT_DIRECTIONS, defined with
// the port's other instances by its row of ports/ports.def.
#define QV_MULTIPORT_DIRECTION(NAME, P)              \
  class QV_API NAME : public EQ_MULTIPORT<P> {       \
   public:                                           \
    NAME();                                          \
    NAME& operator=(const NAME& other);              \
    ~NAME() override;                                \
    NAME& operator*();                               \
  };                                                 \
  QV_REFERENCE_DECLARATIONS(NAME)
#define QV_MULTIPORT_DIRECTION_DEFINITIONS(NAME, P) \
  NAME::NAME() = default;                           \
  NAME& NAME::operator=(const NAME& other) {        \
    EQ_MULTIPORT<P>::operator=(other);              \
    return *this;                                   \
  }                                                 \
  NAME::~NAME() = default;                          \
  NAME& NAME::operator*() { return *this; }         \
  QV_REFERENCE_INSTANCES(NAME)

// After a port type's class in its header: the declarations of its template
// instances (QV_PORT_INSTANCES) and its three direction classes.
#define QV_MULTIPORT_DIRECTIONS(PORT)                                         \
  QV_REFERENCE_DECLARATIONS(EQ_##PORT)                                        \
  QV_INSTANCE_DECLARATION(EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>)                   \
  QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>>)      \
  QV_INSTANCE_DECLARATION(EQ_Virtual<EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>>)       \
  QV_INSTANCE_DECLARATION(EQ_MULTIPORT<EQ_##PORT>)                            \
  QV_MULTIPORT_DIRECTION(EQ_EQ_MI##PORT, EQ_##PORT)                           \
  QV_MULTIPORT_DIRECTION(EQ_EQ_MO##PORT, EQ_##PORT)                           \
  QV_MULTIPORT_DIRECTION(EQ_EQ_MIO##PORT, EQ_##PORT)

// The reference instances of a type T: declared after T's class in its header
// (a user's code then takes them from the library instead of building its
// own), instantiated once in T's source.
#define QV_REFERENCE_DECLARATIONS(T)      \
  QV_INSTANCE_DECLARATION(EQ_External<T>) \
  QV_INSTANCE_DECLARATION(EQ_Virtual<T>)
#define QV_REFERENCE_INSTANCES(T) \
  template class EQ_External<T>;  \
  template class EQ_Virtual<T>;

// A structure's: its references and the named reference to a global
// structure of its type.
#define QV_STRUCTURE_REFERENCE_DECLARATIONS(S) \
  QV_REFERENCE_DECLARATIONS(S)                 \
  QV_INSTANCE_DECLARATION(EQ_GLOBALSTRUCTUREREFNAME<S>)
#define QV_STRUCTURE_REFERENCE_INSTANCES(S) \
  QV_REFERENCE_INSTANCES(S)                 \
  template class EQ_GLOBALSTRUCTUREREFNAME<S>;

// A model's: its references, and the array of it by number with that array's
// references (a holder's sub-models, and the replaceable slot for them).
#define QV_MODEL_ARRAY_DECLARATIONS(T)                    \
  QV_REFERENCE_DECLARATIONS(T)                            \
  QV_INSTANCE_DECLARATION(EQ_ARRAY_I<T, T>)               \
  QV_INSTANCE_DECLARATION(EQ_External<EQ_ARRAY_I<T, T>>) \
  QV_INSTANCE_DECLARATION(EQ_Virtual<EQ_ARRAY_I<T, T>>)
#define QV_MODEL_ARRAY_INSTANCES(T)              \
  QV_REFERENCE_INSTANCES(T)                      \
  template class EQ_ARRAY_I<T, T>;               \
  template class EQ_External<EQ_ARRAY_I<T, T>>; \
  template class EQ_Virtual<EQ_ARRAY_I<T, T>>;   \
  QV_PLUGGABLE_ARRAY(EQ_ARRAY_I, T)

// Registers the array ARRAY<T, T> for replaceable array slots, in the source
// that instantiates it.
#define QV_PLUGGABLE_ARRAY(ARRAY, T)                                                         \
  static const qv::ArrayMaker qv_pluggable_##ARRAY##_##T =                                    \
      qv::PluggableArray(#ARRAY, typeid(T), &qv::MakeDefault<ARRAY<T, T>>);

// The fifteen instances of a port type EQ_<PORT>: its references, the array
// of it with its references, the multiport, and the three direction classes
// (defined here) with their references.
#define QV_PORT_INSTANCES(PORT)                                  \
  QV_REFERENCE_INSTANCES(EQ_##PORT)                              \
  template class EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>;               \
  template class EQ_External<EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>>;  \
  template class EQ_Virtual<EQ_ARRAY_S<EQ_##PORT, EQ_##PORT>>;   \
  template class EQ_MULTIPORT<EQ_##PORT>;                        \
  QV_MULTIPORT_DIRECTION_DEFINITIONS(EQ_EQ_MI##PORT, EQ_##PORT)  \
  QV_MULTIPORT_DIRECTION_DEFINITIONS(EQ_EQ_MO##PORT, EQ_##PORT)  \
  QV_MULTIPORT_DIRECTION_DEFINITIONS(EQ_EQ_MIO##PORT, EQ_##PORT)

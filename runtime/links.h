// Members that are not the container's own plain objects: references to an
// enclosing container's property, replaceable members, links to flowsheet-wide
// global parameters and named references to global structures.
#pragma once

#include <cstddef>

#include "runtime/container.h"
#include "runtime/parameter.h"

class EQ_VirtualBase;

// Reference to the property of the same name (or of the name the holder maps
// it to) in the enclosing container. Bound on first use.
class ZRK_API EQ_ExternalBase : public EQ_Type {
 public:
  explicit EQ_ExternalBase(EQ_Type* owner);
  EQ_ExternalBase(const EQ_ExternalBase&);
  EQ_ExternalBase& operator=(const EQ_ExternalBase&);
  ~EQ_ExternalBase() override;
  EQ_ExternalBase* AsExternal() override { return this; }

  EQ_Type* AddProperty(EQ_Type* owner, const char* name, const char* description, int direction,
                       bool);
  // The linked property. An unresolved reference is reported once and yields
  // a stand-in object of the expected kind; std::bad_alloc when not even that
  // can be made.
  EQ_Type& ExternalLink();
  // Identity text of the kind of property the reference accepts.
  virtual const char* ExternalTypeName() const = 0;

  bool Resolved() const { return target_ != nullptr; }
  EQ_Type* Target() const { return target_; }

  // A test of what the reference may reach beyond the identity text: true
  // when `object` fits; when not, `expected` (of `size` bytes) says what
  // fits.
  using Fits = bool (*)(EQ_Type* object, char* expected, std::size_t size);
  void SetFits(Fits fits) { fits_ = fits; }

 protected:
  // A free object of the expected kind, used when the reference cannot be
  // resolved.
  virtual EQ_Type* NewUnresolvedStandIn() const = 0;

 private:
  EQ_Type* target_ = nullptr;
  EQ_Type* standIn_ = nullptr;
  bool reported_ = false;
  Fits fits_ = nullptr;
  // The replaceable member the target fills, and its plug count then:
  // another plug re-links.
  EQ_VirtualBase* slot_ = nullptr;
  unsigned long long slotPlugs_ = 0;
};

// A slot holding an object of a type or of one derived from it; a default
// object is created on first use.
class ZRK_API EQ_VirtualBase : public EQ_STRINGPARAMETER {
 public:
  explicit EQ_VirtualBase(EQ_Type* owner);
  EQ_VirtualBase(const EQ_VirtualBase&);
  EQ_VirtualBase& operator=(const EQ_VirtualBase&);
  ~EQ_VirtualBase() override;
  EQ_VirtualBase* AsVirtual() override { return this; }

  EQ_Type* AddProperty(EQ_Type* owner, const char* name, const char* description, int direction,
                       bool);
  EQ_Type& VirtualLink();
  EQ_Type* Content() const { return content_; }
  // How often the content was replaced.
  unsigned long long Plugs() const { return plugs_; }

  virtual EQ_Type* NewDefaultVirtual() = 0;
  virtual const char* VirtualBaseType() const = 0;

  // Turns an object of the type a text names into the slot's content: the
  // object itself, or a new array of its type for an array slot. When the
  // slot does not take it: null, `made` destroyed and `why` said.
  // `why` is a buffer of `size` bytes: the plug is the library's, and no
  // allocation crosses the boundary.
  using Plug = EQ_Type* (*)(EQ_Type* made, char* why, std::size_t size);
  // The slot's own plug; without one the slot keeps its default.
  void SetPlug(Plug plug) { plug_ = plug; }
  // Whether a text naming `made`'s type would plug it; `made` is destroyed.
  bool Takes(EQ_Type* made) const;

 protected:
  // A text plugs the exported type it names (ignoring case); an empty text
  // plugs the default again. The old content is destroyed.
  bool Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const override;
  void Store(zrk::Attribute attribute, const EQ_Value& value) override;

 private:
  EQ_Type* content_ = nullptr;
  Plug plug_ = nullptr;
  unsigned long long plugs_ = 0;
  // Made by Accepts, taken by the Store that follows it.
  mutable EQ_Type* pending_ = nullptr;
};

// Link to the flowsheet-wide global parameter of the link's name; the global
// is created on first use and shared by every link of that name.
class ZRK_API EQ_GlobalBase : public EQ_Type {
 public:
  explicit EQ_GlobalBase(EQ_Type* owner);
  EQ_GlobalBase(const EQ_GlobalBase&);
  EQ_GlobalBase& operator=(const EQ_GlobalBase&);
  ~EQ_GlobalBase() override;
  EQ_GlobalBase* AsGlobal() override { return this; }

  EQ_Type* AddProperty(EQ_Type* owner, const char* name, const char* description, int direction,
                       bool);
  EQ_Type& GlobalLink();
  virtual EQ_Type* NewDefaultGlobal() = 0;

 protected:
  // Identity text of the kind of global the link accepts.
  virtual const char* GlobalTypeName() const = 0;

 private:
  EQ_Type* standIn_ = nullptr;
  bool reported_ = false;
};

// A text naming a global structure. Before it is named it yields an empty
// structure of its own, which stands below the reference's holder; assigning
// a name to that structure names the reference.
class ZRK_API EQ_GlobalStructureRefBase : public EQ_STRINGPARAMETER {
 public:
  explicit EQ_GlobalStructureRefBase(EQ_Type* owner);
  EQ_GlobalStructureRefBase(const EQ_GlobalStructureRefBase&);
  EQ_GlobalStructureRefBase& operator=(const EQ_GlobalStructureRefBase&);
  ~EQ_GlobalStructureRefBase() override;

  EQ_Type* AddProperty(EQ_Type* owner, const char* name, const char* description, int direction,
                       bool);
  EQ_ModelType& Dereference();
  bool Named() const;
  // The empty structure a reference that names nothing reaches, once it has
  // been reached; null while it names a structure. The host drives it below
  // the reference's holder.
  EQ_ModelType* Unnamed() const { return Named() ? nullptr : placeholder_; }

  virtual EQ_ModelType* CreateDummyInstance() = 0;
  virtual bool CheckCompatibleStructureType(EQ_ModelType* candidate) = 0;

 protected:
  // A new name reaches another structure: the driver runs another round.
  void Store(zrk::Attribute attribute, const EQ_Value& value) override;

 private:
  EQ_ModelType* placeholder_ = nullptr;
  bool reported_ = false;
};

namespace zrk {
// What a member stands for: the linked property of a reference or a global
// link, the content of a replaceable member, else the member itself.
ZRK_API EQ_Type* Dereferenced(EQ_Type* member);
}  // namespace zrk

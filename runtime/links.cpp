#include "runtime/links.h"

#include "runtime/matrix.h"

using zrk::MemberKind;
using zrk::Recorder;

namespace {

// Follows a member that is itself a link to what it stands for.
EQ_Type* Dereferenced(EQ_Type* member) {
  if (auto* e = dynamic_cast<EQ_ExternalBase*>(member)) return &e->ExternalLink();
  if (auto* g = dynamic_cast<EQ_GlobalBase*>(member)) return &g->GlobalLink();
  if (auto* v = dynamic_cast<EQ_VirtualBase*>(member)) return &v->VirtualLink();
  return member;
}

std::string Where(const EQ_VarParamProp* p) {
  std::string path = zrk::PathOf(p, nullptr);
  return path.empty() ? "the model" : path;
}

}  // namespace

// ---- EQ_ExternalBase -------------------------------------------------------

EQ_ExternalBase::EQ_ExternalBase(EQ_Type* owner) {
  if (owner != nullptr) SetPlace(owner, "");
}
EQ_ExternalBase::EQ_ExternalBase(const EQ_ExternalBase& other) : EQ_Type(other) {}
EQ_ExternalBase& EQ_ExternalBase::operator=(const EQ_ExternalBase& other) {
  EQ_Type::operator=(other);
  return *this;
}
EQ_ExternalBase::~EQ_ExternalBase() { delete standIn_; }

EQ_Type* EQ_ExternalBase::AddProperty(EQ_Type* owner, const char* name, const char* description,
                                      int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::External);
}

EQ_Type& EQ_ExternalBase::ExternalLink() {
  if (target_ != nullptr) return *target_;
  std::string problem;
  EQ_Type* user = Owner();
  EQ_Type* holder = user ? user->Owner() : nullptr;
  const char* wanted = Name().c_str();
  if (auto* array = dynamic_cast<EQ_Matrix*>(holder)) {
    wanted = array->MappedName(wanted);
    holder = array->Owner();
  }
  auto* container = dynamic_cast<EQ_Container*>(holder);
  if (user == nullptr) {
    problem = "reference " + Name() + " is not registered on any container";
  } else if (container == nullptr) {
    problem = "reference " + Where(this) + " has no enclosing container to reach " + wanted + " in";
  } else {
    EQ_Type* candidate = container->FindMember(wanted);
    if (candidate != nullptr) candidate = Dereferenced(candidate);
    if (candidate == nullptr) {
      problem = "reference " + Where(this) + " reaches nothing: " + Where(container) + " has no member " +
                wanted;
    } else if (!candidate->ContainerDerivesFrom(ExternalTypeName())) {
      problem = "reference " + Where(this) + " reaches " + Where(candidate) + ", which is not a " +
                ExternalTypeName();
    } else {
      target_ = candidate;
      return *target_;
    }
  }
  if (!reported_) Recorder::Current().Error(problem);
  reported_ = true;
  if (standIn_ == nullptr) {
    standIn_ = NewUnresolvedStandIn();
    if (standIn_ != nullptr) standIn_->SetPlace(Owner(), Name().c_str());
  }
  return standIn_ ? *standIn_ : *this;
}

// ---- EQ_VirtualBase --------------------------------------------------------

EQ_VirtualBase::EQ_VirtualBase(EQ_Type* owner) : EQ_STRINGPARAMETER(false) {
  if (owner != nullptr) SetPlace(owner, "");
}
EQ_VirtualBase::EQ_VirtualBase(const EQ_VirtualBase& other) : EQ_STRINGPARAMETER(other) {}
EQ_VirtualBase& EQ_VirtualBase::operator=(const EQ_VirtualBase& other) {
  EQ_STRINGPARAMETER::operator=(other);
  return *this;
}
EQ_VirtualBase::~EQ_VirtualBase() { delete content_; }

EQ_Type* EQ_VirtualBase::AddProperty(EQ_Type* owner, const char* name, const char* description,
                                     int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::Virtual);
}

EQ_Type& EQ_VirtualBase::VirtualLink() {
  if (content_ == nullptr) {
    content_ = NewDefaultVirtual();
    if (content_ == nullptr) {
      Recorder::Current().Error(Where(this) + ": no memory for its default object");
      return *this;
    }
    // The content stands where the slot stands.
    content_->SetPlace(Owner(), Name().c_str());
  }
  return *content_;
}

// ---- EQ_GlobalBase ---------------------------------------------------------

EQ_GlobalBase::EQ_GlobalBase(EQ_Type* owner) {
  if (owner != nullptr) SetPlace(owner, "");
}
EQ_GlobalBase::EQ_GlobalBase(const EQ_GlobalBase& other) : EQ_Type(other) {}
EQ_GlobalBase& EQ_GlobalBase::operator=(const EQ_GlobalBase& other) {
  EQ_Type::operator=(other);
  return *this;
}
EQ_GlobalBase::~EQ_GlobalBase() = default;

EQ_Type* EQ_GlobalBase::AddProperty(EQ_Type* owner, const char* name, const char* description,
                                    int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::Global);
}

EQ_Type& EQ_GlobalBase::GlobalLink() {
  Recorder& r = Recorder::Current();
  EQ_Type* global = r.FindGlobal(Name().c_str());
  if (global == nullptr) {
    global = NewDefaultGlobal();
    if (global == nullptr) {
      r.Error("global " + Name() + ": no memory to create it");
      return *this;
    }
    global->SetPlace(nullptr, Name().c_str());
    r.AddGlobal(Name().c_str(), global);
  }
  return *global;
}

// ---- EQ_GlobalStructureRefBase ---------------------------------------------

EQ_GlobalStructureRefBase::EQ_GlobalStructureRefBase(EQ_Type* owner) : EQ_STRINGPARAMETER(true) {
  if (owner != nullptr) SetPlace(owner, "");
}
EQ_GlobalStructureRefBase::EQ_GlobalStructureRefBase(const EQ_GlobalStructureRefBase& other)
    : EQ_STRINGPARAMETER(other) {}
EQ_GlobalStructureRefBase& EQ_GlobalStructureRefBase::operator=(const EQ_GlobalStructureRefBase& other) {
  EQ_STRINGPARAMETER::operator=(other);
  return *this;
}
EQ_GlobalStructureRefBase::~EQ_GlobalStructureRefBase() { delete placeholder_; }

EQ_Type* EQ_GlobalStructureRefBase::AddProperty(EQ_Type* owner, const char* name,
                                                const char* description, int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::StructureRef);
}

bool EQ_GlobalStructureRefBase::Named() const { return *v() != '\0'; }

EQ_ModelType& EQ_GlobalStructureRefBase::Dereference() {
  Recorder& r = Recorder::Current();
  EQ_ModelType* structure = nullptr;
  if (Named()) {
    structure = r.FindStructure(v());
    if (structure == nullptr) {
      structure = CreateDummyInstance();
      if (structure != nullptr) {
        structure->SetPlace(nullptr, v());
        r.AddStructure(v(), structure);
      }
    } else if (!CheckCompatibleStructureType(structure)) {
      r.Error(Where(this) + ": the global structure " + v() + " is not of the kind it refers to");
      structure = nullptr;
    }
  }
  if (structure == nullptr) {
    if (placeholder_ == nullptr) {
      placeholder_ = CreateDummyInstance();
      if (placeholder_ == nullptr) {
        r.Error(Where(this) + ": no memory for its placeholder structure");
        static EQ_StructureType exhausted;  // last resort: an empty structure
        return exhausted;
      }
    }
    structure = placeholder_;
  }
  if (auto* s = dynamic_cast<EQ_StructureType*>(structure)) s->SetReachedThrough(this);
  return *structure;
}

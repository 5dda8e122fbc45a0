#include "runtime/links.h"

#include <memory>
#include <new>

#include "runtime/article.h"
#include "runtime/matrix.h"

using zrk::MemberKind;
using zrk::Recorder;

using zrk::DisplayPath;

namespace zrk {
// Follows one link, not a chain: an external, global or replaceable member gives the object it
// links to. Anything else, and null, comes back as it is.
EQ_Type* Dereferenced(EQ_Type* member) {
  if (member == nullptr) return member;
  if (auto* e = member->AsExternal()) return &e->ExternalLink();
  if (auto* g = member->AsGlobal()) return &g->GlobalLink();
  if (auto* v = member->AsVirtual()) return &v->VirtualLink();
  return member;
}
}  // namespace zrk

// ---- EQ_ExternalBase -------------------------------------------------------

namespace {

// "PROPS_FLASH2_EXT takes T from the model that holds it": what a type shown
// alone lacks, named by its identity ("Model PROPS_FLASH2_EXT\tV7.3").
std::string TakenFromHolder(const EQ_Type& user, const char* wanted) {
  // The identity's first word, lowercased in ASCII, is the kind; the next word, up to a space or
  // tab, is the type. With no space, or a space at the very start, the result is empty. Tracing
  // "Model PROPS_FLASH2_EXT\tV7.3" with wanted T gives kind "model" and type "PROPS_FLASH2_EXT".
  const char* described = user.EQ_DefaultDESCRIPTION();
  const std::string identity = described != nullptr ? described : "";
  const size_t space = identity.find(' ');
  if (space == std::string::npos || space == 0) return "";
  const size_t end = identity.find_first_of(" \t", space + 1);
  std::string kind = identity.substr(0, space);
  for (char& c : kind)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ": " + identity.substr(space + 1, end == std::string::npos ? end : end - space - 1) + " takes " + wanted +
         " from the " + kind + " that holds it";
}

}  // namespace

EQ_ExternalBase::EQ_ExternalBase(EQ_Type* owner) {
  if (owner != nullptr) SetPlace(owner, "");
}
EQ_ExternalBase::EQ_ExternalBase(const EQ_ExternalBase& other) : EQ_Type(other), fits_(other.fits_) {}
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
  // The cached target stays good while the replaceable slot it was found through, if any, still
  // shows the plug count seen then. A replug raises that count and forces a fresh lookup.
  if (target_ != nullptr && (slot_ == nullptr || slot_->Plugs() == slotPlugs_)) return *target_;
  target_ = nullptr;
  // A reference that reaches nothing is looked up again at each use, and
  // reported once: its text is built only then.
  const auto unresolved = [&](auto problem) -> EQ_Type& {
    if (!reported_) Recorder::Current().Error(problem());
    reported_ = true;
    if (standIn_ == nullptr) {
      standIn_ = NewUnresolvedStandIn();
      if (standIn_ == nullptr) throw std::bad_alloc();
      standIn_->SetPlace(Owner(), Name().c_str());
    }
    return *standIn_;
  };
  // The name is looked up one level above the reference's user, which is the object that
  // registered it. A user inside an array looks past the array to the array's owner, under the
  // name the array maps it to.
  EQ_Type* user = Owner();
  EQ_Type* holder = user ? user->Owner() : nullptr;
  const char* wanted = Name().c_str();
  if (auto* array = holder != nullptr ? holder->AsMatrix() : nullptr) {
    wanted = array->MappedName(wanted);
    holder = array->Owner();
  }
  auto* container = holder != nullptr ? holder->AsContainer() : nullptr;
  if (user == nullptr) return unresolved([&] { return "reference " + Name() + " is not registered on any container"; });
  if (container == nullptr)
    return unresolved([&] {
      return "reference " + DisplayPath(this) + " has no enclosing container to reach " + wanted + " in" +
             TakenFromHolder(*user, wanted);
    });
  // FindMember ignores case. A replaceable slot found here is kept with its plug count before
  // being dereferenced, so a later replug is noticed. A failed lookup leaves slot_ null.
  EQ_Type* candidate = container->FindMember(wanted);
  slot_ = dynamic_cast<EQ_VirtualBase*>(candidate);
  if (slot_ != nullptr) slotPlugs_ = slot_->Plugs();
  if (candidate != nullptr) candidate = zrk::Dereferenced(candidate);
  char expected[256] = "";
  if (candidate == nullptr)
    return unresolved([&] {
      return "reference " + DisplayPath(this) + " reaches nothing: " + DisplayPath(container) + " has no member " +
             wanted;
    });
  // Two checks in order: the member must derive from the reference's type name, then pass fits_
  // when one was given. fits_ writes what it wanted into expected, and the message quotes it.
  if (!candidate->ContainerDerivesFrom(ExternalTypeName()))
    return unresolved([&] {
      return "reference " + DisplayPath(this) + " reaches " + DisplayPath(candidate) + ", which is not " +
             zrk::WithArticle(ExternalTypeName());
    });
  if (fits_ != nullptr && !fits_(candidate, expected, sizeof expected))
    return unresolved([&] {
      return "reference " + DisplayPath(this) + " reaches " + DisplayPath(candidate) + ", which is not " +
             zrk::WithArticle(expected);
    });
  target_ = candidate;
  return *target_;
}

// ---- EQ_VirtualBase --------------------------------------------------------

EQ_VirtualBase::EQ_VirtualBase(EQ_Type* owner) : EQ_STRINGPARAMETER(false) {
  if (owner != nullptr) SetPlace(owner, "");
}
// Only the plug test is copied. Content and pending content belong to each object and are deleted
// by its destructor, so a copy builds its own.
EQ_VirtualBase::EQ_VirtualBase(const EQ_VirtualBase& other) : EQ_STRINGPARAMETER(other), plug_(other.plug_) {}
EQ_VirtualBase& EQ_VirtualBase::operator=(const EQ_VirtualBase& other) {
  EQ_STRINGPARAMETER::operator=(other);
  return *this;
}
EQ_VirtualBase::~EQ_VirtualBase() {
  delete pending_;
  delete content_;
}

EQ_Type* EQ_VirtualBase::AddProperty(EQ_Type* owner, const char* name, const char* description,
                                     int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::Virtual);
}

EQ_Type& EQ_VirtualBase::VirtualLink() {
  // The content is made on use when none is installed, as the default type. Store may replace it,
  // or remove it for an empty name so that the default is made again on the next use.
  if (content_ == nullptr) {
    content_ = NewDefaultVirtual();
    if (content_ == nullptr) throw std::bad_alloc();
    // The content stands where the slot stands.
    content_->SetPlace(Owner(), Name().c_str());
  }
  return *content_;
}

namespace {
// "Model X" of the identity text "Model X\tV7.3".
std::string KindShown(const char* identity) {
  // A text without a tab comes back whole.
  const std::string text = identity;
  return text.substr(0, text.find('\t'));
}
}  // namespace

// Does the work of a type change before the value is stored. It builds the named type through the
// recorder's makeType factory and lets plug_ turn it into content or refuse it, leaving the result
// in pending_ for Store. Pending content left by an earlier Accepts is dropped first. An empty
// name needs no content, and the name already plugged (ignoring case) keeps what is there, so both
// pass with nothing pending.
bool EQ_VirtualBase::Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const {
  if (!EQ_STRINGPARAMETER::Accepts(attribute, value, why)) return false;
  if (attribute != zrk::Attribute::Value && attribute != zrk::Attribute::ValueAttr) return true;
  delete pending_;
  pending_ = nullptr;
  const char* text = value.AsText();
  if (*text == '\0') return true;
  // The same type again keeps the content and what was set in it.
  if (content_ != nullptr && SUValue::CompareCI(text, v()) == 0) return true;
  Recorder& r = Recorder::Current();
  EQ_Type* made = r.makeType != nullptr ? r.makeType(text, r.makeTypeContext) : nullptr;
  if (plug_ != nullptr) {
    char refused[256] = "";
    pending_ = plug_(made, refused, sizeof refused);
    why = refused;
  } else {
    delete made;
    why = "names no exported type derived from " + KindShown(VirtualBaseType());
  }
  // A refused value's message is prefixed with the quoted text that was refused.
  if (pending_ == nullptr) why = std::string("\"") + text + "\" " + why;
  return pending_ != nullptr;
}

// A trial of plug_ on made: any content it gives is deleted at once, and only whether there was
// one is returned. Without plug_, made is deleted and refused.
bool EQ_VirtualBase::Takes(EQ_Type* made) const {
  if (plug_ == nullptr) {
    delete made;
    return false;
  }
  char refused[256] = "";
  EQ_Type* content = plug_(made, refused, sizeof refused);
  const bool taken = content != nullptr;
  delete content;
  return taken;
}

// Installs what Accepts left pending. same is taken before the base Store overwrites v(). It
// returns early only when nothing is pending, the name is unchanged ignoring case, and there is
// content or the name is empty. Otherwise the old content is replaced by pending_ and plugs_ goes
// up, so external references through this slot resolve again. Example: storing "" over a plugged
// name deletes the content, and VirtualLink then makes the default.
void EQ_VirtualBase::Store(zrk::Attribute attribute, const EQ_Value& value) {
  if (attribute != zrk::Attribute::Value && attribute != zrk::Attribute::ValueAttr) {
    EQ_STRINGPARAMETER::Store(attribute, value);
    return;
  }
  const bool same = SUValue::CompareCI(value.AsText(), v()) == 0;
  EQ_STRINGPARAMETER::Store(attribute, value);
  if (pending_ == nullptr && same && (content_ != nullptr || *v() == '\0')) return;
  delete content_;
  content_ = pending_;
  pending_ = nullptr;
  ++plugs_;
  if (content_ != nullptr) content_->SetPlace(Owner(), Name().c_str());
  // The new content has sets and arrays of its own: another round.
  Recorder& r = Recorder::Current();
  r.SubModelsChanged(this);
  ++r.changes;
  r.lastChange = "replaceable member " + DisplayPath(this);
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
EQ_GlobalBase::~EQ_GlobalBase() { delete standIn_; }

EQ_Type* EQ_GlobalBase::AddProperty(EQ_Type* owner, const char* name, const char* description,
                                    int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::Global);
}

// Each call looks the name up in the current recorder. The first link to ask makes the global of
// its own default type, with no owner, and registers it; links of other kinds under that name then
// fail the derivation check and report once.
EQ_Type& EQ_GlobalBase::GlobalLink() {
  Recorder& r = Recorder::Current();
  EQ_Type* global = r.FindGlobal(Name().c_str());
  if (global == nullptr) {
    global = NewDefaultGlobal();
    if (global == nullptr) throw std::bad_alloc();
    global->SetPlace(nullptr, Name().c_str());
    r.AddGlobal(Name().c_str(), global);
  }
  if (global->ContainerDerivesFrom(GlobalTypeName())) return *global;
  // Another container linked this name with another kind: this link keeps an
  // object of its own kind.
  if (!reported_)
    r.Error("global " + Name() + " of " + DisplayPath(Owner()) + " is linked elsewhere as another kind than " +
            GlobalTypeName());
  reported_ = true;
  if (standIn_ == nullptr) {
    standIn_ = NewDefaultGlobal();
    if (standIn_ == nullptr) throw std::bad_alloc();
    standIn_->SetPlace(nullptr, Name().c_str());
  }
  return *standIn_;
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
// Store's Keep predicate captures this, so the reference is withdrawn from the recorder's rounds
// before it goes, when a recorder is installed. The placeholder is owned.
EQ_GlobalStructureRefBase::~EQ_GlobalStructureRefBase() {
  if (Recorder* r = Recorder::Installed()) r->rounds.Forget(this);
  delete placeholder_;
}

EQ_Type* EQ_GlobalStructureRefBase::AddProperty(EQ_Type* owner, const char* name,
                                                const char* description, int direction, bool) {
  return Register(owner, name, description, direction, MemberKind::StructureRef);
}

// Acts only when the text changes ignoring case: storing "abc" over "ABC" does nothing beyond the
// base Store. While the reference is kept by the rounds it is not registered again, so the test
// always compares with the text held before the first change.
void EQ_GlobalStructureRefBase::Store(zrk::Attribute attribute, const EQ_Value& value) {
  std::string before = v();
  EQ_STRINGPARAMETER::Store(attribute, value);
  if (SUValue::CompareCI(before.c_str(), v()) != 0) {
    Recorder& r = Recorder::Current();
    // A reference that names nothing holds a structure of its own.
    if (placeholder_ != nullptr) r.SubModelsChanged(this);
    ++r.changes;
    r.lastChange = "structure reference " + DisplayPath(this);
    if (!r.rounds.Kept(this))
      r.rounds.Keep(this, r.lastChange,
                    [this, start = std::move(before)] { return SUValue::CompareCI(start.c_str(), v()) == 0; });
    // What the host gave through the reference goes to the structure it
    // reaches now, before a statement reads it there.
    if (r.elementsMade != nullptr) r.elementsMade(r.elementsMadeContext);
  }
}

bool EQ_GlobalStructureRefBase::Named() const { return *v() != '\0'; }

// Reaches the named global structure, else a placeholder. A name the recorder does not hold gets
// an empty dummy registered under it. A structure of an incompatible kind is reported once for
// this reference and replaced by the placeholder. An empty name goes straight to the placeholder,
// as does a failed dummy.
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
        // A misspelt name must not pass for an empty structure unnoticed;
        // later references find this one, so the warning comes once a name.
        r.Warning(DisplayPath(this) + " names the global structure " + v() +
                  ", which the flowsheet does not hold; an empty one stands in");
      }
    } else if (!CheckCompatibleStructureType(structure)) {
      if (!reported_) {
        // The kind it refers to, named by an object of that kind.
        const std::unique_ptr<EQ_ModelType> wanted(CreateDummyInstance());
        r.Error(DisplayPath(this) + ": the global structure " + v() + " is not of the kind it refers to: " + v() +
                " is " + zrk::WithArticle(KindShown(structure->EQ_DefaultDESCRIPTION())) + ", and " +
                DisplayPath(this) + " takes " +
                zrk::WithArticle(wanted != nullptr ? KindShown(wanted->EQ_DefaultDESCRIPTION()) : "structure") +
                " or one derived from it");
      }
      reported_ = true;
      structure = nullptr;
    }
  }
  if (structure == nullptr) {
    // Made once and kept, even after the reference later reaches a named structure.
    if (placeholder_ == nullptr) {
      placeholder_ = CreateDummyInstance();
      if (placeholder_ == nullptr) throw std::bad_alloc();
      // It stands where the reference stands, as a sub-model of the holder;
      // the driver walks its tree anew and gives it a round of its own.
      placeholder_->SetPlace(Owner(), Name().c_str());
      r.SubModelsChanged(this);
      ++r.changes;
      r.lastChange = "structure " + DisplayPath(placeholder_);
      r.rounds.Lasting(r.lastChange);
    }
    structure = placeholder_;
  }
  // Recording the reference on every dereference means a structure reached through several
  // references answers to whichever handed it out last.
  if (auto* s = dynamic_cast<EQ_StructureType*>(structure)) s->SetReachedThrough(this);
  return *structure;
}

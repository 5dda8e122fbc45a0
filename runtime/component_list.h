// Component lists: the names of the components that index a container's
// composition arrays, with named options (sets of texts) that assignments
// read. Every generic model, stream and port holds one; a container may also
// register lists of its own as members.
#pragma once

#include <string>
#include <vector>

#include "runtime/parameter.h"

class EQ_COMPONENTLISTNAME;

// One named option of a list: a set of texts.
class ZRK_API EQ_ComponentListOption {
 public:
  EQ_ComponentListOption();
  EQ_ComponentListOption(const char* name, const SUValue& values);
  EQ_ComponentListOption(const EQ_ComponentListOption&);
  EQ_ComponentListOption& operator=(const EQ_ComponentListOption&);
  ~EQ_ComponentListOption();

  const char* Name() const { return name_.c_str(); }
  const SUValue& v() const { return values_; }
  const SUValue& fv() const { return values_; }

 private:
  friend class EQ_ComponentListOptionArray;
  std::string name_;
  SUValue values_;
};

// The options of one list, looked up by name ignoring case.
class ZRK_API EQ_ComponentListOptionArray {
 public:
  explicit EQ_ComponentListOptionArray(EQ_COMPONENTLISTNAME* list);
  // The copy belongs to no list until one takes it.
  EQ_ComponentListOptionArray(const EQ_ComponentListOptionArray&);
  EQ_ComponentListOptionArray& operator=(const EQ_ComponentListOptionArray&);
  ~EQ_ComponentListOptionArray();

  EQ_ComponentListOptionArray& operator*() { return *this; }
  // The option of that name; one that was not given is the empty set. Each
  // lookup is recorded.
  const EQ_ComponentListOption& operator()(const char* name) const;

  int Count() const { return static_cast<int>(options_.size()); }
  const EQ_ComponentListOption& Option(int k) const { return options_[static_cast<size_t>(k)]; }
  // Gives an option its values, replacing what it had; true when that changed
  // anything.
  bool Set(const char* name, const SUValue& values);
  bool SameAs(const EQ_ComponentListOptionArray& other) const;

 private:
  EQ_COMPONENTLISTNAME* list_;
  std::vector<EQ_ComponentListOption> options_;
  EQ_ComponentListOption missing_;
};

// A string set of component names: arrays dimensioned over it follow its
// changes at once.
class ZRK_API EQ_COMPONENTLISTNAME : public EQ_STRINGSET {
 public:
  explicit EQ_COMPONENTLISTNAME(bool initialise = true);
  // A list held by a container outside its registered members.
  EQ_COMPONENTLISTNAME(EQ_Type* holder, const char* name);
  EQ_COMPONENTLISTNAME(const EQ_COMPONENTLISTNAME&);
  // Takes the other list's names (arrays follow) and options.
  EQ_COMPONENTLISTNAME& operator=(const EQ_COMPONENTLISTNAME&);
  ~EQ_COMPONENTLISTNAME() override;

  EQ_COMPONENTLISTNAME& operator*() { return *this; }
  static const char* EQ_ContainerId();
  bool ContainerDerivesFrom(const char* identity) const override;

  EQ_ComponentListOptionArray& Options() { return options_; }
  const EQ_ComponentListOptionArray& Options() const { return options_; }

  // Brackets an external call that works on the list.
  void BeginPropertiesCall();
  void EndPropertiesCall();
  int PropertiesCallsBegun() const { return begun_; }
  int PropertiesCallsEnded() const { return ended_; }

  // Host use. A list given names by the user is its own, names and options;
  // any other list takes its holder's names and options before each drive,
  // with the options given to it (GiveOption) beside them, each winning over
  // its holder's of the same name.
  void SetNames(const SUValue& names);
  void SetOption(const char* name, const SUValue& values);
  void GiveOption(const char* name, const SUValue& values);
  bool GivenOption(const char* name) const;
  bool HasGivenOptions() const { return given_.Count() > 0; }
  void MarkOwn() {
    own_ = true;
    origin_ = nullptr;
  }
  bool Own() const { return own_; }
  void Follow(const EQ_COMPONENTLISTNAME& holder);
  // The list whose names and options this one carries: itself (its own, or
  // one given options of its own), or the list it follows.
  const EQ_COMPONENTLISTNAME* Origin() const { return origin_ != nullptr ? origin_ : this; }
  // The name a text assignment gave the list (empty: none); the
  // components stay as they are.
  const std::string& ListName() const { return listName_; }

 protected:
  bool Accepts(zrk::Attribute attribute, const EQ_Value& value, std::string& why) const override;
  void Store(zrk::Attribute attribute, const EQ_Value& value) override;

 private:
  EQ_ComponentListOptionArray options_;
  // The options the user gave this list, which it keeps whatever it follows.
  EQ_ComponentListOptionArray given_;
  std::string listName_;
  const EQ_COMPONENTLISTNAME* origin_ = nullptr;
  bool own_ = false;
  int begun_ = 0;
  int ended_ = 0;
};

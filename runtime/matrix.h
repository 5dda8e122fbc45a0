// Arrays of members indexed by one to three sets, and the multiport base.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/container.h"
#include "runtime/parameter.h"
#include "runtime/position_table.h"

// Elements are kept in the order of the product of the index sets; an index
// outside the sets is created on demand and marked as such.
class ZRK_API EQ_Matrix : public EQ_Type {
 public:
  enum class IndexKind : unsigned char { Text, Integer };

  EQ_Matrix(std::initializer_list<IndexKind> kinds);
  EQ_Matrix(const EQ_Matrix&);
  EQ_Matrix& operator=(const EQ_Matrix&);
  ~EQ_Matrix() override;
  EQ_Matrix* AsMatrix() override { return this; }

  static const char* EQ_ContainerId();
  bool ContainerDerivesFrom(const char* identity) const override;

  // Makes one element; null when memory is exhausted.
  virtual EQ_Type* NewElement();
  // Called by Find for an index outside the sets.
  virtual EQ_Type* CreateMissingArrayElement(const zrk::ArrayKey& key);

  // Dimensions the array over its sets (one per index) and follows their
  // changes from then on.
  void SetDim(EQ_SetParam& first);
  void SetDim(EQ_SetParam& first, EQ_SetParam& second);
  void SetDim(EQ_SetParam& first, EQ_SetParam& second, EQ_SetParam& third);
  // Re-dimensions after a change of one of the sets.
  void Redimension();
  // Runtime use: a set is being destroyed.
  void ForgetSet(EQ_SetParam* set);

  // Maps reference names of the element containers to the holder's
  // properties: pairs of NUL-terminated names ended by an empty name.
  void ExternalsMap(const char* pairs);
  // The holder's property a reference name reaches.
  const char* MappedName(const char* name) const;

  int ElementCount() const { return static_cast<int>(elements_.size()); }
  EQ_Type* Element(int k) const { return elements_[static_cast<size_t>(k)].object; }
  bool ElementOutside(int k) const { return elements_[static_cast<size_t>(k)].outside; }
  // Whether any element made so far is a container: a walk of the tree
  // skips the (many, large) arrays of variables without touching their
  // elements.
  bool HoldsContainers() const { return holdsContainers_; }
  int Rank() const { return static_cast<int>(kinds_.size()); }

  // Ports.
  void SetDirection(int direction) { direction_ = direction; }
  int Direction() const override { return direction_ ? direction_ : EQ_Type::Direction(); }
  void HostPortType(int kind) { hostPortType_ = kind; }
  void UnsetIsToBeExported() { toBeExported_ = false; }
  int PortCount(bool flag);
  EQ_PortType* GetPort(int& index, bool flag);

 protected:
  // Looks an element up by its indices, making it when it is missing; never
  // null (std::bad_alloc when memory is exhausted).
  EQ_Type* FindIndex(const zrk::IndexView* parts, int count);

 private:
  struct Entry {
    Entry(zrk::ArrayKey key, EQ_Type* object, bool outside);
    // Whether the element's key is the one given.
    template <class Part>
    bool Holds(const Part* parts, size_t count) const;
    zrk::ArrayKey key;
    EQ_Type* object;
    bool outside;
    // A key of one integer or one short text is kept here as well: lookups
    // in order compare with it without reaching into the key's own storage,
    // a cache miss per element of a large array.
    enum class Short : unsigned char { None, Integer, Text };
    Short form = Short::None;
    int shortInteger = 0;
    char shortText[20] = {};
  };
  EQ_Type* Adopt(zrk::ArrayKey key, bool outside);
  void Reindex();
  bool MatchesSet() const;
  void Clear();
  void NoteChange();
  void KeepRoundStart();
  void Dimension(std::vector<EQ_SetParam*> sets);

  std::vector<IndexKind> kinds_;
  std::vector<EQ_SetParam*> sets_;
  std::vector<Entry> elements_;
  // Positions of elements by their keys, the first of equal keys.
  zrk::PositionTable index_;
  // Whether two elements have equal keys (only the first is ever found).
  bool equalKeys_ = false;
  // Where the next lookup is tried first: equations walk arrays in their
  // order, so it is usually the element after the last one found.
  size_t next_ = 0;
  template <class Part>
  int IndexOf(const Part* parts, size_t count, uint64_t hash) const;
  std::vector<std::string> nameMap_;
  int direction_ = 0;
  int hostPortType_ = -1;
  bool toBeExported_ = true;
  bool holdsContainers_ = false;
  // The states of the sets when the elements were last made to follow them
  // (empty: none since the elements changed otherwise): sets given their
  // same values again each round leave the array as it is without a
  // comparison element by element.
  // (At most three sets: kept without an allocation.)
  std::array<std::uint64_t, 3> followedStates_{};
  size_t followedCount_ = 0;
  bool FollowsSets() const;
  void KeepFollowedStates();
};

class ZRK_API EQ_BASE_S : public EQ_Matrix {
 public:
  EQ_BASE_S();
  EQ_BASE_S(const EQ_BASE_S&);
  EQ_BASE_S& operator=(const EQ_BASE_S&);
  ~EQ_BASE_S() override;
  EQ_Type* Find(const char* index);
};

class ZRK_API EQ_BASE_I : public EQ_Matrix {
 public:
  EQ_BASE_I();
  EQ_BASE_I(const EQ_BASE_I&);
  EQ_BASE_I& operator=(const EQ_BASE_I&);
  ~EQ_BASE_I() override;
  EQ_Type* Find(int index);
};

// A port that accepts any number of connections; it holds the set of
// connection names.
class ZRK_API EQ_MULTIPORT_BaseType : public EQ_PortTypeEx {
 public:
  EQ_MULTIPORT_BaseType();
  EQ_MULTIPORT_BaseType(const EQ_MULTIPORT_BaseType&);
  EQ_MULTIPORT_BaseType& operator=(const EQ_MULTIPORT_BaseType&);
  ~EQ_MULTIPORT_BaseType() override;

  static const char* EQ_ContainerId();
  bool ContainerDerivesFrom(const char* identity) const override;

  EQ_STRINGSET& ConnectionNames() { return connectionNames_; }

  virtual EQ_PortType* CreateConnectionPort(const char* name, unsigned word) = 0;
  virtual EQ_PortType* FindConnectionPort(const char* name) = 0;

 private:
  EQ_STRINGSET connectionNames_;
};

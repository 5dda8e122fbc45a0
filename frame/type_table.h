// Introspection of the library's variable and parameter types: one entry per
// type, generated from the same rows as the classes.
#pragma once

#include <span>
#include <string_view>

#include "frame/qv_api.h"
#include "runtime/property.h"

namespace qv {

enum class TypeKind { Variable, String, Real, Integer };

// Which defaults a type redefines itself.
enum OwnDefault : unsigned {
  kOwnValue = 1u << 0,
  kOwnLower = 1u << 1,
  kOwnUpper = 1u << 2,
  kOwnScale = 1u << 3,
  kOwnQuantity = 1u << 4,
  kOwnUnit = 1u << 5,
  kOwnPosition = 1u << 6,  // unit-table row and column
  kOwnDescription = 1u << 7,
  kOwnValid = 1u << 8,
};

struct TypeEntry {
  const char* name;
  const char* base;
  TypeKind kind;
  EQ_VarParam* (*make)();  // a new object built with its flag set; null when memory is exhausted
  unsigned own;
};

template <class T>
EQ_VarParam* MakeType() {
  return new T(true);
}

// Every variable and parameter type of the library, bases before the types
// derived from them.
QV_API std::span<const TypeEntry> TypeTable();
QV_API const TypeEntry* FindType(std::string_view name);

}  // namespace qv

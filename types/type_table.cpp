// The introspection table of every variable and parameter type of the
// library, built from the same rows as the classes: the frame's two work
// types first, then the variable, string-set and numeric tables. Each table
// lists a base before the types derived from it, and EQ_POWER_ELECTRIC's base
// is one of the work types, so the whole table keeps that order.
#include <algorithm>
#include <iterator>

#include "frame/type_table.h"
#include "frame/work_types.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace qv {
namespace {

const TypeEntry kTypes[] = {
#define QV_VARIABLE_TYPE QV_TYPE_ENTRY_VARIABLE
#include "frame/work_types.def"
#define QV_VARIABLE_TYPE QV_TYPE_ENTRY_VARIABLE
#include "types/variable_types.def"
#define QV_STRING_TYPE QV_TYPE_ENTRY_STRING
#include "types/string_parameter_types.def"
#define QV_REAL_PARAMETER_TYPE QV_TYPE_ENTRY_REAL
#define QV_INTEGER_PARAMETER_TYPE QV_TYPE_ENTRY_INTEGER
#include "types/numeric_parameter_types.def"
};

}  // namespace

std::span<const TypeEntry> TypeTable() { return kTypes; }

const TypeEntry* FindType(std::string_view name) {
  auto it = std::find_if(std::begin(kTypes), std::end(kTypes),
                         [name](const TypeEntry& entry) { return name == entry.name; });
  return it == std::end(kTypes) ? nullptr : &*it;
}

}  // namespace qv

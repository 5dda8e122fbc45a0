// What `quorvel types` prints: every variable and parameter type of the model
// library with the defaults the runtime reads from it, resolved through its
// base chain, and the defaults it redefines itself.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "frame/type_table.h"

namespace host {

struct TypeFacts {
  // A default as the type's member returns it: a real, an integer, a text or
  // the elements of a set. Absent where the type's kind has no such member.
  using Cell = std::optional<std::variant<double, int, std::string, std::vector<std::string>>>;

  std::string cls, base, kind;  // kind: variable, string, real or integer
  Cell value, lower, upper, scale, quantity, unit, row, col, description, defaultText, valid;
  std::vector<std::string> own;  // value, lower, upper, scale, quantity, unit, position, description, valid
  std::string error;             // set when the type could not be built
};

// Builds one object of the entry's type and reads its defaults.
TypeFacts DescribeType(const qv::TypeEntry& entry);

// Every type of the given table, one per line: tab-separated with a header
// line, or a JSON array with one object per type. A type that cannot be
// built is listed with what could be read, its error added to `errors`, and
// gives false.
bool PrintTypes(std::ostream& out, bool json, std::span<const qv::TypeEntry> types,
                std::vector<std::string>& errors);

// The same for the type table of the model library the host loads. A library
// that cannot be loaded, or lacks the table, is added to `errors` and gives
// false, as does a type that cannot be built.
bool PrintTypes(std::ostream& out, bool json, std::vector<std::string>& errors);

}  // namespace host

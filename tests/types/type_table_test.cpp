// Every variable and parameter type against the expected-types table: each
// type is built through the introspection table and every default is read
// through the runtime's virtual members, as the runtime itself reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/type_table.h"
#include "runtime/parameter.h"
#include "runtime/variable.h"
#include "tests/support/paths.h"

namespace {

// One row of types_expected.tsv. Values are resolved through the base chain
// down to the runtime's own defaults; a column that does not apply to the
// row's kind is empty.
struct Expected {
  // Cells are keyed by column name; operator[] uses at(), so an unknown column throws
  // std::out_of_range rather than reading an empty cell.
  std::map<std::string, std::string> cell;
  const std::string& operator[](const std::string& column) const { return cell.at(column); }
};

// The table's header must list exactly these columns in this order, as each field is stored under
// the column at its position.
const std::vector<std::string> kColumns = {"class", "base",  "kind",  "value",       "lower",
                                           "upper", "scale", "quantity", "unit",     "row",
                                           "col",   "description", "default", "valid", "own"};

// Splits at every separator, keeping leading and inner empty fields: "a||b" gives {"a", "", "b"};
// an empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields nothing for a final separator, so one empty part is added: "a|" gives {"a",
  // ""}.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// An unopenable file records a failure and yields no rows, which EveryTypeHasItsExpectedDefaults
// then stops on.
std::vector<Expected> LoadExpected() {
  std::ifstream in(std::string(testsupport::kTestData) + "/types_expected.tsv");
  EXPECT_TRUE(in.good()) << "cannot open types_expected.tsv under " << testsupport::kTestData;
  std::vector<Expected> rows;
  std::string line;
  if (!std::getline(in, line)) return rows;
  EXPECT_EQ(Split(line, '\t'), kColumns) << "header of types_expected.tsv";
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields = Split(line, '\t');
    // A row with the wrong number of fields is reported and left out, so the other rows are still
    // checked.
    EXPECT_EQ(fields.size(), kColumns.size()) << line;
    if (fields.size() != kColumns.size()) continue;
    Expected row;
    for (size_t k = 0; k < fields.size(); ++k) row.cell[kColumns[k]] = fields[k];
    rows.push_back(row);
  }
  return rows;
}

// The whole text must be consumed: "1e30" passes, "1e30x" fails. An empty text is refused
// explicitly, since strtod then stops at the terminator and would pass with 0.
double Number(const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: '" << text << "'";
  return value;
}

// Same rule in base 10, the long narrowed to int.
int Integer(const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  EXPECT_TRUE(!text.empty() && *end == '\0') << "not an integer: '" << text << "'";
  return static_cast<int>(value);
}

// Elements of a valid-set cell: joined by '|', empty elements kept; an empty
// cell is the empty set.
std::vector<std::string> Elements(const std::string& cell) {
  if (cell.empty()) return {};
  return Split(cell, '|');
}

std::vector<std::string> Elements(const SUValue& set) {
  std::vector<std::string> elements;
  for (int k = 0; k < set.SetSize(); ++k) elements.emplace_back(set.Element(k));
  return elements;
}

// Turns a comma-separated list into the own-bits mask: "value,unit" gives kOwnValue | kOwnUnit, an
// empty list 0; an unknown name is reported and adds nothing.
unsigned OwnBits(const std::string& list) {
  static const std::map<std::string, unsigned> bits = {
      {"value", qv::kOwnValue},       {"lower", qv::kOwnLower},
      {"upper", qv::kOwnUpper},       {"scale", qv::kOwnScale},
      {"quantity", qv::kOwnQuantity}, {"unit", qv::kOwnUnit},
      {"position", qv::kOwnPosition}, {"description", qv::kOwnDescription},
      {"valid", qv::kOwnValid}};
  unsigned own = 0;
  if (list.empty()) return own;
  for (const std::string& name : Split(list, ',')) {
    auto it = bits.find(name);
    EXPECT_NE(it, bits.end()) << "unknown default '" << name << "'";
    if (it != bits.end()) own |= it->second;
  }
  return own;
}

// Any other text records a failure and is then treated as integer.
qv::TypeKind KindOf(const std::string& kind) {
  if (kind == "variable") return qv::TypeKind::Variable;
  if (kind == "string") return qv::TypeKind::String;
  if (kind == "real") return qv::TypeKind::Real;
  EXPECT_EQ(kind, "integer");
  return qv::TypeKind::Integer;
}

// An object of a class named in a base column: one of the runtime's kinds or
// a type of the library.
std::unique_ptr<EQ_VarParam> MakeNamed(const std::string& name) {
  if (name == "EQ_REALVARIABLE") return std::unique_ptr<EQ_VarParam>(new EQ_REALVARIABLE(true));
  if (name == "EQ_STRINGPARAMETER") return std::unique_ptr<EQ_VarParam>(new EQ_STRINGPARAMETER(true));
  if (name == "EQ_REALPARAMETER") return std::unique_ptr<EQ_VarParam>(new EQ_REALPARAMETER(true));
  if (name == "EQ_INTEGERPARAMETER") return std::unique_ptr<EQ_VarParam>(new EQ_INTEGERPARAMETER(true));
  const qv::TypeEntry* entry = qv::FindType(name);
  return std::unique_ptr<EQ_VarParam>(entry ? entry->make() : nullptr);
}

// A default member returning an EQ_Value*, the expected-table column that
// holds its resolved value, the kind of value it must hold and the bit that
// marks it as the type's own.
struct Slot {
  const char* column;
  unsigned own;
  EQ_Value::Kind kind;
  // Reads the slot's default from an object through the runtime class's member.
  EQ_Value* (*read)(EQ_VarParam&);
};

// Turns a pointer to a default member of Runtime into a plain function over any EQ_VarParam, so
// slots of different runtime classes fit one table type; the reference dynamic_cast throws
// std::bad_cast if the object is not a Runtime.
template <class Runtime, EQ_Value* (Runtime::*Member)() const>
EQ_Value* Read(EQ_VarParam& object) {
  return (dynamic_cast<Runtime&>(object).*Member)();
}

// Built once on first call: variables read a scale besides value, bounds, quantity and unit; real
// parameters the same without scale; integers only value and bounds; string parameters their text
// from the default column and their valid set. Integer is the switch's fall-through.
const std::vector<Slot>& SlotsOf(qv::TypeKind kind) {
  using K = EQ_Value::Kind;
  using V = EQ_Variable;
  using S = EQ_STRINGPARAMETER;
  using R = EQ_REALPARAMETER;
  using I = EQ_INTEGERPARAMETER;
  static const std::vector<Slot> variable = {
      {"value", qv::kOwnValue, K::Double, &Read<V, &V::EQ_DefaultVALUE>},
      {"lower", qv::kOwnLower, K::Double, &Read<V, &V::EQ_DefaultLOWER>},
      {"upper", qv::kOwnUpper, K::Double, &Read<V, &V::EQ_DefaultUPPER>},
      {"scale", qv::kOwnScale, K::Double, &Read<V, &V::EQ_DefaultSCALE>},
      {"quantity", qv::kOwnQuantity, K::Text, &Read<V, &V::EQ_DefaultPHYSICALQUANTITY>},
      {"unit", qv::kOwnUnit, K::Text, &Read<V, &V::EQ_DefaultBASEUOMNAME>}};
  static const std::vector<Slot> string = {
      {"default", qv::kOwnValue, K::Text, &Read<S, &S::EQ_DefaultVALUE>},
      {"valid", qv::kOwnValid, K::Set, &Read<S, &S::EQ_DefaultVALID>}};
  static const std::vector<Slot> real = {
      {"value", qv::kOwnValue, K::Double, &Read<R, &R::EQ_DefaultVALUE>},
      {"lower", qv::kOwnLower, K::Double, &Read<R, &R::EQ_DefaultLOWER>},
      {"upper", qv::kOwnUpper, K::Double, &Read<R, &R::EQ_DefaultUPPER>},
      {"quantity", qv::kOwnQuantity, K::Text, &Read<R, &R::EQ_DefaultPHYSICALQUANTITY>},
      {"unit", qv::kOwnUnit, K::Text, &Read<R, &R::EQ_DefaultBASEUOMNAME>}};
  static const std::vector<Slot> integer = {
      {"value", qv::kOwnValue, K::Int, &Read<I, &I::EQ_DefaultVALUE>},
      {"lower", qv::kOwnLower, K::Int, &Read<I, &I::EQ_DefaultLOWER>},
      {"upper", qv::kOwnUpper, K::Int, &Read<I, &I::EQ_DefaultUPPER>}};
  switch (kind) {
    case qv::TypeKind::Variable: return variable;
    case qv::TypeKind::String: return string;
    case qv::TypeKind::Real: return real;
    case qv::TypeKind::Integer: break;
  }
  return integer;
}

// A wrong kind ends this helper only, skipping the content check while CheckType goes on. Doubles
// are compared exactly, so the cell must parse to the very double stored; a set must be a text set
// with the same elements in order.
void ExpectHolds(const EQ_Value& value, const Slot& slot, const std::string& expected) {
  ASSERT_EQ(value.kind(), slot.kind) << "kind of value";
  switch (slot.kind) {
    case EQ_Value::Kind::Double: EXPECT_EQ(value.AsDouble(), Number(expected)); break;
    case EQ_Value::Kind::Int: EXPECT_EQ(value.AsInt(), Integer(expected)); break;
    case EQ_Value::Kind::Text: EXPECT_STREQ(value.AsText(), expected.c_str()); break;
    case EQ_Value::Kind::Set:
      ASSERT_TRUE(value.AsRuntime().IsTextSet());
      EXPECT_EQ(Elements(value.AsRuntime()), Elements(expected));
      break;
    default: FAIL() << "unexpected slot kind";
  }
}

// The attributes the runtime built from the defaults when the object was
// created with its flag set.
void ExpectInitialised(EQ_VarParam& object, qv::TypeKind kind, const Expected& row) {
  switch (kind) {
    case qv::TypeKind::Variable: {
      auto& variable = dynamic_cast<EQ_Variable&>(object);
      EXPECT_EQ(variable.CurrentValue().AsReal(), Number(row["value"]));
      EXPECT_EQ(variable.CurrentLower().AsReal(), Number(row["lower"]));
      EXPECT_EQ(variable.CurrentUpper().AsReal(), Number(row["upper"]));
      EXPECT_EQ(variable.CurrentScale(), Number(row["scale"]));
      EXPECT_EQ(variable.CurrentQuantity(), row["quantity"]);
      EXPECT_EQ(variable.CurrentUnit(), row["unit"]);
      break;
    }
    case qv::TypeKind::String:
      EXPECT_STREQ(object.CurrentValue().AsText(), row["default"].c_str());
      EXPECT_EQ(Elements(object.CurrentValid()), Elements(row["valid"]));
      break;
    case qv::TypeKind::Real:
      EXPECT_EQ(object.CurrentValue().AsReal(), Number(row["value"]));
      EXPECT_EQ(object.CurrentLower().AsReal(), Number(row["lower"]));
      EXPECT_EQ(object.CurrentUpper().AsReal(), Number(row["upper"]));
      break;
    case qv::TypeKind::Integer:
      EXPECT_EQ(object.CurrentValue().AsInteger(), Integer(row["value"]));
      EXPECT_EQ(object.CurrentLower().AsInteger(), Integer(row["lower"]));
      EXPECT_EQ(object.CurrentUpper().AsInteger(), Integer(row["upper"]));
      break;
  }
}

// Whether the object derives from the runtime class of its table kind, checked before any default
// is read.
bool IsOfRuntimeKind(EQ_VarParam& object, qv::TypeKind kind) {
  switch (kind) {
    case qv::TypeKind::Variable: return dynamic_cast<EQ_REALVARIABLE*>(&object) != nullptr;
    case qv::TypeKind::String: return dynamic_cast<EQ_STRINGPARAMETER*>(&object) != nullptr;
    case qv::TypeKind::Real: return dynamic_cast<EQ_REALPARAMETER*>(&object) != nullptr;
    case qv::TypeKind::Integer: break;
  }
  return dynamic_cast<EQ_INTEGERPARAMETER*>(&object) != nullptr;
}

// Checks one row: the entry's base, kind and own bits; the default statics through two objects of
// the type and one of its base; then default membership, position, description and the attributes
// built at construction.
void CheckType(const Expected& row) {
  const qv::TypeEntry* entry = qv::FindType(row["class"]);
  ASSERT_NE(entry, nullptr) << "missing from the type table";
  const qv::TypeKind kind = KindOf(row["kind"]);
  EXPECT_STREQ(entry->base, row["base"].c_str());
  EXPECT_EQ(entry->kind, kind);
  const unsigned own = OwnBits(row["own"]);
  // The own column lists the defaults the type redefines; the entry's mask must match it exactly.
  EXPECT_EQ(entry->own, own) << "defaults the type redefines itself";

  // A second object of the type shows each default is one static shared by every instance.
  std::unique_ptr<EQ_VarParam> object(entry->make());
  std::unique_ptr<EQ_VarParam> other(entry->make());
  std::unique_ptr<EQ_VarParam> base = MakeNamed(row["base"]);
  ASSERT_TRUE(object && other && base);
  ASSERT_TRUE(IsOfRuntimeKind(*object, kind));
  const EQ_VarParam& made = *object;
  const EQ_VarParam& madeBase = *base;
  // Even a type that redefines nothing is a class distinct from its base.
  EXPECT_NE(typeid(made), typeid(madeBase)) << "a type is a class of its own";

  for (const Slot& slot : SlotsOf(kind)) {
    SCOPED_TRACE(slot.column);
    EQ_Value* value = slot.read(*object);
    ASSERT_NE(value, nullptr);
    ExpectHolds(*value, slot, row[slot.column]);
    // One static per type and member: every call, on every object, returns it.
    EXPECT_EQ(slot.read(*object), value);
    EXPECT_EQ(slot.read(*other), value);
    // Inherited defaults are the base's statics; own ones are distinct.
    if (own & slot.own)
      EXPECT_NE(slot.read(*base), value) << "own default shares the base's static";
    else
      EXPECT_EQ(slot.read(*base), value) << "inherited default is not the base's static";
  }

  // Only string types with a non-empty default look it up among the valid elements.
  if (kind == qv::TypeKind::String && !row["default"].empty()) {
    // The default is one of its own elements, in the same case.
    const SUValue& valid = dynamic_cast<EQ_STRINGPARAMETER&>(*object).EQ_DefaultVALID()->AsRuntime();
    const int at = valid.Find(row["default"].c_str());
    ASSERT_GE(at, 0) << "default is not in the valid set";
    EXPECT_STREQ(valid.Element(at), row["default"].c_str());
  }
  // Position exists for variables and real parameters; when the type does not own it, row and
  // column equal the base's.
  if (kind == qv::TypeKind::Variable || kind == qv::TypeKind::Real) {
    EXPECT_EQ(object->EQ_PQRow(), Integer(row["row"]));
    EXPECT_EQ(object->EQ_PQCol(), Integer(row["col"]));
    if (!(own & qv::kOwnPosition)) {
      EXPECT_EQ(object->EQ_PQRow(), base->EQ_PQRow());
      EXPECT_EQ(object->EQ_PQCol(), base->EQ_PQCol());
    }
  }
  // Only real parameters have their description checked, by pointer as the slots are: inherited
  // means the base's very text.
  if (kind == qv::TypeKind::Real) {
    EXPECT_STREQ(object->EQ_DefaultDESCRIPTION(), row["description"].c_str());
    if (own & qv::kOwnDescription)
      EXPECT_NE(object->EQ_DefaultDESCRIPTION(), base->EQ_DefaultDESCRIPTION());
    else
      EXPECT_EQ(object->EQ_DefaultDESCRIPTION(), base->EQ_DefaultDESCRIPTION());
  }
  ExpectInitialised(*object, kind, row);
}

// The empty-table assertion keeps an unreadable file from passing with nothing checked.
TEST(Table, EveryTypeHasItsExpectedDefaults) {
  const std::vector<Expected> rows = LoadExpected();
  ASSERT_FALSE(rows.empty());
  for (const Expected& row : rows) {
    SCOPED_TRACE(row["class"]);
    CheckType(row);
  }
}

// The valid-set text each string type stores, read from the rows the types
// are generated from: the parsed set forgives a lost closing quote and drops
// a repeated element, the stored text does not.
struct StoredValid {
  const char* name;
  const char* text;
};
#define NO
// With NO expanding to nothing, SET to its text and NULLSET to a null pointer, each QV_STRING_TYPE
// row of the included file becomes a {name, valid-set text} initialiser.
#define SET(text) text
#define NULLSET nullptr
#define QV_STRING_TYPE(NAME, DEFAULT, VALID) {#NAME, VALID},
const StoredValid kStoredValid[] = {
#include "types/string_parameter_types.def"
};
#undef NO
#undef SET
#undef NULLSET

// The set text of a valid-set cell: every element followed by one double
// quote; an empty cell is the null text.
const char* SetText(const std::string& cell, std::string& text) {
  if (cell.empty()) return nullptr;
  text.clear();
  for (const std::string& element : Elements(cell)) text += element + '"';
  return text.c_str();
}

TEST(Table, StoredValidSetTextsAreTheTablesSetTexts) {
  std::map<std::string, const char*> stored;
  // A name listed twice in the included rows is reported; the map keeps its first text.
  for (const StoredValid& v : kStoredValid) EXPECT_TRUE(stored.emplace(v.name, v.text).second) << v.name;
  size_t rows = 0;
  for (const Expected& row : LoadExpected()) {
    if (row["kind"] != "string") continue;
    ++rows;
    SCOPED_TRACE(row["class"]);
    auto it = stored.find(row["class"]);
    ASSERT_NE(it, stored.end()) << "no row in the string types' table";
    std::string text;
    // An empty valid cell must match a null stored text, not an empty one.
    const char* expected = SetText(row["valid"], text);
    if (expected == nullptr)
      EXPECT_EQ(it->second, nullptr) << it->second;
    else
      EXPECT_STREQ(it->second, expected);
  }
  // Every expected string row found its stored row, so equal counts leave no stored row without
  // one, given unique expected names, which the next test checks.
  EXPECT_EQ(rows, stored.size()) << "string types without an expected row";
}

TEST(Table, HoldsExactlyTheExpectedTypesWithBasesFirst) {
  std::set<std::string> expected;
  for (const Expected& row : LoadExpected()) {
    EXPECT_TRUE(expected.insert(row["class"]).second) << "twice in the expected table: " << row["class"];
  }
  const std::set<std::string> runtimeKinds = {"EQ_REALVARIABLE", "EQ_STRINGPARAMETER",
                                              "EQ_REALPARAMETER", "EQ_INTEGERPARAMETER"};
  std::set<std::string> seen;
  // The table is walked in its stored order, so seen holds just the entries before the current
  // one.
  for (const qv::TypeEntry& entry : qv::TypeTable()) {
    EXPECT_TRUE(expected.count(entry.name)) << entry.name << " is not an expected type";
    EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is listed twice";
    // A base must be a runtime kind or an earlier entry, so every base precedes the types built on
    // it.
    EXPECT_TRUE(runtimeKinds.count(entry.base) || seen.count(entry.base))
        << entry.name << " comes before its base " << entry.base;
    // Lookup returns the entry inside the table, not a copy.
    EXPECT_EQ(qv::FindType(entry.name), &entry);
  }
  // Besides every entry being expected, no expected type may be missing from the table.
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(qv::FindType("EQ_NO_SUCH_TYPE"), nullptr);
}

}  // namespace

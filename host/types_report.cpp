/*
 * Builds one object of each type in the model library's type table, reads that object's defaults
 * into TypeFacts cells, and prints them as tab-separated lines under a header or as a JSON array.
 * DescribeType chooses which defaults to read by trying the object's kind with dynamic_cast, and
 * CellOf turns each returned value into a cell. kDefaultColumns drives the header, every plain row
 * and every JSON object, so keys and columns keep one order. The library-level PrintTypes loads
 * the library, finds the table function by its exported name, and passes the table to the
 * span-level PrintTypes.
 */
#include "host/types_report.h"

#include <cmath>

#include <memory>

#include "host/driver.h"
#include "host/render.h"
#include "host/report.h"
#include "runtime/parameter.h"
#include "runtime/variable.h"

namespace host {
namespace {

using Cell = TypeFacts::Cell;

Cell CellOf(const EQ_Value* value) {
  // A missing default gives an absent cell, printed as null or "-"; kinds not listed below are
  // shown through ValueText.
  if (value == nullptr) return std::nullopt;
  switch (value->kind()) {
    case EQ_Value::Kind::Double: return value->AsDouble();
    case EQ_Value::Kind::Int: return value->AsInt();
    case EQ_Value::Kind::Text: return std::string(value->AsText());
    case EQ_Value::Kind::Set: {
      std::vector<std::string> elements;
      const SUValue& set = value->AsRuntime();
      // Integer set elements become decimal texts, so both set kinds give a vector of strings.
      for (int k = 0; k < set.SetSize(); ++k)
        elements.emplace_back(set.IsTextSet() ? set.Element(k) : std::to_string(set.Integer(k)));
      return elements;
    }
    default: return ValueText(*value);
  }
}

const char* KindName(qv::TypeKind kind) {
  switch (kind) {
    case qv::TypeKind::Variable: return "variable";
    case qv::TypeKind::String: return "string";
    case qv::TypeKind::Real: return "real";
    // Integer falls through to the shared return after the switch, as does any value outside the
    // four listed kinds.
    case qv::TypeKind::Integer: break;
  }
  return "integer";
}

std::vector<std::string> OwnNames(unsigned own) {
  static const std::pair<unsigned, const char*> names[] = {
      {qv::kOwnValue, "value"},       {qv::kOwnLower, "lower"},
      {qv::kOwnUpper, "upper"},       {qv::kOwnScale, "scale"},
      {qv::kOwnQuantity, "quantity"}, {qv::kOwnUnit, "unit"},
      {qv::kOwnPosition, "position"}, {qv::kOwnDescription, "description"},
      {qv::kOwnValid, "valid"}};
  std::vector<std::string> list;
  // Bits are tested in table order, so the list keeps that order; kOwnValue together with kOwnUnit
  // gives {"value", "unit"}.
  for (const auto& [bit, name] : names)
    if (own & bit) list.emplace_back(name);
  return list;
}

// The cell as JSON (json) or as a column of the plain listing.
std::string CellText(const Cell& cell, bool json) {
  // An absent cell means the type's kind has no such default.
  if (!cell) return json ? "null" : "-";
  struct Visitor {
    bool json;
    // JSON has no infinities or NaN: those are written as texts.
    std::string operator()(double v) const {
      return json && !std::isfinite(v) ? JsonString(FormatReal(v)) : FormatReal(v);
    }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const {
      if (json) return JsonString(v);
      std::string quoted = "\"";  // appended: GCC 12 warns of "\"" + a temporary
      return quoted.append(Printable(v)).append("\"");
    }
    std::string operator()(const std::vector<std::string>& v) const {
      std::string text = json ? "[" : "{";
      // Each element goes through the same visitor, so the texts of a set are quoted: plain {"A",
      // "B"}, JSON ["A", "B"].
      for (size_t k = 0; k < v.size(); ++k) text += (k ? ", " : "") + (*this)(v[k]);
      return text + (json ? "]" : "}");
    }
  };
  return std::visit(Visitor{json}, *cell);
}

struct Column {
  const char* name;
  // A pointer to a TypeFacts member, so one table serves the header, PrintLine and PrintJson.
  const Cell TypeFacts::*cell;
};

const Column kDefaultColumns[] = {
    {"value", &TypeFacts::value},
    {"lower", &TypeFacts::lower},
    {"upper", &TypeFacts::upper},
    {"scale", &TypeFacts::scale},
    {"quantity", &TypeFacts::quantity},
    {"unit", &TypeFacts::unit},
    {"row", &TypeFacts::row},
    {"col", &TypeFacts::col},
    {"description", &TypeFacts::description},
    {"default", &TypeFacts::defaultText},
    {"valid", &TypeFacts::valid},
};

void PrintJson(std::ostream& out, const TypeFacts& facts) {
  out << "{\"class\": " << JsonString(facts.cls) << ", \"base\": " << JsonString(facts.base)
      << ", \"kind\": " << JsonString(facts.kind);
  for (const Column& column : kDefaultColumns)
    out << ", \"" << column.name << "\": " << CellText(facts.*column.cell, true);
  out << ", \"own\": [";
  for (size_t k = 0; k < facts.own.size(); ++k) out << (k ? ", " : "") << JsonString(facts.own[k]);
  out << "]}";
}

void PrintLine(std::ostream& out, const TypeFacts& facts) {
  out << facts.cls << '\t' << facts.base << '\t' << facts.kind;
  for (const Column& column : kDefaultColumns) out << '\t' << CellText(facts.*column.cell, false);
  out << '\t';
  for (size_t k = 0; k < facts.own.size(); ++k) out << (k ? "," : "") << facts.own[k];
  out << '\n';
}

}  // namespace

TypeFacts DescribeType(const qv::TypeEntry& entry) {
  TypeFacts facts;
  facts.cls = entry.name;
  facts.base = entry.base;
  facts.kind = KindName(entry.kind);
  facts.own = OwnNames(entry.own);

  // The new object is owned here and freed on return; a null result is reported as out of memory,
  // with class, base, kind and own already filled.
  std::unique_ptr<EQ_VarParam> object(entry.make());
  if (object == nullptr) {
    facts.error = "out of memory while building " + facts.cls;
    return facts;
  }
  facts.description = std::string(object->EQ_DefaultDESCRIPTION());
  // The casts are tried in this order and the first kind that matches decides which defaults are
  // read.
  if (auto* variable = dynamic_cast<EQ_Variable*>(object.get())) {
    facts.value = CellOf(variable->EQ_DefaultVALUE());
    facts.lower = CellOf(variable->EQ_DefaultLOWER());
    facts.upper = CellOf(variable->EQ_DefaultUPPER());
    facts.scale = CellOf(variable->EQ_DefaultSCALE());
    facts.quantity = CellOf(variable->EQ_DefaultPHYSICALQUANTITY());
    facts.unit = CellOf(variable->EQ_DefaultBASEUOMNAME());
  } else if (auto* text = dynamic_cast<EQ_STRINGPARAMETER*>(object.get())) {
    facts.defaultText = CellOf(text->EQ_DefaultVALUE());
    facts.valid = CellOf(text->EQ_DefaultVALID());
  } else if (auto* real = dynamic_cast<EQ_REALPARAMETER*>(object.get())) {
    facts.value = CellOf(real->EQ_DefaultVALUE());
    facts.lower = CellOf(real->EQ_DefaultLOWER());
    facts.upper = CellOf(real->EQ_DefaultUPPER());
    facts.quantity = CellOf(real->EQ_DefaultPHYSICALQUANTITY());
    facts.unit = CellOf(real->EQ_DefaultBASEUOMNAME());
  } else if (auto* integer = dynamic_cast<EQ_INTEGERPARAMETER*>(object.get())) {
    facts.value = CellOf(integer->EQ_DefaultVALUE());
    facts.lower = CellOf(integer->EQ_DefaultLOWER());
    facts.upper = CellOf(integer->EQ_DefaultUPPER());
  } else {
    facts.error = facts.cls + " is of no variable or parameter kind";
  }
  // Row and column are read from every built object, even one that matches no kind.
  facts.row = object->EQ_PQRow();
  facts.col = object->EQ_PQCol();
  return facts;
}

bool PrintTypes(std::ostream& out, bool json, std::span<const qv::TypeEntry> types,
                std::vector<std::string>& errors) {
  bool built = true;
  if (json) {
    out << "[";
  } else {
    out << "class\tbase\tkind";
    for (const Column& column : kDefaultColumns) out << '\t' << column.name;
    out << "\town\n";
  }
  for (size_t k = 0; k < types.size(); ++k) {
    const TypeFacts facts = DescribeType(types[k]);
    // A failed type is still printed with whatever was read; the failure only makes the result
    // false.
    if (!facts.error.empty()) {
      errors.push_back(facts.error);
      built = false;
    }
    if (json) {
      // The separator puts a comma before every object but the first, one object per line.
      out << (k ? ",\n " : "\n ");
      PrintJson(out, facts);
    } else {
      PrintLine(out, facts);
    }
  }
  // An empty table gives "[" followed by "\n]\n".
  if (json) out << "\n]\n";
  return built;
}

bool PrintTypes(std::ostream& out, bool json, std::vector<std::string>& errors) {
  const ModelLibrary library;
  if (!library.ok()) {
    errors.push_back(library.error());
    return false;
  }
  // qv::TypeTable(), by its exported (Itanium-mangled) name.
  using TableFunction = std::span<const qv::TypeEntry> (*)();
  // A null symbol means the library exports no such function; otherwise it is called as
  // qv::TypeTable.
  auto table = reinterpret_cast<TableFunction>(library.Symbol("_ZN2qv9TypeTableEv"));
  if (table == nullptr) {
    errors.push_back("the model library has no type table");
    return false;
  }
  return PrintTypes(out, json, table(), errors);
}

}  // namespace host

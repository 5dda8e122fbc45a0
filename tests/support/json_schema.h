// Checks a JSON document against a JSON Schema (draft 2020-12) as validators
// do, from the schema's root: $ref into the same document, oneOf,
// if/then/else, type, const, enum, properties, required, additionalProperties
// false, items, minItems and contains. A schema that uses any other keyword is refused when the check
// is made, so that the check never passes what a full validator would
// refuse; annotations ($schema, $id, title, description) and $defs are
// read as such.
#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testjson {

class SchemaCheck {
 public:
  explicit SchemaCheck(nlohmann::json schema) : root_(std::move(schema)) { Known(root_, ""); }

  // What is wrong with `doc` against the whole schema, one text a fault.
  std::vector<std::string> Problems(const nlohmann::json& doc) {
    problems_.clear();
    Check(doc, root_, "");
    return problems_;
  }

  // The same against $defs/`def` alone.
  std::vector<std::string> Problems(const nlohmann::json& doc, const std::string& def) {
    problems_.clear();
    Check(doc, root_.at("$defs").at(def), "");
    return problems_;
  }

 private:
  // Refuses a keyword the check does not apply.
  static void Known(const nlohmann::json& s, const std::string& at) {
    static const std::set<std::string> keywords = {
        "$schema", "$id",   "title", "description", "$defs",    "$ref",
        "oneOf",   "if",    "then",  "else",        "type",     "const",
        "enum",    "properties",     "required",    "additionalProperties",
        "items",   "minItems",       "contains"};
    if (!s.is_object()) throw std::invalid_argument("schema at " + at + " is not an object");
    for (const auto& [key, value] : s.items()) {
      if (!keywords.count(key)) throw std::invalid_argument("schema keyword " + key + " at " + at + " is not checked");
      if (key == "additionalProperties" && value != false)
        throw std::invalid_argument("additionalProperties at " + at + " is not false");
      if (key == "$defs" || key == "properties")
        for (const auto& [name, sub] : value.items()) Known(sub, at + "/" + key + "/" + name);
      if (key == "items" || key == "contains" || key == "if" || key == "then" || key == "else")
        Known(value, at + "/" + key);
      if (key == "oneOf")
        for (size_t k = 0; k < value.size(); ++k) Known(value[k], at + "/oneOf/" + std::to_string(k));
    }
  }

  static bool HasType(const nlohmann::json& v, const std::string& type) {
    if (type == "null") return v.is_null();
    if (type == "boolean") return v.is_boolean();
    if (type == "string") return v.is_string();
    if (type == "array") return v.is_array();
    if (type == "object") return v.is_object();
    if (type == "number") return v.is_number();
    if (type == "integer")
      return v.is_number_integer() || (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
    return false;
  }

  void Check(const nlohmann::json& v, const nlohmann::json& s, const std::string& at) {
    auto fault = [&](const std::string& what) { problems_.push_back((at.empty() ? "/" : at) + ": " + what); };
    if (s.contains("$ref")) {
      const std::string ref = s["$ref"].get<std::string>();
      if (ref.rfind("#", 0) != 0) return fault("the reference " + ref + " leaves the schema");
      Check(v, root_.at(nlohmann::json::json_pointer(ref.substr(1))), at);
    }
    if (s.contains("oneOf")) {
      std::vector<std::string> kept;
      kept.swap(problems_);
      int fitting = 0;
      for (const auto& alternative : s["oneOf"]) {
        Check(v, alternative, at);
        if (problems_.empty()) ++fitting;
        problems_.clear();
      }
      problems_.swap(kept);
      if (fitting != 1) fault("fits " + std::to_string(fitting) + " of the alternatives, not one");
    }
    if (s.contains("if")) {
      // The condition only picks the branch; its own faults are not the document's.
      std::vector<std::string> kept;
      kept.swap(problems_);
      Check(v, s["if"], at);
      const bool holds = problems_.empty();
      problems_.swap(kept);
      const char* branch = holds ? "then" : "else";
      if (s.contains(branch)) Check(v, s[branch], at);
    }
    if (s.contains("type")) {
      bool fits = false;
      if (s["type"].is_string()) fits = HasType(v, s["type"]);
      for (const auto& t : s["type"].is_array() ? s["type"] : nlohmann::json::array()) fits = fits || HasType(v, t);
      if (!fits) return fault("is " + v.dump() + ", not of type " + s["type"].dump());
    }
    if (s.contains("const") && v != s["const"]) fault("is " + v.dump() + ", not " + s["const"].dump());
    if (s.contains("enum") && std::find(s["enum"].begin(), s["enum"].end(), v) == s["enum"].end())
      fault("is " + v.dump() + ", not one of " + s["enum"].dump());
    if (v.is_object()) {
      for (const auto& r : s.value("required", nlohmann::json::array()))
        if (!v.contains(r.get<std::string>())) fault("lacks \"" + r.get<std::string>() + "\"");
      const nlohmann::json properties = s.value("properties", nlohmann::json::object());
      for (const auto& [key, field] : v.items()) {
        if (properties.contains(key))
          Check(field, properties[key], at + "/" + key);
        else if (s.contains("additionalProperties"))
          fault("has \"" + key + "\", which the schema does not name");
      }
    }
    if (v.is_array() && s.contains("minItems") && v.size() < s["minItems"].get<size_t>())
      fault("has " + std::to_string(v.size()) + " items, fewer than " + s["minItems"].dump());
    if (v.is_array() && s.contains("contains")) {
      std::vector<std::string> kept;
      kept.swap(problems_);
      bool found = false;
      for (size_t k = 0; k < v.size() && !found; ++k) {
        Check(v[k], s["contains"], at + "/" + std::to_string(k));
        found = problems_.empty();
        problems_.clear();
      }
      problems_.swap(kept);
      if (!found) fault("has no item that fits " + s["contains"].dump());
    }
    if (v.is_array() && s.contains("items"))
      for (size_t k = 0; k < v.size(); ++k) Check(v[k], s["items"], at + "/" + std::to_string(k));
  }

  nlohmann::json root_;
  std::vector<std::string> problems_;
};

}  // namespace testjson

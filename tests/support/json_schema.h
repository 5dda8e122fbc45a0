// Checks a JSON document against the part of JSON Schema that
// docs/report-schema.json uses: $ref into $defs, type, const, enum,
// properties, required, additionalProperties false and items.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testjson {

class SchemaCheck {
 public:
  explicit SchemaCheck(nlohmann::json schema) : root_(std::move(schema)) {}

  // What is wrong with `doc` against $defs/`def`, one text a fault.
  std::vector<std::string> Problems(const nlohmann::json& doc, const std::string& def) {
    problems_.clear();
    Check(doc, root_.at("$defs").at(def), "");
    return problems_;
  }

 private:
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
    if (s.contains("$ref")) {
      const std::string ref = s["$ref"].get<std::string>();
      Check(v, root_.at(nlohmann::json::json_pointer(ref.substr(1))), at);
      return;
    }
    auto fault = [&](const std::string& what) { problems_.push_back((at.empty() ? "/" : at) + ": " + what); };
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
        else if (s.value("additionalProperties", true) == false)
          fault("has \"" + key + "\", which the schema does not name");
      }
    }
    if (v.is_array() && s.contains("items"))
      for (size_t k = 0; k < v.size(); ++k) Check(v[k], s["items"], at + "/" + std::to_string(k));
  }

  nlohmann::json root_;
  std::vector<std::string> problems_;
};

}  // namespace testjson

// The tests' JSON reader: a strict, packaged parser (nlohmann's), so that
// output that is not JSON (nan, inf, 0x10, +1, a raw control character,
// invalid UTF-8) fails the test that reads it; a key given twice in one
// object is refused as well. The value is handed over in a plain tree.
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testjson {

struct Value {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Value> items;
  std::map<std::string, Value> fields;

  const Value& operator[](const std::string& key) const {
    auto it = fields.find(key);
    if (kind != Kind::Object || it == fields.end()) throw std::runtime_error("no field " + key);
    return it->second;
  }
  const Value& operator[](size_t k) const {
    if (kind != Kind::Array || k >= items.size()) throw std::runtime_error("no item " + std::to_string(k));
    return items[k];
  }
  bool has(const std::string& key) const { return fields.count(key) != 0; }
  size_t size() const { return kind == Kind::Array ? items.size() : fields.size(); }
  friend bool operator==(const Value&, const Value&) = default;
};

// What a failed comparison shows.
inline void PrintTo(const Value& v, std::ostream* os) {
  switch (v.kind) {
    case Value::Kind::Null: *os << "null"; break;
    case Value::Kind::Bool: *os << (v.boolean ? "true" : "false"); break;
    case Value::Kind::Number: *os << v.number; break;
    case Value::Kind::String: *os << '"' << v.text << '"'; break;
    case Value::Kind::Array:
      *os << "[";
      for (size_t k = 0; k < v.items.size(); ++k) {
        if (k) *os << ", ";
        PrintTo(v.items[k], os);
      }
      *os << "]";
      break;
    case Value::Kind::Object: *os << "{" << v.fields.size() << " fields}"; break;
  }
}

inline Value FromJson(const nlohmann::json& j) {
  Value v;
  switch (j.type()) {
    case nlohmann::json::value_t::null: break;
    case nlohmann::json::value_t::boolean:
      v.kind = Value::Kind::Bool;
      v.boolean = j.get<bool>();
      break;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      v.kind = Value::Kind::Number;
      v.number = j.get<double>();
      break;
    case nlohmann::json::value_t::string:
      v.kind = Value::Kind::String;
      v.text = j.get<std::string>();
      break;
    case nlohmann::json::value_t::array:
      v.kind = Value::Kind::Array;
      for (const nlohmann::json& item : j) v.items.push_back(FromJson(item));
      break;
    case nlohmann::json::value_t::object:
      v.kind = Value::Kind::Object;
      for (const auto& [key, field] : j.items()) v.fields[key] = FromJson(field);
      break;
    default: throw std::runtime_error("JSON: a value of no JSON kind");
  }
  return v;
}

// The document `text` holds; throws std::runtime_error naming what is wrong.
inline nlohmann::json ParseStrict(const std::string& text) {
  std::vector<std::set<std::string>> keys;  // of each object being read
  std::string repeated;
  auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    if (event == nlohmann::json::parse_event_t::object_start) keys.emplace_back();
    if (event == nlohmann::json::parse_event_t::object_end) keys.pop_back();
    if (event == nlohmann::json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second &&
        repeated.empty())
      repeated = parsed.get<std::string>();
    return true;
  };
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text, watch);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(std::string("JSON: ") + e.what());
  }
  if (!repeated.empty()) throw std::runtime_error("JSON: the key \"" + repeated + "\" is given twice");
  return j;
}

inline Value Parse(const std::string& text) { return FromJson(ParseStrict(text)); }

}  // namespace testjson

// A small JSON reader for tests that check the command's output.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
};

class Parser {
 public:
  explicit Parser(const std::string& text) : s_(text) {}
  Value Parse() {
    Value v = ParseValue();
    Skip();
    if (p_ != s_.size()) Fail("trailing text");
    return v;
  }

 private:
  void Fail(const std::string& what) { throw std::runtime_error("JSON: " + what + " at " + std::to_string(p_)); }
  void Skip() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\t' || s_[p_] == '\r')) ++p_;
  }
  bool Eat(char c) {
    Skip();
    if (p_ < s_.size() && s_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }
  std::string ParseString() {
    if (!Eat('"')) Fail("string expected");
    std::string out;
    while (p_ < s_.size() && s_[p_] != '"') {
      char c = s_[p_++];
      if (c == '\\') {
        char e = s_[p_++];
        switch (e) {
          case 'n': out += '\n'; break;
          case 't': out += '\t'; break;
          case 'r': out += '\r'; break;
          case 'u': out += static_cast<char>(std::strtol(s_.substr(p_, 4).c_str(), nullptr, 16)); p_ += 4; break;
          default: out += e;
        }
      } else {
        out += c;
      }
    }
    if (p_ >= s_.size()) Fail("unterminated string");
    ++p_;
    return out;
  }
  Value ParseValue() {
    Skip();
    Value v;
    if (p_ >= s_.size()) Fail("value expected");
    char c = s_[p_];
    if (c == '{') {
      ++p_;
      v.kind = Value::Kind::Object;
      if (Eat('}')) return v;
      do {
        std::string key = ParseString();
        if (!Eat(':')) Fail("':' expected");
        v.fields[key] = ParseValue();
      } while (Eat(','));
      if (!Eat('}')) Fail("'}' expected");
    } else if (c == '[') {
      ++p_;
      v.kind = Value::Kind::Array;
      if (Eat(']')) return v;
      do v.items.push_back(ParseValue());
      while (Eat(','));
      if (!Eat(']')) Fail("']' expected");
    } else if (c == '"') {
      v.kind = Value::Kind::String;
      v.text = ParseString();
    } else if (s_.compare(p_, 4, "true") == 0 || s_.compare(p_, 5, "false") == 0) {
      v.kind = Value::Kind::Bool;
      v.boolean = s_[p_] == 't';
      p_ += v.boolean ? 4 : 5;
    } else if (s_.compare(p_, 4, "null") == 0) {
      p_ += 4;
    } else {
      char* end = nullptr;
      v.kind = Value::Kind::Number;
      v.number = std::strtod(s_.c_str() + p_, &end);
      if (end == s_.c_str() + p_) Fail("value expected");
      p_ = static_cast<size_t>(end - s_.c_str());
    }
    return v;
  }
  const std::string& s_;
  size_t p_ = 0;
};

inline Value Parse(const std::string& text) { return Parser(text).Parse(); }

}  // namespace testjson

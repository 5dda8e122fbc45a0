// A residual written infix, as a model's tables write it, read into the
// tokens of an equation row (tests/support/equation_rows.h):
//
//   Infix("FR * ZR_N(c) - F_T * (IN_F.Z(c) - GEN(c))", "c IN ComponentList")
//     op:20 op:21 var:FR var:ZR_N(c) op:21 var:F_T op:20 var:IN_F.Z(c) var:GEN(c)
//
// * and / bind above + and -, left to right; a constant written with a point
// or an exponent is a real, without one an integer; -1.0 where an operand
// stands is the real -1.0, -x op:15, +x op:1. SIGMA(j IN SETS: e) and
// SIGMA(s IN A, t IN B: e) are one list (op:44, one operand per element,
// the first set outermost, op:0; IN may be written in); MAX(k IN SETS: e)
// the largest of a list (op:46); MAX(a, b) and MIN(a, b) the larger and the
// smaller of two (op:98, op:99); ABS(x) op:39. SETS is a set expression of
// the rows ("A * B * [c]"). A member path keeps its dots and indices, each a
// bound name, a text in double quotes or an integer; a name the row's loop
// or a list binds, standing alone, is that element as an operand (iter:).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "host/render.h"
#include "tests/support/equation_rows.h"

namespace testsupport {

class InfixReader {
 public:
  InfixReader(const std::string& text, const std::set<std::string>& bound, std::vector<std::string>& out)
      : s_(text), bound_(bound), out_(out) {}

  void Read() {
    Sum();
    Space();
    if (at_ < s_.size()) Fail("text left over");
  }

 private:
  void Fail(const std::string& why) {
    ADD_FAILURE() << why << " at " << at_ << " of \"" << s_ << "\"";
    at_ = s_.size();
  }
  void Space() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
  }
  static bool Word(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }
  void Nested(const std::string& text, const std::set<std::string>& bound) { InfixReader(text, bound, out_).Read(); }

  // A binary operator stands before its operands: each operand is read into
  // a buffer of its own and the operator put in front.
  std::vector<std::string> Operand(void (InfixReader::*part)()) {
    std::vector<std::string> saved;
    saved.swap(out_);
    (this->*part)();
    saved.swap(out_);
    return saved;
  }
  void Binary(void (InfixReader::*part)(), char first, int firstCode, char second, int secondCode) {
    std::vector<std::string> left = Operand(part);
    for (;;) {
      Space();
      if (at_ >= s_.size() || (s_[at_] != first && s_[at_] != second)) break;
      const int code = s_[at_++] == first ? firstCode : secondCode;
      std::vector<std::string> right = Operand(part);
      std::vector<std::string> joined = {"op:" + std::to_string(code)};
      joined.insert(joined.end(), left.begin(), left.end());
      joined.insert(joined.end(), right.begin(), right.end());
      left.swap(joined);
    }
    out_.insert(out_.end(), left.begin(), left.end());
  }
  void Sum() { Binary(&InfixReader::Product, '+', 19, '-', 20); }
  void Product() { Binary(&InfixReader::Unary, '*', 21, '/', 22); }

  void Unary() {
    Space();
    if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) {
      const char sign = s_[at_++];
      Space();
      if (sign == '-' && at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) return Number("-");
      out_.push_back(sign == '+' ? "op:1" : "op:15");
      return Unary();
    }
    Primary();
  }

  void Number(const std::string& sign) {
    const size_t start = at_;
    while (at_ < s_.size() && (Word(s_[at_]) || s_[at_] == '.' ||
                               ((s_[at_] == '-' || s_[at_] == '+') && (s_[at_ - 1] == 'e' || s_[at_ - 1] == 'E'))))
      ++at_;
    const std::string text = sign + s_.substr(start, at_ - start);
    if (text.find_first_of(".eE") == std::string::npos)
      out_.push_back("int:" + text);
    else
      out_.push_back("real:" + host::FormatReal(std::strtod(text.c_str(), nullptr)));
  }

  // The text between the bracket opened before `at_` and its closing one;
  // `at_` then stands after the closing bracket.
  std::string Inside() {
    int depth = 1;
    bool quoted = false;
    const size_t start = at_;
    for (; at_ < s_.size(); ++at_) {
      const char ch = s_[at_];
      if (ch == '"') quoted = !quoted;
      if (quoted) continue;
      if (ch == '(') ++depth;
      if (ch == ')' && --depth == 0) break;
    }
    if (at_ >= s_.size()) {
      Fail("unclosed bracket");
      return "";
    }
    return s_.substr(start, at_++ - start);
  }

  // "s IN A, t IN B: e": a list over each clause's set, the first outermost.
  void List(const std::string& inside) {
    const std::vector<std::string> parts = SplitOutside(inside, ':');
    if (parts.size() != 2) return Fail("a list without its ':'");
    std::set<std::string> bound = bound_;
    const std::vector<std::string> clauses = SplitOutside(parts[0], ',');
    for (const std::string& clause : clauses) {
      const size_t in = InAt(clause);
      if (in == std::string::npos) return Fail("a list clause without IN: " + clause);
      const std::string name = Trimmed(clause.substr(0, in));
      std::string set;
      for (const char ch : clause.substr(in + 4))
        if (ch != ' ') set += ch;
      out_.push_back("each:" + name + ":" + set);
      bound.insert(name);
    }
    Nested(parts[1], bound);
    for (size_t k = 0; k < clauses.size(); ++k) out_.push_back("end");
    out_.push_back("op:0");
  }

  void Function(const std::string& name, const std::string& inside) {
    // A list names its sets before a ':' that stands outside brackets.
    const std::vector<std::string> beforeColon = SplitOutside(inside, ':');
    const bool list = beforeColon.size() > 1 && InAt(beforeColon[0]) != std::string::npos;
    if (name == "SIGMA" || (name == "MAX" && list)) {
      out_.push_back(name == "SIGMA" ? "op:44" : "op:46");
      return List(inside);
    }
    const std::vector<std::string> args = SplitOutside(inside, ',');
    if (name == "ABS" && args.size() == 1) {
      out_.push_back("op:39");
      return Nested(args[0], bound_);
    }
    if ((name == "MAX" || name == "MIN") && args.size() == 2) {
      out_.push_back(name == "MAX" ? "op:98" : "op:99");
      for (const std::string& a : args) Nested(a, bound_);
      return;
    }
    Fail("no function " + name + " of these arguments");
  }

  void Primary() {
    Space();
    if (at_ >= s_.size()) return Fail("an operand missing");
    if (s_[at_] == '(') {
      ++at_;
      return Nested(Inside(), bound_);
    }
    if (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.') return Number("");
    std::string path;
    bool indexed = false;
    for (;;) {
      const size_t start = at_;
      while (at_ < s_.size() && Word(s_[at_])) ++at_;
      if (at_ == start) return Fail("a name expected");
      const std::string word = s_.substr(start, at_ - start);
      std::string upper = word;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      const bool function = path.empty() && (upper == "SIGMA" || upper == "MAX" || upper == "MIN" || upper == "ABS");
      path += word;
      if (at_ < s_.size() && s_[at_] == '(') {
        ++at_;
        const std::string inside = Inside();
        if (function) return Function(upper, inside);
        std::string indices;
        for (const std::string& item : SplitOutside(inside, ','))
          indices += (indices.empty() ? "" : ", ") + item;
        path += "(" + indices + ")";
        indexed = true;
      }
      if (at_ < s_.size() && s_[at_] == '.') {
        path += '.';
        ++at_;
        continue;
      }
      break;
    }
    out_.push_back((!indexed && bound_.count(path) != 0 ? "iter:" : "var:") + path);
  }

  const std::string s_;
  const std::set<std::string> bound_;
  std::vector<std::string>& out_;
  size_t at_ = 0;
};

// The tokens of an infix residual of a row whose loop is `loop` (the names
// its clauses "x in SET" bind may stand alone as operands).
inline std::string Infix(const std::string& residual, const std::string& loop = "") {
  std::set<std::string> bound;
  if (!loop.empty())
    for (const std::string& clause : SplitOutside(SharesLoop(loop) ? loop.substr(2) : loop, ';'))
      if (InAt(clause) != std::string::npos) bound.insert(Trimmed(clause.substr(0, InAt(clause))));
  std::vector<std::string> tokens;
  InfixReader(residual, bound, tokens).Read();
  return JoinedTokens(tokens);
}

}  // namespace testsupport

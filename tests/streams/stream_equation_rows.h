// A stream's own equations as its tables write them, one row a statement,
// and the check of a run against a list of statements: every equation the
// stream writes itself (its procedure calls' aside) is an instance of a row
// of the list, in the list's order, in its group and run-time branch, with
// one non-zero per variable operand; and every instance of every row of the
// list is there.
//
//   {204, "c IN ComponentList * IN_F.ComponentList * ComponentList",
//    "FR * ZR_N(c) - F_T * (IN_F.Z(c) - GEN(c))"}
//
// Loops: "" for one instance, else clauses "c IN SETS" joined by ";",
// outermost first. SETS names sets joined by " * ": a copy of the first
// intersected with each next, in the first's order; "[c]" is the set of the
// element a bound name stands for. What each name holds in a run is the
// run's RowSets, written by the test from what it gave the stream.
//
// Residuals: infix as the tables write them, * and / above + and -, left to
// right, a constant written with a point or an exponent a real, without one
// an integer; -1.0 where an operand stands is the real -1.0, +x the operand
// alone (op:1). SIGMA(j IN SETS: e) and SIGMA(s IN A, t IN B: e) are one
// list (op:44, one operand per element, the first set outermost, op:0; IN
// may be written in, as some tables write it);
// MAX(k IN SETS: e) the largest of a list (op:46); MAX(a, b) the larger of
// two (op:98); ABS(x) op:39. A member path keeps its dots and indices, each
// index a bound name, a text in double quotes or an integer; a bound name
// standing alone is the element of an integer set as an operand (iter:N).
//
// A list of statements: numbers and ranges "153-159" in emission order; a
// group in parentheses, "(238 239)", shares its rows' first loop: for each
// element of it, every row's instances for that element in turn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/render.h"
#include "runtime/recorder.h"
#include "tests/streams/stream_fixture.h"

namespace streamtest {

struct EquationRow {
  int statement;
  std::string loops;
  std::string residual;
  std::string branch = "";  // "EQ_If29 then"; empty: in no run-time condition
};

// What each set a row names holds in one run.
struct RowSets {
  std::map<std::string, Names> named;
  std::set<std::string> integers;  // the sets of integers: their elements stand bare in a path
  void Text(const std::string& name, Names elements) { named[name] = std::move(elements); }
  void Integers(const std::string& name, Names elements) {
    named[name] = std::move(elements);
    integers.insert(name);
  }
};

// The element a loop name is bound to: its text and whether it is an integer.
struct Element {
  std::string text;
  bool integer = false;
  std::string InPath() const { return integer ? text : "\"" + text + "\""; }
};
using Bindings = std::map<std::string, Element>;

// Where " IN " (or " in ", as some tables write it) stands in a clause.
inline size_t InAt(const std::string& clause) {
  const size_t upper = clause.find(" IN ");
  return upper != std::string::npos ? upper : clause.find(" in ");
}

inline std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The parts of `text` between the separators `sep` that stand outside
// brackets and quotes.
inline Names SplitOutside(const std::string& text, char sep) {
  Names out;
  std::string part;
  int depth = 0;
  bool quoted = false;
  for (const char ch : text) {
    if (ch == '"') quoted = !quoted;
    if (!quoted && (ch == '(' || ch == '[')) ++depth;
    if (!quoted && (ch == ')' || ch == ']')) --depth;
    if (ch == sep && depth == 0 && !quoted) {
      out.push_back(Trimmed(part));
      part.clear();
      continue;
    }
    part += ch;
  }
  out.push_back(Trimmed(part));
  return out;
}

// The elements of a set expression "A * B * [c]".
inline std::vector<Element> SetOf(const std::string& expression, const RowSets& sets, const Bindings& bound) {
  std::vector<Element> result;
  bool first = true;
  for (const std::string& operand : SplitOutside(expression, '*')) {
    std::vector<Element> elements;
    if (operand.size() > 2 && operand.front() == '[' && operand.back() == ']') {
      const auto b = bound.find(operand.substr(1, operand.size() - 2));
      if (b == bound.end()) ADD_FAILURE() << "unbound " << operand << " in " << expression;
      else elements.push_back(b->second);
    } else {
      const auto named = sets.named.find(operand);
      if (named == sets.named.end()) {
        ADD_FAILURE() << "no set " << operand << " among the run's sets";
      } else {
        for (const std::string& e : named->second) elements.push_back({e, sets.integers.count(operand) != 0});
      }
    }
    if (first) {
      result = elements;
      first = false;
      continue;
    }
    std::vector<Element> kept;
    for (const Element& e : result)
      for (const Element& other : elements)
        if (other.text == e.text) {
          kept.push_back(e);
          break;
        }
    result = kept;
  }
  return result;
}

// The tokens of one residual, written infix, with its names bound.
class ResidualTokens {
 public:
  ResidualTokens(const std::string& text, const RowSets& sets, const Bindings& bound, Names& out)
      : s_(text), sets_(sets), bound_(bound), out_(out) {}

  void Parse() {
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
  bool Eat(char ch) {
    Space();
    if (at_ < s_.size() && s_[at_] == ch) {
      ++at_;
      return true;
    }
    return false;
  }
  static bool Word(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }

  // Binary operators are emitted before their operands: each operand is
  // written to a buffer of its own and the operator put in front.
  Names Operand(void (ResidualTokens::*part)()) {
    Names saved;
    saved.swap(out_);
    (this->*part)();
    saved.swap(out_);
    return saved;
  }
  void Binary(void (ResidualTokens::*part)(), const std::map<char, int>& codes) {
    Names left = Operand(part);
    for (;;) {
      Space();
      const auto op = at_ < s_.size() ? codes.find(s_[at_]) : codes.end();
      if (op == codes.end()) break;
      ++at_;
      Names right = Operand(part);
      Names joined = {"op:" + std::to_string(op->second)};
      joined.insert(joined.end(), left.begin(), left.end());
      joined.insert(joined.end(), right.begin(), right.end());
      left.swap(joined);
    }
    out_.insert(out_.end(), left.begin(), left.end());
  }
  void Sum() { Binary(&ResidualTokens::Product, {{'+', 19}, {'-', 20}}); }
  void Product() { Binary(&ResidualTokens::Unary, {{'*', 21}, {'/', 22}}); }

  void Unary() {
    Space();
    if (Eat('+')) {
      out_.push_back("op:1");
      Unary();
      return;
    }
    if (at_ < s_.size() && s_[at_] == '-') {
      ++at_;
      Space();
      if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
        Number("-");
        return;
      }
      out_.push_back("op:15");
      Unary();
      return;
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

  // "s IN A, t IN B: e": one operand of e per element, the first set outermost.
  void List(const std::string& inside) {
    const Names parts = SplitOutside(inside, ':');
    if (parts.size() != 2) return Fail("a list without its ':'");
    const Names clauses = SplitOutside(parts[0], ',');
    const std::string body = parts[1];
    std::function<void(size_t, Bindings)> each = [&](size_t k, Bindings bound) {
      if (k == clauses.size()) {
        ResidualTokens(body, sets_, bound, out_).Parse();
        return;
      }
      const size_t in = InAt(clauses[k]);
      if (in == std::string::npos) return Fail("a list clause without IN: " + clauses[k]);
      const std::string name = Trimmed(clauses[k].substr(0, in));
      for (const Element& e : SetOf(Trimmed(clauses[k].substr(in + 4)), sets_, bound)) {
        bound[name] = e;
        each(k + 1, bound);
      }
    };
    each(0, bound_);
    out_.push_back("op:0");
  }

  void Function(const std::string& name, const std::string& inside) {
    // A list names its sets before a ':' that stands outside brackets.
    const Names beforeColon = SplitOutside(inside, ':');
    const bool list = beforeColon.size() > 1 && InAt(beforeColon[0]) != std::string::npos;
    if (name == "SIGMA" || (name == "MAX" && list)) {
      out_.push_back(name == "SIGMA" ? "op:44" : "op:46");
      return List(inside);
    }
    const Names args = SplitOutside(inside, ',');
    if (name == "ABS" && args.size() == 1) {
      out_.push_back("op:39");
      ResidualTokens(args[0], sets_, bound_, out_).Parse();
      return;
    }
    if ((name == "MAX" || name == "MIN") && args.size() == 2) {
      out_.push_back(name == "MAX" ? "op:98" : "op:99");
      for (const std::string& a : args) ResidualTokens(a, sets_, bound_, out_).Parse();
      return;
    }
    Fail("no function " + name + " of these arguments");
  }

  // One index of a path: a bound name's element, a text or an integer.
  std::string Index(const std::string& item) {
    if (item.empty()) return "";
    if (item.front() == '"' || std::isdigit(static_cast<unsigned char>(item.front()))) return item;
    const auto b = bound_.find(item);
    if (b == bound_.end()) {
      Fail("unbound index " + item);
      return item;
    }
    return b->second.InPath();
  }

  void Primary() {
    Space();
    if (at_ >= s_.size()) return Fail("an operand missing");
    if (Eat('(')) {
      ResidualTokens(Inside(), sets_, bound_, out_).Parse();
      return;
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
          indices += (indices.empty() ? "" : ", ") + Index(item);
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
    const auto b = indexed ? bound_.end() : bound_.find(path);
    if (b != bound_.end()) {
      if (!b->second.integer) return Fail(path + " stands for a text");
      out_.push_back("iter:" + b->second.text);
      return;
    }
    out_.push_back("var:" + path);
  }

  const std::string s_;
  const RowSets& sets_;
  const Bindings& bound_;
  Names& out_;
  size_t at_ = 0;
};

// One equation as the check compares it: "EQ_Eqn204 g144 nz5 [tokens]", then
// " in EQ_If29 then" where it stands in a branch.
inline std::string EquationLine(int statement, int group, const Names& tokens, const std::string& branch) {
  int nonZeros = 0;
  std::string joined;
  for (const std::string& t : tokens) {
    joined += (joined.empty() ? "" : " ") + t;
    if (t.rfind("var:", 0) == 0 || t.rfind("der:", 0) == 0 || t.rfind("iter:", 0) == 0) ++nonZeros;
  }
  return "EQ_Eqn" + std::to_string(statement) + " g" + std::to_string(group) + " nz" + std::to_string(nonZeros) +
         " [" + joined + "]" + (branch.empty() ? "" : " in " + branch);
}

// A stream's table: its rows, the group of each statement and the
// condition of each run-time IF ("EQ_If29" -> "op:11 var:F int:0").
struct EquationTable {
  std::vector<EquationRow> rows;
  std::function<int(int)> group;
  std::map<std::string, std::string> conditions;
  mutable std::map<std::string, Names> expanded_ = {};

  const EquationRow* Row(int statement) const {
    for (const EquationRow& r : rows)
      if (r.statement == statement) return &r;
    return nullptr;
  }

  // The instances of `row` with `bound` already bound, its loops from
  // clause `from` on.
  void Instances(const EquationRow& row, const RowSets& sets, const Names& clauses, size_t from, Bindings bound,
                 Names& out) const {
    if (from == clauses.size()) {
      Names tokens;
      ResidualTokens(row.residual, sets, bound, tokens).Parse();
      out.push_back(EquationLine(row.statement, group(row.statement), tokens, row.branch));
      return;
    }
    const size_t in = clauses[from].find(" IN ");
    if (in == std::string::npos) {
      ADD_FAILURE() << "EQ_Eqn" << row.statement << ": a loop without IN";
      return;
    }
    const std::string name = Trimmed(clauses[from].substr(0, in));
    for (const Element& e : SetOf(Trimmed(clauses[from].substr(in + 4)), sets, bound)) {
      bound[name] = e;
      Instances(row, sets, clauses, from + 1, bound, out);
    }
  }

  static Names Clauses(const EquationRow& row) {
    return row.loops.empty() ? Names{} : SplitOutside(row.loops, ';');
  }

  // The instances of a row that shares no loop, expanded once for each
  // content of the sets: most rows stand in many configurations over the
  // same sets.
  void Instances(const EquationRow& row, const RowSets& sets, const std::string& content, Names& out) const {
    const std::string key = std::to_string(row.statement) + "\n" + content;
    auto found = expanded_.find(key);
    if (found == expanded_.end()) {
      Names lines;
      Instances(row, sets, Clauses(row), 0, {}, lines);
      found = expanded_.emplace(key, std::move(lines)).first;
    }
    out.insert(out.end(), found->second.begin(), found->second.end());
  }

  // What the sets hold, as one text.
  static std::string Content(const RowSets& sets) {
    std::string content;
    for (const auto& [name, elements] : sets.named) {
      content += name + (sets.integers.count(name) != 0 ? "#" : ":");
      for (const std::string& e : elements) content += e + ",";
      content += ";";
    }
    return content;
  }

  // The equations a list of statements stands for in a run.
  Names Expected(const std::string& list, const RowSets& sets) const {
    const std::string content = Content(sets);
    Names out;
    std::vector<const EquationRow*> group;
    bool inGroup = false;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
      const bool opens = word.front() == '(', closes = word.back() == ')';
      if (opens) word.erase(0, 1);
      if (closes) word.pop_back();
      inGroup = inGroup || opens;
      const size_t dash = word.find('-');
      const int first = std::atoi(word.c_str());
      const int last = dash == std::string::npos ? first : std::atoi(word.c_str() + dash + 1);
      for (int n = first; n <= last; ++n) {
        const EquationRow* row = Row(n);
        if (row == nullptr) {
          ADD_FAILURE() << "no row for EQ_Eqn" << n;
          continue;
        }
        if (inGroup)
          group.push_back(row);
        else
          Instances(*row, sets, content, out);
      }
      if (inGroup && closes) {
        SharedLoop(group, sets, out);
        group.clear();
        inGroup = false;
      }
    }
    return out;
  }

  // Rows that share their first loop, element by element.
  void SharedLoop(const std::vector<const EquationRow*>& rows, const RowSets& sets, Names& out) const {
    if (rows.empty()) return;
    const Names first = Clauses(*rows.front());
    if (first.empty()) {
      ADD_FAILURE() << "EQ_Eqn" << rows.front()->statement << ": a shared loop without a loop";
      return;
    }
    const size_t in = first[0].find(" IN ");
    const std::string name = Trimmed(first[0].substr(0, in));
    for (const Element& e : SetOf(Trimmed(first[0].substr(in + 4)), sets, {})) {
      for (const EquationRow* row : rows) {
        const Names clauses = Clauses(*row);
        if (clauses.empty() || clauses[0] != first[0]) {
          ADD_FAILURE() << "EQ_Eqn" << row->statement << " does not share the loop " << first[0];
          continue;
        }
        Instances(*row, sets, clauses, 1, {{name, e}}, out);
      }
    }
  }
};

// Every equation the run's stream wrote itself, its procedure calls' aside,
// as the check writes them; and its run-time conditions with their tokens.
template <class Run>
Names WrittenEquations(const Run& run) {
  const zrk::Recorder& r = run.session.recorder();
  Names branches;
  for (const zrk::EquationRecord& e : r.equations) {
    if (e.container != run.stream) continue;
    branches.push_back(e.place.parent < 0 ? ""
                                          : std::string(r.conditions[static_cast<size_t>(e.place.parent)].name) +
                                                (e.place.inThen ? " then" : " else"));
  }
  const std::vector<Recorded> recorded = run.Equations(1, 1 << 30);
  Names out;
  EXPECT_EQ(recorded.size(), branches.size());
  for (size_t k = 0; k < recorded.size() && k < branches.size(); ++k) {
    const Recorded& e = recorded[k];
    if (e.callId != 0) continue;
    std::string line = EquationLine(e.number, e.group, e.tokens, branches[k]);
    // The counted non-zeros stand where the tokens' own count stood.
    const std::string counted = " nz" + std::to_string(e.nonZeros) + " ";
    const size_t nz = line.find(" nz");
    line.replace(nz, line.find(' ', nz + 1) - nz + 1, counted);
    out.push_back(line);
  }
  return out;
}

template <class Run>
Names WrittenConditions(const Run& run) {
  const zrk::Recorder& r = run.session.recorder();
  Names out;
  for (const zrk::ConditionRecord& k : r.conditions) {
    if (k.container != run.stream) continue;
    std::string text = k.name;
    for (const host::Token& t : host::TokensOf(r, k.firstToken, k.endToken, run.session.root()))
      text += " " + host::TokenText(t);
    out.push_back(text);
  }
  return out;
}

// The first place where two lists differ, for a short message.
inline std::string FirstDifference(const Names& expected, const Names& written) {
  size_t k = 0;
  while (k < expected.size() && k < written.size() && expected[k] == written[k]) ++k;
  std::ostringstream out;
  out << expected.size() << " expected, " << written.size() << " written; first difference at " << k << ":\n  expected "
      << (k < expected.size() ? expected[k] : "(none)") << "\n  written  " << (k < written.size() ? written[k] : "(none)");
  return out.str();
}

// The run's stream wrote exactly the equations of `list`, and the run-time
// conditions their branches name, in order of first use. Adds the
// statements that wrote an instance to `met`.
template <class Run>
void ExpectTheEquationsOfTheList(const Run& run, const EquationTable& table, const std::string& list,
                                 const RowSets& sets, std::set<int>& met) {
  const Names expected = table.Expected(list, sets);
  const Names written = WrittenEquations(run);
  EXPECT_TRUE(expected == written) << FirstDifference(expected, written);
  for (const std::string& line : written)
    if (std::find(expected.begin(), expected.end(), line) != expected.end()) met.insert(std::atoi(line.c_str() + 6));
  Names conditions;
  for (const std::string& line : expected) {
    const size_t in = line.find(" in EQ_If");
    if (in == std::string::npos) continue;
    const std::string name = line.substr(in + 4, line.find(' ', in + 4) - in - 4);
    const auto tokens = table.conditions.find(name);
    const std::string text = name + " " + (tokens != table.conditions.end() ? tokens->second : "(no condition)");
    if (std::find(conditions.begin(), conditions.end(), text) == conditions.end()) conditions.push_back(text);
  }
  EXPECT_EQ(WrittenConditions(run), conditions);
}

// The statements of a table that no run met.
inline std::vector<int> RowsNotMet(const EquationTable& table, const std::set<int>& met) {
  std::vector<int> out;
  for (const EquationRow& r : table.rows)
    if (met.count(r.statement) == 0) out.push_back(r.statement);
  return out;
}

}  // namespace streamtest

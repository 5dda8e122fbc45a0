// Driving a reaction structure made by the library's factory and reading back
// what it registered and assigned.
//
// How a type's tables are written here (a new type starts from them): each
// fact of a type is one table, its rows written by hand from the type's own
// tables, never from a run of the code, each compared as one line so that a
// failure shows the whole row.
// - Members: Driven::Registered (or OwnRegistered, the members of held
//   models left out), "NAME kind class description", the direction added
//   when it is not 0 (registration_test.cpp, structures_test.cpp).
// - Sizing: SizingRows, "ARRAY over SET x SET" in the order SetDims sizes
//   (sizing_test.cpp).
// - Statements: Rows, "n TARGET := VALUE (kind)"; an option case writes
//   every row of each statement its branch runs in full, and names the
//   statements that must not run as "n TARGET", element and attribute left
//   out (rate_law_holder.h, StartCase).
// - Residuals: Line, the token stream of every explicit residual in a case
//   that takes its branch, the model's own members written "own:" (a rate
//   law's table: TokenCase and LawLine); and each type's table of equation
//   lines, every equation of every option's run (equation_lines.h).
// - Procedure calls: CallLines, every call site with its class, library,
//   entry, id, group, mode, flag and each argument's direction, type, size
//   and elements; and each type's call table, one line of arguments per
//   call id, run over no, one and three components (call_lines.h).
// - Evaluation members: the list each sums or multiplies, at values chosen
//   so that a wrong set, factor or skipped position changes the result.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/report.h"

namespace reactiontests {

// One assignment of the last round as the report shows it.
struct Row {
  int number;
  std::string target, attribute, kind, value;
  bool applied;
  bool operator==(const Row& o) const {
    return number == o.number && target == o.target && attribute == o.attribute && kind == o.kind &&
           value == o.value && applied == o.applied;
  }
};

inline void PrintTo(const Row& r, std::ostream* os) {
  *os << r.number << " " << r.target << (r.attribute.empty() ? "" : "." + r.attribute) << " := " << r.value << " ("
      << r.kind << (r.applied ? "" : ", not applied") << ")";
}

using Sets = std::vector<std::pair<std::string, std::string>>;

// A token stream as one line, as the tests' tables write it: the tokens
// joined by blanks, each that begins with a prefix of `shorter` written with
// its short form instead ("var:DRVFORCE(1)." as "own:", the held model's
// own members).
inline std::string Line(const std::vector<std::string>& tokens, const Sets& shorter = {}) {
  std::string line;
  for (std::string token : tokens) {
    for (const auto& [prefix, brief] : shorter)
      if (token.rfind(prefix, 0) == 0) {
        token = brief + token.substr(prefix.size());
        break;
      }
    line += (line.empty() ? "" : " ") + token;
  }
  return line;
}

// The procedure calls of the container at `path`, in the order made, each
// as one line: name, class, library, entry, call id, group within the
// container ("g3", as the report gives it), mode and flag, then each argument as "in real X" or
// "out real[3] X Y Z" (direction, type, declared sizes, elements, or a
// constant's value), the paths shortened by `shorter` as Line does.
inline std::vector<std::string> CallLines(const host::Report& report, const std::string& path,
                                          const Sets& shorter = {}) {
  std::vector<std::string> lines;
  for (const host::Report::ProcedureCall& call : report.procedureCalls) {
    if (call.container != path) continue;
    std::string line = call.label + " " + call.cls + " " + call.library + " " + call.entry + " " +
                       std::to_string(call.callId) + " g" + std::to_string(call.group) + " mode " +
                       std::to_string(call.mode) + " flag " + std::to_string(call.flag);
    for (const host::Report::ProcedureCall::Argument& a : call.arguments) {
      line += "; " + a.direction + " " + a.type;
      for (int size : a.sizes) line += "[" + std::to_string(size) + "]";
      if (a.constant) line += " " + *a.constant;
      if (!a.elements.empty()) line += " " + Line(a.elements, shorter);
    }
    lines.push_back(line);
  }
  return lines;
}

// A container's three bookkeeping integers (group base, own equation count,
// pattern length); -1 each when it keeps none.
inline std::vector<int> BookkeepingOf(const EQ_Container& c) {
  int counts[3] = {-1, -1, -1};
  c.Bookkeeping(counts);
  return {counts[0], counts[1], counts[2]};
}

// The arrays the last round's SetDims sized, each once, in the order they
// were first sized; each with the sets it was sized over.
inline std::vector<zrk::DimRecord> SizedArrays(const host::Session& session) {
  std::vector<zrk::DimRecord> sized;
  for (const zrk::DimRecord& d : session.recorder().dims) {
    if (std::any_of(sized.begin(), sized.end(), [&](const zrk::DimRecord& s) { return s.array == d.array; })) break;
    sized.push_back(d);
  }
  return sized;
}

// The arrays of the container at `owner` (a path from the session's model,
// "" the model) that the last round sized, each once in the order first
// sized, as "ARRAY over SET x SET": each set by its path, from the owner
// when it is the owner's, a component list as "components of" its holder
// ("components" the owner's own).
inline std::vector<std::string> SizingRows(const host::Session& session, const std::string& owner) {
  std::vector<std::string> rows;
  const auto below = [&](const std::string& path) {
    return owner.empty() ? path : path.rfind(owner + ".", 0) == 0 ? path.substr(owner.size() + 1) : path;
  };
  for (const zrk::DimRecord& d : SizedArrays(session)) {
    const EQ_VarParamProp* holder = d.array->Owner();
    if (zrk::PathOf(holder, session.root()) != owner) continue;
    std::string row = std::string(d.array->Name()) + " over";
    for (size_t k = 0; k < d.sets.size(); ++k) {
      const EQ_Type* set = d.sets[k];
      std::string name;
      if (dynamic_cast<const EQ_COMPONENTLISTNAME*>(set) != nullptr) {
        const std::string of = zrk::PathOf(set->Owner(), session.root());
        name = of == owner ? "components" : "components of " + of;
      } else {
        name = below(zrk::PathOf(set, session.root()));
      }
      row += (k == 0 ? " " : " x ") + name;
    }
    rows.push_back(row);
  }
  return rows;
}

// A session holding a new TYPE, with the user's values set and driven.
struct Driven {
  host::ModelLibrary library;
  host::Session session;
  bool ok = false;

  Driven(const std::string& type, const Sets& sets = {}) {
    ok = session.Create(library, type);
    for (const auto& [path, value] : sets) ok = session.Set(path, value) && ok;
    ok = ok && session.Drive();
  }
  const std::vector<std::string>& errors() const { return session.recorder().errors; }

  // The round's rows: statements in the order they ran, then index sets.
  std::vector<Row> Rows() const { return RowsOf(session); }
  static std::vector<Row> RowsOf(const host::Session& session) {
    std::vector<Row> rows;
    for (const host::Report::Assignment& a : host::MakeReport(session).assignments)
      rows.push_back({a.number, a.target, a.attribute, a.kind, a.value, a.applied});
    return rows;
  }
  // The member rows of the report (members and elements).
  std::vector<host::Report::Member> Members() const { return host::MakeReport(session).members; }
  // The registered members as "NAME kind class description", elements left
  // out, and so are the members of the structure an unnamed reference
  // reaches (driven below it, as "REF.NAME").
  std::vector<std::string> Registered() const {
    std::vector<std::string> rows, structures;
    for (const host::Report::Member& m : Members()) {
      const auto below = [&](const std::string& s) { return m.path.rfind(s + ".", 0) == 0; };
      if (m.kind == "element" || std::any_of(structures.begin(), structures.end(), below)) continue;
      if (m.kind == "structure") structures.push_back(m.path);
      // No member of the reaction types has a direction: one given shows.
      rows.push_back(m.path + " " + m.kind + " " + m.cls + " " + m.description.value_or("-") +
                     (m.direction != 0 ? " direction " + std::to_string(m.direction) : ""));
    }
    return rows;
  }
  // The rows of the members the type registers itself, those of the models
  // it holds (paths below one of them) left out.
  std::vector<std::string> OwnRegistered() const {
    std::vector<std::string> own;
    for (const std::string& row : Registered())
      if (row.find('.') == std::string::npos || row.find(' ') < row.find('.')) own.push_back(row);
    return own;
  }
  // The length the type's exported data block gives first, or -1 without one.
  int DataBlockLength(const std::string& type) const {
    const auto* data = static_cast<const int*>(library.Symbol("_JacData" + type));
    return data != nullptr ? *data : -1;
  }
};

}  // namespace reactiontests

// What `quorvel show` prints about one driven model: members, the last
// round's assignments, equations, run-time conditions, containers, counts,
// warnings and errors, as texts ready to print or to write as JSON.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/driver.h"

namespace host {

struct Report {
  // A registered member, or (kind "element") an element of an array, right
  // below its array.
  struct Member {
    std::string path, kind, cls;
    std::optional<std::string> description;
    int direction = 0;
    std::optional<int> hostPortType;
    // The current value; a variable's specification code and bounds; the path
    // a reference reaches, or "unresolved". Each absent where there is none.
    std::optional<std::string> value, lower, upper, reaches;
    // The value and bounds as typed JSON: numbers, texts, arrays for sets;
    // null for a number that is not finite (the JSON report then gives the
    // text beside it).
    std::optional<std::string> valueJson, lowerJson, upperJson;
    std::optional<int> spec;
    // A variable's or real parameter's unit, as its type gives it ("C"; ""
    // for a type without one); absent for other members.
    std::optional<std::string> unit;
    bool outside = false;  // an element outside its array's sets
    // A variable the host connected: "input" or "output".
    std::optional<std::string> connection;
    bool matched = false;  // a variable the host matched
    // The class of what fills a replaceable member; absent while nothing
    // has asked for its default yet.
    std::optional<std::string> plugged;
  };
  struct Assignment {
    std::string container;
    int number = 0;
    unsigned level = 0, word = 0;
    std::string target, attribute, kind, value;
    bool applied = false;
  };
  struct Equation {
    int index = 0;
    std::string name, container;
    int group = 0, localGroup = 0;
    std::string residual;
    std::vector<std::string> tokens;
    // The run-time branches it lies in, outermost first: "EQ_If10 then".
    std::vector<std::string> branch;
    // With evaluation: the residual at the current values (TIME 0), whether
    // the run-time conditions select this equation, or why it failed.
    bool evaluated = false;
    double value = 0.0;
    bool active = true;
    std::string evaluationError;
    bool refused = false;  // the current values alone cannot give it (DELAY)
  };
  struct Condition {
    std::string name;
    int depth = 0, first = 0, last = 0;
    std::string condition;
    std::vector<std::string> tokens;
  };
  struct Container {
    std::string path;
    int groupBase = 0, localEqnCount = 0, patternLength = 0;
  };
  // A component list of its own: the model's, one given by the user, or a
  // list member; with the option lookups of the last round that reached it.
  struct ComponentList {
    struct Option {
      std::string name;
      std::vector<std::string> values;
    };
    struct Lookup {
      std::string name;
      bool found = false;
    };
    std::string path;
    std::string name;  // the name a statement gave the list, or empty
    std::vector<std::string> components;
    std::vector<Option> options;
    std::vector<Lookup> lookups;
  };

  // A registered procedure call: what it calls, how the call site made it,
  // its arguments in order and its equations: the `index` each has in the
  // call's container, not places in `equations`. Its group counts from its
  // container's group base, as an equation's `localGroup` does.
  struct ProcedureCall {
    struct Argument {
      std::string direction;  // "in" or "out"
      std::string type;       // "real", "integer" or "text"
      std::vector<int> sizes;  // of an array
      std::vector<std::string> elements;  // by reference: member paths
      std::optional<std::string> constant;  // a constant's value
    };
    std::string container, label, cls, library, entry;
    int group = 0, callId = 0, mode = 0, flag = 0;
    std::vector<Argument> arguments;
    std::vector<int> equations;
  };

  std::string type, identity;
  std::vector<Member> members;
  std::vector<Assignment> assignments;
  std::vector<Equation> equations;
  std::vector<Condition> conditions;
  std::vector<ProcedureCall> procedureCalls;
  std::vector<Container> containers;
  std::vector<ComponentList> componentLists;
  std::optional<ScriptText> script;
  long long equationCount = 0, nonZeros = 0;
  std::vector<std::string> warnings, errors;
};

// Builds the report of a driven session; with `evaluate`, each equation's
// residual is evaluated at the current values, and a failed evaluation is
// one of the report's errors.
Report MakeReport(const Session& session, bool evaluate = false);

void PrintReport(std::ostream& out, const Report& report);
// The version of the JSON the command writes (show, list, types), raised whenever
// its form changes.
inline constexpr int kJsonSchemaVersion = 3;
void PrintReportJson(std::ostream& out, const Report& report);

// The names a type's own references reach for in the model or structure
// that holds it ("T", "P"), in registration order: a type with any is shown
// alone with those references unresolved.
std::vector<std::string> HolderReferences(const EQ_Type& root);

// Texts shared by the command's outputs.
std::string ValueText(const EQ_Value& value);
std::string ClassName(const EQ_Type& object);
// The unit of a variable or real parameter, as its type gives it; none for
// other members.
std::optional<std::string> UnitOf(const EQ_VarParam& property);
// A JSON string literal of the text; a byte that is not part of well-formed
// UTF-8 becomes U+FFFD, control characters are escaped.
std::string JsonString(const std::string& text);
// A JSON array of the texts: ["A", "B"].
std::string JsonList(const std::vector<std::string>& items);
// The text for the human report and messages, one-to-one: each character
// and stray byte as ShownAt (host/utf8.h) shows it; a backslash as \\, a
// tab as \t, a line end as \n, other C0 controls, DEL and bytes that are
// not UTF-8 as \xNN, the other characters of Cc, Cf, Zl and Zp (NotShown)
// as \uNNNN or \UNNNNNNNN (U+0085 as \u0085, U+E0001 as \U000E0001), all
// else as it stands.
std::string Printable(const std::string& text);

}  // namespace host

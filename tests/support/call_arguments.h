// Every procedure call of a run checked argument by argument against the
// argument lists of a model's call sites, each written as one line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/flash_support.h"

namespace flashtest {

// A call site's arguments, "inputs -> outputs", separated by commas:
// NAME[c] is the whole array over the components, NAME[s] over the
// segments, NAME[k] over the key set ("0" and the key components, texts);
// NAME(1)[c] the row 1 of a two-index array over the components; NAME(i)
// is the element of the component the call is made for and a bare i its
// name, a text constant; NAME(1) the element 1; a number is an integer
// constant, or a real one where it has a point; a word in double quotes,
// "SG", is that text constant, quotes included; any other name a scalar
// member. A name the names call texts is a text, scalar or array.
// Over a set the names give by name (longer than one letter): NAME[SET] is
// the array over that set, NAME(1)[SET] its row 1, NAME(1)[SET1*SET2] the
// row 1 of a three-index array: sizes those of SET1 then SET2, elements
// NAME(1, "x", "y") for each y of SET2, x running fastest through SET1.
//
// Loops over other sets: a row that names i as an index is a loop site,
// made once per element of its loop, in order. CallNames::loops gives a
// call id's loop as the index texts each element binds the loop's names to
// ({{"i", "\"A\""}}, {{"t", "1"}, {"i", "\"A\""}}); a loop site whose id
// it does not give loops over the components, i bound to the component's
// name in quotes. An index that is a bound name, in any item, stands for
// its text: CSTOICH("Vapor", i).COEF("R1"), ADSPARAM(t).EXPONENT(i),
// ZREAC(i)[c], T(i); a bare i is its text, a text constant. NAME[c](x) is
// the column x of a two-index array whose first index is the component:
// NAME("A", x), NAME("B", x) ... Items are split at the commas outside
// brackets and quotes, so an index list may hold commas.
struct CallRow {
  int callId;
  std::string arguments;
};

// The index texts one element of a loop binds the loop's names to.
using Binding = std::map<std::string, std::string>;

// What the names of the rows stand for in a run.
struct CallNames {
  std::vector<std::string> components, segments, keys;
  std::set<std::string> texts;
  // The sets a line names in brackets by name.
  std::map<std::string, std::vector<std::string>> sets;
  // The loop of a call id, where it is not the components.
  std::map<int, std::vector<Binding>> loops;
  // The path of a member a row names: a held flash's own members lie below
  // it, what it reaches through its references in the holder.
  std::function<std::string(const std::string&)> path = [](const std::string& name) { return name; };
};

// A text without its outer blanks.
inline std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The parts of `text` between the separators `sep` that stand outside
// brackets and quotes, each without its outer blanks.
inline std::vector<std::string> SplitOutside(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string part;
  int depth = 0;
  bool quoted = false;
  const auto close = [&] {
    out.push_back(Trimmed(part));
    part.clear();
  };
  for (const char ch : text) {
    if (ch == '"') quoted = !quoted;
    if (!quoted && (ch == '(' || ch == '[')) ++depth;
    if (!quoted && (ch == ')' || ch == ']')) --depth;
    if (ch == sep && depth == 0 && !quoted) {
      close();
      continue;
    }
    part += ch;
  }
  close();
  return out;
}

// The items of a list, split at the commas outside brackets and quotes.
inline std::vector<std::string> SplitArguments(const std::string& list) {
  std::vector<std::string> out = SplitOutside(list, ',');
  std::erase(out, std::string());
  return out;
}

// A loop over `over` binding `name` to each element, in quotes where
// `quoted` (names), bare otherwise (numbers).
inline std::vector<Binding> Each(const std::vector<std::string>& over, bool quoted = true,
                                 const std::string& name = "i") {
  std::vector<Binding> loop;
  for (const std::string& e : over) loop.push_back({{name, quoted ? "\"" + e + "\"" : e}});
  return loop;
}

// The item with every index that is a bound name replaced by its text: a
// name whose neighbours, blanks aside, are an opening bracket or a comma
// before it and a closing bracket or a comma after it.
inline std::string Bound(const std::string& item, const Binding& binding) {
  std::string out;
  size_t k = 0;
  while (k < item.size()) {
    if (!std::isalnum(static_cast<unsigned char>(item[k])) && item[k] != '_') {
      out += item[k++];
      continue;
    }
    size_t end = k;
    while (end < item.size() && (std::isalnum(static_cast<unsigned char>(item[end])) || item[end] == '_')) ++end;
    const std::string word = item.substr(k, end - k);
    const size_t before = out.find_last_not_of(' ');
    const size_t after = item.find_first_not_of(' ', end);
    const bool index = before != std::string::npos && (out[before] == '(' || out[before] == ',') &&
                       after != std::string::npos && (item[after] == ')' || item[after] == ',');
    const auto bound = binding.find(word);
    out += index && bound != binding.end() ? bound->second : word;
    k = end;
  }
  return out;
}

// The set of that name; a name the names do not give fails.
inline const std::vector<std::string>& NamedSet(const CallNames& names, const std::string& set) {
  static const std::vector<std::string> none;
  const auto found = names.sets.find(set);
  if (found != names.sets.end()) return found->second;
  ADD_FAILURE() << "no set " << set << " among the call names";
  return none;
}

// The arguments a row gives, made for the loop element `binding` where the
// row is a loop.
inline std::vector<Argument> ExpectedArguments(const std::string& row, const CallNames& names,
                                               const Binding& binding) {
  std::vector<Argument> out;
  const size_t arrow = row.find("->");
  for (const bool input : {true, false}) {
    const std::string part = input ? row.substr(0, arrow) : row.substr(arrow + 2);
    const std::string direction = input ? "in" : "out";
    for (const std::string& written : SplitArguments(part)) {
      const bool number = written.find_first_not_of("-0123456789.") == std::string::npos;
      const std::string item = Bound(written, binding);
      const char last = item.back();
      const size_t column = item.find("](");
      if (item.front() == '"') {
        out.push_back(Constant("text", item));
      } else if (number) {
        out.push_back(Constant(item.find('.') == std::string::npos ? "integer" : "real", item));
      } else if (item == "i") {
        out.push_back(Constant("text", binding.count("i") != 0 ? binding.at("i") : "\"\""));
      } else if (last == ']') {
        const size_t bracket = item.rfind('[');
        const std::string name = item.substr(0, bracket);
        const std::string over = item.substr(bracket + 1, item.size() - bracket - 2);
        const size_t open = name.find('(');
        const std::string array = names.path(name.substr(0, open));
        // The row's own index, "(1" of NAME(1), written before the set's.
        const std::string row = open == std::string::npos ? "" : name.substr(open, name.size() - open - 1);
        const size_t star = over.find('*');
        if (star != std::string::npos) {
          const std::vector<std::string>& first = NamedSet(names, over.substr(0, star));
          const std::vector<std::string>& second = NamedSet(names, over.substr(star + 1));
          Argument a{direction, "real", {static_cast<int>(first.size()), static_cast<int>(second.size())}, {}, ""};
          for (const std::string& y : second)
            for (const std::string& x : first)
              a.elements.push_back(array + (row.empty() ? "(" : row + ", ") + "\"" + x + "\", \"" + y + "\")");
          out.push_back(a);
          continue;
        }
        const std::vector<std::string>& set = over == "c"   ? names.components
                                              : over == "s" ? names.segments
                                              : over == "k" ? names.keys
                                                            : NamedSet(names, over);
        Argument a = Over(direction, array, set);
        // A row of a two-index array: its index first.
        if (!row.empty())
          for (size_t k = 0; k < set.size(); ++k) a.elements[k] = array + row + ", \"" + set[k] + "\")";
        if (over == "k" || names.texts.count(name) != 0) a.type = "text";
        out.push_back(a);
      } else if (last == ')' && column != std::string::npos && column >= 2 && item[column - 2] == '[') {
        // A column of a two-index array: the component first.
        const std::string name = item.substr(0, column - 2);
        const std::string array = names.path(name);
        const std::string index = item.substr(column + 2, item.size() - column - 3);
        Argument a = Over(direction, array, names.components);
        for (size_t k = 0; k < names.components.size(); ++k)
          a.elements[k] = array + "(\"" + names.components[k] + "\", " + index + ")";
        out.push_back(a);
      } else if (last == ')') {
        const size_t open = item.find('(');
        out.push_back({direction, "real", {}, {names.path(item.substr(0, open)) + item.substr(open)}, ""});
      } else {
        out.push_back({direction, names.texts.count(item) != 0 ? "text" : "real", {}, {names.path(item)}, ""});
      }
    }
  }
  return out;
}

// Each call of the report is a row of the table, by its call id, with that
// row's arguments; a loop site's calls are made for the elements of its
// loop in their order. Adds the ids met to `seen`.
inline void ExpectTheArgumentsOfEveryCall(const host::Report& report, const std::vector<CallRow>& table,
                                          const CallNames& names, std::set<int>& seen) {
  std::map<int, size_t> made;
  for (const host::Report::ProcedureCall& call : report.procedureCalls) {
    auto row = std::find_if(table.begin(), table.end(), [&](const CallRow& r) { return r.callId == call.callId; });
    ASSERT_NE(row, table.end()) << call.label << " " << call.callId;
    const std::string& arguments = row->arguments;
    const auto given = names.loops.find(call.callId);
    const std::vector<Binding> loop = given != names.loops.end() ? given->second : Each(names.components);
    const bool looped = given != names.loops.end() || arguments.find("(i)") != std::string::npos;
    const size_t k = made[call.callId]++;
    ASSERT_TRUE(looped || k == 0) << call.label << " " << call.callId << " made twice";
    ASSERT_LT(k, std::max<size_t>(loop.size(), 1)) << call.label << " " << call.callId;
    const Binding binding = looped ? loop.at(k) : Binding{};
    std::string element;
    for (const auto& [name, text] : binding) element += " " + name + "=" + text;
    EXPECT_EQ(Arguments(call), ExpectedArguments(arguments, names, binding))
        << call.label << " " << call.callId << (looped ? " for" + element : "");
    EXPECT_EQ(call.library, LibraryOf(call.cls)) << call.label << " " << call.callId;
    seen.insert(call.callId);
  }
}

// The ids of a table that no run met.
inline std::vector<int> NotMet(const std::vector<CallRow>& table, const std::set<int>& seen) {
  std::vector<int> out;
  for (const CallRow& r : table)
    if (seen.count(r.callId) == 0) out.push_back(r.callId);
  return out;
}

// The lines of `table` under other call ids: `ids` pairs each new id with
// the id of the line it takes.
inline std::vector<CallRow> Renumbered(const std::vector<CallRow>& table, const std::map<int, int>& ids) {
  std::vector<CallRow> out;
  for (const auto& [id, from] : ids)
    for (const CallRow& row : table)
      if (row.callId == from) out.push_back({id, row.arguments});
  return out;
}

using NamePath = std::function<std::string(const std::string&)>;

// The path of a name in a flash held as FLASH: the members it reaches in
// the holder, named in `reached`, are the holder's; its own lie below it.
inline NamePath HeldFlashPath(const std::set<std::string>& reached) {
  return [reached](const std::string& name) { return reached.count(name) != 0 ? name : "FLASH." + name; };
}

// Every call of every run of `matrix` over no, one and three components has
// the arguments of its line of `table`, and every line is met: `names` says
// what the names of the lines stand for in a run, `path` (where given)
// places them; `also` (where given) checks more of each run. Run drives a
// flash from Inputs.
template <class Run>
void ExpectEveryCallAsItsLine(const std::function<std::vector<Inputs>(int)>& matrix, const std::vector<CallRow>& table,
                              const std::function<CallNames(const Inputs&)>& names, const NamePath& path,
                              const std::function<void(const Run&, const Inputs&)>& also = nullptr) {
  std::set<int> seen;
  for (int n : {0, 1, 3})
    for (const Inputs& in : matrix(n)) {
      SCOPED_TRACE(Describe(in));
      Run run(in);
      CallNames named = names(in);
      if (path) named.path = path;
      ExpectTheArgumentsOfEveryCall(run.report, table, named, seen);
      if (also) also(run, in);
    }
  EXPECT_EQ(NotMet(table, seen), std::vector<int>{});
}

}  // namespace flashtest

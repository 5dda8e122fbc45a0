// Token rows written by hand: a statement's name and each of its instances'
// tokens joined by blanks, in emission order, checked against a report:
//
//   {"Energy_Bal", {"op:20 op:21 var:FF var:HF op:21 var:TF var:HT"}},
//
// An element's two indices keep their blank ("var:W(1, \"A\")"). A test may
// name the tokens of a row otherwise before the check (a held model's prefix,
// a short form for its own members).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/report.h"

namespace testsupport {

struct TokenRow {
  const char* name;
  std::vector<std::string> instances;
};

inline std::string JoinedTokens(const std::vector<std::string>& tokens) {
  std::string out;
  for (const std::string& t : tokens) out += (out.empty() ? "" : " ") + t;
  return out;
}

// The tokens of an instance: split at the blanks, but for the blank after
// the comma of an element's two indices.
inline std::vector<std::string> SplitTokens(const std::string& instance) {
  std::vector<std::string> out;
  std::istringstream words(instance);
  for (std::string word; words >> word;) {
    if (!out.empty() && out.back().back() == ',')
      out.back() += " " + word;
    else
      out.push_back(word);
  }
  return out;
}

using TokenName = std::function<std::string(const std::string&)>;

// Every equation of each row's name in the report, in order, has the row's
// instances, each token named by `name`; `renamed` gives a row's statement
// the name it has in the report.
inline void ExpectTokenRows(const host::Report& report, const std::vector<TokenRow>& rows, const TokenName& name,
                            const std::map<std::string, std::string>& renamed = {}) {
  for (const TokenRow& row : rows) {
    const auto other = renamed.find(row.name);
    const std::string emitted = other != renamed.end() ? other->second : row.name;
    std::vector<std::string> instances, expected;
    for (const host::Report::Equation& e : report.equations)
      if (e.name == emitted) instances.push_back(JoinedTokens(e.tokens));
    for (const std::string& instance : row.instances) {
      std::vector<std::string> tokens = SplitTokens(instance);
      for (std::string& t : tokens) t = name(t);
      expected.push_back(JoinedTokens(tokens));
    }
    EXPECT_EQ(instances, expected) << row.name;
  }
}

}  // namespace testsupport

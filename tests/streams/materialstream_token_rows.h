// The material stream's own equations as the token tables write them: per
// configuration, each statement's instances with their tokens and the
// run-time branch that holds them, and the run-time conditions the stream
// emits. A loop's instances are written once, "(c)" standing for each loop
// element in turn; an instance counts one non-zero per variable token.
//
//   {"feed", Ported({}), {Each(199, "[op:20 var:ZN(c) var:IN_F.Z(c)]", {"A", "B"}),
//                         One(192, "[op:20 var:T var:OUT_P.TREV]", "EQ_If29 else")}}
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/render.h"
#include "runtime/recorder.h"
#include "tests/streams/materialstream_fixture.h"

namespace streamtest {

struct TokenRow {
  int statement;
  Names instances;     // the tokens of each instance, in order
  std::string branch;  // "EQ_If31 else"; empty: in no run-time condition
};

inline TokenRow One(int statement, std::string tokens, std::string branch = "") {
  return {statement, {std::move(tokens)}, std::move(branch)};
}

// One instance per element of `over`, each "(c)" of `tokens` made that element.
inline TokenRow Each(int statement, const std::string& tokens, const Names& over, std::string branch = "") {
  TokenRow row{statement, {}, std::move(branch)};
  for (const std::string& c : over) {
    std::string instance = tokens;
    for (size_t k = instance.find("(c)"); k != std::string::npos; k = instance.find("(c)", k))
      instance.replace(k, 3, "(\"" + c + "\")");
    row.instances.push_back(instance);
  }
  return row;
}

inline TokenRow Written(int statement, Names instances, std::string branch = "") {
  return {statement, std::move(instances), std::move(branch)};
}

struct TokenConfig {
  const char* what;
  Given given;
  std::vector<TokenRow> rows;
  // Every run-time condition of the stream, in order: "EQ_If29 op:11 var:F int:0".
  Names conditions = {};
  int group = 144;
};

inline void PrintTo(const TokenConfig& c, std::ostream* os) { *os << c.what; }

// A test name made of the configuration's words.
inline std::string ConfigName(const testing::TestParamInfo<TokenConfig>& info) {
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    const char ch = *p;
    if (ch == '\'') continue;
    const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (word) name += upper && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    upper = !word;
  }
  return name;
}

inline int VariableTokens(const std::string& tokens) {
  int count = 0;
  for (size_t k = tokens.find("var:"); k != std::string::npos; k = tokens.find("var:", k + 4)) ++count;
  return count;
}

// The configuration's stream, driven, holds together and emitted each row's
// instances exactly, in its group and branch, with one non-zero counted per
// variable token; and exactly the conditions given.
inline void ExpectTokenRows(const TokenConfig& c) {
  Driven run(c.given);
  ExpectSoundPasses(run, c.what);
  const zrk::Recorder& r = run.session.recorder();
  for (const TokenRow& row : c.rows) {
    SCOPED_TRACE("EQ_Eqn" + std::to_string(row.statement));
    Names tokens;
    for (const Recorded& e : run.Equations(row.statement, row.statement)) {
      tokens.push_back(e.Tokens());
      EXPECT_EQ(e.group, c.group);
      EXPECT_EQ(e.callId, 0);
      if (tokens.size() <= row.instances.size()) {
        EXPECT_EQ(e.nonZeros, VariableTokens(row.instances[tokens.size() - 1])) << tokens.back();
      }
    }
    EXPECT_EQ(tokens, row.instances);
    const std::string name = "EQ_Eqn" + std::to_string(row.statement);
    for (const zrk::EquationRecord& e : r.equations) {
      if (e.container != run.stream || e.name == nullptr || name != e.name) continue;
      const std::string branch = e.place.parent < 0
                                     ? ""
                                     : std::string(r.conditions[static_cast<size_t>(e.place.parent)].name) +
                                           (e.place.inThen ? " then" : " else");
      EXPECT_EQ(branch, row.branch);
    }
  }
  Names conditions;
  for (const zrk::ConditionRecord& k : r.conditions) {
    if (k.container != run.stream) continue;
    std::string text = k.name;
    for (const host::Token& t : host::TokensOf(r, k.firstToken, k.endToken, run.session.root()))
      text += " " + host::TokenText(t);
    conditions.push_back(text);
  }
  EXPECT_EQ(conditions, c.conditions);
}

// The stream {A, B} whose ports list other components and other orders:
// the inlet B, D, A, the outlet D, B, A. A loop over the stream's list
// intersected with a port's keeps the stream's order (A, B), over a port's
// intersected with the stream's the port's (B, A); the ports' common ones
// are D, B, A from the outlet, B, D, A from the inlet.
inline Given Ported(Values sets = {}, Names connects = {}) {
  Given g;
  g.components = kAB;
  g.sets = std::move(sets);
  g.connects = std::move(connects);
  g.lists = {{"IN_F", {"B", "D", "A"}}, {"OUT_P", {"D", "B", "A"}}};
  return g;
}

// A port's list intersected with the stream's: in the port's order.
inline const Names kBA = {"B", "A"};

inline Values Reverse(Values more = {}) {
  more.insert(more.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
  return more;
}

// The assay X1 and the blend B1, both feed names with A and B.
inline Values WithAssays(Values more) {
  more.insert(more.end(),
              {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "B,X1,A,B1"}, {"ASSAYNAMES", "X1"}, {"BLENDNAMES", "B1"}});
  return more;
}

// The assembly of X(c) over the stream's {A, B} from its own specified
// R(c), the assay's and the blend's, weighted by their compositions C.
inline TokenRow Assembly(int statement, const std::string& x, const std::string& r, const std::string& c) {
  return Each(statement,
              "[op:20 var:" + x + "(c) op:19 op:19 op:44 var:" + r + "(c) op:0 op:44 op:21 var:" + r +
                  "(\"X1\") var:ASSAYS(\"X1\")." + c + "(c) op:0 op:44 op:21 var:" + r +
                  "(\"B1\") var:BLENDS(\"B1\")." + c + "(c) op:0]",
              kAB);
}

// The same whose flash works on true components: the flowsheet's
// chemistry named by the list's options.
inline Given Chemistry(Given g) {
  g.chemistry = true;
  g.options.push_back({"TRUE-COMP", {"Yes"}});
  g.options.push_back({"CHEMISTRY", {"C1"}});
  return g;
}

// The same with the variables the user fixes.
inline Given Fixing(Given g, Names fixed) {
  g.fixed = std::move(fixed);
  return g;
}

}  // namespace streamtest

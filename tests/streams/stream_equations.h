// What the streams' equation tests write their expectations with: statement
// names by number, one line per recorded equation, each statement's
// instances with their tokens, a component put into a member path, the
// report's record of one call, the non-zeros the calls add and the groups a
// pass opened.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/report.h"
#include "runtime/recorder.h"
#include "streams/polymerstream.h"
#include "tests/streams/stream_fixture.h"

namespace streamtest {

// The names of statements written as numbers: n, n x k (a loop over k
// components), a call's equations "n[1]" or "n[1_1]" to "n[1_k]".
struct Expect {
  Names names;
  Expect& operator()(int first, int last = 0) {
    for (int n = first; n <= (last == 0 ? first : last); ++n) names.push_back("EQ_Eqn" + std::to_string(n));
    return *this;
  }
  Expect& times(int n, int k) {
    for (int i = 0; i < k; ++i) (*this)(n);
    return *this;
  }
  Expect& call(int n, int outputs = 0) {
    const std::string name = "EQ_Eqn" + std::to_string(n);
    if (outputs == 0) names.push_back(name + "[1]");
    for (int i = 1; i <= outputs; ++i) names.push_back(name + "[1_" + std::to_string(i) + "]");
    return *this;
  }
};

// "EQ_EqnN gG nzK [tokens]" for each recorded equation.
inline Names Seen(const std::vector<Recorded>& equations) {
  Names out;
  for (const Recorded& e : equations)
    out.push_back(e.name + " g" + std::to_string(e.group) + " nz" + std::to_string(e.nonZeros) + " " + e.Tokens());
  return out;
}

// The instances of one explicit equation statement: their tokens in order,
// and the non-zeros each one counts.
struct TokenCase {
  int statement;
  Names tokens;
  int nonZeros;
};

// Each statement of `cases` emitted exactly its instances, none of them a
// procedure call.
template <class Run>
void ExpectTokens(const Run& run, const std::vector<TokenCase>& cases, const std::string& what) {
  for (const TokenCase& c : cases) {
    Names tokens;
    for (const Recorded& e : run.Equations(c.statement, c.statement)) {
      tokens.push_back(e.Tokens());
      EXPECT_EQ(e.nonZeros, c.nonZeros) << what << " " << e.name;
      EXPECT_EQ(e.callId, 0) << what << " " << e.name;
    }
    EXPECT_EQ(tokens, c.tokens) << what << " EQ_Eqn" << c.statement;
  }
}

// One statement of a stream given `given`: the tokens and the non-zeros of
// each of its instances, in order.
struct DrivenTokenCase {
  const char* what;
  Given given;
  int statement;
  Names tokens;    // of each instance, in order
  Names nonZeros;  // of each instance
};

// Each case's stream of class S, driven, holds together and emitted exactly
// the case's instances of its statement; all of them in `group` when one is
// given.
template <class S>
void ExpectDrivenTokens(const std::vector<DrivenTokenCase>& cases, std::optional<int> group = std::nullopt) {
  for (const DrivenTokenCase& c : cases) {
    DrivenStream<S> run(c.given);
    ExpectSoundPasses(run, c.what);
    Names tokens, nonZeros;
    for (const Recorded& e : run.Equations(c.statement, c.statement)) {
      tokens.push_back(e.Tokens());
      nonZeros.push_back(std::to_string(e.nonZeros));
      if (group) {
        EXPECT_EQ(e.group, *group) << c.what;
      }
    }
    EXPECT_EQ(tokens, c.tokens) << c.what;
    EXPECT_EQ(nonZeros, c.nonZeros) << c.what;
  }
}

// `member` with its "(c)" made the element "(\"c\")".
inline std::string At(std::string member, const std::string& c) {
  const size_t k = member.find("(c)");
  if (k != std::string::npos) member.replace(k, 3, "(\"" + c + "\")");
  return member;
}

// The report holds the call `label` once, of class `cls` with mode 0, in
// group `group` counted from the stream's first group, with its id, flag
// and the member paths of its inputs and outputs.
inline void ExpectCall(const host::Report& report, int groupBase, const char* label, const char* cls, int group,
                       int callId, int flag, const Names& inputs, const Names& outputs) {
  int found = 0;
  for (const host::Report::ProcedureCall& call : report.procedureCalls) {
    if (call.label != label) continue;
    ++found;
    EXPECT_EQ(call.cls, cls);
    EXPECT_EQ(call.callId, callId);
    EXPECT_EQ(call.flag, flag);
    EXPECT_EQ(call.mode, 0);
    EXPECT_EQ(call.group - groupBase, group);
    Names in, out;
    for (const auto& a : call.arguments)
      for (const std::string& e : a.elements) (a.direction == "in" ? in : out).push_back(e);
    EXPECT_EQ(in, inputs);
    EXPECT_EQ(out, outputs);
  }
  EXPECT_EQ(found, 1) << label;
}

// The non-zeros the stream's calls add to its total, its passes run again:
// output elements times (real input elements + 1) per call.
template <class S>
int CallNonZeros(DrivenStream<S>& run) {
  run.stream->m_nonZeroCount = 0;
  run.Passes();
  int written = 0;
  for (const zrk::CountRecord& c : run.session.recorder().counts)
    if (c.container == run.stream && c.op == zrk::CountOp::NonZero) ++written;
  return run.stream->m_nonZeroCount - written;
}

// The groups the stream's last counting pass opened, in order.
template <class S>
std::vector<int> OpenedGroups(const DrivenStream<S>& run) {
  std::vector<int> opened;
  for (const zrk::CountRecord& c : run.session.recorder().counts)
    if (c.container == run.stream && c.op == zrk::CountOp::GroupLimits) opened.push_back(c.value);
  return opened;
}

}  // namespace streamtest

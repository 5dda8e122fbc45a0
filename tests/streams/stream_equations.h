// What the streams' equation tests write their expectations with: statement
// names by number, one line per recorded equation, a component put into a
// member path, the report's record of one call, the non-zeros the calls
// add, the groups a pass opened and the passes' agreement.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/checks.h"
#include "host/report.h"
#include "runtime/recorder.h"
#include "streams/polymerstream.h"
#include "tests/streams/materialstream_fixture.h"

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

// Both passes agree with each other and with what the stream counted: one
// equation per index (the two branches of a run-time condition share one).
template <class S>
void ExpectSoundPasses(const DrivenStream<S>& run) {
  EXPECT_EQ(host::PassProblems(run.session), Names{});
  std::set<int> indices;
  for (const Recorded& e : run.Equations(1, 1 << 30)) indices.insert(e.index);
  EXPECT_EQ(run.stream->m_localEqnCount, static_cast<int>(indices.size()));
}

using Polymer = DrivenStream<EQ_POLYMERSTREAM>;

}  // namespace streamtest

// A model made by the library's factory in a driver session, and what a
// drive recorded of its counting and expression passes, as texts that tests
// compare with the model's tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "host/render.h"
#include "runtime/variable.h"

namespace testsupport {

struct ModelFixture : ::testing::Test {
  host::ModelLibrary library;
  host::Session session;
  void Create(const char* type) {
    ASSERT_TRUE(library.ok()) << library.error();
    ASSERT_TRUE(session.Create(library, type));
  }
  EQ_Variable& Var(const std::string& path) {
    auto* v = dynamic_cast<EQ_Variable*>(session.Find(path));
    EXPECT_NE(v, nullptr) << path;
    return *v;
  }
  std::string Path(const EQ_VarParamProp* p) { return zrk::PathOf(p, session.root()); }
};

// The counting pass of one container: "group N" for each group, the path of
// each non-zero's operand, "count N" for its local equation count.
inline std::vector<std::string> CountTrail(const host::Session& session, const EQ_Type* container) {
  std::vector<std::string> seen;
  for (const zrk::CountRecord& c : session.recorder().counts) {
    if (c.container != container) continue;
    switch (c.op) {
      case zrk::CountOp::GroupLimits: seen.push_back("group " + std::to_string(c.value)); break;
      case zrk::CountOp::NonZero: seen.push_back(zrk::PathOf(c.operand, session.root())); break;
      case zrk::CountOp::LocalEqnCount: seen.push_back("count " + std::to_string(c.value)); break;
      default: seen.push_back("?"); break;
    }
  }
  return seen;
}

// Each equation of the drive as "NAME gGROUP" followed by its token texts;
// the equation and each of its tokens must carry the equation's index.
inline std::vector<std::vector<std::string>> EquationTexts(const host::Session& session) {
  std::vector<std::vector<std::string>> out;
  const zrk::Recorder& r = session.recorder();
  for (size_t k = 0; k < r.equations.size(); ++k) {
    const zrk::EquationRecord& e = r.equations[k];
    EXPECT_EQ(e.index, static_cast<int>(k));
    std::vector<std::string> texts = {std::string(e.name) + " g" + std::to_string(e.group)};
    for (const host::Token& t : host::TokensOf(r, e.firstToken, e.endToken, session.root())) {
      texts.push_back(host::TokenText(t));
      EXPECT_EQ(t.eq, static_cast<int>(k)) << e.name;
    }
    out.push_back(texts);
  }
  return out;
}

}  // namespace testsupport

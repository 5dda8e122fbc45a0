// A property block made by the library's factory, given its components and
// user values, driven, and its recorded equations evaluated by the runtime's
// evaluator.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/evaluator.h"
#include "runtime/property.h"

namespace proptests {

using Names = std::vector<std::string>;

struct DrivenBlock {
  host::ModelLibrary library;
  host::Session session;

  // Created with these components (none given: an empty list).
  DrivenBlock(const std::string& type, const Names& components) {
    EXPECT_TRUE(session.Create(library, type)) << type;
    session.SetComponents("", components);
  }
  void Set(const std::string& path, const std::string& value) { EXPECT_TRUE(session.Set(path, value)) << path; }
  // Gives a string parameter a wider valid set, as a user's model could.
  void Widen(const std::string& path, const char* validSet) {
    auto* p = dynamic_cast<EQ_VarParam*>(session.Find(path));
    ASSERT_NE(p, nullptr) << path;
    EQ_Value valid(EQ_StrSetValue(validSet), 0, zrk::kUserLevel, 0);
    ASSERT_EQ(p->AssignAttribute(zrk::Attribute::Valid, &valid), EQ_AssignStatus::Ok) << path;
  }
  // Drives it; true when no error was recorded.
  bool Drive() {
    const bool ok = session.Drive();
    EXPECT_EQ(session.recorder().errors, Names{});
    return ok;
  }

  const zrk::Recorder& recorder() const { return session.recorder(); }
  host::Report report() const { return host::MakeReport(session); }

  // Gives an operand its current value, as the solver would.
  void Value(const std::string& path, double value) {
    auto* p = dynamic_cast<EQ_VarParam*>(session.Find(path));
    ASSERT_NE(p, nullptr) << path;
    p->SetCurrentValue(value);
  }
  // Recorded equation k at the current values, with its derivatives.
  zrk::Evaluation Evaluate(size_t k) const {
    const zrk::Evaluator evaluator(recorder(), session.root(), session.typeName());
    return evaluator.Equation(k, true);
  }
  // The recorded equation named so (the first, when several are).
  size_t Equation(const std::string& name) const {
    for (size_t k = 0; k < recorder().equations.size(); ++k)
      if (name == recorder().equations[k].name) return k;
    ADD_FAILURE() << "no equation " << name;
    return 0;
  }
};

}  // namespace proptests

// A property block made by the library's factory, given its components and
// user values, driven, and its recorded equations evaluated by the runtime's
// evaluator.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/evaluator.h"
#include "runtime/procedure.h"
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
  // Gives its component list's option NAME these values.
  void Option(const std::string& name, const Names& values) {
    EXPECT_TRUE(session.SetOption("", name, values)) << name;
  }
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
  // The arrays of the first round of SetDims, in the order it dimensioned
  // them (a later round starts with an array dimensioned before).
  Names FirstDimensioned() const {
    std::vector<const EQ_Type*> seen;
    Names arrays;
    for (const zrk::DimRecord& d : recorder().dims) {
      if (std::find(seen.begin(), seen.end(), d.array) != seen.end()) break;
      seen.push_back(d.array);
      arrays.push_back(d.array->Name());
    }
    return arrays;
  }
  // The paths of its array elements, in the order they are shown.
  Names Elements() const {
    Names elements;
    for (const host::Report::Member& m : report().members)
      if (m.kind == "element") elements.push_back(m.path);
    return elements;
  }
  // The recorded equation named so (the first, when several are).
  size_t Equation(const std::string& name) const {
    for (size_t k = 0; k < recorder().equations.size(); ++k)
      if (name == recorder().equations[k].name) return k;
    ADD_FAILURE() << "no equation " << name;
    return 0;
  }
};

// "path class kind description" of each registered member, "-" for none.
inline Names MemberRows(const host::Report& report) {
  Names rows;
  for (const host::Report::Member& m : report.members)
    if (m.kind != "element") rows.push_back(m.path + " " + m.cls + " " + m.kind + " " + m.description.value_or("-"));
  return rows;
}

// The five global links every property block starts with.
inline const Names kLinkMembers = {
    "GLOBALPROPMODE EQ_Global<EQ_PROPERTYMODE> global Global property mode",
    "P_MAX EQ_Global<EQ_REALPARAMETER> global Pressure upper limit (bar)",
    "P_MIN EQ_Global<EQ_REALPARAMETER> global Pressure lower limit (bar)",
    "T_MAX EQ_Global<EQ_REALPARAMETER> global Temperature upper limit (C)",
    "T_MIN EQ_Global<EQ_REALPARAMETER> global Temperature lower limit (C)",
};

// "number target := value (kind)" of each assignment of the last round, all
// at this level: by default that of a model driven on its own.
inline Names AssignmentRows(const host::Report& report, unsigned level = 16777216u) {
  Names rows;
  for (const host::Report::Assignment& a : report.assignments) {
    EXPECT_EQ(a.level, level) << a.target;
    rows.push_back(std::to_string(a.number) + " " + a.target + (a.attribute.empty() ? "" : "." + a.attribute) +
                   " := " + a.value + " (" + a.kind + ")");
  }
  return rows;
}

// Statements 1 to 10 of every property block: the links' defaults, PROPMODE
// from the global mode, the bounds of T and P.
inline const Names kStateStatements = {
    "1 GLOBALPROPMODE := \"Rigorous\" (text)", "2 P_MAX := 500.0 (double)",    "3 P_MIN := 1e-05 (double)",
    "4 T_MAX := 9726.85 (double)",           "5 T_MIN := -253.15 (double)",   "6 PROPMODE := \"Rigorous\" (text)",
    "7 T.LOWER := -253.15 (double)",         "8 T.UPPER := 9726.85 (double)", "9 P.LOWER := 1e-05 (double)",
    "10 P.UPPER := 500.0 (double)",
};

// kLinkMembers, then these.
inline Names AfterLinks(const Names& members) {
  Names rows = kLinkMembers;
  rows.insert(rows.end(), members.begin(), members.end());
  return rows;
}

}  // namespace proptests

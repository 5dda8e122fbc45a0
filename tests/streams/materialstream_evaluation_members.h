// The stream's evaluation members as the tests call them: each one's name,
// the statement whose list it evaluates, and its value at an outer element
// (a maximum's at position -1), in the table's order; and an outer element
// to call them at.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "streams/materialstream.h"

namespace streamtest {

// One member evaluated at an outer element.
using EvaluationCall = std::function<double(EQ_MATERIALSTREAM&, EQ_StringSetIter&)>;
#define QV_NO_OUTER(NAME) [](EQ_MATERIALSTREAM& m, EQ_StringSetIter&) { return m.NAME(); }
#define QV_AT_OUTER(NAME) [](EQ_MATERIALSTREAM& m, EQ_StringSetIter& c) { return m.NAME(c); }

struct EvaluationMember {
  std::string name;
  int statement;  // the number of its "EQ_Eqn" statement
  EvaluationCall value;
};

inline std::vector<EvaluationMember> EvaluationMembers() {
  const auto number = [](const char* statement) { return std::atoi(statement + 6); };
#define QV_CALL_NONE(NAME) QV_NO_OUTER(NAME)
#define QV_CALL_OUTER(NAME) QV_AT_OUTER(NAME)
#define QV_SIGMA(NUMBER, ARGUMENT, SET, TERM, STATEMENT) \
  {"Sigma" #NUMBER, number(#STATEMENT), QV_CALL_##ARGUMENT(Sigma##NUMBER)},
#define QV_MAX(NUMBER, SET, TERM, STATEMENT) \
  {"Max" #NUMBER, number(#STATEMENT),        \
   [](EQ_MATERIALSTREAM& m, EQ_StringSetIter& c) { return m.Max##NUMBER(c, -1, 0.0); }},
  return {QV_MATERIALSTREAM_EVALUATION(QV_SIGMA, QV_MAX)};
#undef QV_SIGMA
#undef QV_MAX
#undef QV_CALL_NONE
#undef QV_CALL_OUTER
}

// An iterator positioned on `element` of a set holding it alone.
struct Outer {
  SUValue set;
  EQ_StringSetIter iter;
  explicit Outer(const std::string& element) : set(EQ_StrSetValue(element.c_str()).Set()), iter(set) {}
};

}  // namespace streamtest

// The stream's evaluation members as the tests call them: each one's name,
// the statement whose list it evaluates, and its value at an outer element
// (a maximum's at position -1), in the class's order, which is the order of
// the lists in the equation list; and an outer element to call them at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "streams/materialstream.h"

namespace streamtest {

// One member evaluated at an outer element.
using EvaluationCall = std::function<double(EQ_MATERIALSTREAM&, EQ_StringSetIter&)>;
// Wraps a member that takes no argument. The iterator is accepted and ignored, so every table
// entry has the one EvaluationCall signature and can be called the same way.
#define QV_NO_OUTER(NAME) [](EQ_MATERIALSTREAM& m, EQ_StringSetIter&) { return m.NAME(); }
// Wraps a member that reads the outer element. It passes along the iterator the caller built,
// usually an Outer's.
#define QV_AT_OUTER(NAME) [](EQ_MATERIALSTREAM& m, EQ_StringSetIter& c) { return m.NAME(c); }
#define QV_MAXIMUM(NAME) [](EQ_MATERIALSTREAM& m, EQ_StringSetIter& c) { return m.NAME(c, -1, 0.0); }

// One row of the table. The cross-check groups rows by statement and pairs the j-th row of a
// statement with the j-th list that statement's equation emits. A row out of order within its
// statement is therefore compared with the wrong list.
struct EvaluationMember {
  std::string name;
  // Matched against the digits after the six characters "EQ_Eqn" in an equation's name. For
  // example, "EQ_Eqn258" gives 258.
  int statement;  // the number of its "EQ_Eqn" statement
  // Returns the member's value on the given stream. No-argument members ignore the iterator.
  EvaluationCall value;
};

// Written from the stream's table of members, not from the class: a member
// paired with another statement's list fails the comparison with the lists.
inline std::vector<EvaluationMember> EvaluationMembers() {
  // 85 rows, a count the cross-check asserts. The evaluation test checks the table against its own
  // list of exported signatures and against the class's declaration macro, so a row added here
  // must be added in both places. Rows sharing a statement, such as the three for 258, are in the
  // order of that statement's lists.
  return {
      {"Sigma91032376", 203, QV_NO_OUTER(Sigma91032376)},
      {"Sigma91063136", 243, QV_NO_OUTER(Sigma91063136)},
      {"Sigma91064816", 245, QV_NO_OUTER(Sigma91064816)},
      {"Sigma91066160", 246, QV_AT_OUTER(Sigma91066160)},
      {"Sigma91066968", 246, QV_AT_OUTER(Sigma91066968)},
      {"Sigma91069256", 248, QV_AT_OUTER(Sigma91069256)},
      {"Sigma91071088", 249, QV_AT_OUTER(Sigma91071088)},
      {"Sigma91071720", 250, QV_AT_OUTER(Sigma91071720)},
      {"Sigma91073432", 252, QV_AT_OUTER(Sigma91073432)},
      {"Sigma91075896", 253, QV_AT_OUTER(Sigma91075896)},
      {"Sigma91078216", 255, QV_AT_OUTER(Sigma91078216)},
      {"Sigma91080184", 256, QV_AT_OUTER(Sigma91080184)},
      {"Sigma91083064", 258, QV_AT_OUTER(Sigma91083064)},
      {"Sigma91083736", 258, QV_AT_OUTER(Sigma91083736)},
      {"Sigma91084680", 258, QV_AT_OUTER(Sigma91084680)},
      {"Sigma91085776", 259, QV_AT_OUTER(Sigma91085776)},
      {"Sigma91086576", 260, QV_AT_OUTER(Sigma91086576)},
      {"Sigma91087248", 261, QV_AT_OUTER(Sigma91087248)},
      {"Sigma91088712", 262, QV_AT_OUTER(Sigma91088712)},
      {"Sigma91089384", 262, QV_AT_OUTER(Sigma91089384)},
      {"Sigma91090328", 262, QV_AT_OUTER(Sigma91090328)},
      {"Sigma91091896", 263, QV_AT_OUTER(Sigma91091896)},
      {"Max91092696", 263, QV_MAXIMUM(Max91092696)},
      {"Sigma91094336", 264, QV_AT_OUTER(Sigma91094336)},
      {"Max91095272", 264, QV_MAXIMUM(Max91095272)},
      {"Sigma91096872", 265, QV_AT_OUTER(Sigma91096872)},
      {"Max91097808", 265, QV_MAXIMUM(Max91097808)},
      {"Sigma91099728", 266, QV_AT_OUTER(Sigma91099728)},
      {"Sigma91100400", 266, QV_AT_OUTER(Sigma91100400)},
      {"Sigma91101344", 266, QV_AT_OUTER(Sigma91101344)},
      {"Sigma91102872", 267, QV_AT_OUTER(Sigma91102872)},
      {"Sigma91104864", 268, QV_AT_OUTER(Sigma91104864)},
      {"Sigma91106816", 269, QV_AT_OUTER(Sigma91106816)},
      {"Sigma91109136", 270, QV_AT_OUTER(Sigma91109136)},
      {"Sigma91109808", 270, QV_AT_OUTER(Sigma91109808)},
      {"Sigma91110752", 270, QV_AT_OUTER(Sigma91110752)},
      {"Sigma91111912", 271, QV_AT_OUTER(Sigma91111912)},
      {"Sigma91113744", 273, QV_AT_OUTER(Sigma91113744)},
      {"Sigma91114416", 273, QV_AT_OUTER(Sigma91114416)},
      {"Sigma91115360", 273, QV_AT_OUTER(Sigma91115360)},
      {"Sigma91116992", 275, QV_NO_OUTER(Sigma91116992)},
      {"Sigma91118416", 278, QV_NO_OUTER(Sigma91118416)},
      {"Sigma91119712", 279, QV_AT_OUTER(Sigma91119712)},
      {"Sigma91120384", 279, QV_AT_OUTER(Sigma91120384)},
      {"Sigma91121328", 279, QV_AT_OUTER(Sigma91121328)},
      {"Sigma91122488", 280, QV_AT_OUTER(Sigma91122488)},
      {"Sigma91124320", 282, QV_AT_OUTER(Sigma91124320)},
      {"Sigma91124992", 282, QV_AT_OUTER(Sigma91124992)},
      {"Sigma91125936", 282, QV_AT_OUTER(Sigma91125936)},
      {"Sigma91127568", 284, QV_NO_OUTER(Sigma91127568)},
      {"Sigma91128992", 287, QV_NO_OUTER(Sigma91128992)},
      {"Sigma91130296", 288, QV_AT_OUTER(Sigma91130296)},
      {"Sigma91130976", 288, QV_AT_OUTER(Sigma91130976)},
      {"Sigma91131928", 288, QV_AT_OUTER(Sigma91131928)},
      {"Sigma91133032", 289, QV_AT_OUTER(Sigma91133032)},
      {"Sigma91135144", 291, QV_AT_OUTER(Sigma91135144)},
      {"Sigma91135824", 291, QV_AT_OUTER(Sigma91135824)},
      {"Sigma91136776", 291, QV_AT_OUTER(Sigma91136776)},
      {"Sigma91138416", 293, QV_NO_OUTER(Sigma91138416)},
      {"Sigma91139448", 295, QV_NO_OUTER(Sigma91139448)},
      {"Sigma91143024", 300, QV_AT_OUTER(Sigma91143024)},
      {"Sigma91143824", 300, QV_AT_OUTER(Sigma91143824)},
      {"Sigma91146672", 304, QV_NO_OUTER(Sigma91146672)},
      {"Sigma91147976", 304, QV_NO_OUTER(Sigma91147976)},
      {"Sigma91150568", 308, QV_NO_OUTER(Sigma91150568)},
      {"Sigma91153104", 312, QV_AT_OUTER(Sigma91153104)},
      {"Sigma91154776", 314, QV_NO_OUTER(Sigma91154776)},
      {"Sigma91166336", 330, QV_AT_OUTER(Sigma91166336)},
      {"Sigma91167008", 330, QV_AT_OUTER(Sigma91167008)},
      {"Sigma91167952", 330, QV_AT_OUTER(Sigma91167952)},
      {"Sigma91169168", 331, QV_AT_OUTER(Sigma91169168)},
      {"Sigma91170392", 331, QV_AT_OUTER(Sigma91170392)},
      {"Sigma91171112", 331, QV_AT_OUTER(Sigma91171112)},
      {"Sigma91172648", 332, QV_AT_OUTER(Sigma91172648)},
      {"Sigma91173776", 332, QV_AT_OUTER(Sigma91173776)},
      {"Sigma91174496", 332, QV_AT_OUTER(Sigma91174496)},
      {"Sigma91175896", 333, QV_AT_OUTER(Sigma91175896)},
      {"Sigma91177120", 333, QV_AT_OUTER(Sigma91177120)},
      {"Sigma91177840", 333, QV_AT_OUTER(Sigma91177840)},
      {"Sigma91179760", 334, QV_AT_OUTER(Sigma91179760)},
      {"Sigma91180432", 334, QV_AT_OUTER(Sigma91180432)},
      {"Sigma91181376", 334, QV_AT_OUTER(Sigma91181376)},
      {"Sigma91182472", 335, QV_AT_OUTER(Sigma91182472)},
      {"Sigma91183240", 336, QV_AT_OUTER(Sigma91183240)},
      {"Sigma91183872", 337, QV_AT_OUTER(Sigma91183872)},
  };
}

// An iterator positioned on `element` of a set holding it alone.
struct Outer {
  // Declared before iter on purpose: members are built in declaration order, and iter is
  // constructed from set, so swapping the two would build the iterator over a set not yet made.
  SUValue set;
  // Positioned on the only element, which is what the members read as their outer element.
  EQ_StringSetIter iter;
  // The element string is copied into a one-element set, so the caller's string need not outlive
  // the Outer.
  explicit Outer(const std::string& element) : set(EQ_StrSetValue(element.c_str()).Set()), iter(set) {}
};

}  // namespace streamtest

// What the streams' evaluation members share: the sets they sum over and how
// a term reaches their elements. A member's set is written in its table as
//
//   ALL(s)          the set s, of texts
//   BOTH(a, b)      a copy of a intersected with b, in a's order
//   ONLY_C(s)       the set of the text *c alone intersected with s
//   SITES(s)        the integer set s
//   PAIRS(a, b)     each text of a with each integer of b, a outer, as one
//                   running sum; b is read anew for each element of a
//
// and QV_EVALUATION_SET_##SET gives an object whose Sum(term) adds, from
// 0.0 in set order, term(i, j): the text i and 0 for a set of texts, "" and
// the integer j for an integer set, both for a pair.
#pragma once

#include "frame/evaluation.h"
#include "runtime/parameter.h"
#include "runtime/value.h"

namespace qv::stream {

// A copy of set a intersected with set b, in a's order.
inline SUValue Intersected(SUValue a, const SUValue& b) {
  a *= b;
  return a;
}

// The string set that holds the one text.
inline SUValue Alone(const char* text) {
  SUValue set = SUValue::TextSet();
  set += text;
  return set;
}

struct Texts {
  SUValue set;
  template <class Term>
  double Sum(Term term) const {
    return SumOver(set, [&](const char* i) { return term(i, 0); });
  }
};

struct Sites {
  const SUValue& set;
  template <class Term>
  double Sum(Term term) const {
    return SumOver(set, [&](int j) { return term("", j); });
  }
};

struct Pairs {
  const EQ_SetParam& outer;
  const EQ_SetParam& inner;
  template <class Term>
  double Sum(Term term) const {
    double sum = 0.0;
    for (EQ_StringSetIter i(outer.v()); i.More(); i.Next())
      for (EQ_IntegerSetIter j(inner.v()); j.More(); j.Next()) sum += term(*i, *j);
    return sum;
  }
};

}  // namespace qv::stream

#define QV_EVALUATION_SET_ALL(s) qv::stream::Texts{(s).v()}
#define QV_EVALUATION_SET_BOTH(a, b) qv::stream::Texts{qv::stream::Intersected((a).v(), (b).v())}
#define QV_EVALUATION_SET_ONLY_C(s) qv::stream::Texts{qv::stream::Intersected(qv::stream::Alone(*c), (s).v())}
#define QV_EVALUATION_SET_SITES(s) qv::stream::Sites{(s).v()}
#define QV_EVALUATION_SET_PAIRS(a, b) qv::stream::Pairs{(a), (b)}

// The bodies of the material stream's evaluation members, made from their
// table (streams/materialstream_evaluation.h).
#include "streams/materialstream.h"

#include <cfloat>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"

namespace {

// A copy of set a intersected with set b, in a's order.
SUValue Intersected(SUValue a, const SUValue& b) {
  a *= b;
  return a;
}

// The string set that holds the one text.
SUValue Alone(const char* text) {
  SUValue set = SUValue::TextSet();
  set += text;
  return set;
}

}  // namespace

#define QV_EVALUATION_SET_ALL(s) (s).v()
#define QV_EVALUATION_SET_BOTH(a, b) Intersected((a).v(), (b).v())
#define QV_EVALUATION_SET_ONLY_C(s) Intersected(Alone(*c), (s).v())

#define QV_EVALUATION_SIGMA(NUMBER, ARGUMENT, SET, TERM, STATEMENT)                                    \
  double EQ_MATERIALSTREAM::Sigma##NUMBER(QV_MATERIALSTREAM_EVALUATION_ARGUMENT_##ARGUMENT) {          \
    return qv::SumOver(QV_EVALUATION_SET_##SET, [&](const char* i) { return TERM; });                  \
  }
// Position -1 gives the maximum, from the most negative finite double.
#define QV_EVALUATION_MAX(NUMBER, SET, TERM, STATEMENT)                                                 \
  double EQ_MATERIALSTREAM::Max##NUMBER(EQ_StringSetIter& c, int position, double value) {             \
    return qv::ExtremumOver(QV_EVALUATION_SET_##SET, position, value, -DBL_MAX,                        \
                            [&](const char* i) { return TERM; }, qv::MaxOfTwo);                        \
  }

QV_MATERIALSTREAM_EVALUATION(QV_EVALUATION_SIGMA, QV_EVALUATION_MAX)

// The bodies of the material stream's evaluation members, made from their
// table (streams/materialstream_evaluation.h).
#include "streams/materialstream.h"

#include <cfloat>

#include "frame/evaluation.h"
#include "frame/shared_functions.h"
#include "streams/stream_evaluation.h"

#define QV_EVALUATION_SIGMA(NUMBER, ARGUMENT, SET, TERM, STATEMENT)                                    \
  double EQ_MATERIALSTREAM::Sigma##NUMBER(QV_MATERIALSTREAM_EVALUATION_ARGUMENT_##ARGUMENT) {          \
    return QV_EVALUATION_SET_##SET.Sum([&](const char* i, int) { return TERM; });                      \
  }
// Position -1 gives the maximum, from the most negative finite double.
#define QV_EVALUATION_MAX(NUMBER, SET, TERM, STATEMENT)                                                 \
  double EQ_MATERIALSTREAM::Max##NUMBER(EQ_StringSetIter& c, int position, double value) {             \
    return qv::ExtremumOver(QV_EVALUATION_SET_##SET.set, position, value, -DBL_MAX,                    \
                            [&](const char* i) { return TERM; }, qv::MaxOfTwo);                        \
  }

QV_MATERIALSTREAM_EVALUATION(QV_EVALUATION_SIGMA, QV_EVALUATION_MAX)

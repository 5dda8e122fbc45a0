// The bodies of the polymer stream's evaluation members, made from their
// table (streams/polymerstream_evaluation.h).
#include "streams/polymerstream.h"

#include "streams/stream_evaluation.h"

// NUMBER names the member, ARGUMENTS gives its parameters, and SET's Sum calls the lambda once per
// element. [[maybe_unused]] lets a term skip i or j. STATEMENT is not used here.
#define QV_EVALUATION_SIGMA(NUMBER, ARGUMENTS, SET, TERM, STATEMENT)                               \
  double EQ_POLYMERSTREAM::Sigma##NUMBER(QV_POLYMERSTREAM_EVALUATION_ARGUMENTS_##ARGUMENTS) {      \
    return QV_EVALUATION_SET_##SET.Sum([&]([[maybe_unused]] const char* i, [[maybe_unused]] int j) { \
      return TERM;                                                                                   \
    });                                                                                              \
  }

// One definition per table row, matching each in-class declaration.
QV_POLYMERSTREAM_EVALUATION(QV_EVALUATION_SIGMA)

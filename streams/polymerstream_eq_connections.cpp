// Statements 1 to 69: the ties between the stream and its chosen property or
// flash block while the inlet is free, one row each in
// streams/polymerstream_connections.def.
#include "streams/polymerstream.h"
#include "streams/polymerstream_blocks.h"
#include "streams/polymerstream_statements.h"

namespace {

using S = EQ_POLYMERSTREAM;

// Statement N: for the block's element 1 while the block is chosen (the test
// made anew for every statement), the block's member minus the stream's or
// inlet's, once, or once per component of the block's list that `over`
// also holds.
template <int N, class Array, class Left, class Right>
void Tie(S& s, qv::EquationWalk& eq, Array& block, EQ_INTEGERSET S::*set, const EQ_STRINGSET* over, Left left,
         Right right) {
  if (!qv::polymerstream::Chosen(s, eq, set)) return;
  auto& b = qv::polymerstream::ChosenElement(s, eq, block, set, qv::polymerstream::Statement<N>::Name());
  qv::stream::TieInstances(eq, b, over, left, right, [&](qv::Ex e) { qv::polymerstream::Equation<N>(eq, e); });
}

}  // namespace

void EQ_POLYMERSTREAM::SubModelConnections(qv::EquationWalk& eq) {
#define QV_POLYMERSTREAM_TIE(N, BLOCK, LEFT, SIDE, RIGHT, LOOP)                                \
  Tie<N>(*this, eq, BLOCK, &S::EQ_##BLOCK##_SET1, QV_TIE_OVER_##LOOP, QV_TIE_LEFT(LEFT, LOOP), \
         QV_TIE_RIGHT(SIDE, RIGHT, LOOP));
#include "streams/polymerstream_connections.def"
#undef QV_POLYMERSTREAM_TIE
}

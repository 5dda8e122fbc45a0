// Statements 1 to 143: the ties between the stream and its chosen property or
// flash block, one row each in streams/materialstream_connections.def.
#include "streams/materialstream.h"
#include "streams/materialstream_blocks.h"
#include "streams/materialstream_statements.h"

namespace {

using S = EQ_MATERIALSTREAM;

// Statement N: for the block's element 1 while its row chooses it, the
// block's member minus the stream's or port's, once, or once per component
// of the block's list that `over` also holds (in the block's order).
template <int N, class Array, class Left, class Right>
void Tie(S& s, qv::EquationWalk& eq, Array& block, EQ_INTEGERSET S::*set, const EQ_STRINGSET* over, Left left,
         Right right) {
  if (!qv::materialstream::Chosen(s, eq, qv::stream::SelectionOf(set))) return;
  auto& b = qv::materialstream::ChosenElement(s, eq, block, set, qv::materialstream::Statement<N>::Name());
  qv::stream::TieInstances(eq, b, over, left, right, [&](qv::Ex e) { qv::materialstream::Equation<N>(eq, e); });
}

}  // namespace

void EQ_MATERIALSTREAM::BlockConnections(qv::EquationWalk& eq) {
#define QV_STREAM_TIE(N, BLOCK, LEFT, SIDE, RIGHT, LOOP)                                       \
  Tie<N>(*this, eq, BLOCK, &S::EQ_##BLOCK##_SET1, QV_TIE_OVER_##LOOP, QV_TIE_LEFT(LEFT, LOOP), \
         QV_TIE_RIGHT(SIDE, RIGHT, LOOP));
#include "streams/materialstream_connections.def"
#undef QV_STREAM_TIE
}

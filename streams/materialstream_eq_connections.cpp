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
  if (over == nullptr) {
    qv::materialstream::Equation<N>(eq, left(b, nullptr) - right(nullptr));
    return;
  }
  SUValue components = eq.read(b.ComponentList());
  components *= eq.read(*over);
  eq.forEach(components, [&](const char* c) { qv::materialstream::Equation<N>(eq, left(b, c) - right(c)); });
}

}  // namespace

#define QV_TIE_SIDE_STREAM(member) member
#define QV_TIE_SIDE_IN_F(member) IN_F.member
#define QV_TIE_SIDE_OUT_P(member) OUT_P.member
#define QV_TIE_OVER_NONE nullptr
#define QV_TIE_OVER_INLET &IN_F.ComponentList()
#define QV_TIE_OVER_OUTLET &OUT_P.ComponentList()
#define QV_TIE_OVER_COMPONENTS &ComponentList()
#define QV_TIE_OVER_LCOMPS &LCOMPS
#define QV_TIE_OVER_VCOMPS &VCOMPS
#define QV_TIE_OVER_L1COMPS &L1COMPS
#define QV_TIE_OVER_L2COMPS &L2COMPS
#define QV_TIE_AT_NONE(x) x
#define QV_TIE_AT_INLET(x) x(c)
#define QV_TIE_AT_OUTLET(x) x(c)
#define QV_TIE_AT_COMPONENTS(x) x(c)
#define QV_TIE_AT_LCOMPS(x) x(c)
#define QV_TIE_AT_VCOMPS(x) x(c)
#define QV_TIE_AT_L1COMPS(x) x(c)
#define QV_TIE_AT_L2COMPS(x) x(c)

void EQ_MATERIALSTREAM::BlockConnections(qv::EquationWalk& eq) {
#define QV_STREAM_TIE(N, BLOCK, LEFT, SIDE, RIGHT, LOOP)                                                      \
  Tie<N>(                                                                                                     \
      *this, eq, BLOCK, &S::EQ_##BLOCK##_SET1, QV_TIE_OVER_##LOOP,                                            \
      [&](auto& b, [[maybe_unused]] const char* c) -> EQ_VarParam& { return QV_TIE_AT_##LOOP(b.LEFT); },      \
      [&]([[maybe_unused]] const char* c) -> EQ_VarParam& { return QV_TIE_AT_##LOOP(QV_TIE_SIDE_##SIDE(RIGHT)); });
#include "streams/materialstream_connections.def"
#undef QV_STREAM_TIE
}

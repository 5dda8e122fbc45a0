// What the streams' ties to their chosen property or flash block share: the
// block's element 1, and the instances of one tie statement, once or once
// per component of the block's list that a stream-side set also holds. The
// rows of a stream's tie table name their sides and loops with the QV_TIE_*
// words below.
#pragma once

#include <string>

#include "frame/equations.h"
#include "frame/expr.h"
#include "runtime/property.h"

namespace qv::stream {

// Element 1 of `array`, whose index set `set` the assignments filled under
// the same choice. When the set does not hold 1, the options changed after
// the last assignment round: the pass ends with an error naming the stream,
// the array and the statement, and no element is made on demand.
template <class Stream, class Array>
auto& ChosenElement(const char* type, Stream& s, EquationWalk& eq, Array& array, EQ_INTEGERSET Stream::*set,
                    const char* statement) {
  if (!eq.read(s.*set).Contains(1))
    eq.fail(std::string(type) + " (" + zrk::DisplayPath(&s) + "): " + statement + " needs " + array.Name() +
            "(1), which its index set " + (s.*set).Name() +
            " does not hold: the options changed after the last assignment round");
  return array(1);
}

// The instances of one tie of block element b: emit(left - right) once when
// `over` is null, else once per component of b's list that `over` also
// holds, in the block's order.
template <class Block, class Left, class Right, class Emit>
void TieInstances(EquationWalk& eq, Block& b, const EQ_STRINGSET* over, Left left, Right right, Emit emit) {
  if (over == nullptr) {
    emit(left(b, nullptr) - right(nullptr));
    return;
  }
  SUValue components = eq.read(b.ComponentList());
  components *= eq.read(*over);
  eq.forEach(components, [&](const char* c) { emit(left(b, c) - right(c)); });
}

}  // namespace qv::stream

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

// The left and right sides of a tie row, as TieInstances takes them.
#define QV_TIE_LEFT(LEFT, LOOP) \
  [&](auto& b, [[maybe_unused]] const char* c) -> EQ_VarParam& { return QV_TIE_AT_##LOOP(b.LEFT); }
#define QV_TIE_RIGHT(SIDE, RIGHT, LOOP) \
  [&]([[maybe_unused]] const char* c) -> EQ_VarParam& { return QV_TIE_AT_##LOOP(QV_TIE_SIDE_##SIDE(RIGHT)); }

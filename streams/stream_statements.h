// How a stream writes a statement of its equation list. A stream's numbering
// says how many statements the list has and the group of each; numbers count
// every statement, those of unchosen branches included, so no name or group
// moves with the options:
//
//   struct Numbering {
//     static constexpr int kStatements = 373;
//     static constexpr int GroupOf(int number);  // 1 is m_groupBase + 1
//   };
//
// Its instance header names the statements and the writer over it, and its
// stretches write Equation<N>:
//
//   template <int N> using Statement = stream::Statement<Numbering, N>;
//   template <int N> inline constexpr auto& Equation = stream::Equation<Numbering, N>;
//
//   Equation<149>(eq, OUT_P.Z(c) - IN_F.Z(c));
//
// Code the streams share takes the numbering and writes
// Equation<Numbering, First + k>. The calls: streams/stream_call_rows.def.
#pragma once

#include <utility>

#include "frame/call_rows.h"
#include "frame/equations.h"
#include "frame/statement_table.h"

namespace qv::stream {

// Statement Number of the list: its group, and its name "EQ_Eqn" and the
// number.
template <class Numbering, int Number>
struct Statement : qv::Statement<Number, Numbering::GroupOf(Number)> {
  static_assert(Number >= 1 && Number <= Numbering::kStatements, "a stream's statements run from 1 to its count");
};

// The row of statement Number in the stream's call table; a statement
// without a row does not compile as a call.
template <class Numbering, int Number>
struct CallStatement;

// One equation instance of statement St.
template <class St>
struct EquationWriter {
  template <class Residual>
  void operator()(EquationWalk& eq, Residual&& residual) const {
    eq.equation(St::group, St::Name(), std::forward<Residual>(residual));
  }
};

// The call of row Row, its arguments declared by declare(a) with a
// CallArguments of the row's class. The class is built with the stream's
// list that the row names: ListOf(stream, list), declared beside the
// stream's list enum.
template <class Row>
struct CallWriter {
  template <class Stream, class Declare>
  void operator()(EquationWalk& eq, Stream& stream, Declare declare) const {
    RunCallRow<Row>(eq, ListOf(stream, Row::list), declare);
  }
};

template <class Numbering, int Number>
inline constexpr EquationWriter<Statement<Numbering, Number>> Equation{};

template <class Numbering, int Number>
inline constexpr CallWriter<CallStatement<Numbering, Number>> Call{};

}  // namespace qv::stream

// The material stream's evaluation members: for each sum (SIGMA) and each
// maximum (MAX) list its equations hand the runtime, one member that
// computes the list on current values, for a host or a user's code. Nothing
// in the library calls them. One row a list, in the order the lists stand
// in the equation list (the numbers ascend); the members stand in the class
// in this order.
//
//   SIGMA(NUMBER, ARGUMENT, SET, TERM, STATEMENT)  double Sigma<NUMBER>(...)
//   MAX(NUMBER, SET, TERM, STATEMENT)              double Max<NUMBER>(c, position, value)
//
//   ARGUMENT   NONE, or OUTER: c, the iterator of the statement's loop over
//              the components, read only where SET or TERM reads *c
//   SET        ALL(s): the set s; BOTH(a, b): a copy of a intersected with b,
//              in a's order; ONLY_C(s): the set of *c alone intersected with s
//   TERM       the value at element i, read with v(): summed, or maximised
//   STATEMENT  the equation statement whose list it is
#pragma once

#include "runtime/parameter.h"

// Each row is one call of SIGMA or MAX with that row's columns, so the list becomes whatever the
// caller's two macros make of it. materialstream_evaluation.cpp passes macros that write the
// bodies, and QV_MATERIALSTREAM_EVALUATION_MEMBERS below passes macros that write the
// declarations, so adding, removing or changing a row here changes both at once. NUMBER is pasted
// into the member's name, so it must be unique across the rows of both kinds. Commas inside a
// row's parentheses, as in BOTH(FEEDINDEX, ComponentList()), stay within one macro argument. A
// TERM with a comma outside parentheses would split into two arguments and break the row's shape.
#define QV_MATERIALSTREAM_EVALUATION(SIGMA, MAX)                                                                     \
  SIGMA(91032376, NONE, ALL(ComponentList()), GEN(i).v(), EQ_Eqn203)                                              \
  SIGMA(91063136, NONE, ALL(ComponentList()), ZR_N(i).v() * VLSTDC(i).v(), EQ_Eqn243)                             \
  SIGMA(91064816, NONE, ALL(ComponentList()), ZN(i).v() * VLSTDC(i).v(), EQ_Eqn245)                               \
  SIGMA(91066160, OUTER, ALL(ComponentList()), MWC(i).v() * ZN(i).v(), EQ_Eqn246)                                 \
  SIGMA(91066968, OUTER, ALL(ComponentList()), ZN(i).v(), EQ_Eqn246)                                              \
  SIGMA(91069256, OUTER, BOTH(FEEDINDEX1, ComponentList()), ZVLSTDN(i).v() / VLSTDC(i).v(), EQ_Eqn248)            \
  SIGMA(91071088, OUTER, ALL(FEEDINDEX), FCR(i).v(), EQ_Eqn249)                                                   \
  SIGMA(91071720, OUTER, ALL(FEEDINDEX), FCR(i).v(), EQ_Eqn250)                                                   \
  SIGMA(91073432, OUTER, BOTH(FEEDINDEX, ComponentList()), FMCR(i).v() / MWC(i).v(), EQ_Eqn252)                   \
  SIGMA(91075896, OUTER, BOTH(FEEDINDEX, ComponentList()), FMCR(i).v() / MWC(i).v(), EQ_Eqn253)                   \
  SIGMA(91078216, OUTER, BOTH(FEEDINDEX, ComponentList()), FVLSTDCR(i).v() / VLSTDC(i).v(), EQ_Eqn255)            \
  SIGMA(91080184, OUTER, BOTH(FEEDINDEX, ComponentList()), FVLSTDCR(i).v() / VLSTDC(i).v(), EQ_Eqn256)            \
  SIGMA(91083064, OUTER, ONLY_C(FEEDINDEX), ZR(i).v(), EQ_Eqn258)                                                 \
  SIGMA(91083736, OUTER, ALL(ASSAYNAMES), ZR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn258)                            \
  SIGMA(91084680, OUTER, ALL(BLENDNAMES), ZR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn258)                            \
  SIGMA(91085776, OUTER, ALL(ComponentList()), Z(i).v(), EQ_Eqn259)                                               \
  SIGMA(91086576, OUTER, ALL(FEEDINDEX), ZR(i).v(), EQ_Eqn260)                                                    \
  SIGMA(91087248, OUTER, ALL(FEEDINDEX), ZR(i).v(), EQ_Eqn261)                                                    \
  SIGMA(91088712, OUTER, ONLY_C(FEEDINDEX), ZMR(i).v(), EQ_Eqn262)                                                \
  SIGMA(91089384, OUTER, ALL(ASSAYNAMES), ZMR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn262)                          \
  SIGMA(91090328, OUTER, ALL(BLENDNAMES), ZMR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn262)                          \
  SIGMA(91091896, OUTER, ALL(ComponentList()), ZM(i).v() / MWC(i).v(), EQ_Eqn263)                                 \
  MAX(91092696, ALL(ComponentList()), MWC(i).v(), EQ_Eqn263)                                                      \
  SIGMA(91094336, OUTER, BOTH(FEEDINDEX, ComponentList()), ZMR(i).v() / MWC(i).v(), EQ_Eqn264)                    \
  MAX(91095272, ALL(ComponentList()), MWC(i).v(), EQ_Eqn264)                                                      \
  SIGMA(91096872, OUTER, BOTH(FEEDINDEX, ComponentList()), ZMR(i).v() / MWC(i).v(), EQ_Eqn265)                    \
  MAX(91097808, ALL(ComponentList()), MWC(i).v(), EQ_Eqn265)                                                      \
  SIGMA(91099728, OUTER, ONLY_C(FEEDINDEX), ZVLSTDR(i).v(), EQ_Eqn266)                                            \
  SIGMA(91100400, OUTER, ALL(ASSAYNAMES), ZVLSTDR(i).v() * ASSAYS(i).ZVLSTDN(*c).v(), EQ_Eqn266)                  \
  SIGMA(91101344, OUTER, ALL(BLENDNAMES), ZVLSTDR(i).v() * BLENDS(i).ZVLSTDN(*c).v(), EQ_Eqn266)                  \
  SIGMA(91102872, OUTER, BOTH(FEEDINDEX1, ComponentList()), ZVLSTD(i).v() / VLSTDC(i).v(), EQ_Eqn267)             \
  SIGMA(91104864, OUTER, BOTH(FEEDINDEX, ComponentList()), ZVLSTDR(i).v() / VLSTDC(i).v(), EQ_Eqn268)             \
  SIGMA(91106816, OUTER, BOTH(FEEDINDEX, ComponentList()), ZVLSTDR(i).v() / VLSTDC(i).v(), EQ_Eqn269)             \
  SIGMA(91109136, OUTER, ONLY_C(FEEDINDEX), FCR(i).v(), EQ_Eqn270)                                                \
  SIGMA(91109808, OUTER, ALL(ASSAYNAMES), FCR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn270)                           \
  SIGMA(91110752, OUTER, ALL(BLENDNAMES), FCR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn270)                           \
  SIGMA(91111912, OUTER, ALL(ComponentList()), FC(i).v(), EQ_Eqn271)                                              \
  SIGMA(91113744, OUTER, ONLY_C(FEEDINDEX), FCR(i).v(), EQ_Eqn273)                                                \
  SIGMA(91114416, OUTER, ALL(ASSAYNAMES), FCR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn273)                           \
  SIGMA(91115360, OUTER, ALL(BLENDNAMES), FCR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn273)                           \
  SIGMA(91116992, NONE, ALL(FEEDINDEX), FCR(i).v(), EQ_Eqn275)                                                    \
  SIGMA(91118416, NONE, ALL(ComponentList()), FCN(i).v(), EQ_Eqn278)                                              \
  SIGMA(91119712, OUTER, ONLY_C(FEEDINDEX), FMCR(i).v(), EQ_Eqn279)                                               \
  SIGMA(91120384, OUTER, ALL(ASSAYNAMES), FMCR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn279)                         \
  SIGMA(91121328, OUTER, ALL(BLENDNAMES), FMCR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn279)                         \
  SIGMA(91122488, OUTER, ALL(ComponentList()), FMC(i).v(), EQ_Eqn280)                                             \
  SIGMA(91124320, OUTER, ONLY_C(FEEDINDEX), FMCR(i).v(), EQ_Eqn282)                                               \
  SIGMA(91124992, OUTER, ALL(ASSAYNAMES), FMCR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn282)                         \
  SIGMA(91125936, OUTER, ALL(BLENDNAMES), FMCR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn282)                         \
  SIGMA(91127568, NONE, ALL(FEEDINDEX), FMCR(i).v(), EQ_Eqn284)                                                   \
  SIGMA(91128992, NONE, ALL(ComponentList()), FMCN(i).v(), EQ_Eqn287)                                             \
  SIGMA(91130296, OUTER, ONLY_C(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn288)                                           \
  SIGMA(91130976, OUTER, ALL(ASSAYNAMES), FVLSTDCR(i).v() * ASSAYS(i).ZVLSTDN(*c).v(), EQ_Eqn288)                 \
  SIGMA(91131928, OUTER, ALL(BLENDNAMES), FVLSTDCR(i).v() * BLENDS(i).ZVLSTDN(*c).v(), EQ_Eqn288)                 \
  SIGMA(91133032, OUTER, ALL(FEEDINDEX1), FVLSTDC(i).v(), EQ_Eqn289)                                              \
  SIGMA(91135144, OUTER, ONLY_C(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn291)                                           \
  SIGMA(91135824, OUTER, ALL(ASSAYNAMES), FVLSTDCR(i).v() * ASSAYS(i).ZVLSTDN(*c).v(), EQ_Eqn291)                 \
  SIGMA(91136776, OUTER, ALL(BLENDNAMES), FVLSTDCR(i).v() * BLENDS(i).ZVLSTDN(*c).v(), EQ_Eqn291)                 \
  SIGMA(91138416, NONE, ALL(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn293)                                               \
  SIGMA(91139448, NONE, ALL(FEEDINDEX1), FVLSTDCN(i).v(), EQ_Eqn295)                                              \
  SIGMA(91143024, OUTER, ALL(ComponentList()), MWC(i).v() * ZR_N(i).v(), EQ_Eqn300)                               \
  SIGMA(91143824, OUTER, ALL(ComponentList()), ZR_N(i).v(), EQ_Eqn300)                                            \
  SIGMA(91146672, NONE, BOTH(ComponentList(), IN_F.ComponentList()), MWC(i).v() * IN_F.Z(i).v(), EQ_Eqn304)       \
  SIGMA(91147976, NONE, ALL(IN_F.ComponentList()), IN_F.Z(i).v(), EQ_Eqn304)                                      \
  SIGMA(91150568, NONE, ALL(ComponentList()), GEN(i).v(), EQ_Eqn308)                                              \
  SIGMA(91153104, OUTER, ALL(ComponentList()), ZN(i).v() * MWC(i).v(), EQ_Eqn312)                                 \
  SIGMA(91154776, NONE, ALL(ComponentList()), FMCN(i).v(), EQ_Eqn314)                                             \
  SIGMA(91166336, OUTER, ONLY_C(FEEDINDEX), ZMR(i).v(), EQ_Eqn330)                                                \
  SIGMA(91167008, OUTER, ALL(ASSAYNAMES), ZMR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn330)                          \
  SIGMA(91167952, OUTER, ALL(BLENDNAMES), ZMR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn330)                          \
  SIGMA(91169168, OUTER, ALL(OUT_P.ComponentList()), OUT_P.ZREV(i).v(), EQ_Eqn331)                                \
  SIGMA(91170392, OUTER, ALL(ComponentList()), ZM(i).v(), EQ_Eqn331)                                              \
  SIGMA(91171112, OUTER, BOTH(ComponentList(), OUT_P.ComponentList()), MWC(i).v() * OUT_P.ZREV(i).v(), EQ_Eqn331) \
  SIGMA(91172648, OUTER, ALL(OUT_P.ComponentList()), OUT_P.ZREV(i).v(), EQ_Eqn332)                                \
  SIGMA(91173776, OUTER, ALL(FEEDINDEX), ZMR(i).v(), EQ_Eqn332)                                                   \
  SIGMA(91174496, OUTER, BOTH(ComponentList(), OUT_P.ComponentList()), MWC(i).v() * OUT_P.ZREV(i).v(), EQ_Eqn332) \
  SIGMA(91175896, OUTER, ALL(OUT_P.ComponentList()), OUT_P.ZREV(i).v(), EQ_Eqn333)                                \
  SIGMA(91177120, OUTER, ALL(FEEDINDEX), ZMR(i).v(), EQ_Eqn333)                                                   \
  SIGMA(91177840, OUTER, BOTH(ComponentList(), OUT_P.ComponentList()), MWC(i).v() * OUT_P.ZREV(i).v(), EQ_Eqn333) \
  SIGMA(91179760, OUTER, ONLY_C(FEEDINDEX), ZR(i).v(), EQ_Eqn334)                                                 \
  SIGMA(91180432, OUTER, ALL(ASSAYNAMES), ZR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn334)                            \
  SIGMA(91181376, OUTER, ALL(BLENDNAMES), ZR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn334)                            \
  SIGMA(91182472, OUTER, ALL(ComponentList()), Z(i).v(), EQ_Eqn335)                                               \
  SIGMA(91183240, OUTER, ALL(FEEDINDEX), ZR(i).v(), EQ_Eqn336)                                                    \
  SIGMA(91183872, OUTER, ALL(FEEDINDEX), ZR(i).v(), EQ_Eqn337)

#define QV_MATERIALSTREAM_EVALUATION_ARGUMENT_NONE
// OUTER gives the member the outer loop's iterator under the name c, the name that ONLY_C and
// terms such as ASSAYS(i).ZN(*c) read. NONE leaves the parameter list empty, so a NONE row whose
// SET or TERM read *c would not compile. OUTER also stands on rows that never read *c, such as
// 91066160, because it follows the statement's loop and not the term. Worked case for EQ_Eqn258:
// with *c = A and A in FEEDINDEX, the first row sums ZR over {A}, giving ZR(A). Its assay and
// blend rows weigh each ZR(i) by that entry's ZN(A).
#define QV_MATERIALSTREAM_EVALUATION_ARGUMENT_OUTER EQ_StringSetIter& c
// Only NUMBER and ARGUMENT shape the declaration; SET, TERM and STATEMENT are dropped here and
// used only by the definition. The definition in materialstream_evaluation.cpp picks its parameter
// list through the same QV_MATERIALSTREAM_EVALUATION_ARGUMENT_ macros, so the declared and defined
// signatures agree for every row. An ARGUMENT other than NONE or OUTER names no macro, and the
// pasted token is left standing in the parameter list.
#define QV_MATERIALSTREAM_EVALUATION_SIGMA_DECLARATION(NUMBER, ARGUMENT, SET, TERM, STATEMENT) \
  double Sigma##NUMBER(QV_MATERIALSTREAM_EVALUATION_ARGUMENT_##ARGUMENT);
// Every MAX row gets the same three parameters, because MAX rows carry no ARGUMENT column. The
// definition hands position and value to qv::ExtremumOver over the row's set, together with
// -DBL_MAX and qv::MaxOfTwo. Example from the rows: Max91092696 ranges over MWC(i) for all of
// ComponentList(), and EQ_Eqn263 pairs it with Sigma91091896, which sums ZM(i)/MWC(i) over the
// same list.
#define QV_MATERIALSTREAM_EVALUATION_MAX_DECLARATION(NUMBER, SET, TERM, STATEMENT) \
  double Max##NUMBER(EQ_StringSetIter& c, int position, double value);
// The 85 member declarations, in the class.
#define QV_MATERIALSTREAM_EVALUATION_MEMBERS                                   \
  QV_MATERIALSTREAM_EVALUATION(QV_MATERIALSTREAM_EVALUATION_SIGMA_DECLARATION, \
                               QV_MATERIALSTREAM_EVALUATION_MAX_DECLARATION)

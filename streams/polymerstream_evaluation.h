// The polymer stream's evaluation members: for each sum (SIGMA) list its
// equations hand the runtime, one member that computes the list on current
// values, for a host or a user's code. Nothing in the library calls them.
// One row a list, in the order the lists stand in the equation list (the
// numbers ascend); the members stand in the class in this order.
//
//   SIGMA(NUMBER, ARGUMENTS, SET, TERM, STATEMENT)  double Sigma<NUMBER>(...)
//
//   ARGUMENTS  the iterators of the loops around the statement, outermost
//              first: NONE; S, a string iterator c; I, an integer iterator c;
//              IS, an integer iterator c and a string iterator. Only *c, the
//              first loop's element, is ever read, and only where SET or TERM
//              reads it
//   SET        as streams/stream_evaluation.h writes it; the term reads the
//              text element as i and the integer element as j
//   TERM       the summand, from current values read with v()
//   STATEMENT  the equation statement whose list it is
#pragma once

#include "runtime/parameter.h"

// The table takes the name of a five-parameter macro and calls it once per row. The in-class
// declarations (QV_POLYMERSTREAM_EVALUATION_MEMBERS) and the definitions in
// streams/polymerstream_evaluation.cpp therefore both come from these same rows and stay in step.
// NUMBER only forms the name Sigma<NUMBER>, so it must differ from every other row's, or the class
// gets a duplicate member. Every row line but the last ends in a backslash. For example,
// Sigma91463864(c) with two assays of ZR 0.3 and 0.7, whose ZN(*c) are 0.1 and 0.2, returns 0.3 ×
// 0.1 + 0.7 × 0.2 = 0.17.
#define QV_POLYMERSTREAM_EVALUATION(SIGMA) \
  SIGMA(91452960, NONE, ALL(ComponentList()), ZN(i).v() * VLSTDC(i).v(), EQ_Eqn116)                          \
  SIGMA(91455416, S, ALL(ComponentList()), ZN(i).v() * VLSTDC(i).v(), EQ_Eqn119)                             \
  SIGMA(91456216, S, ALL(ComponentList()), ZN(i).v(), EQ_Eqn119)                                             \
  SIGMA(91457416, S, ALL(FEEDINDEX), FCR(i).v(), EQ_Eqn120)                                                  \
  SIGMA(91459560, S, BOTH(FEEDINDEX, ComponentList()), FMCR(i).v() / MWC(i).v(), EQ_Eqn122)                  \
  SIGMA(91461368, S, ALL(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn124)                                             \
  SIGMA(91463192, S, ONLY_C(FEEDINDEX), ZR(i).v(), EQ_Eqn126)                                                \
  SIGMA(91463864, S, ALL(ASSAYNAMES), ZR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn126)                           \
  SIGMA(91464808, S, ALL(BLENDNAMES), ZR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn126)                           \
  SIGMA(91465904, S, ALL(ComponentList()), Z(i).v(), EQ_Eqn127)                                              \
  SIGMA(91466512, S, ALL(FEEDINDEX), ZR(i).v(), EQ_Eqn128)                                                   \
  SIGMA(91467896, S, ONLY_C(FEEDINDEX), ZMR(i).v(), EQ_Eqn129)                                               \
  SIGMA(91468568, S, ALL(ASSAYNAMES), ZMR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn129)                         \
  SIGMA(91469512, S, ALL(BLENDNAMES), ZMR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn129)                         \
  SIGMA(91470608, S, ALL(ComponentList()), ZM(i).v(), EQ_Eqn130)                                             \
  SIGMA(91471216, S, ALL(FEEDINDEX), ZMR(i).v(), EQ_Eqn131)                                                  \
  SIGMA(91472608, S, ONLY_C(FEEDINDEX), ZVLSTDR(i).v(), EQ_Eqn132)                                           \
  SIGMA(91473280, S, ALL(ASSAYNAMES), ZVLSTDR(i).v() * ASSAYS(i).ZVLSTDN(*c).v(), EQ_Eqn132)                 \
  SIGMA(91474224, S, ALL(BLENDNAMES), ZVLSTDR(i).v() * BLENDS(i).ZVLSTDN(*c).v(), EQ_Eqn132)                 \
  SIGMA(91475320, S, ALL(FEEDINDEX1), ZVLSTD(i).v(), EQ_Eqn133)                                              \
  SIGMA(91475928, S, ALL(FEEDINDEX), ZVLSTDR(i).v(), EQ_Eqn134)                                              \
  SIGMA(91477312, S, ONLY_C(FEEDINDEX), FCR(i).v(), EQ_Eqn135)                                               \
  SIGMA(91477984, S, ALL(ASSAYNAMES), FCR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn135)                          \
  SIGMA(91478928, S, ALL(BLENDNAMES), FCR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn135)                          \
  SIGMA(91480024, S, ALL(ComponentList()), FC(i).v(), EQ_Eqn136)                                             \
  SIGMA(91480784, S, ALL(FEEDINDEX), FCR(i).v(), EQ_Eqn137)                                                  \
  SIGMA(91482320, S, ONLY_C(FEEDINDEX), FCR(i).v(), EQ_Eqn138)                                               \
  SIGMA(91482992, S, ALL(ASSAYNAMES), FCR(i).v() * ASSAYS(i).ZN(*c).v(), EQ_Eqn138)                          \
  SIGMA(91483936, S, ALL(BLENDNAMES), FCR(i).v() * BLENDS(i).ZN(*c).v(), EQ_Eqn138)                          \
  SIGMA(91485728, NONE, ALL(ComponentList()), FCN(i).v(), EQ_Eqn141)                                         \
  SIGMA(91486960, S, ONLY_C(FEEDINDEX), FMCR(i).v(), EQ_Eqn142)                                              \
  SIGMA(91487632, S, ALL(ASSAYNAMES), FMCR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn142)                        \
  SIGMA(91488576, S, ALL(BLENDNAMES), FMCR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn142)                        \
  SIGMA(91489672, S, ALL(ComponentList()), FMC(i).v(), EQ_Eqn143)                                            \
  SIGMA(91490432, S, ALL(FEEDINDEX), FMCR(i).v(), EQ_Eqn144)                                                 \
  SIGMA(91491968, S, ONLY_C(FEEDINDEX), FMCR(i).v(), EQ_Eqn145)                                              \
  SIGMA(91492640, S, ALL(ASSAYNAMES), FMCR(i).v() * ASSAYS(i).ZMN(*c).v(), EQ_Eqn145)                        \
  SIGMA(91493584, S, ALL(BLENDNAMES), FMCR(i).v() * BLENDS(i).ZMN(*c).v(), EQ_Eqn145)                        \
  SIGMA(91495376, NONE, ALL(ComponentList()), FMCN(i).v(), EQ_Eqn148)                                        \
  SIGMA(91496608, S, ONLY_C(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn149)                                          \
  SIGMA(91497288, S, ALL(ASSAYNAMES), FVLSTDCR(i).v() * ASSAYS(i).ZVLSTDN(*c).v(), EQ_Eqn149)                \
  SIGMA(91498240, S, ALL(BLENDNAMES), FVLSTDCR(i).v() * BLENDS(i).ZVLSTDN(*c).v(), EQ_Eqn149)                \
  SIGMA(91499344, S, ALL(FEEDINDEX1), FVLSTDC(i).v(), EQ_Eqn150)                                             \
  SIGMA(91500104, S, ALL(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn151)                                             \
  SIGMA(91501640, S, ONLY_C(FEEDINDEX), FVLSTDCR(i).v(), EQ_Eqn152)                                          \
  SIGMA(91502320, S, ALL(ASSAYNAMES), FVLSTDCR(i).v() * ASSAYS(i).ZVLSTDN(*c).v(), EQ_Eqn152)                \
  SIGMA(91503272, S, ALL(BLENDNAMES), FVLSTDCR(i).v() * BLENDS(i).ZVLSTDN(*c).v(), EQ_Eqn152)                \
  SIGMA(91505080, NONE, ALL(FEEDINDEX1), FVLSTDCN(i).v(), EQ_Eqn155)                                         \
  SIGMA(91508856, NONE, BOTH(ComponentList(), IN_F.ComponentList()), MWC(i).v() * IN_F.Z(i).v(), EQ_Eqn160)  \
  SIGMA(91510160, NONE, ALL(IN_F.ComponentList()), IN_F.Z(i).v(), EQ_Eqn160)                                 \
  SIGMA(91513360, S, ALL(ComponentList()), ZN(i).v() * MWC(i).v(), EQ_Eqn165)                                \
  SIGMA(91515032, NONE, ALL(ComponentList()), FMCN(i).v(), EQ_Eqn167)                                        \
  SIGMA(91746864, I, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn177)                                  \
  SIGMA(91747672, I, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn178)                 \
  SIGMA(91773280, NONE, ALL(SEGMENTS), MWSEGS(i).v() * SFRAC(i).v(), EQ_Eqn215)                              \
  SIGMA(91782416, NONE, ALL(SEGMENTS), SFLOWC(i).v(), EQ_Eqn227)                                             \
  SIGMA(91785232, S, ALL(SEGMENTS), SFLOWC(i).v(), EQ_Eqn230)                                                \
  SIGMA(91791672, NONE, SITES(SITES), IN_F.POLSITE(j, "SZMOM").v(), EQ_Eqn236)                               \
  SIGMA(91792288, S, SITES(SITES), IN_F.POLSITESEG(*c, j, "SSFLOW").v(), EQ_Eqn237)                          \
  SIGMA(91793856, I, ALL(SEGMENTS), MWSEGS(i).v() * SSFRAC(i, *c).v(), EQ_Eqn239)                            \
  SIGMA(91795120, NONE, SITES(SITES), IN_F.POLSITE(j, "SSMOM").v(), EQ_Eqn240)                               \
  SIGMA(91817152, S, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn264)                                  \
  SIGMA(91817728, NONE, ALL(SEGMENTS), MWSEGS(i).v() * SFRAC(i).v(), EQ_Eqn265)                              \
  SIGMA(91818592, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn266)                               \
  SIGMA(91820024, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn267)                               \
  SIGMA(91822336, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn269)                               \
  SIGMA(91823512, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn270)                               \
  SIGMA(91824472, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "LSFLOW").v(), EQ_Eqn271)                              \
  SIGMA(91824784, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "LEFLOW").v(), EQ_Eqn271)                              \
  SIGMA(91825560, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "LEFLOW").v(), EQ_Eqn272)                              \
  SIGMA(91826656, S, ALL(SEGMENTS), IN_F.POLSEG(i, "LSFLOW").v(), EQ_Eqn273)                                 \
  SIGMA(91827256, S, ALL(SEGMENTS), IN_F.POLSEG(i, "LEFLOW").v(), EQ_Eqn274)                                 \
  SIGMA(91828232, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "LSFLOW").v(), EQ_Eqn275)                              \
  SIGMA(91829960, NONE, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn277)                               \
  SIGMA(91832840, S, ALL(SEGMENTS), IN_F.POLSEG(i, "SFLOW").v(), EQ_Eqn280)                                  \
  SIGMA(91835544, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn283)                         \
  SIGMA(91836488, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn284)                         \
  SIGMA(91836760, I, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn284)                 \
  SIGMA(91837384, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn285)                        \
  SIGMA(91838232, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn286)                         \
  SIGMA(91840416, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn288)                         \
  SIGMA(91841544, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn289)                         \
  SIGMA(91842632, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "SSFLOW").v(), EQ_Eqn290)                         \
  SIGMA(91843616, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "LSSFLOW").v(), EQ_Eqn291)                        \
  SIGMA(91843928, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "LSEFLOW").v(), EQ_Eqn291)                        \
  SIGMA(91844688, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "LSEFLOW").v(), EQ_Eqn292)                        \
  SIGMA(91845752, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "LSSFLOW").v(), EQ_Eqn293)                       \
  SIGMA(91846352, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "LSEFLOW").v(), EQ_Eqn294)                       \
  SIGMA(91847256, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "LSSFLOW").v(), EQ_Eqn295)                        \
  SIGMA(91848240, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "ASSFLOW").v(), EQ_Eqn296)                        \
  SIGMA(91848552, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "ASEFLOW").v(), EQ_Eqn296)                        \
  SIGMA(91849040, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "ASEFLOW").v(), EQ_Eqn297)                        \
  SIGMA(91849848, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "ASSFLOW").v(), EQ_Eqn298)                       \
  SIGMA(91850472, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "ASEFLOW").v(), EQ_Eqn299)                       \
  SIGMA(91851304, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "ASSFLOW").v(), EQ_Eqn300)                        \
  SIGMA(91852016, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "DSSFLOW").v(), EQ_Eqn301)                        \
  SIGMA(91852328, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "DSEFLOW").v(), EQ_Eqn301)                        \
  SIGMA(91852824, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "DSEFLOW").v(), EQ_Eqn302)                        \
  SIGMA(91853632, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "DSSFLOW").v(), EQ_Eqn303)                       \
  SIGMA(91854256, IS, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "DSEFLOW").v(), EQ_Eqn304)                       \
  SIGMA(91855088, I, ALL(SEGMENTS), IN_F.POLSITESEG(i, *c, "DSSFLOW").v(), EQ_Eqn305)                        \
  SIGMA(91855856, I, ALL(SEGMENTS), MWSEGS(i).v() * SSFRAC(i, *c).v(), EQ_Eqn306)                            \
  SIGMA(91857088, S, SITES(SITES), LSEFLOW(*c, j).v(), EQ_Eqn307)                                            \
  SIGMA(91857496, S, SITES(SITES), LSSFLOW(*c, j).v(), EQ_Eqn308)                                            \
  SIGMA(91857880, S, SITES(SITES), IN_F.POLSITESEG(*c, j, "LSSFLOW").v(), EQ_Eqn309)                         \
  SIGMA(91858152, S, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "LSSFLOW").v(), EQ_Eqn309)                \
  SIGMA(91858616, S, SITES(SITES), IN_F.POLSITESEG(*c, j, "LSEFLOW").v(), EQ_Eqn310)                         \
  SIGMA(91858888, S, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "LSEFLOW").v(), EQ_Eqn310)                \
  SIGMA(91859392, NONE, ALL(SEGMENTS), LEFLOW(i).v(), EQ_Eqn311)                                             \
  SIGMA(91859792, NONE, ALL(SEGMENTS), LSFLOW(i).v(), EQ_Eqn312)                                             \
  SIGMA(91860232, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "LSSFLOW").v(), EQ_Eqn313)             \
  SIGMA(91860544, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "LSEFLOW").v(), EQ_Eqn313)             \
  SIGMA(91861320, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "LSEFLOW").v(), EQ_Eqn314)             \
  SIGMA(91861592, NONE, SITES(SITES), IN_F.POLSITE(j, "SZMOM").v(), EQ_Eqn314)                               \
  SIGMA(91867552, NONE, ALL(SEGMENTS), SFLOW(i).v(), EQ_Eqn322)                                              \
  SIGMA(91876136, NONE, ALL(SEGMENTS), LSFRAC(i).v() * MWSEGS(i).v(), EQ_Eqn334)                             \
  SIGMA(91877664, NONE, ALL(SEGMENTS), LEFLOW(i).v(), EQ_Eqn336)                                             \
  SIGMA(91878720, NONE, ALL(SEGMENTS), LSFLOW(i).v(), EQ_Eqn338)                                             \
  SIGMA(91881072, NONE, SITES(SITES), SZMOM(j).v(), EQ_Eqn342)                                               \
  SIGMA(91882200, S, SITES(SITES), SSFLOW(*c, j).v(), EQ_Eqn344)                                             \
  SIGMA(91882736, I, ALL(SEGMENTS), SSFLOW(i, *c).v(), EQ_Eqn345)                                            \
  SIGMA(91883160, NONE, SITES(SITES), SFMOM(j).v(), EQ_Eqn346)                                               \
  SIGMA(91883672, NONE, ALL(SEGMENTS), MWSEGS(i).v() * SFRAC(i).v(), EQ_Eqn347)                              \
  SIGMA(91884536, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn348)              \
  SIGMA(91884848, NONE, SITES(SITES), IN_F.POLSITE(j, "SZMOM").v(), EQ_Eqn348)                               \
  SIGMA(91886336, S, SITES(SITES), IN_F.POLSITESEG(*c, j, "SSFLOW").v(), EQ_Eqn350)                          \
  SIGMA(91886608, S, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn350)                 \
  SIGMA(91889560, NONE, SITES(SITES), SSMOM(j).v(), EQ_Eqn355)                                               \
  SIGMA(91890000, NONE, SITES(SITES), IN_F.POLSITE(j, "SSMOM").v(), EQ_Eqn356)                               \
  SIGMA(91890312, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn356)              \
  SIGMA(91893616, NONE, SITES(SITES), STMOM(j).v(), EQ_Eqn361)                                               \
  SIGMA(91894064, NONE, SITES(SITES), IN_F.POLSITE(j, "STMOM").v(), EQ_Eqn362)                               \
  SIGMA(91894376, NONE, SITES(SITES), IN_F.POLSITE(j, "SSMOM").v(), EQ_Eqn362)                               \
  SIGMA(91896616, NONE, SITES(SITES), SLCB(j).v(), EQ_Eqn365)                                                \
  SIGMA(91897016, NONE, SITES(SITES), IN_F.POLSITE(j, "SLCB").v(), EQ_Eqn366)                                \
  SIGMA(91897328, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn366)              \
  SIGMA(91898944, NONE, SITES(SITES), SSCB(j).v(), EQ_Eqn368)                                                \
  SIGMA(91899344, NONE, SITES(SITES), IN_F.POLSITE(j, "SSCB").v(), EQ_Eqn369)                                \
  SIGMA(91899656, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn369)              \
  SIGMA(91901272, NONE, SITES(SITES), SATFLOW(j).v(), EQ_Eqn371)                                             \
  SIGMA(91901672, NONE, SITES(SITES), IN_F.POLSITE(j, "SATFLOW").v(), EQ_Eqn372)                             \
  SIGMA(91901944, NONE, PAIRS(SEGMENTS, SITES), IN_F.POLSITESEG(i, j, "SSFLOW").v(), EQ_Eqn372)              \
  SIGMA(91903696, NONE, SITES(SITES), LSSMOM(j).v(), EQ_Eqn374)                                              \
  SIGMA(91907248, I, ALL(SEGMENTS), LSEFLOW(i, *c).v(), EQ_Eqn380)                                           \
  SIGMA(91907656, I, ALL(SEGMENTS), LSSFLOW(i, *c).v(), EQ_Eqn381)                                           \
  SIGMA(91908296, I, ALL(SEGMENTS), LSSFRAC(i, *c).v() * MWSEGS(i).v(), EQ_Eqn382)                           \
  SIGMA(91913056, I, ALL(SEGMENTS), ASEFLOW(i, *c).v(), EQ_Eqn389)                                           \
  SIGMA(91913464, I, ALL(SEGMENTS), ASSFLOW(i, *c).v(), EQ_Eqn390)                                           \
  SIGMA(91914104, I, ALL(SEGMENTS), ASSFRAC(i, *c).v() * MWSEGS(i).v(), EQ_Eqn391)                           \
  SIGMA(91918864, I, ALL(SEGMENTS), DSEFLOW(i, *c).v(), EQ_Eqn398)                                           \
  SIGMA(91919272, I, ALL(SEGMENTS), DSSFLOW(i, *c).v(), EQ_Eqn399)                                           \
  SIGMA(91919912, I, ALL(SEGMENTS), DSSFRAC(i, *c).v() * MWSEGS(i).v(), EQ_Eqn400)                           \
  SIGMA(91937072, NONE, SITES(SITES), IN_F.POLSITE(j, "SZMOM").v(), EQ_Eqn430)                               \
  SIGMA(91937768, S, SITES(SITES), IN_F.POLSITESEG(*c, j, "SSFLOW").v(), EQ_Eqn431)                          \
  SIGMA(91938528, NONE, SITES(SITES), IN_F.POLSITE(j, "SSMOM").v(), EQ_Eqn432)

#define QV_POLYMERSTREAM_EVALUATION_ARGUMENTS_NONE
// A row marked S receives its enclosing loop's string iterator by non-const reference, so the
// caller passes an iterator, not a text. Its SET or TERM reads the element as *c in a text slot:
// ASSAYS(i).ZN(*c), SSFLOW(*c, j), IN_F.POLSITESEG(*c, j, "SSFLOW"). Rows such as Sigma91455416
// take c without reading it, because the parameter list follows the loops around the statement,
// not the summand. Dropping the parameter there would change that member's signature.
#define QV_POLYMERSTREAM_EVALUATION_ARGUMENTS_S EQ_StringSetIter& c
#define QV_POLYMERSTREAM_EVALUATION_ARGUMENTS_I EQ_IntegerSetIter& c
#define QV_POLYMERSTREAM_EVALUATION_ARGUMENTS_IS EQ_IntegerSetIter &c, EQ_StringSetIter&
// The declaration pastes NUMBER and the same ARGUMENTS macro as QV_EVALUATION_SIGMA in the .cpp,
// so each declaration and its definition share name and parameter list; SET, TERM and STATEMENT
// are dropped here. Changing a row's ARGUMENTS therefore changes both at once, and whoever calls
// that member must then pass the new iterators. The count in the comment below is written by hand
// and needs updating when rows are added or removed.
#define QV_POLYMERSTREAM_EVALUATION_DECLARATION(NUMBER, ARGUMENTS, SET, TERM, STATEMENT) \
  double Sigma##NUMBER(QV_POLYMERSTREAM_EVALUATION_ARGUMENTS_##ARGUMENTS);
// The 155 member declarations, in the class.
#define QV_POLYMERSTREAM_EVALUATION_MEMBERS QV_POLYMERSTREAM_EVALUATION(QV_POLYMERSTREAM_EVALUATION_DECLARATION)

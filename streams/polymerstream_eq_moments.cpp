// Group 83, statements 405 to 433: the polymer's mass-based moments ZMOMC,
// SFLOWC and SMOMC. A free inlet hands them to the property block its valid
// phases chose, an active sensor takes them too, and with a connected inlet
// they follow from the inlet's polymer attributes.
#include "frame/expr.h"
#include "frame/shared_functions.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_blocks.h"
#include "streams/polymerstream_statements.h"

using qv::Ex;
using qv::polymerstream::Equation;

namespace {

// Statements First to First + 2: the moments of element 1 of the chosen
// block (or sensor) equal the stream's, the segment flows over the segments
// both hold.
template <int First, class Array>
void SameMoments(qv::EquationWalk& eq, EQ_POLYMERSTREAM& s, Array& array, EQ_INTEGERSET EQ_POLYMERSTREAM::*set) {
  auto& block = qv::polymerstream::ChosenElement(s, eq, array, set, qv::polymerstream::Statement<First>::Name());
  Equation<First>(eq, block.ZMOMC - s.ZMOMC);
  eq.forEach(eq.read(block.SEGMENTS) * eq.read(s.SEGMENTS),
             [&](const char* t) { Equation<First + 1>(eq, block.SFLOWC(t) - s.SFLOWC(t)); });
  Equation<First + 2>(eq, block.SMOMC - s.SMOMC);
}

}  // namespace

void EQ_POLYMERSTREAM::MassMoments(qv::EquationWalk& eq) {
  if (!eq.is(POLYMER_IN_STREAM, "Yes")) return;
  // The block of these valid phases, while the inlet is free.
  auto blockOf = [&](const char* phases) { return eq.is(VALIDPHASES, phases) && !eq.read(IN_F.CONNECTED); };
  using S = EQ_POLYMERSTREAM;
  if (blockOf("Vapor-Only"))
    SameMoments<405>(eq, *this, PVAP, &S::EQ_PVAP_SET1);
  else if (blockOf("Liquid-Only"))
    SameMoments<408>(eq, *this, PLIQ, &S::EQ_PLIQ_SET1);
  else if (blockOf("Liquid-FreeWater"))
    SameMoments<411>(eq, *this, PLIQW, &S::EQ_PLIQW_SET1);
  else if (blockOf("Vapor-Liquid"))
    SameMoments<414>(eq, *this, PFLASH2, &S::EQ_PFLASH2_SET1);
  else if (blockOf("Vapor-Liquid-FreeWater"))
    SameMoments<417>(eq, *this, PFLASH2W, &S::EQ_PFLASH2W_SET1);
  else if (blockOf("Vapor-Liquid-Liquid"))
    SameMoments<420>(eq, *this, PFLASH3, &S::EQ_PFLASH3_SET1);

  if (!eq.is(SENSORACTIVE, "Yes")) return;
  SameMoments<423>(eq, *this, SSENSOR, &S::EQ_SSENSOR_SET1);
  if (!eq.read(IN_F.CONNECTED)) return;

  const SUValue segments = eq.read(SEGMENTS);
  const SUValue sites = eq.read(SITES);
  if (sites.SetSize() == 0) {
    // The inlet's attributes are in thousands of the mass moments.
    Equation<426>(eq, ((0.001 * ZMOMC) / POLSCALES("ZMOM")) - IN_F.POLSCALAR("ZMOM"));
    eq.forEach(segments, [&](const char* t) {
      Equation<427>(eq, ((0.001 * SFLOWC(t)) / POLSCALES("SFLOW")) - IN_F.POLSEG(t, "SFLOW"));
    });
    if (qv::ElementInSet("SMOM", eq.read(ATTS)))
      Equation<428>(eq, (SMOMC / POLSCALES("SMOM")) - IN_F.POLSCALAR("SMOM"));
    else
      Equation<429>(eq, SMOMC);
    return;
  }
  // The per-site attributes summed over the sites.
  auto overSites = [&](auto term) { return SIGMA(sites, [&](EQ_IntegerSetIter& j) -> Ex { return term(*j); }); };
  Equation<430>(eq, ZMOMC - (1000.0 * (overSites([&](int j) -> EQ_VarParam& { return IN_F.POLSITE(j, "SZMOM"); }) *
                                       POLSCALES("SZMOM"))));
  eq.forEach(segments, [&](const char* t) {
    Equation<431>(eq, SFLOWC(t) - (1000.0 * (overSites([&](int j) -> EQ_VarParam& {
                                               return IN_F.POLSITESEG(t, j, "SSFLOW");
                                             }) *
                                             POLSCALES("SSFLOW"))));
  });
  if (qv::ElementInSet("SSMOM", eq.read(SITEATTS)))
    Equation<432>(eq, SMOMC - (overSites([&](int j) -> EQ_VarParam& { return IN_F.POLSITE(j, "SSMOM"); }) *
                               POLSCALES("SSMOM")));
  else
    Equation<433>(eq, SMOMC);
}

// The polymer stream's statements 233 to 312: its segment, site and
// attribute sets into both ports, and which polymer and catalyst variables a
// feed gives, by the attributes it carries.
#include <utility>

#include "frame/shared_functions.h"
#include "streams/polymerstream.h"

namespace {

using Pair = std::pair<EQ_SetParam*, const EQ_SetParam*>;  // port's set, stream's

}  // namespace

// A stream without polymer copies only the catalyst sets into both ports, and only when a catalyst
// is present and sites exist. Otherwise nine sets go to both ports. A connected inlet then stops;
// a free inlet fixes the weights, then either the composite polymer variables or the per-site ones
// followed by the catalyst's.
void EQ_POLYMERSTREAM::PolymerSpecifications(const qv::Assignments& set) {
  // Fixed specifications below are assigned only while IN_F is unconnected.
  const bool inletFree = qv::LogicalNot(IN_F.CONNECTED.v()) != 0;
  const SUValue& segments = SEGMENTS.v();
  const SUValue& sites = SITES.v();
  // SITES == {}: whatever kind the empty set is of.
  const bool noSites = sites.SetSize() == 0;
  auto copy = [&](int n, std::initializer_list<Pair> pairs) {
    // Statement numbers rise by one per pair. copy(233, three pairs) writes 233 to 235, so OUT_P
    // starts at 236. The nine-pair copy writes 246 to 254 and then 255 to 263, leaving 264 free
    // for the weights.
    for (const auto& [portSet, streamSet] : pairs) set(n++, *portSet, EQ_SetValue(streamSet->v()));
  };
  // Marks a variable's SPEC as Fixed. The helpers below give every element they fix the same
  // statement number n.
  auto fix = [&](int n, EQ_REALVARIABLE& variable) { set(n, variable.SPEC(), EQ_SpecType::Fixed); };
  auto eachSegment = [&](int n, auto& array) {
    for (EQ_StringSetIter s(segments); s.More(); s.Next()) fix(n, array(*s));
  };
  auto eachSite = [&](int n, auto& array) {
    for (EQ_IntegerSetIter i(sites); i.More(); i.Next()) fix(n, array(*i));
  };
  // Segments are the outer loop and sites the inner one, so 2 segments and 3 sites give six fixes,
  // all numbered n.
  auto eachPair = [&](int n, auto& array) {
    for (EQ_StringSetIter s(segments); s.More(); s.Next())
      for (EQ_IntegerSetIter i(sites); i.More(); i.Next()) fix(n, array(*s, *i));
  };
  // True when the attribute's name is an element of the set's current value.
  auto carries = [](const char* attribute, const EQ_STRINGSET& attributes) {
    return qv::ElementInSet(attribute, attributes.v());
  };
  // The catalyst's site states, from statement `n` on.
  auto catalyst = [&](int n) {
    // Offsets n to n+6: catalyst(239) spans 239 to 245, just below 246, and catalyst(306) spans
    // 306 to 312.
    if (carries("CPSFLOW", CATATTS)) fix(n, CPSFRAC);
    if (carries("CDSFLOW", CATATTS)) fix(n + 1, CDSFRAC);
    if (carries("CVSFLOW", CATSITEATTS)) eachSite(n + 2, CVSFRAC);
    if (carries("CISFLOW", CATSITEATTS)) eachSite(n + 3, CISFRAC);
    if (carries("P0FLOW", CATSITEATTS)) eachSite(n + 4, P0FLOW);
    if (carries("PT0FLOW", CATSITEATTS)) eachSite(n + 5, PT0FLOW);
    if (carries("CIONFLOW", CATSITEATTS)) eachSite(n + 6, CIONFLOW);
  };

  // Only the exact text "No" takes this branch; any other text goes on to the polymer path.
  if (qv::TextIs(POLYMER_IN_STREAM.v(), "No")) {
    // A catalyst alone: the ports carry its sites and attributes.
    if (qv::TextIs(CATALYST_IN_STREAM.v(), "Yes") && !noSites) {
      // One loop value selects both the port and its first statement number.
      for (int n : {233, 236}) {
        EQ_MATERIALPORTRP& port = n == 233 ? IN_F : OUT_P;
        copy(n, {{&port.SITES, &SITES}, {&port.CATATTS, &CATATTS}, {&port.CATSITEATTS, &CATSITEATTS}});
      }
      if (inletFree) catalyst(239);
    }
    // When there is no catalyst, or no sites, nothing is assigned at all.
    return;
  }
  for (int n : {246, 255}) {
    EQ_MATERIALPORTRP& port = n == 246 ? IN_F : OUT_P;
    copy(n, {{&port.SEGMENTS, &SEGMENTS},
             {&port.RSET, &RSET},
             {&port.SITES, &SITES},
             {&port.ATTS, &ATTS},
             {&port.SEGATTS, &SEGATTS},
             {&port.SITEATTS, &SITEATTS},
             {&port.SITESEGATTS, &SITESEGATTS},
             {&port.CATATTS, &CATATTS},
             {&port.CATSITEATTS, &CATSITEATTS}});
  }
  // A connected inlet receives the set copies and nothing more.
  if (!inletFree) return;
  if (qv::TextIs(DISTRIBUTION.LinkedParameter().v(), "On")) {
    // Each W starts at 0 and is then fixed in a second pass over the same RSET.
    for (EQ_IntegerSetIter i(IN_F.RSET.v()); i.More(); i.Next()) set(264, IN_F.W(*i), 0);
    for (EQ_IntegerSetIter i(IN_F.RSET.v()); i.More(); i.Next()) fix(265, IN_F.W(*i));
  }
  // This branch returns, so catalyst() runs only on the per-site path below.
  if (noSites) {
    // One site: the composite averages and fractions describe the polymer.
    fix(266, DPN);
    eachSegment(267, SFRAC);
    if (carries("SMOM", ATTS)) fix(268, DPW);
    if (carries("TMOM", ATTS)) fix(269, DPZ);
    if (carries("LCB", ATTS)) fix(270, FLCB);
    if (carries("SCB", ATTS)) fix(271, FSCB);
    if (carries("FRAGFLOW", ATTS)) fix(272, FRAGFLOW);
    if (carries("HTHFLOW", ATTS)) fix(273, HTHFRAC);
    if (carries("CIS-FLOW", SEGATTS)) eachSegment(274, CIS_FRAC);
    if (carries("TRANSFLO", SEGATTS)) eachSegment(275, TRANSFRA);
    if (carries("TDBFLOW", SEGATTS)) eachSegment(276, TDBFRAC);
    if (carries("XFLOW", SEGATTS)) eachSegment(277, XDENSITY);
    // The live-end variables are fixed only when both flows are carried; one flow alone fixes none
    // of them.
    if (carries("LSFLOW", SEGATTS) && carries("LEFLOW", SEGATTS)) {
      eachSegment(278, LEFRAC);
      eachSegment(279, LSFRAC);
      fix(280, LPFRAC);
      fix(281, LDPN);
    }
    if (carries("LSMOM", ATTS)) fix(282, LDPW);
    return;
  }
  // Catalyst sites: the per-site averages and fractions, and the live,
  // aggregate and dissociated polymer of each site whose two flows it
  // carries.
  eachSite(283, SDPN);
  eachPair(284, SSFRAC);
  eachSite(285, SPFRAC);
  if (carries("SSMOM", SITEATTS)) eachSite(286, SDPW);
  if (carries("STMOM", SITEATTS)) eachSite(287, SDPZ);
  if (carries("SLCB", SITEATTS)) eachSite(288, SFLCB);
  if (carries("SSCB", SITEATTS)) eachSite(289, SFSCB);
  if (carries("SATFLOW", SITEATTS)) eachSite(290, SATFRAC);
  struct Kind {
    const char *segments, *ends, *moment;
    EQ_ARRAY_SI<EQ_MOLEFRACTION, EQ_MOLEFRACTION>&segmentFractions, &endFractions;
    EQ_ARRAY_I<EQ_MOLEFRACTION, EQ_MOLEFRACTION>& polymerFraction;
    EQ_ARRAY_I<EQ_POSITIVE, EQ_POSITIVE>&numberAverage, &weightAverage;
  };
  const Kind kinds[] = {
      {"LSSFLOW", "LSEFLOW", "LSSMOM", LSSFRAC, LSEFRAC, LSPFRAC, LSDPN, LSDPW},
      {"ASSFLOW", "ASEFLOW", "ASSMOM", ASSFRAC, ASEFRAC, ASPFRAC, ASDPN, ASDPW},
      {"DSSFLOW", "DSEFLOW", "DSSMOM", DSSFRAC, DSEFRAC, DSPFRAC, DSDPN, DSDPW},
  };
  // Each kind owns five numbers: live 291 to 295, aggregate 296 to 300, dissociated 301 to 305. n
  // rises by 5 even when nothing is fixed, so each kind keeps its numbers.
  int n = 291;
  for (const Kind& k : kinds) {
    if (carries(k.segments, SITESEGATTS) && carries(k.ends, SITESEGATTS)) {
      eachPair(n, k.segmentFractions);
      eachPair(n + 1, k.endFractions);
      eachSite(n + 2, k.polymerFraction);
      eachSite(n + 3, k.numberAverage);
    }
    // Depends on the moment attribute alone, whether or not the two flows are carried.
    if (carries(k.moment, SITEATTS)) eachSite(n + 4, k.weightAverage);
    n += 5;
  }
  catalyst(306);
}

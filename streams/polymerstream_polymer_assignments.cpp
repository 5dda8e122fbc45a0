// The polymer stream's polymer statements: what its component list says of
// the polymer, the catalyst, the segments, the sites and the attributes, the
// scale of each attribute.
#include <climits>
#include <cmath>
#include <iterator>

#include "frame/shared_functions.h"
#include "streams/polymerstream.h"

namespace {

using S = EQ_POLYMERSTREAM;
using Scale = EQ_Global<EQ_REALPARAMETER> S::*;

// Statements 149 to 189 in order: each attribute's scale. A per-site
// attribute takes the scale of the composite attribute of its quantity.
struct AttributeScale {
  const char* key;
  Scale scale;
};
const AttributeScale kScales[] = {
    {"ZMOM", &S::ZMOM_SCALE},         {"SFLOW", &S::SFLOW_SCALE},       {"SMOM", &S::SMOM_SCALE},
    {"TMOM", &S::TMOM_SCALE},         {"LCB", &S::LCB_SCALE},           {"SCB", &S::SCB_SCALE},
    {"FRAGFLOW", &S::FRAGFLOW_SCALE}, {"HTHFLOW", &S::HTHFLOW_SCALE},   {"LSFLOW", &S::LSFLOW_SCALE},
    {"LEFLOW", &S::LEFLOW_SCALE},     {"CIS-FLOW", &S::CIS_FLOW_SCALE}, {"TRANSFLO", &S::TRANSFLO_SCALE},
    {"TDBFLOW", &S::TDBFLOW_SCALE},   {"XFLOW", &S::XFLOW_SCALE},       {"LSMOM", &S::LSMOM_SCALE},
    {"SZMOM", &S::ZMOM_SCALE},        {"SSFLOW", &S::SFLOW_SCALE},      {"SSMOM", &S::SMOM_SCALE},
    {"STMOM", &S::TMOM_SCALE},        {"SLCB", &S::LCB_SCALE},          {"SSCB", &S::SCB_SCALE},
    {"LSSFLOW", &S::LSFLOW_SCALE},    {"LSEFLOW", &S::LEFLOW_SCALE},    {"LSSMOM", &S::LSMOM_SCALE},
    {"SATFLOW", &S::SATFLOW_SCALE},   {"CPSFLOW", &S::CPSFLOW_SCALE},   {"CDSFLOW", &S::CDSFLOW_SCALE},
    {"CVSFLOW", &S::CVSFLOW_SCALE},   {"CISFLOW", &S::CISFLOW_SCALE},   {"LSTMOM", &S::LSTMOM_SCALE},
    {"ASSFLOW", &S::ASSFLOW_SCALE},   {"ASEFLOW", &S::ASEFLOW_SCALE},   {"ASSMOM", &S::ASSMOM_SCALE},
    {"ASTMOM", &S::ASTMOM_SCALE},     {"DSSFLOW", &S::DSSFLOW_SCALE},   {"DSEFLOW", &S::DSEFLOW_SCALE},
    {"DSSMOM", &S::DSSMOM_SCALE},     {"DSTMOM", &S::DSTMOM_SCALE},     {"P0FLOW", &S::P0FLOW_SCALE},
    {"PT0FLOW", &S::PT0FLOW_SCALE},   {"CIONFLOW", &S::CIONFLOW_SCALE},
};
static_assert(std::size(kScales) == 41, "one scale statement per catalogued attribute");

}  // namespace

// Statements 131 to 189. The attribute sets are the component list's
// selection that each catalogue admits; ALLATTS is the whole selection and
// indexes the scales.
void EQ_POLYMERSTREAM::PolymerSets(const qv::Assignments& set) {
  auto option = [&](const char* name) { return EQ_SetValue(ComponentList().Options()(name).v()); };
  set(131, POLYMER_IN_STREAM, "No");
  set(132, CATALYST_IN_STREAM, "No");
  set(133, DERIVEDATTRIBUTES, POLYMERSTREAMATTS.LinkedParameter().v());
  set(134, POLYMER, option("Polymer"));
  set(135, CATALYST, option("Catalyst"));
  set(136, SEGMENTS, option("Segments"));
  for (EQ_StringSetIter s(SEGMENTS.v()); s.More(); s.Next()) set(137, ASEG, *s);
  set(138, NSITES, qv::ValueAsInteger(ComponentList().Options()("SITES").v()));
  set(139, SITES, qv::IntRange(1, NSITES.v()));
  set(140, POLYATTSEL, option("POLY-ATT"));
  set(141, CATATTSEL, option("CATA-ATT"));
  auto both = [&](int n, EQ_STRINGSET& target, EQ_STRINGSET& selection, EQ_Global<EQ_STRINGSET>& catalogue) {
    SUValue admitted = EQ_SetValue(selection.v()).Set();
    admitted *= catalogue.LinkedParameter().v();
    set(n, target, admitted);
  };
  both(142, ATTS, POLYATTSEL, ATTSET);
  both(143, SEGATTS, POLYATTSEL, SEGATTSET);
  both(144, SITEATTS, POLYATTSEL, SITEATTSET);
  both(145, SITESEGATTS, POLYATTSEL, SITESEGATTSET);
  both(146, CATATTS, CATATTSEL, CATATTSET);
  both(147, CATSITEATTS, CATATTSEL, CATSITEATTSET);
  SUValue all = EQ_SetValue(POLYATTSEL.v()).Set();
  all += CATATTSEL.v();
  set(148, ALLATTS, all);
  int number = 149;
  for (const AttributeScale& row : kScales) set(number++, POLSCALES(row.key), (this->*row.scale).LinkedParameter().v());
}

// Statements 190 to 229: segment fractions start at 1, live, atactic and
// per-site polymer fractions and the catalyst's site flows at 0 (its
// potential sites at 1), the polymer spreads evenly over the sites, the
// average molar weights are bounded below by 0, and the site capacity is
// given, copied from the flowsheet's.
void EQ_POLYMERSTREAM::PolymerStarts(const qv::Assignments& set) {
  const SUValue& segments = SEGMENTS.v();
  const SUValue& sites = SITES.v();
  auto eachSegment = [&](int n, auto& array, int value) {
    for (EQ_StringSetIter s(segments); s.More(); s.Next()) set(n, array(*s), value);
  };
  auto eachSite = [&](int n, auto& array, int value) {
    for (EQ_IntegerSetIter i(sites); i.More(); i.Next()) set(n, array(*i), value);
  };
  auto eachPair = [&](int n, auto& array, int value) {
    for (EQ_StringSetIter s(segments); s.More(); s.Next())
      for (EQ_IntegerSetIter i(sites); i.More(); i.Next()) set(n, array(*s, *i), value);
  };
  auto lower = [&](int n, EQ_REALVARIABLE& variable) { set(n, variable.LOWER(), 0); };
  auto eachLower = [&](int n, auto& array) {
    for (EQ_IntegerSetIter i(sites); i.More(); i.Next()) set(n, array(*i).LOWER(), 0);
  };
  eachSegment(190, SFRAC, 1);
  lower(191, MWN);
  lower(192, MWW);
  lower(193, MWZ);
  eachSegment(194, LSFRAC, 1);
  eachSegment(195, LEFRAC, 1);
  lower(196, LMWN);
  lower(197, LMWW);
  set(198, LPFRAC, 0);
  eachSite(199, SATFRAC, 0);
  set(200, ATFRAC, 0);
  eachPair(201, ASSFRAC, 1);
  eachPair(202, ASEFRAC, 1);
  eachLower(203, ASMWN);
  eachLower(204, ASMWW);
  eachSite(205, ASPFRAC, 0);
  eachPair(206, DSSFRAC, 1);
  eachPair(207, DSEFRAC, 1);
  eachLower(208, DSMWN);
  eachLower(209, DSMWW);
  eachSite(210, DSPFRAC, 0);
  eachPair(211, LSSFRAC, 1);
  eachPair(212, LSEFRAC, 1);
  eachLower(213, LSMWN);
  eachLower(214, LSMWW);
  eachSite(215, LSPFRAC, 0);
  eachPair(216, SSFRAC, 1);
  eachLower(217, SMWN);
  eachLower(218, SMWW);
  eachLower(219, SMWZ);
  set(220, CPSFRAC, 1);
  set(221, CDSFRAC, 0);
  eachSite(222, CVSFRAC, 0);
  eachSite(223, CISFRAC, 0);
  eachSite(224, P0FLOW, 0);
  eachSite(225, PT0FLOW, 0);
  eachSite(226, CIONFLOW, 0);
  set(227, MAX_SITES.SPEC(), EQ_SpecType::Fixed);
  set(228, MAX_SITES, GLOBALMAX_SITES.LinkedParameter().v());
  for (EQ_IntegerSetIter i(sites); i.More(); i.Next()) set.finite(229, SPFRAC(*i), 1.0 / NSITES.v());
}

long long EQ_POLYMERSTREAM::SamplePointCount() {
  const bool on = qv::TextIs(DISTRIBUTION.LinkedParameter().v(), "On") && qv::TextIs(POLYMER_IN_STREAM.v(), "Yes");
  return on ? static_cast<long long>(NPTSMWD.LinkedParameter().v()) : 0;
}

// Statements 230 to 232: NPTSMWD points spaced evenly on a logarithmic scale
// from 1 to UPPER, cut to integers, and the set of their distinct values. A
// point that is no number (UPPER below 0) or lies beyond the integers is
// not assigned.
void EQ_POLYMERSTREAM::SamplePoints(const qv::Assignments& set) {
  set(230, RSET, EQ_SetValue(8));
  for (int i : qv::IntRange(1, SamplePointCount())) {
    const double x = std::log10(static_cast<double>(UPPER.LinkedParameter().v())) * static_cast<double>(i);
    const double y = x / static_cast<double>(NPTSMWD.LinkedParameter().v());
    const double point = std::pow(10.0, y);
    if (point > static_cast<double>(INT_MIN) - 1.0 && point < static_cast<double>(INT_MAX) + 1.0)
      set(231, RARRAY(i), qv::RealAsInteger(point));
  }
  set(232, RSET, UnionFn85222896());
}

EQ_SetValue& EQ_POLYMERSTREAM::UnionFn85222896() {
  static EQ_SetValue result(8);
  return qv::UnionOfTerms(result, [&](auto add) {
    for (int i : qv::IntRange(1, SamplePointCount())) {
      const int point = RARRAY(i).v();
      add(EQ_IntSetValue(point, point).Set());
    }
  });
}

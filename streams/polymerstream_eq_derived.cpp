// Statements 263 to 318: what the stream derives from a connected inlet's
// polymer attributes. The segment molar weights come from their procedure;
// a stream without catalyst sites derives its composite averages, fractions
// and branching frequencies, one with sites the same per site, then its
// composite live polymer and the catalyst's site states.
#include "frame/shared_functions.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_calls.h"
#include "streams/polymerstream_statements.h"
#include "streams/stream_walk.h"

using qv::Ex;
using namespace qv::polymerstream;

namespace {

using S = EQ_POLYMERSTREAM;

// What the statements read and the terms they share. Sets are read once:
// nothing in the list changes them while a pass walks it.
struct Derived {
  S& s;
  qv::EquationWalk& eq;
  SUValue segments = eq.read(s.SEGMENTS);
  SUValue sites = eq.read(s.SITES);

  bool In(const char* attribute, const EQ_STRINGSET& attributes) const {
    return qv::ElementInSet(attribute, eq.read(attributes));
  }
  bool In(const char* first, const char* second, const EQ_STRINGSET& attributes) const {
    return In(first, attributes) && In(second, attributes);
  }
  Ex Scale(const char* attribute) const { return s.POLSCALES(attribute); }

  // The inlet's segment attribute summed over the segments.
  Ex SegmentSum(const char* attribute) const {
    return SIGMA(segments, [&](const char* s2) -> Ex { return s.IN_F.POLSEG(s2, attribute); });
  }
  // The same of one site.
  Ex SiteSum(int k, const char* attribute) const {
    return SIGMA(segments, [&](const char* s2) -> Ex { return s.IN_F.POLSITESEG(s2, k, attribute); });
  }
  // The same over every segment and site, segments outer.
  Ex AllSitesSum(const char* attribute) const {
    return SIGMA(segments, sites,
                 [&](const char* s2, EQ_IntegerSetIter& k2) -> Ex { return s.IN_F.POLSITESEG(s2, *k2, attribute); });
  }
  // An average or fraction carried from the attributes' scales to the
  // variable's: ((top / (EPS + bottom)) * scale of `over`) / scale of `under`.
  Ex Scaled(Ex top, Ex bottom, const char* over, const char* under) const {
    return ((top / (s.EPS + bottom)) * Scale(over)) / Scale(under);
  }
};

// Statement N: an isomer's flow is its fraction of the segment's flow.
template <int N, class Fraction>
void Isomer(const Derived& d, const char* attribute, Fraction& fraction) {
  if (!d.In(attribute, d.s.SEGATTS)) return;
  auto& in = d.s.IN_F;
  d.eq.forEach(d.segments, [&](const char* i) {
    Equation<N>(d.eq, in.POLSEG(i, attribute) -
                          (((fraction(i) * in.POLSEG(i, "SFLOW")) * d.Scale("SFLOW")) / d.Scale(attribute)));
  });
}

// Statements 264 to 282: a stream without sites.
void WithoutSites(const Derived& d) {
  S& s = d.s;
  qv::EquationWalk& eq = d.eq;
  auto& in = s.IN_F;
  eq.forEach(d.segments, [&](const char* i) {
    Equation<264>(eq, s.SFRAC(i) - (in.POLSEG(i, "SFLOW") / d.SegmentSum("SFLOW")));
  });
  Equation<265>(eq, s.MWSEG - SIGMA(d.segments, [&](const char* s2) -> Ex { return s.MWSEGS(s2) * s.SFRAC(s2); }));
  Equation<266>(eq, (0.001 * s.DPN) -
                        d.Scaled(0.001 * d.SegmentSum("SFLOW"), in.POLSCALAR("ZMOM"), "SFLOW", "ZMOM"));
  if (d.In("SMOM", s.ATTS))
    Equation<267>(eq, (0.001 * s.DPW) -
                          d.Scaled(0.001 * in.POLSCALAR("SMOM"), d.SegmentSum("SFLOW"), "SMOM", "SFLOW"));
  if (d.In("TMOM", s.ATTS))
    Equation<268>(eq, (0.001 * s.DPZ) -
                          d.Scaled(0.001 * in.POLSCALAR("TMOM"), in.POLSCALAR("SMOM"), "TMOM", "SMOM"));
  // Branching per thousand segments.
  if (d.In("LCB", s.ATTS))
    Equation<269>(eq, s.FLCB - d.Scaled(1000.0 * in.POLSCALAR("LCB"), d.SegmentSum("SFLOW"), "LCB", "SFLOW"));
  if (d.In("SCB", s.ATTS))
    Equation<270>(eq, s.FSCB - d.Scaled(1000.0 * in.POLSCALAR("SCB"), d.SegmentSum("SFLOW"), "SCB", "SFLOW"));
  if (d.In("LSFLOW", "LEFLOW", s.SEGATTS)) {
    Equation<271>(eq, (0.001 * s.LDPN) -
                          d.Scaled(0.001 * d.SegmentSum("LSFLOW"), d.SegmentSum("LEFLOW"), "LSFLOW", "LEFLOW"));
    Equation<272>(eq, s.LPFRAC - d.Scaled(d.SegmentSum("LEFLOW"), in.POLSCALAR("ZMOM"), "LEFLOW", "ZMOM"));
    eq.forEach(d.segments, [&](const char* i) {
      Equation<273>(eq, s.LSFRAC(i) - (in.POLSEG(i, "LSFLOW") / (s.EPS + d.SegmentSum("LSFLOW"))));
    });
    eq.forEach(d.segments, [&](const char* i) {
      Equation<274>(eq, s.LEFRAC(i) - (in.POLSEG(i, "LEFLOW") / (s.EPS + d.SegmentSum("LEFLOW"))));
    });
  }
  if (d.In("LSMOM", s.ATTS))
    Equation<275>(eq, (0.001 * s.LDPW) -
                          d.Scaled(0.001 * in.POLSCALAR("LSMOM"), d.SegmentSum("LSFLOW"), "LSMOM", "LSFLOW"));
  if (d.In("FRAGFLOW", s.ATTS))
    Equation<276>(eq, in.POLSCALAR("FRAGFLOW") - (s.FRAGFLOW / d.Scale("FRAGFLOW")));
  if (d.In("HTHFLOW", s.ATTS))
    Equation<277>(eq, in.POLSCALAR("HTHFLOW") -
                          ((s.HTHFRAC * ((d.SegmentSum("SFLOW") * d.Scale("SFLOW")) -
                                         (in.POLSCALAR("ZMOM") * d.Scale("ZMOM")))) /
                           d.Scale("HTHFLOW")));
  Isomer<278>(d, "CIS-FLOW", s.CIS_FRAC);
  Isomer<279>(d, "TRANSFLO", s.TRANSFRA);
  if (d.In("TDBFLOW", s.SEGATTS))
    eq.forEach(d.segments, [&](const char* i) {
      Equation<280>(eq, in.POLSEG(i, "TDBFLOW") -
                            (((s.TDBFRAC(i) * d.SegmentSum("SFLOW")) * d.Scale("SFLOW")) / d.Scale("TDBFLOW")));
    });
  // The isomer fractions and the cross-link density add up to one.
  if (d.In("TRANSFLO", "CIS-FLOW", s.SEGATTS) && d.In("XFLOW", s.SEGATTS))
    eq.forEach(d.segments, [&](const char* i) {
      Equation<281>(eq, -1.0 + (s.VINYLFRA(i) +
                                ((s.CIS_FRAC(i) + s.TRANSFRA(i)) +
                                 ((s.XDENSITY(i) / (s.EPS + in.POLSEG(i, "SFLOW"))) / d.Scale("SFLOW")))));
    });
  if (d.In("XFLOW", s.SEGATTS))
    eq.forEach(d.segments, [&](const char* i) {
      Equation<282>(eq, in.POLSEG(i, "XFLOW") - (s.XDENSITY(i) / d.Scale("XFLOW")));
    });
}

// Statements N to N + 4 of site k: the aggregate (N = 296) or dissociated
// (N = 301) polymer's averages, its fraction and segment fractions. Their
// constants stand as the statements give them, without the scales.
template <int N, class Dpn, class Pfrac, class Sfrac, class Efrac, class Dpw>
void SitePolymerKind(const Derived& d, int k, const char* segmentFlow, const char* endFlow, const char* secondMoment,
                     Dpn& dpn, Pfrac& pfrac, Sfrac& sfrac, Efrac& efrac, Dpw& dpw) {
  S& s = d.s;
  qv::EquationWalk& eq = d.eq;
  auto& in = s.IN_F;
  if (d.In(segmentFlow, endFlow, s.SITESEGATTS)) {
    Equation<N>(eq, (0.001 * dpn(k)) -
                        ((0.9999999999999999 * d.SiteSum(k, segmentFlow)) / (s.EPS + d.SiteSum(k, endFlow))));
    Equation<N + 1>(eq, pfrac(k) - ((1.0000000000000002e-06 * d.SiteSum(k, endFlow)) /
                                    (s.EPS + in.POLSITE(k, "SZMOM"))));
    eq.forEach(d.segments, [&](const char* i) {
      Equation<N + 2>(eq, sfrac(i, k) - (in.POLSITESEG(i, k, segmentFlow) / (s.EPS + d.SiteSum(k, segmentFlow))));
    });
    eq.forEach(d.segments, [&](const char* i) {
      Equation<N + 3>(eq, efrac(i, k) - (in.POLSITESEG(i, k, endFlow) / (s.EPS + d.SiteSum(k, endFlow))));
    });
  }
  if (d.In(secondMoment, s.SITEATTS))
    Equation<N + 4>(eq, (0.001 * dpw(k)) - (in.POLSITE(k, secondMoment) / (s.EPS + d.SiteSum(k, segmentFlow))));
}

// Statements 283 to 306: the body of the loop over the sites, for site k.
void PerSite(const Derived& d, int k) {
  S& s = d.s;
  qv::EquationWalk& eq = d.eq;
  auto& in = s.IN_F;
  Equation<283>(eq, (0.001 * s.SDPN(k)) -
                        d.Scaled(0.001 * d.SiteSum(k, "SSFLOW"), in.POLSITE(k, "SZMOM"), "SSFLOW", "SZMOM"));
  Equation<284>(eq, s.SPFRAC(k) - (d.SiteSum(k, "SSFLOW") / (s.EPS + d.AllSitesSum("SSFLOW"))));
  eq.forEach(d.segments, [&](const char* i) {
    Equation<285>(eq, s.SSFRAC(i, k) - (in.POLSITESEG(i, k, "SSFLOW") / (s.EPS + d.SiteSum(k, "SSFLOW"))));
  });
  if (d.In("SSMOM", s.SITEATTS))
    Equation<286>(eq, (0.001 * s.SDPW(k)) -
                          d.Scaled(0.001 * in.POLSITE(k, "SSMOM"), d.SiteSum(k, "SSFLOW"), "SSMOM", "SSFLOW"));
  if (d.In("STMOM", s.SITEATTS))
    Equation<287>(eq, (0.001 * s.SDPZ(k)) -
                          d.Scaled(0.001 * in.POLSITE(k, "STMOM"), in.POLSITE(k, "SSMOM"), "STMOM", "SSMOM"));
  if (d.In("SLCB", s.SITEATTS))
    Equation<288>(eq, s.SFLCB(k) -
                          d.Scaled(1000.0 * in.POLSITE(k, "SLCB"), d.SiteSum(k, "SSFLOW"), "SLCB", "SSFLOW"));
  if (d.In("SSCB", s.SITEATTS))
    Equation<289>(eq, s.SFSCB(k) -
                          d.Scaled(1000.0 * in.POLSITE(k, "SSCB"), d.SiteSum(k, "SSFLOW"), "SSCB", "SSFLOW"));
  if (d.In("SATFLOW", s.SITEATTS))
    Equation<290>(eq, s.SATFRAC(k) - d.Scaled(in.POLSITE(k, "SATFLOW"), d.SiteSum(k, "SSFLOW"), "SATFLOW", "SSFLOW"));
  if (d.In("LSSFLOW", "LSEFLOW", s.SITESEGATTS)) {
    Equation<291>(eq, (0.001 * s.LSDPN(k)) - d.Scaled(0.001 * d.SiteSum(k, "LSSFLOW"), d.SiteSum(k, "LSEFLOW"),
                                                      "LSSFLOW", "LSEFLOW"));
    Equation<292>(eq, s.LSPFRAC(k) - d.Scaled(d.SiteSum(k, "LSEFLOW"), in.POLSITE(k, "SZMOM"), "LSEFLOW", "SZMOM"));
    // The live fractions loop over SEGMENTS * SEGMENTS: the segments again.
    eq.forEach(d.segments * d.segments, [&](const char* i) {
      Equation<293>(eq, s.LSSFRAC(i, k) - (in.POLSITESEG(i, k, "LSSFLOW") / (s.EPS + d.SiteSum(k, "LSSFLOW"))));
    });
    eq.forEach(d.segments * d.segments, [&](const char* i) {
      Equation<294>(eq, s.LSEFRAC(i, k) - (in.POLSITESEG(i, k, "LSEFLOW") / (s.EPS + d.SiteSum(k, "LSEFLOW"))));
    });
  }
  if (d.In("LSSMOM", s.SITEATTS))
    Equation<295>(eq, (0.001 * s.LSDPW(k)) -
                          d.Scaled(0.001 * in.POLSITE(k, "LSSMOM"), d.SiteSum(k, "LSSFLOW"), "LSSMOM", "LSSFLOW"));
  SitePolymerKind<296>(d, k, "ASSFLOW", "ASEFLOW", "ASSMOM", s.ASDPN, s.ASPFRAC, s.ASSFRAC, s.ASEFRAC, s.ASDPW);
  SitePolymerKind<301>(d, k, "DSSFLOW", "DSEFLOW", "DSSMOM", s.DSDPN, s.DSPFRAC, s.DSSFRAC, s.DSEFRAC, s.DSDPW);
  Equation<306>(eq, s.SMWSEG(k) -
                        SIGMA(d.segments, [&](const char* s2) -> Ex { return s.MWSEGS(s2) * s.SSFRAC(s2, k); }));
}

// Statements 307 to 318, after the loop over the sites: the composite live
// polymer, and the inlet's catalyst site states from the stream's fractions
// per mole of sites.
void CompositeLiveAndCatalyst(const Derived& d) {
  S& s = d.s;
  qv::EquationWalk& eq = d.eq;
  auto& in = s.IN_F;
  auto overSites = [&](auto term) { return SIGMA(d.sites, [&](EQ_IntegerSetIter& k2) -> Ex { return term(*k2); }); };
  if (d.In("LSSFLOW", "LSEFLOW", s.SITESEGATTS)) {
    eq.forEach(d.segments, [&](const char* i) {
      Equation<307>(eq, s.LEFLOW(i) - overSites([&](int k2) -> Ex { return s.LSEFLOW(i, k2); }));
      Equation<308>(eq, s.LSFLOW(i) - overSites([&](int k2) -> Ex { return s.LSSFLOW(i, k2); }));
      Equation<309>(eq, s.LSFRAC(i) - (overSites([&](int k2) -> Ex { return in.POLSITESEG(i, k2, "LSSFLOW"); }) /
                                       (s.EPS + d.AllSitesSum("LSSFLOW"))));
      Equation<310>(eq, s.LEFRAC(i) - (overSites([&](int k2) -> Ex { return in.POLSITESEG(i, k2, "LSEFLOW"); }) /
                                       (s.EPS + d.AllSitesSum("LSEFLOW"))));
    });
    Equation<311>(eq, s.LZMOM - SIGMA(d.segments, [&](const char* s2) -> Ex { return s.LEFLOW(s2); }));
    Equation<312>(eq, s.LFMOM - SIGMA(d.segments, [&](const char* s2) -> Ex { return s.LSFLOW(s2); }));
    Equation<313>(eq, (0.001 * s.LDPN) - d.Scaled(0.001 * d.AllSitesSum("LSSFLOW"), d.AllSitesSum("LSEFLOW"),
                                                  "LSSFLOW", "LSEFLOW"));
    Equation<314>(eq, s.LPFRAC - d.Scaled(d.AllSitesSum("LSEFLOW"),
                                          overSites([&](int k2) -> Ex { return in.POLSITE(k2, "SZMOM"); }), "LSEFLOW",
                                          "SZMOM"));
  }
  auto state = [&](Ex attribute, Ex fraction, const char* name) {
    return attribute - ((fraction * s.MAX_SITES) / d.Scale(name));
  };
  if (d.In("CPSFLOW", s.CATATTS)) Equation<315>(eq, state(in.CATSCALAR("CPSFLOW"), s.CPSFRAC, "CPSFLOW"));
  if (d.In("CDSFLOW", s.CATATTS)) Equation<316>(eq, state(in.CATSCALAR("CDSFLOW"), s.CDSFRAC, "CDSFLOW"));
  if (d.In("CVSFLOW", s.CATSITEATTS))
    eq.forEach(d.sites, [&](EQ_IntegerSetIter& k) {
      Equation<317>(eq, state(in.CATSITE(*k, "CVSFLOW"), s.CVSFRAC(*k), "CVSFLOW"));
    });
  if (d.In("CISFLOW", s.CATSITEATTS))
    eq.forEach(d.sites, [&](EQ_IntegerSetIter& k) {
      Equation<318>(eq, state(in.CATSITE(*k, "CISFLOW"), s.CISFRAC(*k), "CISFLOW"));
    });
}

}  // namespace

// Only a connected inlet's attributes are derived from; the segment molar
// weights come first, before the choice between a stream with and one
// without sites.
void EQ_POLYMERSTREAM::DerivedAttributes(qv::EquationWalk& eq) {
  if (!eq.read(IN_F.CONNECTED)) return;
  const Derived d{*this, eq};
  Call<263>(eq, *this, [&](auto& a) { a(qv::stream::ArrayOver(MWSEGS, d.segments)); });
  if (qv::stream::Empty(eq, SITES)) {
    WithoutSites(d);
  } else {
    eq.forEach(d.sites, [&](EQ_IntegerSetIter& k) { PerSite(d, *k); });
    CompositeLiveAndCatalyst(d);
  }
}

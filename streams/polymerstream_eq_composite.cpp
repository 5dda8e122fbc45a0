// Statements 319 to 404 of group 82: the composite polymer attributes a
// stream derives on request. The polymer mass flow comes from the inlet's
// composition; the stream's attribute flows take the inlet's attribute
// values, which are per unit of polymer (or catalyst) mass flow and in the
// attribute's scale; the averages follow from the flows. A stream without
// catalyst sites holds its composites directly, one with sites sums them
// over its sites and adds per-site, live, aggregate, dissociated and
// catalyst site attributes.
#include "frame/expr.h"
#include "frame/shared_functions.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_statements.h"

using qv::Ex;
using qv::polymerstream::Equation;

namespace {

using Stream = EQ_POLYMERSTREAM;
using SiteFlows = decltype(Stream::LSSMOM);
using SiteDegrees = decltype(Stream::LSPDI);
using SiteWeights = decltype(Stream::LSMWN);
using PairFlows = decltype(Stream::LSEFLOW);
using PairFractions = decltype(Stream::LSSFRAC);

// One family of site polymer (live, aggregate, dissociated): its attribute
// names and members.
struct SiteFamily {
  const char* second;    // per-site second moment
  const char* segments;  // per-segment, per-site segment flow
  const char* ends;      // per-segment, per-site end-segment flow
  SiteFlows& smom;
  SiteDegrees& pdi;
  SiteDegrees& dpn;
  SiteDegrees& dpw;
  SiteWeights& mwn;
  SiteWeights& mww;
  SiteWeights& mwseg;
  SiteFlows& zmom;
  SiteFlows& fmom;
  PairFlows& eflow;
  PairFlows& sflow;
  PairFractions& sfrac;
};

// The stream and the sets its statements loop over, read once per pass.
struct Composite {
  Stream& s;
  qv::EquationWalk& eq;
  SUValue segments = eq.read(s.SEGMENTS);
  SUValue sites = eq.read(s.SITES);

  bool Holds(const EQ_STRINGSET& set, const char* attribute) const {
    return qv::ElementInSet(attribute, eq.read(set));
  }

  // An attribute flow per unit of `rate`, in the attribute's scale: what
  // the inlet port holds of it.
  Ex PerRate(Ex flow, EQ_VarParam& rate, const char* attribute) {
    return (flow / (rate + s.EPS)) / s.POLSCALES(attribute);
  }
  Ex PerPolymer(Ex flow, const char* attribute) { return PerRate(flow, s.RATE_POL, attribute); }
  // A molecular weight over the segment weight against the degree of
  // polymerisation, both sides in thousands.
  Ex Average(Ex weight, Ex segmentWeight, Ex degree) {
    return ((0.001 * weight) / (segmentWeight + s.EPS)) - (0.001 * degree);
  }
  Ex Dispersity(Ex pdi, Ex numberDegree, Ex weightDegree) {
    return (0.001 * (pdi * numberDegree)) - (0.001 * weightDegree);
  }
  // A ratio of two of the inlet's sums, each in its attribute's scale.
  Ex PortRatio(Ex numerator, Ex denominator, const char* upper, const char* lower) {
    return ((numerator / (s.EPS + denominator)) * s.POLSCALES(upper)) / s.POLSCALES(lower);
  }
  // The inlet's per-site attribute summed over the sites.
  Ex SiteSum(const char* attribute) {
    return SIGMA(sites, [&](EQ_IntegerSetIter& k) -> Ex { return s.IN_F.POLSITE(*k, attribute); });
  }
  // The inlet's per-segment, per-site attribute summed over both, the
  // segment outer.
  Ex PairSum(const char* attribute) {
    return SIGMA(segments, sites,
                 [&](const char* t, EQ_IntegerSetIter& k) -> Ex { return s.IN_F.POLSITESEG(t, *k, attribute); });
  }
  template <class Array>
  Ex SumOverSites(Array& array) {
    return SIGMA(sites, [&](EQ_IntegerSetIter& k) -> Ex { return array(*k); });
  }
  template <class Term>
  Ex SumOverSegments(Term term) {
    return SIGMA(segments, [&](const char* t) -> Ex { return term(t); });
  }

  // Statement N: the stream's attribute flow per unit of polymer mass flow
  // against the inlet's value, in all or per segment.
  template <int N>
  void FromInlet(EQ_VarParam& flow, const char* attribute) {
    Equation<N>(eq, PerPolymer(flow, attribute) - s.IN_F.POLSCALAR(attribute));
  }
  template <int N, class Array>
  void FromInletPerSegment(Array& flow, const char* attribute) {
    PerSegment<N>([&](const char* t) { return PerPolymer(flow(t), attribute) - s.IN_F.POLSEG(t, attribute); });
  }
  // Statement N per site: the stream's per-site flow per unit of `rate`
  // against the inlet's per-site value.
  template <int N, class Array, class Port>
  void FromInletPerSite(Array& flow, EQ_VarParam& rate, Port& inlet, const char* attribute) {
    PerSite<N>([&](int k) { return PerRate(flow(k), rate, attribute) - inlet(k, attribute); });
  }
  template <int N, class Array>
  void FromInletPerSite(Array& flow, const char* attribute) {
    FromInletPerSite<N>(flow, s.RATE_POL, s.IN_F.POLSITE, attribute);
  }
  // Statement N per segment and site, the segment outer.
  template <int N, class Term>
  void PerPair(Term term) {
    eq.forEach(segments, [&](const char* t) {
      eq.forEach(sites, [&](EQ_IntegerSetIter& k) { Equation<N>(eq, term(t, *k)); });
    });
  }
  template <int N, class Term>
  void PerSite(Term term) {
    eq.forEach(sites, [&](EQ_IntegerSetIter& k) { Equation<N>(eq, term(*k)); });
  }
  template <int N, class Term>
  void PerSegment(Term term) {
    eq.forEach(segments, [&](const char* t) { Equation<N>(eq, term(t)); });
  }

  void SiteFree();
  void SiteTotals();
  void SiteMoments();
  // Statements N to N + 2: a per-site flow from the inlet, its total, and
  // the composite share of it in the segments (per thousand for branching).
  template <int N, class Array>
  void SiteShare(Array& flow, EQ_VarParam& total, EQ_VarParam& share, const char* attribute, bool perThousand) {
    if (!Holds(s.SITEATTS, attribute)) return;
    FromInletPerSite<N>(flow, attribute);
    Equation<N + 1>(eq, total - SumOverSites(flow));
    const Ex amount = perThousand ? 1000.0 * SiteSum(attribute) : SiteSum(attribute);
    Equation<N + 2>(eq, share - PortRatio(amount, PairSum("SSFLOW"), attribute, "SSFLOW"));
  }
  template <int First, bool Live>
  void Family(const SiteFamily& f);
  void CatalystSites();
  template <int N>
  void CatalystFromInlet(EQ_VarParam& flow, const char* attribute) {
    if (Holds(s.CATATTS, attribute))
      Equation<N>(eq, PerRate(flow, s.RATE_CAT, attribute) - s.IN_F.CATSCALAR(attribute));
  }
  template <int N, class Array>
  void CatalystPerSiteFromInlet(Array& flow, const char* attribute) {
    if (Holds(s.CATSITEATTS, attribute)) FromInletPerSite<N>(flow, s.RATE_CAT, s.IN_F.CATSITE, attribute);
  }
};

// Statements 320 to 339: a stream without sites.
void Composite::SiteFree() {
  FromInlet<320>(s.ZMOM, "ZMOM");
  FromInletPerSegment<321>(s.SFLOW, "SFLOW");
  Equation<322>(eq, s.FMOM - SumOverSegments([&](const char* t) -> Ex { return s.SFLOW(t); }));
  Equation<323>(eq, Average(s.MWN, s.MWSEG, s.DPN));
  if (Holds(s.ATTS, "SMOM")) {
    FromInlet<324>(s.SMOM, "SMOM");
    Equation<325>(eq, Dispersity(s.PDI, s.DPN, s.DPW));
    Equation<326>(eq, Average(s.MWW, s.MWSEG, s.DPW));
  }
  if (Holds(s.ATTS, "TMOM")) {
    FromInlet<327>(s.TMOM, "TMOM");
    Equation<328>(eq, Average(s.MWZ, s.MWSEG, s.DPZ));
  }
  if (Holds(s.ATTS, "LCB")) FromInlet<329>(s.LCB, "LCB");
  if (Holds(s.ATTS, "SCB")) FromInlet<330>(s.SCB, "SCB");
  if (Holds(s.ATTS, "LSMOM")) {
    FromInlet<331>(s.LSMOM, "LSMOM");
    Equation<332>(eq, Average(s.LMWW, s.LMWSEG, s.LDPW));
    Equation<333>(eq, Dispersity(s.LPDI, s.LDPN, s.LDPW));
  }
  if (Holds(s.SEGATTS, "LEFLOW") && Holds(s.SEGATTS, "LSFLOW")) {
    Equation<334>(eq, s.LMWSEG - SumOverSegments([&](const char* t) { return s.LSFRAC(t) * s.MWSEGS(t); }));
    FromInletPerSegment<335>(s.LEFLOW, "LEFLOW");
    Equation<336>(eq, s.LZMOM - SumOverSegments([&](const char* t) -> Ex { return s.LEFLOW(t); }));
    FromInletPerSegment<337>(s.LSFLOW, "LSFLOW");
    Equation<338>(eq, s.LFMOM - SumOverSegments([&](const char* t) -> Ex { return s.LSFLOW(t); }));
    Equation<339>(eq, Average(s.LMWN, s.LMWSEG, s.LDPN));
  }
}

// Statements 340 to 351: the catalyst mass flow and the composites as sums
// over the sites.
void Composite::SiteTotals() {
  eq.forEach(eq.read(s.CATALYST), [&](const char* c) {
    Equation<340>(eq, s.RATE_CAT - ((s.IN_F.Z(c) * s.IN_F.F) * s.MWC(c)));
  });
  FromInletPerSite<341>(s.SZMOM, "SZMOM");
  Equation<342>(eq, s.ZMOM - SumOverSites(s.SZMOM));
  PerPair<343>([&](const char* t, int k) {
    return PerPolymer(s.SSFLOW(t, k), "SSFLOW") - s.IN_F.POLSITESEG(t, k, "SSFLOW");
  });
  PerSegment<344>([&](const char* t) {
    return s.SFLOW(t) - SIGMA(sites, [&](EQ_IntegerSetIter& k) -> Ex { return s.SSFLOW(t, *k); });
  });
  PerSite<345>([&](int k) {
    return s.SFMOM(k) - SumOverSegments([&](const char* t) -> Ex { return s.SSFLOW(t, k); });
  });
  Equation<346>(eq, s.FMOM - SumOverSites(s.SFMOM));
  Equation<347>(eq, s.MWSEG - SumOverSegments([&](const char* t) { return s.MWSEGS(t) * s.SFRAC(t); }));
  Equation<348>(eq, (0.001 * s.DPN) - PortRatio(0.001 * PairSum("SSFLOW"), SiteSum("SZMOM"), "SSFLOW", "SZMOM"));
  Equation<349>(eq, Average(s.MWN, s.MWSEG, s.DPN));
  PerSegment<350>([&](const char* t) {
    return s.SFRAC(t) -
           (SIGMA(sites, [&](EQ_IntegerSetIter& k) -> Ex { return s.IN_F.POLSITESEG(t, *k, "SSFLOW"); }) /
            (s.EPS + PairSum("SSFLOW")));
  });
  PerSite<351>([&](int k) { return Average(s.SMWN(k), s.SMWSEG(k), s.SDPN(k)); });
}

// Statements 352 to 372: one block per selected site attribute.
void Composite::SiteMoments() {
  if (Holds(s.SITEATTS, "SSMOM")) {
    FromInletPerSite<352>(s.SSMOM, "SSMOM");
    PerSite<353>([&](int k) { return Dispersity(s.SPDI(k), s.SDPN(k), s.SDPW(k)); });
    PerSite<354>([&](int k) { return Average(s.SMWW(k), s.SMWSEG(k), s.SDPW(k)); });
    Equation<355>(eq, s.SMOM - SumOverSites(s.SSMOM));
    Equation<356>(eq, (0.001 * s.DPW) - PortRatio(0.001 * SiteSum("SSMOM"), PairSum("SSFLOW"), "SSMOM", "SSFLOW"));
    Equation<357>(eq, Average(s.MWW, s.MWSEG, s.DPW));
    Equation<358>(eq, Dispersity(s.PDI, s.DPN, s.DPW));
  }
  if (Holds(s.SITEATTS, "STMOM")) {
    FromInletPerSite<359>(s.STMOM, "STMOM");
    PerSite<360>([&](int k) { return Average(s.SMWZ(k), s.SMWSEG(k), s.SDPZ(k)); });
    Equation<361>(eq, s.TMOM - SumOverSites(s.STMOM));
    Equation<362>(eq, (0.001 * s.DPZ) - PortRatio(0.001 * SiteSum("STMOM"), SiteSum("SSMOM"), "STMOM", "SSMOM"));
    Equation<363>(eq, Average(s.MWZ, s.MWSEG, s.DPZ));
  }
  SiteShare<364>(s.SLCB, s.LCB, s.FLCB, "SLCB", true);
  SiteShare<367>(s.SSCB, s.SCB, s.FSCB, "SSCB", true);
  SiteShare<370>(s.SATFLOW, s.ATFLOW, s.ATFRAC, "SATFLOW", false);
}


// Statements First on: block A (the second moment, with the live family's
// composite second moment) and block B (the segment flows).
template <int First, bool Live>
void Composite::Family(const SiteFamily& f) {
  constexpr int b = First + (Live ? 4 : 3);
  // The live flows arrive in their attributes' scales; the aggregate and
  // dissociated ones in fixed scales (second moment, segment flow and
  // end-segment flow), whatever their POLSCALES entries hold.
  constexpr double secondScale = 1000.0, segmentScale = 1000000.0, endScale = 1000000000.0;
  auto fromInlet = [&](Ex flow, const char* attribute, double scale) {
    return Live ? PerPolymer(flow, attribute) : (scale * flow) / (s.RATE_POL + s.EPS);
  };
  if (Holds(s.SITEATTS, f.second) && Holds(s.SITESEGATTS, f.segments) && Holds(s.SITESEGATTS, f.ends)) {
    PerSite<First>([&](int k) { return fromInlet(f.smom(k), f.second, secondScale) - s.IN_F.POLSITE(k, f.second); });
    if constexpr (Live) Equation<First + 1>(eq, s.LSMOM - SumOverSites(f.smom));
    constexpr int c = First + (Live ? 2 : 1);
    PerSite<c>([&](int k) { return Dispersity(f.pdi(k), f.dpn(k), f.dpw(k)); });
    PerSite<c + 1>([&](int k) { return Average(f.mww(k), f.mwseg(k), f.dpw(k)); });
  }
  if (Holds(s.SITESEGATTS, f.ends) && Holds(s.SITESEGATTS, f.segments)) {
    PerSite<b>([&](int k) { return Average(f.mwn(k), f.mwseg(k), f.dpn(k)); });
    PerPair<b + 1>([&](const char* t, int k) {
      return fromInlet(f.eflow(t, k), f.ends, endScale) - s.IN_F.POLSITESEG(t, k, f.ends);
    });
    PerPair<b + 2>([&](const char* t, int k) {
      return fromInlet(f.sflow(t, k), f.segments, segmentScale) - s.IN_F.POLSITESEG(t, k, f.segments);
    });
    eq.forEach(sites, [&](EQ_IntegerSetIter& i) {
      const int k = *i;
      Equation<b + 3>(eq, f.zmom(k) - SumOverSegments([&](const char* t) -> Ex { return f.eflow(t, k); }));
      Equation<b + 4>(eq, f.fmom(k) - SumOverSegments([&](const char* t) -> Ex { return f.sflow(t, k); }));
      Equation<b + 5>(eq, f.mwseg(k) - SumOverSegments([&](const char* t) { return f.sfrac(t, k) * s.MWSEGS(t); }));
    });
  }
}

// Statements 401 to 404: the catalyst's site states per unit of catalyst
// mass flow.
void Composite::CatalystSites() {
  CatalystFromInlet<401>(s.CPSFLOW, "CPSFLOW");
  CatalystFromInlet<402>(s.CDSFLOW, "CDSFLOW");
  CatalystPerSiteFromInlet<403>(s.CVSFLOW, "CVSFLOW");
  CatalystPerSiteFromInlet<404>(s.CISFLOW, "CISFLOW");
}

}  // namespace

void EQ_POLYMERSTREAM::CompositeAttributes(qv::EquationWalk& eq) {
  Composite c{*this, eq};
  eq.forEach(eq.read(POLYMER), [&](const char* p) {
    Equation<319>(eq, RATE_POL - ((IN_F.Z(p) * IN_F.F) * MWC(p)));
  });
  if (c.sites.SetSize() == 0) {
    c.SiteFree();
    return;
  }
  c.SiteTotals();
  c.SiteMoments();
  c.Family<373, true>({"LSSMOM", "LSSFLOW", "LSEFLOW", LSSMOM, LSPDI, LSDPN, LSDPW, LSMWN, LSMWW, LSMWSEG, LSZMOM,
                       LSFMOM, LSEFLOW, LSSFLOW, LSSFRAC});
  c.Family<383, false>({"ASSMOM", "ASSFLOW", "ASEFLOW", ASSMOM, ASPDI, ASDPN, ASDPW, ASMWN, ASMWW, ASMWSEG, ASZMOM,
                        ASFMOM, ASEFLOW, ASSFLOW, ASSFRAC});
  c.Family<392, false>({"DSSMOM", "DSSFLOW", "DSEFLOW", DSSMOM, DSPDI, DSDPN, DSDPW, DSMWN, DSMWW, DSMWSEG, DSZMOM,
                        DSFMOM, DSEFLOW, DSSFLOW, DSSFRAC});
  c.CatalystSites();
}

// Statements 179 to 262 of the attribute group: the catalyst of a stream
// without polymer, the attributes passed from the inlet to the outlet, the
// unmatched attributes of a connected inlet set to zero, and the attributes
// of a free inlet from the stream's own polymer properties.
#include "frame/shared_functions.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_calls.h"
#include "streams/polymerstream_statements.h"
#include "streams/stream_walk.h"

using qv::polymerstream::Equation;
using qv::stream::Common;
using qv::stream::Empty;

namespace {

using S = EQ_POLYMERSTREAM;

// Whether the stream's (or a port's) set holds the text.
bool In(const qv::EquationWalk& eq, const EQ_STRINGSET& set, const char* text) {
  return qv::ElementInSet(text, eq.read(set));
}

// The catalyst's site flows at the inlet from the stream's site fractions
// and capacity, statements First to First + 3, each while the inlet carries
// its attribute; with Initiators also the initiator flows per site, First + 4
// to First + 6.
template <int First, bool Initiators>
void CatalystSiteFlows(qv::EquationWalk& eq, S& s) {
  if (In(eq, s.CATATTS, "CPSFLOW"))
    Equation<First>(eq, s.IN_F.CATSCALAR("CPSFLOW") - s.CPSFRAC * s.MAX_SITES / s.POLSCALES("CPSFLOW"));
  if (In(eq, s.CATATTS, "CDSFLOW"))
    Equation<First + 1>(eq, s.IN_F.CATSCALAR("CDSFLOW") - s.CDSFRAC * s.MAX_SITES / s.POLSCALES("CDSFLOW"));
  if (In(eq, s.CATSITEATTS, "CVSFLOW"))
    eq.forEach(eq.read(s.SITES), [&](EQ_IntegerSetIter& j) {
      Equation<First + 2>(eq, s.IN_F.CATSITE(*j, "CVSFLOW") - s.CVSFRAC(*j) * s.MAX_SITES / s.POLSCALES("CVSFLOW"));
    });
  if (In(eq, s.CATSITEATTS, "CISFLOW"))
    eq.forEach(eq.read(s.SITES), [&](EQ_IntegerSetIter& j) {
      Equation<First + 3>(eq, s.IN_F.CATSITE(*j, "CISFLOW") - s.CISFRAC(*j) * s.MAX_SITES / s.POLSCALES("CISFLOW"));
    });
  if constexpr (Initiators) {
    // The initiator attributes are the flows times 1e9.
    auto initiator = [&]<int N>(const char* key, auto& flow) {
      if (In(eq, s.CATSITEATTS, key))
        eq.forEach(eq.read(s.SITES), [&](EQ_IntegerSetIter& j) {
          Equation<N>(eq, s.IN_F.CATSITE(*j, key) - qv::Ex(1.0e9) * flow(*j));
        });
    };
    initiator.template operator()<First + 4>("P0FLOW", s.P0FLOW);
    initiator.template operator()<First + 5>("PT0FLOW", s.PT0FLOW);
    initiator.template operator()<First + 6>("CIONFLOW", s.CIONFLOW);
  }
}

// The catalyst attributes both ports carry, statement First for the scalar
// ones and First + 1 per site: the outlet's equal the inlet's.
template <int First>
void CatalystPassThrough(qv::EquationWalk& eq, S& s) {
  eq.forEach(Common(eq, s.OUT_P.CATATTS, s.IN_F.CATATTS),
             [&](const char* a) { Equation<First>(eq, s.OUT_P.CATSCALAR(a) - s.IN_F.CATSCALAR(a)); });
  eq.forEach(Common(eq, s.OUT_P.SITES, s.IN_F.SITES), [&](EQ_IntegerSetIter& k) {
    eq.forEach(Common(eq, s.OUT_P.CATSITEATTS, s.IN_F.CATSITEATTS),
               [&](const char* a) { Equation<First + 1>(eq, s.OUT_P.CATSITE(*k, a) - s.IN_F.CATSITE(*k, a)); });
  });
}

// The catalyst's site flows per unit of catalyst mass flow, scaled.
qv::Ex PerCatalyst(S& s, qv::Ex flow, const char* key) {
  return flow / s.POLSCALES(key) / (s.RATE_CAT + s.EPS);
}

}  // namespace

// A stream without polymer that carries a catalyst with sites: its catalyst
// attributes pass through, the inlet's are zero where unmatched (connected)
// or follow from the site fractions (free), and the derived attributes tie
// the catalyst mass flow and site flows to them.
void EQ_POLYMERSTREAM::CatalystAttributes(qv::EquationWalk& eq) {
  CatalystPassThrough<179>(eq, *this);
  if (eq.read(IN_F.CONNECTED)) {
    eq.forEach(eq.read(CATATTS), [&](const char* a) {
      if (qv::LogicalNot(eq.read(IN_F.CATSCALAR(a).ISMATCHED))) Equation<181>(eq, IN_F.CATSCALAR(a));
    });
    eq.forEach(eq.read(SITES), [&](EQ_IntegerSetIter& j) {
      eq.forEach(eq.read(CATSITEATTS), [&](const char* a) {
        if (qv::LogicalNot(eq.read(IN_F.CATSITE(*j, a).ISMATCHED))) Equation<182>(eq, IN_F.CATSITE(*j, a));
      });
    });
  } else {
    CatalystSiteFlows<183, true>(eq, *this);
  }
  if (!eq.is(DERIVEDATTRIBUTES, "YES")) return;
  // A connected inlet takes the site-fraction relations only here.
  if (eq.read(IN_F.CONNECTED)) CatalystSiteFlows<190, false>(eq, *this);
  eq.forEach(eq.read(CATALYST),
             [&](const char* c) { Equation<194>(eq, RATE_CAT - IN_F.Z(c) * IN_F.F * MWC(c)); });
  if (In(eq, CATATTS, "CPSFLOW"))
    Equation<195>(eq, PerCatalyst(*this, CPSFLOW, "CPSFLOW") - IN_F.CATSCALAR("CPSFLOW"));
  if (In(eq, CATATTS, "CDSFLOW"))
    Equation<196>(eq, PerCatalyst(*this, CDSFLOW, "CDSFLOW") - IN_F.CATSCALAR("CDSFLOW"));
  if (In(eq, CATSITEATTS, "CVSFLOW"))
    eq.forEach(eq.read(SITES), [&](EQ_IntegerSetIter& j) {
      Equation<197>(eq, PerCatalyst(*this, CVSFLOW(*j), "CVSFLOW") - IN_F.CATSITE(*j, "CVSFLOW"));
    });
  if (In(eq, CATSITEATTS, "CISFLOW"))
    eq.forEach(eq.read(SITES), [&](EQ_IntegerSetIter& j) {
      Equation<198>(eq, PerCatalyst(*this, CISFLOW(*j), "CISFLOW") - IN_F.CATSITE(*j, "CISFLOW"));
    });
}

// Every attribute both ports carry: the outlet's equals the inlet's; the
// distribution too while it is on.
void EQ_POLYMERSTREAM::PassThroughAttributes(qv::EquationWalk& eq) {
  eq.forEach(Common(eq, OUT_P.ATTS, IN_F.ATTS),
             [&](const char* a) { Equation<199>(eq, OUT_P.POLSCALAR(a) - IN_F.POLSCALAR(a)); });
  eq.forEach(Common(eq, OUT_P.SEGMENTS, IN_F.SEGMENTS), [&](const char* s) {
    eq.forEach(Common(eq, OUT_P.SEGATTS, IN_F.SEGATTS),
               [&](const char* a) { Equation<200>(eq, OUT_P.POLSEG(s, a) - IN_F.POLSEG(s, a)); });
  });
  eq.forEach(Common(eq, OUT_P.SITES, IN_F.SITES), [&](EQ_IntegerSetIter& k) {
    eq.forEach(Common(eq, OUT_P.SITEATTS, IN_F.SITEATTS),
               [&](const char* a) { Equation<201>(eq, OUT_P.POLSITE(*k, a) - IN_F.POLSITE(*k, a)); });
  });
  eq.forEach(Common(eq, OUT_P.SEGMENTS, IN_F.SEGMENTS), [&](const char* s) {
    eq.forEach(Common(eq, OUT_P.SITES, IN_F.SITES), [&](EQ_IntegerSetIter& k) {
      eq.forEach(Common(eq, OUT_P.SITESEGATTS, IN_F.SITESEGATTS), [&](const char* a) {
        Equation<202>(eq, OUT_P.POLSITESEG(s, *k, a) - IN_F.POLSITESEG(s, *k, a));
      });
    });
  });
  CatalystPassThrough<203>(eq, *this);
  if (eq.is(DISTRIBUTION.LinkedParameter(), "On"))
    eq.forEach(Common(eq, OUT_P.RSET, IN_F.RSET), [&](EQ_IntegerSetIter& r) { Equation<205>(eq, OUT_P.W(*r) - IN_F.W(*r)); });
}

// A connected inlet whose attributes nothing upstream matched: all of them
// are zero. Without sites the zeroth moment tells, with sites site 1's.
void EQ_POLYMERSTREAM::ZeroUnmatchedAttributes(qv::EquationWalk& eq) {
  const bool distribution = eq.is(DISTRIBUTION.LinkedParameter(), "On");
  if (Empty(eq, SITES)) {
    if (eq.read(IN_F.POLSCALAR("ZMOM").ISMATCHED)) return;
    eq.forEach(eq.read(IN_F.ATTS), [&](const char* a) { Equation<206>(eq, IN_F.POLSCALAR(a)); });
    eq.forEach(eq.read(IN_F.SEGMENTS), [&](const char* s) {
      eq.forEach(eq.read(IN_F.SEGATTS), [&](const char* a) { Equation<207>(eq, IN_F.POLSEG(s, a)); });
    });
    if (distribution) eq.forEach(eq.read(IN_F.RSET), [&](EQ_IntegerSetIter& r) { Equation<208>(eq, IN_F.W(*r)); });
    return;
  }
  eq.forEach(EQ_IntSetValue("1\"").Set(), [&](EQ_IntegerSetIter& j) {
    if (eq.read(IN_F.POLSITE(*j, "SZMOM").ISMATCHED)) return;
    eq.forEach(eq.read(IN_F.SITES), [&](EQ_IntegerSetIter& k) {
      eq.forEach(eq.read(IN_F.SITEATTS), [&](const char* a) { Equation<209>(eq, IN_F.POLSITE(*k, a)); });
    });
    eq.forEach(eq.read(IN_F.SEGMENTS), [&](const char* s) {
      eq.forEach(eq.read(IN_F.SITES), [&](EQ_IntegerSetIter& k) {
        eq.forEach(eq.read(IN_F.SITESEGATTS), [&](const char* a) { Equation<210>(eq, IN_F.POLSITESEG(s, *k, a)); });
      });
    });
    eq.forEach(eq.read(IN_F.CATATTS), [&](const char* a) { Equation<211>(eq, IN_F.CATSCALAR(a)); });
    eq.forEach(eq.read(IN_F.SITES), [&](EQ_IntegerSetIter& k) {
      eq.forEach(eq.read(IN_F.CATSITEATTS), [&](const char* a) { Equation<212>(eq, IN_F.CATSITE(*k, a)); });
    });
    if (distribution) eq.forEach(eq.read(IN_F.RSET), [&](EQ_IntegerSetIter& r) { Equation<213>(eq, IN_F.W(*r)); });
  });
}

namespace {

// Statements 215 to 234: a free inlet's attributes from the stream's
// composite polymer properties, a stream without sites.
void CompositeInletAttributes(qv::EquationWalk& eq, S& s) {
  const SUValue segments = eq.read(s.SEGMENTS);
  auto scale = [&](const char* key) -> EQ_VarParam& { return s.POLSCALES(key); };
  auto scalar = [&](const char* key) -> EQ_VarParam& { return s.IN_F.POLSCALAR(key); };
  Equation<215>(eq, s.MWSEG - SIGMA(segments, [&](const char* t) -> qv::Ex { return s.MWSEGS(t) * s.SFRAC(t); }));
  Equation<216>(eq, qv::Ex(1) - scale("ZMOM") * s.DPN * (s.MWSEG * scalar("ZMOM")));
  eq.forEach(segments, [&](const char* t) {
    Equation<217>(eq, s.SFRAC(t) - scale("SFLOW") * s.IN_F.POLSEG(t, "SFLOW") * s.MWSEG);
  });
  Equation<218>(eq, qv::Ex(0.001) * s.ZMOMC / scale("ZMOM") - scalar("ZMOM"));
  eq.forEach(segments, [&](const char* t) {
    Equation<219>(eq, qv::Ex(0.001) * s.SFLOWC(t) / scale("SFLOW") - s.IN_F.POLSEG(t, "SFLOW"));
  });
  if (In(eq, s.ATTS, "SMOM")) {
    Equation<220>(eq, qv::Ex(0.001) * s.DPW - qv::Ex(0.001) * (scalar("SMOM") * scale("SMOM") * s.MWSEG));
    Equation<221>(eq, s.SMOMC / scale("SMOM") - scalar("SMOM"));
  } else {
    Equation<222>(eq, s.SMOMC);
  }
  if (In(eq, s.ATTS, "TMOM"))
    Equation<223>(eq, s.DPZ * scalar("SMOM") * scale("SMOM") / scale("TMOM") - scalar("TMOM"));
  // Branching per thousand segments.
  auto branching = [&]<int N>(const char* key, EQ_VarParam& frequency) {
    if (In(eq, s.ATTS, key))
      Equation<N>(eq, frequency / (qv::Ex(1000.0) * (scale(key) * (s.MWSEG + s.EPS))) - scalar(key));
  };
  branching.template operator()<224>("LCB", s.FLCB);
  branching.template operator()<225>("SCB", s.FSCB);
  if (In(eq, s.ATTS, "FRAGFLOW")) Equation<226>(eq, scalar("FRAGFLOW") - s.FRAGFLOW / scale("FRAGFLOW"));
  if (In(eq, s.ATTS, "HTHFLOW"))
    Equation<227>(eq, scalar("HTHFLOW") -
                          qv::Ex(0.001) *
                              (s.HTHFRAC * (SIGMA(segments, [&](const char* t) -> qv::Ex { return s.SFLOWC(t); }) - s.ZMOMC)) /
                              scale("HTHFLOW"));
  // Isomer flows per segment from their fractions.
  auto isomer = [&]<int N>(const char* key, auto& fraction) {
    if (In(eq, s.SEGATTS, key))
      eq.forEach(segments, [&](const char* t) {
        Equation<N>(eq, s.IN_F.POLSEG(t, key) - qv::Ex(0.001) * (fraction(t) * s.SFLOWC(t)) / scale(key));
      });
  };
  isomer.template operator()<228>("CIS-FLOW", s.CIS_FRAC);
  isomer.template operator()<229>("TRANSFLO", s.TRANSFRA);
  if (In(eq, s.SEGATTS, "TDBFLOW"))
    eq.forEach(segments, [&](const char* t) {
      Equation<230>(eq, s.IN_F.POLSEG(t, "TDBFLOW") -
                            qv::Ex(0.001) *
                                (s.TDBFRAC(t) * SIGMA(segments, [&](const char* u) -> qv::Ex { return s.SFLOWC(u); })) /
                                scale("TDBFLOW"));
    });
  if (In(eq, s.SEGATTS, "XFLOW"))
    eq.forEach(segments,
               [&](const char* t) { Equation<231>(eq, s.IN_F.POLSEG(t, "XFLOW") - s.XDENSITY(t) / scale("XFLOW")); });
  if (In(eq, s.SEGATTS, "LSFLOW") && In(eq, s.SEGATTS, "LEFLOW")) {
    eq.forEach(segments, [&](const char* t) {
      Equation<232>(eq, s.IN_F.POLSEG(t, "LSFLOW") -
                            s.LSFRAC(t) * s.LDPN * (s.LPFRAC * scalar("ZMOM") * scale("ZMOM")) / scale("LSFLOW"));
    });
    eq.forEach(segments, [&](const char* t) {
      Equation<233>(eq, s.IN_F.POLSEG(t, "LEFLOW") -
                            s.LEFRAC(t) * s.LPFRAC * (scalar("ZMOM") * scale("ZMOM")) / scale("LEFLOW"));
    });
  }
  if (In(eq, s.ATTS, "LSMOM"))
    Equation<234>(eq, scalar("LSMOM") -
                          s.LDPN * s.LPFRAC * (scalar("ZMOM") * scale("ZMOM") * s.LDPW) / scale("LSMOM"));
}

// Statements 235 to 262: a free inlet's attributes per site from the
// stream's per-site polymer properties, and the catalyst's.
void SiteInletAttributes(qv::EquationWalk& eq, S& s) {
  const SUValue sites = eq.read(s.SITES);
  auto scale = [&](const char* key) -> EQ_VarParam& { return s.POLSCALES(key); };
  auto site = [&](int k, const char* key) -> EQ_VarParam& { return s.IN_F.POLSITE(k, key); };
  eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
    Equation<235>(eq, s.SPFRAC(*k) - s.SDPN(*k) * s.SMWSEG(*k) * (site(*k, "SZMOM") * scale("SZMOM")));
  });
  Equation<236>(eq, s.ZMOMC - qv::Ex(1000.0) * (SIGMA(sites, [&](EQ_IntegerSetIter& k) -> qv::Ex {
                                                   return site(*k, "SZMOM");
                                                 }) *
                                                 scale("SZMOM")));
  eq.forEach(eq.read(s.SEGMENTS), [&](const char* t) {
    Equation<237>(eq, s.SFLOWC(t) - qv::Ex(1000.0) * (SIGMA(sites, [&](EQ_IntegerSetIter& k) -> qv::Ex {
                                                         return s.IN_F.POLSITESEG(t, *k, "SSFLOW");
                                                       }) *
                                                       scale("SSFLOW")));
  });
  eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
    eq.forEach(eq.read(s.SEGMENTS), [&](const char* t) {
      Equation<238>(eq, s.SSFRAC(t, *k) * s.SPFRAC(*k) - s.IN_F.POLSITESEG(t, *k, "SSFLOW") * scale("SSFLOW") * s.SMWSEG(*k));
    });
    Equation<239>(eq, s.SMWSEG(*k) - SIGMA(eq.read(s.SEGMENTS), [&](const char* t) -> qv::Ex {
                        return s.MWSEGS(t) * s.SSFRAC(t, *k);
                      }));
  });
  if (In(eq, s.SITEATTS, "SSMOM")) {
    Equation<240>(eq, s.SMOMC - SIGMA(sites, [&](EQ_IntegerSetIter& k) -> qv::Ex { return site(*k, "SSMOM"); }) *
                                    scale("SSMOM"));
    eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
      Equation<241>(eq, qv::Ex(0.001) * (s.SDPW(*k) * s.SPFRAC(*k)) -
                            qv::Ex(0.001) * (site(*k, "SSMOM") * scale("SSMOM") * s.SMWSEG(*k)));
    });
  } else {
    Equation<242>(eq, s.SMOMC);
  }
  if (In(eq, s.SITEATTS, "STMOM"))
    eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
      Equation<243>(eq, s.SDPZ(*k) * site(*k, "SSMOM") * scale("SSMOM") / scale("STMOM") - site(*k, "STMOM"));
    });
  // Branching per thousand segments and the atactic flow, per site.
  auto branching = [&]<int N>(const char* key, auto& frequency) {
    if (In(eq, s.SITEATTS, key))
      eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
        Equation<N>(eq, frequency(*k) * s.SPFRAC(*k) / (qv::Ex(1000.0) * (scale(key) * (s.SMWSEG(*k) + s.EPS))) -
                            site(*k, key));
      });
  };
  branching.template operator()<244>("SLCB", s.SFLCB);
  branching.template operator()<245>("SSCB", s.SFSCB);
  if (In(eq, s.SITEATTS, "SATFLOW"))
    eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
      Equation<246>(eq, s.SATFRAC(*k) * s.SPFRAC(*k) / (scale("SATFLOW") * (s.SMWSEG(*k) + s.EPS)) - site(*k, "SATFLOW"));
    });
  if (In(eq, s.SITESEGATTS, "LSSFLOW") && In(eq, s.SITESEGATTS, "LSEFLOW"))
    eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
      eq.forEach(eq.read(s.SEGMENTS), [&](const char* t) {
        Equation<247>(eq, s.IN_F.POLSITESEG(t, *k, "LSSFLOW") -
                              s.LSSFRAC(t, *k) * s.LSDPN(*k) * (s.LSPFRAC(*k) * site(*k, "SZMOM") * scale("SZMOM")) /
                                  scale("LSSFLOW"));
      });
      eq.forEach(eq.read(s.SEGMENTS), [&](const char* t) {
        Equation<248>(eq, s.IN_F.POLSITESEG(t, *k, "LSEFLOW") -
                              s.LSEFRAC(t, *k) * s.LSPFRAC(*k) * (site(*k, "SZMOM") * scale("SZMOM")) / scale("LSEFLOW"));
      });
    });
  if (In(eq, s.SITEATTS, "LSSMOM"))
    eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
      Equation<249>(eq, site(*k, "LSSMOM") -
                            s.LSDPN(*k) * s.LSPFRAC(*k) * (site(*k, "SZMOM") * scale("SZMOM") * s.LSDPW(*k)) /
                                scale("LSSMOM"));
    });
  // The aggregate and the dissociated polymer of each site: their segment
  // and end-segment flows, then their second moment.
  auto population = [&]<int N>(const char* segmentFlow, const char* endFlow, const char* moment, auto& segmentFraction,
                                auto& endFraction, auto& dpn, auto& dpw, auto& fraction) {
    if (In(eq, s.SITESEGATTS, segmentFlow) && In(eq, s.SITESEGATTS, endFlow))
      eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
        eq.forEach(eq.read(s.SEGMENTS), [&](const char* t) {
          Equation<N>(eq, s.IN_F.POLSITESEG(t, *k, segmentFlow) -
                              qv::Ex(1000.0) * (segmentFraction(t, *k) * dpn(*k) * (fraction(*k) * site(*k, "SZMOM"))));
        });
        eq.forEach(eq.read(s.SEGMENTS), [&](const char* t) {
          Equation<N + 1>(eq, s.IN_F.POLSITESEG(t, *k, endFlow) -
                                  qv::Ex(1000000.0) * (endFraction(t, *k) * fraction(*k) * site(*k, "SZMOM")));
        });
      });
    if (In(eq, s.SITEATTS, moment))
      eq.forEach(sites, [&](EQ_IntegerSetIter& k) {
        Equation<N + 2>(eq, site(*k, moment) - dpn(*k) * fraction(*k) * (site(*k, "SZMOM") * dpw(*k)));
      });
  };
  population.template operator()<250>("ASSFLOW", "ASEFLOW", "ASSMOM", s.ASSFRAC, s.ASEFRAC, s.ASDPN, s.ASDPW, s.ASPFRAC);
  population.template operator()<253>("DSSFLOW", "DSEFLOW", "DSSMOM", s.DSSFRAC, s.DSEFRAC, s.DSDPN, s.DSDPW, s.DSPFRAC);
  CatalystSiteFlows<256, true>(eq, s);
}

}  // namespace

// A free inlet: the segment molar weights, then its attributes from the
// stream's composite properties (no sites) or its per-site ones.
void EQ_POLYMERSTREAM::UnconnectedInletAttributes(qv::EquationWalk& eq) {
  qv::polymerstream::Call<214>(eq, *this, [&](auto& a) { a(qv::stream::ArrayOver(MWSEGS, eq.read(SEGMENTS))); });
  if (Empty(eq, SITES))
    CompositeInletAttributes(eq, *this);
  else
    SiteInletAttributes(eq, *this);
}

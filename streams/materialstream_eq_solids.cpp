// Statements 342 to 373: the solid substreams. The NC substreams (mass
// basis) and then the CI substreams (mole basis) pass from the inlet to the
// outlet; a feed computes the outlet's enthalpy and density of substream 1
// through its property procedures, a connected inlet hands them over.
#include "frame/int_range.h"
#include "streams/materialstream.h"
#include "streams/materialstream_calls.h"
#include "streams/materialstream_statements.h"

namespace {

using qv::materialstream::Call;
using qv::materialstream::Equation;
using Attribute = EQ_ARRAY_ISS<EQ_COMPONENTATTRIBUTE>;
using AttributeSet = EQ_Global<EQ_STRINGSET>;

// The elements of one set that the other also holds, in the first's order.
SUValue Common(const SUValue& first, const SUValue& second) {
  SUValue both = first;
  both *= second;
  return both;
}

// The PSD intervals both ports hold: 1 to flag × intervals on each side.
SUValue CommonIntervals(qv::EquationWalk& eq, EQ_INTEGERPARAMETER& out, EQ_INTEGERPARAMETER& in,
                        EQ_Global<EQ_INTEGERPARAMETER>& intervals) {
  const long long n = eq.read(intervals.LinkedParameter());
  return Common(qv::IntRange(1, eq.read(out) * n).Value().Set(), qv::IntRange(1, eq.read(in) * n).Value().Set());
}

// Statement N: OUT_P's element of each substream both hold equals IN_F's.
template <int N, class Array>
void CopyEach(qv::EquationWalk& eq, const SUValue& substreams, Array& out, Array& in) {
  eq.forEach(substreams, [&](EQ_IntegerSetIter& i) { Equation<N>(eq, out(*i) - in(*i)); });
}

// The copies of one kind of solid substream over the substreams both ports
// hold, First being its enthalpy copy: enthalpy and volume (from a connected
// inlet only), flow, temperature, fractions over the names both ports hold,
// PSD over the intervals both hold. Returns the substreams.
template <int First, auto Set, auto List, auto PsdFlag, auto H, auto V, auto F, auto T, auto Z, auto Psd>
SUValue CopySubstreams(qv::EquationWalk& eq, bool connected, EQ_TVPORT& out, EQ_TVPORT& in,
                       EQ_Global<EQ_INTEGERPARAMETER>& intervals) {
  const SUValue substreams = Common(eq.read(out.*Set), eq.read(in.*Set));
  if (connected) {
    CopyEach<First>(eq, substreams, out.*H, in.*H);
    CopyEach<First + 1>(eq, substreams, out.*V, in.*V);
  }
  CopyEach<First + 2>(eq, substreams, out.*F, in.*F);
  CopyEach<First + 3>(eq, substreams, out.*T, in.*T);
  const SUValue components = Common(eq.read(out.*List), eq.read(in.*List));
  eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
    eq.forEach(components, [&](const char* c) { Equation<First + 4>(eq, (out.*Z)(*i, c) - (in.*Z)(*i, c)); });
  });
  const SUValue psd = CommonIntervals(eq, out.*PsdFlag, in.*PsdFlag, intervals);
  eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
    eq.forEach(psd, [&](EQ_IntegerSetIter& j) { Equation<First + 5>(eq, (out.*Psd)(*i, *j) - (in.*Psd)(*i, *j)); });
  });
  return substreams;
}

// Statement N: an attribute array copied over its components and elements.
template <int N>
void CopyAttribute(qv::EquationWalk& eq, const SUValue& substreams, Attribute& out, Attribute& in,
                   AttributeSet& comps, AttributeSet& atts) {
  const SUValue components = eq.read(comps.LinkedParameter());
  const SUValue elements = eq.read(atts.LinkedParameter());
  eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
    eq.forEach(components, [&](const char* c) {
      eq.forEach(elements, [&](const char* a) { Equation<N>(eq, out(*i, c, a) - in(*i, c, a)); });
    });
  });
}

// An attribute argument of substream 1: components by elements, the
// component index fastest.
struct FirstSubstream {
  Attribute* array;
  EQ_VarParam& operator()(qv::SetIndex c, qv::SetIndex a) const { return (*array)(1, c, a); }
};
qv::ElementsOver<FirstSubstream, 2> AttributeArgument(qv::EquationWalk& eq, Attribute& array, AttributeSet& comps,
                                                      AttributeSet& atts) {
  return {{&array}, {eq.read(comps.LinkedParameter()), eq.read(atts.LinkedParameter())}};
}

}  // namespace

// The NC attribute arrays: the copies run in the order of their statements,
// the procedures take them in the order of their arguments.
#define QV_NC_ATTRIBUTE_COPIES(X) X(351, PROXANAL) X(352, ULTANAL) X(353, GENANAL) X(354, SULFANAL)
#define QV_NC_ATTRIBUTE_ARGUMENTS(X) X(PROXANAL) X(ULTANAL) X(SULFANAL) X(GENANAL)
// The CI user attributes, all over CAUSRATTS.
#define QV_CI_ATTRIBUTE_COPIES(X)                                                                               \
  X(364, CAUSR1) X(365, CAUSR2) X(366, CAUSR3) X(367, CAUSR4) X(368, CAUSR5) X(369, CAUSRA) X(370, CAUSRB) \
  X(371, CAUSRC) X(372, CAUSRD) X(373, CAUSRE)

void EQ_MATERIALSTREAM::Solids(qv::EquationWalk& eq) {
  const bool feed = !eq.read(IN_F.CONNECTED);

  // The NC enthalpy and density of substream 1: temperature, pressure, mass
  // fractions and the four analyses in, one value out.
  auto ncProperties = [&](auto& a, EQ_VarParam& output) {
    auto fraction = [&](qv::SetIndex c) -> EQ_VarParam& { return OUT_P.ZM_NC(1, c); };
    a(IN_F.T_NC(1), P, qv::ElementsOver<decltype(fraction)>{fraction, {eq.read(OUT_P.NCSOLIDS)}},
#define QV_SOLIDS_ARGUMENT(NAME) AttributeArgument(eq, OUT_P.NAME, NAME##COMPS, NAME##ATTS),
      QV_NC_ATTRIBUTE_ARGUMENTS(QV_SOLIDS_ARGUMENT)
#undef QV_SOLIDS_ARGUMENT
      output);
  };
  // The CI enthalpy and density of substream 1.
  auto ciProperties = [&](auto& a, EQ_VarParam& output) {
    auto fraction = [&](qv::SetIndex c) -> EQ_VarParam& { return OUT_P.Z_CI(1, c); };
    a(IN_F.T_CI(1), P, qv::ElementsOver<decltype(fraction)>{fraction, {eq.read(OUT_P.CISOLIDS)}}, output);
  };

  if (eq.read(NCSOLID).SetSize() != 0) {
    if (feed) {
      Call<342>(eq, *this, [&](auto& a) { ncProperties(a, OUT_P.HM_NC(1)); });
      Call<343>(eq, *this, [&](auto& a) { ncProperties(a, RHOM_NC); });
      eq.forEach(eq.read(OUT_P.NCSOLID),
                 [&](EQ_IntegerSetIter& i) { Equation<344>(eq, OUT_P.VM_NC(*i) - 0.001 / RHOM_NC); });
    }
    const SUValue substreams =
        CopySubstreams<345, &EQ_TVPORT::NCSOLID, &EQ_TVPORT::NCSOLIDS, &EQ_TVPORT::PSDNC, &EQ_TVPORT::HM_NC,
                       &EQ_TVPORT::VM_NC, &EQ_TVPORT::FM_NC, &EQ_TVPORT::T_NC, &EQ_TVPORT::ZM_NC, &EQ_TVPORT::PSD_NC>(
            eq, !feed, OUT_P, IN_F, NINTERVALSNC);
#define QV_SOLIDS_COPY(N, NAME) CopyAttribute<N>(eq, substreams, OUT_P.NAME, IN_F.NAME, NAME##COMPS, NAME##ATTS);
    QV_NC_ATTRIBUTE_COPIES(QV_SOLIDS_COPY)
#undef QV_SOLIDS_COPY
  }

  if (eq.read(CISOLID).SetSize() != 0) {
    if (feed) {
      Call<355>(eq, *this, [&](auto& a) { ciProperties(a, OUT_P.H_CI(1)); });
      Call<356>(eq, *this, [&](auto& a) { ciProperties(a, RHO_CI); });
      eq.forEach(eq.read(OUT_P.CISOLID), [&](EQ_IntegerSetIter& i) { Equation<357>(eq, OUT_P.V_CI(*i) - 1 / RHO_CI); });
    }
    const SUValue substreams =
        CopySubstreams<358, &EQ_TVPORT::CISOLID, &EQ_TVPORT::CISOLIDS, &EQ_TVPORT::PSDCI, &EQ_TVPORT::H_CI,
                       &EQ_TVPORT::V_CI, &EQ_TVPORT::F_CI, &EQ_TVPORT::T_CI, &EQ_TVPORT::Z_CI, &EQ_TVPORT::PSD_CI>(
            eq, !feed, OUT_P, IN_F, NINTERVALSCI);
#define QV_SOLIDS_COPY(N, NAME) CopyAttribute<N>(eq, substreams, OUT_P.NAME, IN_F.NAME, NAME##COMPS, CAUSRATTS);
    QV_CI_ATTRIBUTE_COPIES(QV_SOLIDS_COPY)
#undef QV_SOLIDS_COPY
  }
}

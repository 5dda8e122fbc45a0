// Statements 342 to 373: the solid substreams. The NC substreams (mass
// basis) and then the CI substreams (mole basis) pass from the inlet to the
// outlet; a feed computes the outlet's enthalpy and density of substream 1
// through its property procedures, a connected inlet hands them over.
#include <initializer_list>

#include "frame/int_range.h"
#include "frame/procedure_call.h"
#include "procedures/procedure_classes.h"
#include "streams/materialstream.h"
#include "streams/materialstream_statements.h"

namespace {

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

// Statement N: OUT_P's element equals IN_F's, for each substream both hold.
template <int N, class Element>
void CopyEach(qv::EquationWalk& eq, const SUValue& substreams, Element element) {
  eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
    auto [out, in] = element(*i);
    Equation<N>(eq, *out - *in);
  });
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
template <class Call>
void AttributeArgument(qv::EquationWalk& eq, Call& p, Attribute& array, AttributeSet& comps, AttributeSet& atts) {
  qv::ArrayArgument(
      p, [&](qv::SetIndex c, qv::SetIndex a) -> EQ_VarParam& { return array(1, c, a); },
      eq.read(comps.LinkedParameter()), eq.read(atts.LinkedParameter()));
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
  auto ncProperties = [&](auto& p, EQ_VarParam& output) {
    p.Argument(IN_F.T_NC(1));
    p.Argument(P);
    qv::ArrayArgument(
        p, [&](qv::SetIndex c) -> EQ_VarParam& { return OUT_P.ZM_NC(1, c); }, eq.read(OUT_P.NCSOLIDS));
#define QV_SOLIDS_ARGUMENT(NAME) AttributeArgument(eq, p, OUT_P.NAME, NAME##COMPS, NAME##ATTS);
    QV_NC_ATTRIBUTE_ARGUMENTS(QV_SOLIDS_ARGUMENT)
#undef QV_SOLIDS_ARGUMENT
    p.Argument(output);
  };
  // The CI enthalpy and density of substream 1.
  auto ciProperties = [&](auto& p, EQ_VarParam& output) {
    p.Argument(IN_F.T_CI(1));
    p.Argument(P);
    qv::ArrayArgument(
        p, [&](qv::SetIndex c) -> EQ_VarParam& { return OUT_P.Z_CI(1, c); }, eq.read(OUT_P.CISOLIDS));
    p.Argument(output);
  };

  if (eq.read(NCSOLID).SetSize() != 0) {
    const SUValue substreams = Common(eq.read(OUT_P.NCSOLID), eq.read(IN_F.NCSOLID));
    if (feed) {
      qv::ProcedureCall<EQProc_PENTH_MASS_NCSOLID>(
          eq, 146, qv::materialstream::Statement<342>::Name(), 91204440, 0,
          [&](EQProc_PENTH_MASS_NCSOLID& p) { ncProperties(p, OUT_P.HM_NC(1)); }, &NCSOLIDS);
      qv::ProcedureCall<EQProc_PDENS_MASS_NCSOLID>(
          eq, 146, qv::materialstream::Statement<343>::Name(), 91205456, 0,
          [&](EQProc_PDENS_MASS_NCSOLID& p) { ncProperties(p, RHOM_NC); }, &NCSOLIDS);
      eq.forEach(eq.read(OUT_P.NCSOLID),
                 [&](EQ_IntegerSetIter& i) { Equation<344>(eq, OUT_P.VM_NC(*i) - 0.001 / RHOM_NC); });
    } else {
      CopyEach<345>(eq, substreams, [&](int i) { return std::pair(&OUT_P.HM_NC(i), &IN_F.HM_NC(i)); });
      CopyEach<346>(eq, substreams, [&](int i) { return std::pair(&OUT_P.VM_NC(i), &IN_F.VM_NC(i)); });
    }
    CopyEach<347>(eq, substreams, [&](int i) { return std::pair(&OUT_P.FM_NC(i), &IN_F.FM_NC(i)); });
    CopyEach<348>(eq, substreams, [&](int i) { return std::pair(&OUT_P.T_NC(i), &IN_F.T_NC(i)); });
    const SUValue components = Common(eq.read(OUT_P.NCSOLIDS), eq.read(IN_F.NCSOLIDS));
    eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
      eq.forEach(components, [&](const char* c) { Equation<349>(eq, OUT_P.ZM_NC(*i, c) - IN_F.ZM_NC(*i, c)); });
    });
    const SUValue intervals = CommonIntervals(eq, OUT_P.PSDNC, IN_F.PSDNC, NINTERVALSNC);
    eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
      eq.forEach(intervals, [&](EQ_IntegerSetIter& j) { Equation<350>(eq, OUT_P.PSD_NC(*i, *j) - IN_F.PSD_NC(*i, *j)); });
    });
#define QV_SOLIDS_COPY(N, NAME) CopyAttribute<N>(eq, substreams, OUT_P.NAME, IN_F.NAME, NAME##COMPS, NAME##ATTS);
    QV_NC_ATTRIBUTE_COPIES(QV_SOLIDS_COPY)
#undef QV_SOLIDS_COPY
  }

  if (eq.read(CISOLID).SetSize() != 0) {
    const SUValue substreams = Common(eq.read(OUT_P.CISOLID), eq.read(IN_F.CISOLID));
    if (feed) {
      qv::ProcedureCall<EQProc_PENTH_MOL_CISOL>(
          eq, 146, qv::materialstream::Statement<355>::Name(), 91212472, 0,
          [&](EQProc_PENTH_MOL_CISOL& p) { ciProperties(p, OUT_P.H_CI(1)); }, &CISOLIDS);
      qv::ProcedureCall<EQProc_PDENS_MOL_CISOL>(
          eq, 146, qv::materialstream::Statement<356>::Name(), 91213096, 0,
          [&](EQProc_PDENS_MOL_CISOL& p) { ciProperties(p, RHO_CI); }, &CISOLIDS);
      eq.forEach(eq.read(OUT_P.CISOLID), [&](EQ_IntegerSetIter& i) { Equation<357>(eq, OUT_P.V_CI(*i) - 1 / RHO_CI); });
    } else {
      CopyEach<358>(eq, substreams, [&](int i) { return std::pair(&OUT_P.H_CI(i), &IN_F.H_CI(i)); });
      CopyEach<359>(eq, substreams, [&](int i) { return std::pair(&OUT_P.V_CI(i), &IN_F.V_CI(i)); });
    }
    CopyEach<360>(eq, substreams, [&](int i) { return std::pair(&OUT_P.F_CI(i), &IN_F.F_CI(i)); });
    CopyEach<361>(eq, substreams, [&](int i) { return std::pair(&OUT_P.T_CI(i), &IN_F.T_CI(i)); });
    const SUValue components = Common(eq.read(OUT_P.CISOLIDS), eq.read(IN_F.CISOLIDS));
    eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
      eq.forEach(components, [&](const char* c) { Equation<362>(eq, OUT_P.Z_CI(*i, c) - IN_F.Z_CI(*i, c)); });
    });
    const SUValue intervals = CommonIntervals(eq, OUT_P.PSDCI, IN_F.PSDCI, NINTERVALSCI);
    eq.forEach(substreams, [&](EQ_IntegerSetIter& i) {
      eq.forEach(intervals, [&](EQ_IntegerSetIter& j) { Equation<363>(eq, OUT_P.PSD_CI(*i, *j) - IN_F.PSD_CI(*i, *j)); });
    });
#define QV_SOLIDS_COPY(N, NAME) CopyAttribute<N>(eq, substreams, OUT_P.NAME, IN_F.NAME, NAME##COMPS, CAUSRATTS);
    QV_CI_ATTRIBUTE_COPIES(QV_SOLIDS_COPY)
#undef QV_SOLIDS_COPY
  }
}

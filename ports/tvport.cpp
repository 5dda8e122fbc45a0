/*
 * Writes the TV port's start statements. The shared attribute defaults take numbers 1 to 13, then
 * the coal-analysis links and the two PSD interval counts take 14 to 21. In set.run, the first
 * callback defines the two PSD index sets as ranges from 1 to PSD times intervals. The second
 * callback bounds each substream's temperature by the flowsheet limits and spreads its fractions
 * and PSD evenly, first for the NCSOLID substreams, then for the CISOLID ones.
 */
#include "ports/tvport.h"

#include "ports/attribute_elements.h"

QV_CONTAINER_DEFINITIONS(EQ_TVPORT, "Port TVPORT", QV_TVPORT_MEMBERS)

namespace {

// FOR i in SUBSTREAMS: T(i).UPPER := T_MAX, then FOR i: T(i).LOWER := T_MIN.
template <class Array>
void TemperatureBounds(const qv::Assignments& set, int number, const SUValue& substreams, Array& t, double upper,
                       double lower) {
  // Each call uses two statement numbers, one for the upper bounds and the next for the lower, so
  // the NCSOLID call takes 24 and 25 and the CISOLID call takes 28 and 29.
  for (EQ_IntegerSetIter i(substreams); i.More(); i.Next()) set(number, t(*i).UPPER(), upper);
  for (EQ_IntegerSetIter i(substreams); i.More(); i.Next()) set(number + 1, t(*i).LOWER(), lower);
}

// FOR i in SUBSTREAMS, FOR c in COMPONENTS: Z(i, c) := 1.0 / size.
template <class Array>
void EvenFractions(const qv::Assignments& set, int number, const SUValue& substreams, const SUValue& components,
                   Array& z) {
  for (EQ_IntegerSetIter i(substreams); i.More(); i.Next())
    for (EQ_StringSetIter c(components); c.More(); c.Next()) set(number, z(*i, *c), 1.0 / components.SetSize());
}

// FOR i in SUBSTREAMS, FOR k in [1 : PSD × INTERVALS]: PSD(i, k) := 1.0 /
// INTERVALS; the range is computed afresh, not read from the index set.
template <class Array>
void EvenDistribution(const qv::Assignments& set, int number, const SUValue& substreams, int psd, int intervals,
                      Array& fractions) {
  // For example, psd 2 and intervals 10 give k from 1 to 20, each fraction 0.1; the product is
  // taken in 64 bits before the range is built.
  for (EQ_IntegerSetIter i(substreams); i.More(); i.Next())
    for (int k : qv::IntRange(1, static_cast<long long>(psd) * intervals))
      set(number, fractions(*i, k), 1.0 / intervals);
}

}  // namespace

void EQ_TVPORT::Statements(const qv::Assignments& set) {
  ports::AttributeGlobalDefaults(set, *this);
  const EQ_StrSetValue none(nullptr);  // the empty set is a null text
  set(14, NINTERVALSCI.LinkedParameter(), 10);
  set(15, NINTERVALSNC.LinkedParameter(), 10);
  set(16, PROXANALATTS.LinkedParameter(), EQ_StrSetValue(ports::kProxanalElements));
  set(17, PROXANALCOMPS.LinkedParameter(), none);
  set(18, SULFANALATTS.LinkedParameter(), EQ_StrSetValue(ports::kSulfanalElements));
  set(19, SULFANALCOMPS.LinkedParameter(), none);
  set(20, ULTANALATTS.LinkedParameter(), EQ_StrSetValue(ports::kUltanalElements));
  set(21, ULTANALCOMPS.LinkedParameter(), none);

  // These are lambdas, so each call builds the range from the current PSD value and the interval
  // count, which statements 14 and 15 have already set.
  const auto psdNC = [&] {
    return qv::IntRange(1, static_cast<long long>((*PSDNC).v()) * NINTERVALSNC.LinkedParameter().v());
  };
  const auto psdCI = [&] {
    return qv::IntRange(1, static_cast<long long>((*PSDCI).v()) * NINTERVALSCI.LinkedParameter().v());
  };
  set.run(
      [&](int pass) {
        set.indexSet(22, EQ_PSD_NC_SET2, psdNC(), pass);
        set.indexSet(23, EQ_PSD_CI_SET2, psdCI(), pass);
      },
      [&] {
        // The limits are read once and used for both substream kinds, so NCSOLID and CISOLID
        // temperatures get the same bounds.
        const double upper = T_MAX.LinkedParameter().v(), lower = T_MIN.LinkedParameter().v();
        TemperatureBounds(set, 24, (*NCSOLID).v(), *T_NC, upper, lower);
        EvenFractions(set, 26, (*NCSOLID).v(), (*NCSOLIDS).v(), *ZM_NC);
        EvenDistribution(set, 27, (*NCSOLID).v(), (*PSDNC).v(), NINTERVALSNC.LinkedParameter().v(), *PSD_NC);
        TemperatureBounds(set, 28, (*CISOLID).v(), *T_CI, upper, lower);
        EvenFractions(set, 30, (*CISOLID).v(), (*CISOLIDS).v(), *Z_CI);
        EvenDistribution(set, 31, (*CISOLID).v(), (*PSDCI).v(), NINTERVALSCI.LinkedParameter().v(), *PSD_CI);
      });
}

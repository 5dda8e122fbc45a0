// The polymer stream's statements: the defaults of the flowsheet's globals it
// declares, then the loop of the two passes over the index sets around the
// options, component sets, specifications, polymer sets and start values and
// the settings it passes into its chosen block and sensor.
#include "frame/shared_functions.h"
#include "streams/polymerstream.h"
#include "streams/polymerstream_selection.h"
#include "streams/stream_specifications.h"

using qv::polymerstream::Chosen;

void EQ_POLYMERSTREAM::Statements(const qv::Assignments& set) {
  GlobalDefaults(set);
  set.run(
      [&](int pass) {
        int number = qv::polymerstream::kFirstBlockStatement;
        for (const qv::polymerstream::Block& row : qv::polymerstream::kBlocks)
          set.indexSet(number++, this->*row.set, Chosen(*this, row.set), pass);
        set.indexSet(56, EQ_RARRAY_SET1, qv::IntRange(1, SamplePointCount()), pass);
      },
      [&] {
        Options(set);
        BlockFlashBases(set);
        Specifications(set);
        SensorPhases(set);
        set(130, EPS, 1e-10);
        PolymerSets(set);
        PolymerStarts(set);
        SamplePoints(set);
        PolymerSpecifications(set);
        BlockPolymer(set);
      });
}

// Statements 1 to 48, in the globals' order. The attribute catalogues list
// what a stream can carry of each index shape; the component list's
// selection is intersected with them.
void EQ_POLYMERSTREAM::GlobalDefaults(const qv::Assignments& set) {
  set(1, ASEFLOW_SCALE.LinkedParameter(), 1e-09);
  set(2, ASSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(3, ASSMOM_SCALE.LinkedParameter(), 0.001);
  set(4, ASTMOM_SCALE.LinkedParameter(), 1000.0);
  set(5, ATTSET.LinkedParameter(), EQ_StrSetValue("FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\""));
  set(6, CATATTSET.LinkedParameter(), EQ_StrSetValue("CDSFLOW\"CPSFLOW\""));
  set(7, CATSITEATTSET.LinkedParameter(), EQ_StrSetValue("CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\""));
  set(8, CDSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(9, CIONFLOW_SCALE.LinkedParameter(), 1e-09);
  set(10, CIS_FLOW_SCALE.LinkedParameter(), 0.001);
  set(11, CISFLOW_SCALE.LinkedParameter(), 1e-06);
  set(12, CPSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(13, CVSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(14, DISTRIBUTION.LinkedParameter(), "Off");
  set(15, DISTTYPE.LinkedParameter(), "MWD");
  set(16, DSEFLOW_SCALE.LinkedParameter(), 1e-09);
  set(17, DSSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(18, DSSMOM_SCALE.LinkedParameter(), 0.001);
  set(19, DSTMOM_SCALE.LinkedParameter(), 1000.0);
  set(20, FRAGFLOW_SCALE.LinkedParameter(), 1e-06);
  set(21, GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  // The stream's one global variable: its value, then its code.
  set(22, GLOBALMAX_SITES.LinkedParameter(), 1.0);
  set(23, GLOBALMAX_SITES.LinkedParameter().SPEC(), EQ_SpecType::Calculated);
  set(24, GLOBALPDRIVEN.LinkedParameter(), false);
  set(25, HTHFLOW_SCALE.LinkedParameter(), 0.001);
  set(26, LCB_SCALE.LinkedParameter(), 0.001);
  set(27, LEFLOW_SCALE.LinkedParameter(), 1e-06);
  set(28, LSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(29, LSMOM_SCALE.LinkedParameter(), 0.001);
  set(30, LSTMOM_SCALE.LinkedParameter(), 1000.0);
  set(31, NPTSMWD.LinkedParameter(), 100);
  set(32, P0FLOW_SCALE.LinkedParameter(), 1e-09);
  set(33, POLYMERSTREAMATTS.LinkedParameter(), "No");
  set(34, PT0FLOW_SCALE.LinkedParameter(), 1e-09);
  set(35, SATFLOW_SCALE.LinkedParameter(), 0.001);
  set(36, SCB_SCALE.LinkedParameter(), 0.001);
  set(37, SEGATTSET.LinkedParameter(), EQ_StrSetValue("CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\""));
  set(38, SFLOW_SCALE.LinkedParameter(), 0.001);
  set(39, SITEATTSET.LinkedParameter(),
      EQ_StrSetValue("ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\"STMOM\"SZMOM\""));
  set(40, SITESEGATTSET.LinkedParameter(),
      EQ_StrSetValue("ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\""));
  set(41, SMOM_SCALE.LinkedParameter(), 1.0);
  set(42, TDBFLOW_SCALE.LinkedParameter(), 0.001);
  set(43, TMOM_SCALE.LinkedParameter(), 1000.0);
  set(44, TRANSFLO_SCALE.LinkedParameter(), 0.001);
  set(45, UPDATEVERSION.LinkedParameter(), 13.2);
  set(46, UPPER.LinkedParameter(), 100000);
  set(47, XFLOW_SCALE.LinkedParameter(), 0.001);
  set(48, ZMOM_SCALE.LinkedParameter(), 0.001);
}

// Statements 57 to 101: the options, the component sets emptied and filled
// again from the component list for a stream whose inlet is free, recording
// and even start fractions.
void EQ_POLYMERSTREAM::Options(const qv::Assignments& set) {
  const SUValue& components = ComponentList().v();
  const int size = components.SetSize();
  set(57, VALIDPHASES, "Vapor-Liquid");
  set(58, FLOWBASIS, "Mole");
  set(59, COMPBASIS, "Mole-Flow");
  set(60, TOTFLOWSPEC, true);
  set(61, PDRIVEN, GLOBALPDRIVEN.LinkedParameter().v());
  set(62, SOLVENT.VALID(), EQ_SetValue(components));
  set(63, ASSAYBLEND, false);
  int number = 64;
  for (EQ_STRINGSET* emptied :
       {&FEEDCOMPS, &FEEDINDEX, &FEEDINDEX1, &VCOMPS, &LCOMPS, &L1COMPS, &L2COMPS, &ASSAYNAMES, &BLENDNAMES})
    set(number++, *emptied, EQ_SetValue(8));
  set(73, SENSORACTIVE, "No");
  set(74, FLASHBASIS, GLOBALFLASHBASIS.LinkedParameter().v());
  // Every start fraction is 1 / SIZE(ComponentList), the stream's list also
  // over a port's; with assays and no components it is no number and is not
  // assigned.
  auto even = [&](int n, const SUValue& over, auto& array) {
    for (EQ_StringSetIter c(over); c.More(); c.Next()) set.finite(n, array(*c), 1.0 / size);
  };
  if (size > 0) {
    even(75, IN_F.ComponentList().v(), IN_F.Z);
    even(76, OUT_P.ComponentList().v(), OUT_P.Z);
  }
  if (qv::LogicalNot(IN_F.CONNECTED.v())) {
    if (ASSAYBLEND.v())
      set(77, FEEDINDEX, EQ_SetValue(FEEDCOMPS.v()));
    else
      set(78, FEEDINDEX, EQ_SetValue(components));
    if (qv::TextIs(FLOWBASIS.v(), "StdVol") ||
        qv::ElementInSet(COMPBASIS.v(), EQ_StrSetValue("Mass-Conc\"Mole-Conc\"StdVol-Flow\"StdVol-Frac\"").Set()))
      set(79, FEEDINDEX1, EQ_SetValue(components));
    static const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",
                                          "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};
    auto fill = [&](int n, EQ_STRINGSET& phaseSet) { set(n, phaseSet, EQ_SetValue(components)); };
    switch (qv::FirstMatch(VALIDPHASES.v(), kPhases)) {
      case 0: fill(80, VCOMPS); break;
      case 1: fill(81, LCOMPS); break;
      case 2: fill(82, L1COMPS); fill(83, L2COMPS); break;
      case 3: fill(84, VCOMPS); fill(85, LCOMPS); break;
      case 4: fill(86, VCOMPS); fill(87, L1COMPS); fill(88, L2COMPS); break;
      case 5: fill(89, VCOMPS); fill(90, L1COMPS); fill(91, L2COMPS); break;
      default: break;
    }
  }
  set(92, F.RECORD(), true);
  set(93, FM.RECORD(), true);
  even(94, FEEDINDEX.v(), ZR);
  even(95, FEEDINDEX.v(), ZMR);
  even(96, FEEDINDEX.v(), ZVLSTDR);
  even(97, components, ZN);
  even(98, components, ZMN);
  even(99, FEEDINDEX1.v(), ZVLSTDN);
  set(100, T.RECORD(), true);
  set(101, P.RECORD(), true);
}

// Statements 106 to 128: which of the stream's variables are given. The
// specified total flow of FLOWBASIS is computed for a connected, pressure
// driven or cut stream, or one whose component flows carry the total;
// otherwise given. A feed (or a cut stream) gives its state and its
// specified composition on COMPBASIS; a connected stream's pressure is given
// only when it drives the flow out of a free outlet.
void EQ_POLYMERSTREAM::Specifications(const qv::Assignments& set) {
  const bool inletFree = qv::LogicalNot(IN_F.CONNECTED.v()) != 0;
  auto fix = [&](int n, auto& variable) { set(n, variable.SPEC(), EQ_SpecType::Fixed); };
  auto release = [&](int n, auto& variable) { set(n, variable.SPEC(), EQ_SpecType::Calculated); };
  qv::stream::SpecifiedFlow(set, *this, 106);
  if (inletFree || qv::TextIs(PASSTHROUGH.v(), "Cut")) qv::stream::FeedSpecification(set, *this, 114);
  if (!inletFree) {
    if (!qv::TextIs(PASSTHROUGH.v(), "Cut")) {
      if (PDRIVEN.v() && qv::LogicalNot(OUT_P.CONNECTED.v()))
        fix(125, P);
      else
        release(126, P);
    } else if (PDRIVEN.v()) {
      fix(127, IN_F.P);
    } else {
      release(128, IN_F.P);
    }
  }
}

// Statements 102 to 105: the stream's flash basis into the chosen block that
// has one.
void EQ_POLYMERSTREAM::BlockFlashBases(const qv::Assignments& set) {
  using S = EQ_POLYMERSTREAM;
  for (int i : Chosen(*this, &S::EQ_PLIQW_SET1)) set(102, PLIQW(i).FLASHBASIS, FLASHBASIS.v());
  for (int i : Chosen(*this, &S::EQ_PFLASH2_SET1)) set(103, PFLASH2(i).FLASHBASIS, FLASHBASIS.v());
  for (int i : Chosen(*this, &S::EQ_PFLASH2W_SET1)) set(104, PFLASH2W(i).FLASHBASIS, FLASHBASIS.v());
  for (int i : Chosen(*this, &S::EQ_PFLASH3_SET1)) set(105, PFLASH3(i).FLASHBASIS, FLASHBASIS.v());
}

// Statement 129: the stream's phases into its sensor.
void EQ_POLYMERSTREAM::SensorPhases(const qv::Assignments& set) {
  for (int i : Chosen(*this, &EQ_POLYMERSTREAM::EQ_SSENSOR_SET1)) set(129, SSENSOR(i).VALIDPHASES, VALIDPHASES.v());
}

// Statements 313 to 326, the last of the pass: a stream that carries polymer
// tells its chosen block and its sensor so, with its segments.
void EQ_POLYMERSTREAM::BlockPolymer(const qv::Assignments& set) {
  if (!qv::TextIs(POLYMER_IN_STREAM.v(), "Yes")) return;
  using S = EQ_POLYMERSTREAM;
  auto polymer = [&](int n, auto& block) {
    set(n, block.POLYMERPROP, "yes");
    set(n + 1, block.SEGMENTS, EQ_SetValue(SEGMENTS.v()));
  };
  auto wants = [&](EQ_INTEGERSET S::*indexSet) { return qv::polymerstream::Wants(*this, indexSet); };
  if (wants(&S::EQ_PVAP_SET1))
    polymer(313, PVAP(1));
  else if (wants(&S::EQ_PLIQ_SET1))
    polymer(315, PLIQ(1));
  else if (wants(&S::EQ_PLIQW_SET1))
    polymer(317, PLIQW(1));
  else if (wants(&S::EQ_PFLASH2_SET1))
    polymer(319, PFLASH2(1));
  else if (wants(&S::EQ_PFLASH2W_SET1))
    polymer(321, PFLASH2W(1));
  else if (wants(&S::EQ_PFLASH3_SET1))
    polymer(323, PFLASH3(1));
  if (qv::TextIs(SENSORACTIVE.v(), "Yes")) {
    set(325, SSENSOR(1).POLYMER_IN_STREAM, "yes");
    set(326, SSENSOR(1).SEGMENTS, EQ_SetValue(SEGMENTS.v()));
  }
}

// The material stream's statements: the flowsheet's global defaults, then
// the loop of the two passes over the index sets
// (streams/materialstream_selection.h) around the options, component sets,
// start values, electrolyte options and the settings the stream passes into
// its chosen block.
#include <initializer_list>
#include <string>
#include <tuple>

#include "frame/shared_functions.h"
#include "ports/attribute_elements.h"
#include "streams/materialstream.h"
#include "streams/materialstream_selection.h"
#include "streams/stream_specifications.h"

namespace {

using qv::stream::kSelections;
using qv::stream::Selects;
using qv::stream::SelectionOf;

// Whether a set differs from the one-element set {text}, ignoring case.
bool DiffersFromOnly(const SUValue& set, const char* text) {
  return set.SetSize() != 1 || !qv::TextIs(set.Element(0), text);
}

}  // namespace

void EQ_MATERIALSTREAM::Statements(const qv::Assignments& set) {
  ports::AttributeGlobalDefaults(set, *this);
  const EQ_StrSetValue none(nullptr);  // the empty set is a null text
  set(14, GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  set(15, GLOBALPDRIVEN.LinkedParameter(), false);
  set(16, GLOBALRFLOW.LinkedParameter(), false);
  set(17, GLOBALSTREAMCLASS.LinkedParameter(), "CONVEN");
  set(18, NINTERVALSCI.LinkedParameter(), 10);
  set(19, NINTERVALSNC.LinkedParameter(), 10);
  set(20, PROXANALATTS.LinkedParameter(), EQ_StrSetValue(ports::kProxanalElements));
  set(21, PROXANALCOMPS.LinkedParameter(), none);
  set(22, STREAMCLASSSET.LinkedParameter(),
      EQ_StrSetValue("CONVEN\"MCINCPSD\"MIXCINC\"MIXCIPSD\"MIXCISLD\"MIXNC\"MIXNCPSD\""));
  set(23, SULFANALATTS.LinkedParameter(), EQ_StrSetValue(ports::kSulfanalElements));
  set(24, SULFANALCOMPS.LinkedParameter(), none);
  set(25, T_MAX.LinkedParameter(), 9726.85);
  set(26, T_MIN.LinkedParameter(), -253.15);
  set(27, ULTANALATTS.LinkedParameter(), EQ_StrSetValue(ports::kUltanalElements));
  set(28, ULTANALCOMPS.LinkedParameter(), none);
  set(29, UPDATEVERSION.LinkedParameter(), 13.2);

  set.run(
      [&](int pass) {
        int number = qv::stream::kFirstSelectionStatement;
        for (const qv::stream::Selection& row : kSelections)
          set.indexSet(number++, this->*row.set, qv::IntRange(1, Selects(*this, row) ? 1 : 0), pass);
      },
      [&] {
        Options(set);
        ComponentSets(set);
        Electrolyte(set);
        BlockSettings(set);
        Specifications(set);
        Substreams(set);
      });
}

// Statements 51 to 71: the options and the emptied component sets.
void EQ_MATERIALSTREAM::Options(const qv::Assignments& set) {
  set(51, VALIDPHASES, "Vapor-Liquid");
  set(52, FLOWBASIS, "Mole");
  set(53, COMPBASIS, "Mole-Flow");
  set(54, TOTFLOWSPEC, true);
  set(55, PDRIVEN, GLOBALPDRIVEN.LinkedParameter().v());
  set(56, SOLVENT.VALID(), EQ_SetValue(ComponentList().v()));
  set(57, ASSAYBLEND, false);
  int number = 58;
  for (EQ_STRINGSET* emptied :
       {&FEEDCOMPS, &FEEDINDEX, &FEEDINDEX1, &VCOMPS, &LCOMPS, &SCOMPS, &L1COMPS, &L2COMPS, &ASSAYNAMES, &BLENDNAMES})
    set(number++, *emptied, EQ_SetValue(8));
  set(68, SENSORACTIVE, "No");
  set(69, TEARSTREAM, false);
  set(70, FLASHBASIS, GLOBALFLASHBASIS.LinkedParameter().v());
  if (PDRIVEN.v()) set(71, TOTFLOWSPEC, true);
}

// Statements 72 to 109: the ports' even compositions, the feed and phase
// component sets, the inlet's phase split, records, start values and the
// temperature bounds.
void EQ_MATERIALSTREAM::ComponentSets(const qv::Assignments& set) {
  const SUValue& components = ComponentList().v();
  const int size = components.SetSize();
  const bool reverseFlow = GLOBALRFLOW.LinkedParameter().v() && PDRIVEN.v();
  // Every start value of a composition is 1 / SIZE(ComponentList), from the
  // stream's list also over a port's.
  auto even = [&](int number, const SUValue& over, auto& array) {
    for (EQ_StringSetIter c(over); c.More(); c.Next()) set.finite(number, array(*c), 1.0 / size);
  };
  if (size > 0) {
    even(72, IN_F.ComponentList().v(), IN_F.Z);
    even(73, OUT_P.ComponentList().v(), OUT_P.Z);
    if (reverseFlow) {
      even(74, IN_F.ComponentList().v(), IN_F.ZREV);
      even(75, OUT_P.ComponentList().v(), OUT_P.ZREV);
    }
  }
  // The feed set: the given feed components with assays and blends, else
  // the stream's own.
  auto feed = [&](int withAssays) {
    if (ASSAYBLEND.v())
      set(withAssays, FEEDINDEX, EQ_SetValue(FEEDCOMPS.v()));
    else
      set(withAssays + 1, FEEDINDEX, EQ_SetValue(components));
  };
  if (qv::LogicalNot(IN_F.CONNECTED.v())) {
    feed(76);
    if (qv::TextIs(FLOWBASIS.v(), "StdVol") ||
        qv::ElementInSet(COMPBASIS.v(), EQ_StrSetValue("Mass-Conc\"Mole-Conc\"StdVol-Flow\"StdVol-Frac\"").Set()))
      set(78, FEEDINDEX1, EQ_SetValue(components));
    static const char* const kPhases[] = {"Vapor-Only",       "Liquid-Only",           "Solid-Only",
                                          "Liquid-FreeWater", "Vapor-Liquid",          "Vapor-Liquid-FreeWater",
                                          "Vapor-Liquid-Liquid"};
    auto fill = [&](int number, EQ_STRINGSET& phaseSet) { set(number, phaseSet, EQ_SetValue(components)); };
    switch (qv::FirstMatch(VALIDPHASES.v(), kPhases)) {
      case 0: fill(79, VCOMPS); break;
      case 1: fill(80, LCOMPS); break;
      case 2: fill(81, SCOMPS); break;
      case 3: fill(82, L1COMPS); fill(83, L2COMPS); break;
      case 4: fill(84, VCOMPS); fill(85, LCOMPS); break;
      case 5: fill(86, VCOMPS); fill(87, L1COMPS); fill(88, L2COMPS); break;
      case 6: fill(89, VCOMPS); fill(90, L1COMPS); fill(91, L2COMPS); break;
      default: break;
    }
  } else if (!IN_F.AV.ISMATCHED.v()) {
    // Nothing feeds the inlet's phase split: it is given.
    set(92, IN_F.AV.SPEC(), EQ_SpecType::Fixed);
    set(93, IN_F.AV, 1);
  }
  if (reverseFlow && qv::LogicalNot(OUT_P.CONNECTED.v())) feed(94);
  set(96, F.RECORD(), true);
  set(97, FM.RECORD(), true);
  even(98, FEEDINDEX.v(), ZR);
  even(99, FEEDINDEX.v(), ZMR);
  even(100, FEEDINDEX.v(), ZVLSTDR);
  even(101, components, ZN);
  even(102, components, ZMN);
  even(103, FEEDINDEX1.v(), ZVLSTDN);
  set(104, T.RECORD(), true);
  set(105, T.UPPER(), T_MAX.LinkedParameter().v());
  set(106, T.LOWER(), T_MIN.LinkedParameter().v());
  set(107, P.RECORD(), true);
  set(108, VF.RECORD(), true);
  for (EQ_StringSetIter c(components); c.More(); c.Next()) set(109, GEN(*c), 0.0);
}

// Statements 110 to 120: whether the stream is an electrolyte stream with
// true components, from its list's options "CHEMISTRY" and "TRUE-COMP", and
// the name of its chemistry.
void EQ_MATERIALSTREAM::Electrolyte(const qv::Assignments& set) {
  set(110, GLOBALCHEM, EQ_SetValue(ComponentList().Options()("CHEMISTRY").v()));
  set(111, SIMAPP, EQ_SetValue(ComponentList().Options()("TRUE-COMP").v()));
  for (EQ_StringSetIter s(SIMAPP.v()); s.More(); s.Next()) set(112, SSIMAPP, *s);
  const SUValue& chemistries = GLOBALCHEM.v();
  if (qv::TextIs(SSIMAPP.v(), "Yes") && DiffersFromOnly(chemistries, "<none>") && chemistries.SetSize() != 0) {
    set(113, EFLASH, "Yes");
    if (qv::ElementInSet(VALIDPHASES.v(), EQ_StrSetValue("Liquid-Only\"Vapor-Liquid\"").Set()))
      set(114, TRUECOMPS, "Yes");
    else
      set(115, TRUECOMPS, "No");
  } else {
    set(116, EFLASH, "No");
    set(117, TRUECOMPS, "No");
  }
  for (EQ_StringSetIter s(GLOBALCHEM.v()); s.More(); s.Next())
    set(118, CHEMID, (std::string("Chemistry.") + *s).c_str());
  set(119, CHEMISTRYNAME, CHEMID.v());
  set(120, MIXEDSUBSTREAM, "Yes");
}

// Statements 121 to 140: the stream's phases, chemistry and flash basis into
// element 1 of the chosen block, only while that element exists; the round
// that the changed index set causes assigns it.
void EQ_MATERIALSTREAM::BlockSettings(const qv::Assignments& set) {
  auto chosen = [&](EQ_INTEGERSET EQ_MATERIALSTREAM::*indexSet) {
    return qv::IntRange(1, Selects(*this, SelectionOf(indexSet)) && (this->*indexSet).v().Contains(1) ? 1 : 0);
  };
  auto flashBasis = [&](int number, EQ_INTEGERSET EQ_MATERIALSTREAM::*indexSet, auto& blocks) {
    for (int i : chosen(indexSet)) set(number, *blocks(i).FLASHBASIS, FLASHBASIS.v());
  };
  // An electrolyte block takes the phases and the chemistry's name; the
  // vapour-only ones the phases first, the others the name first.
  using Electrolytes = EQ_ARRAY_I<EQ_PROPS_EFLASH, EQ_PROPS_EFLASH>;
  auto electrolyte = [&](int number, EQ_INTEGERSET EQ_MATERIALSTREAM::*indexSet, Electrolytes& blocks,
                         bool phasesFirst) {
    for (int i : chosen(indexSet)) {
      EQ_PROPS_EFLASH& block = blocks(i);
      auto phases = [&](int n) { set(n, *block.VALIDPHASES, VALIDPHASES.v()); };
      auto chemistry = [&](int n) { set(n, *block.CHEMISTRYNAME, CHEMISTRYNAME.v()); };
      if (phasesFirst) {
        phases(number);
        chemistry(number + 1);
      } else {
        chemistry(number);
        phases(number + 1);
      }
    }
  };
  using S = EQ_MATERIALSTREAM;
  electrolyte(121, &S::EQ_PEVAP_SET1, PEVAP, true);
  electrolyte(123, &S::EQ_PELIQ_SET1, PELIQ, false);
  flashBasis(125, &S::EQ_PLIQW_SET1, PLIQW);
  flashBasis(126, &S::EQ_PFLASH2_SET1, PFLASH2);
  electrolyte(127, &S::EQ_PEFLASH2_SET1, PEFLASH2, false);
  flashBasis(129, &S::EQ_PFLASH2W_SET1, PFLASH2W);
  flashBasis(130, &S::EQ_PFLASH3_SET1, PFLASH3);
  electrolyte(131, &S::EQ_PEVAP_REV_SET1, PEVAP_REV, true);
  electrolyte(133, &S::EQ_PELIQ_REV_SET1, PELIQ_REV, false);
  flashBasis(135, &S::EQ_PLIQW_REV_SET1, PLIQW_REV);
  flashBasis(136, &S::EQ_PFLASH2_REV_SET1, PFLASH2_REV);
  electrolyte(137, &S::EQ_PEFLASH2_REV_SET1, PEFLASH2_REV, false);
  flashBasis(139, &S::EQ_PFLASH2W_REV_SET1, PFLASH2W_REV);
  flashBasis(140, &S::EQ_PFLASH3_REV_SET1, PFLASH3_REV);
}

// Statements 141 to 204: which variables of the stream and its ports are
// given and which the equations compute, the flows' lower bounds, the ports'
// reverse-flow inputs, and the sensor's phases.
void EQ_MATERIALSTREAM::Specifications(const qv::Assignments& set) {
  const SUValue& components = ComponentList().v();
  const bool inletFree = qv::LogicalNot(IN_F.CONNECTED.v()) != 0;
  const bool outletFree = qv::LogicalNot(OUT_P.CONNECTED.v()) != 0;
  const bool reverseFlow = GLOBALRFLOW.LinkedParameter().v() && PDRIVEN.v();
  const bool cut = qv::TextIs(PASSTHROUGH.v(), "Cut");
  auto fix = [&](int number, auto& variable) { set(number, variable.SPEC(), EQ_SpecType::Fixed); };
  auto release = [&](int number, auto& variable) { set(number, variable.SPEC(), EQ_SpecType::Calculated); };
  auto fixEach = [&](int number, const SUValue& over, auto& array) {
    for (EQ_StringSetIter c(over); c.More(); c.Next()) fix(number, array(*c));
  };
  if (qv::TextIs(MIXEDSUBSTREAM.v(), "No")) {
    // No mixed substream: a feed gives its outlet whole.
    if (inletFree) {
      fix(141, OUT_P.AV);
      fix(142, OUT_P.F);
      fix(143, OUT_P.T);
      fix(144, OUT_P.P);
      fixEach(145, OUT_P.ComponentList().v(), OUT_P.Z);
      fix(146, OUT_P.H);
      fix(147, OUT_P.V);
    }
  } else {
    if (!reverseFlow) {
      EQ_REALVARIABLE* const totals[] = {&F, &FM, &FV, &FVLSTD, &FR, &FMR, &FVR, &FVLSTDR};
      int number = 148;
      for (EQ_REALVARIABLE* total : totals) set(number++, total->LOWER(), 0);
      auto zeroLower = [&](int n, const SUValue& over, auto& array) {
        for (EQ_StringSetIter c(over); c.More(); c.Next()) set(n, array(*c).LOWER(), 0);
      };
      zeroLower(156, components, FC);
      zeroLower(157, components, FMC);
      zeroLower(158, FEEDINDEX1.v(), FVLSTDC);
      zeroLower(159, components, FCN);
      zeroLower(160, components, FMCN);
      zeroLower(161, FEEDINDEX1.v(), FVLSTDCN);
      zeroLower(162, FEEDINDEX.v(), FCR);
      zeroLower(163, FEEDINDEX.v(), FMCR);
      zeroLower(164, FEEDINDEX.v(), FVLSTDCR);
    }
    qv::stream::SpecifiedFlow(set, *this, 165);
    if (inletFree || cut) {
      qv::stream::FeedSpecification(set, *this, 173);
      set(184, IN_F.AV, 1.0);
      fix(185, IN_F.AV);
    }
    if (!inletFree) {
      if (!cut) {
        if (outletFree && reverseFlow) {
          // The reverse flow leaves by the inlet with the stream's present
          // composition and temperature.
          const SUValue both = FEEDINDEX.v() * components;
          if (qv::ElementInSet(COMPBASIS.v(), EQ_StrSetValue("Mass-Conc\"Mass-Flow\"Mass-Frac\"").Set())) {
            fixEach(186, FEEDINDEX.v(), ZMR);
            for (EQ_StringSetIter c(both); c.More(); c.Next()) set(187, ZMR(*c).VALUE(), ZMN(*c).v());
          } else {
            fixEach(188, FEEDINDEX.v(), ZR);
            for (EQ_StringSetIter c(both); c.More(); c.Next()) set(189, ZR(*c).VALUE(), ZN(*c).v());
          }
          fix(190, OUT_P.TREV);
          set(191, OUT_P.TREV.VALUE(), T.v());
        }
        if (PDRIVEN.v() && outletFree)
          fix(192, P);
        else
          release(193, P);
      } else if (PDRIVEN.v()) {
        fix(194, IN_F.P);
      } else {
        release(195, IN_F.P);
      }
    }
    if (reverseFlow && !outletFree) {
      // What flows back into the outlet is given unless the host matched it.
      if (!OUT_P.TREV.ISMATCHED.v()) fix(196, OUT_P.TREV);
      for (EQ_StringSetIter c(components); c.More(); c.Next())
        if (!OUT_P.ZREV(*c).ISMATCHED.v()) fix(197, OUT_P.ZREV(*c));
      if (!OUT_P.HREV.ISMATCHED.v()) fix(198, OUT_P.HREV);
      if (!OUT_P.AVREV.ISMATCHED.v()) fix(199, OUT_P.AVREV);
    }
    if (!reverseFlow && !inletFree) {
      // Without reverse flow the inlet's reverse-flow variables the host
      // matched are given.
      if (IN_F.TREV.ISMATCHED.v()) fix(200, IN_F.TREV);
      if (IN_F.HREV.ISMATCHED.v()) fix(201, IN_F.HREV);
      for (EQ_StringSetIter c(components); c.More(); c.Next())
        if (IN_F.ZREV(*c).ISMATCHED.v()) fix(202, IN_F.ZREV(*c));
      if (IN_F.AVREV.ISMATCHED.v()) fix(203, IN_F.AVREV);
    }
  }
  // The sensor's phases, while its element exists.
  const qv::stream::Selection& sensor = SelectionOf(&EQ_MATERIALSTREAM::EQ_SSENSOR_SET1);
  for (int i : qv::IntRange(1, Selects(*this, sensor) && EQ_SSENSOR_SET1.v().Contains(1) ? 1 : 0))
    set(204, *SSENSOR(i).VALIDPHASES, VALIDPHASES.v());
}

// Statements 205 to 251: the stream class, and for a stream that carries
// solids its nonconventional and conventional-inert substreams, copied into
// both ports and given on a feed.
void EQ_MATERIALSTREAM::Substreams(const qv::Assignments& set) {
  set(205, STREAMCLASS, GLOBALSTREAMCLASS.LinkedParameter().v());
  set(206, STREAMCLASS.VALID(), EQ_SetValue(STREAMCLASSSET.LinkedParameter().v()));
  set(207, SOLIDSPRESENT.VALUE(), "No");
  set(208, PSDCI, 0);
  set(209, PSDNC, 0);
  if (!qv::TextIs(SOLIDSPRESENT.v(), "Yes")) return;
  const char* streamClass = STREAMCLASS.v();
  auto classIs = [&](std::initializer_list<const char*> classes) {
    for (const char* c : classes)
      if (qv::TextIs(streamClass, c)) return true;
    return false;
  };
  if (classIs({"MCINCPSD", "MIXCINC", "MIXNC", "MIXNCPSD"})) {
    set(210, NCSOLIDS, "NC1");
    if (NCSOLIDS.v().SetSize() > 0) set(211, NCSOLID, EQ_IntSetValue("1"));
  }
  if (classIs({"MCINCPSD", "MIXCINC", "MIXCISLD", "MIXCIPSD"})) {
    set(212, CISOLIDS, "CI1");
    if (CISOLIDS.v().SetSize() > 0) set(213, CISOLID, EQ_IntSetValue("1"));
  }
  if (classIs({"MCINCPSD"})) {
    set(214, PSDCI, 1);
    set(215, PSDNC, 1);
  } else if (classIs({"MIXCIPSD"})) {
    set(216, PSDCI, 1);
  } else if (classIs({"MIXNCPSD"})) {
    set(217, PSDNC, 1);
  }
  const bool feed = qv::LogicalNot(IN_F.CONNECTED.v()) != 0;
  auto fix = [&](int number, auto& variable) { set(number, variable.SPEC(), EQ_SpecType::Fixed); };
  // FOR n in the inlet's substreams: the statement's fixes for n.
  auto eachSubstream = [&](int number, const SUValue& substreams, auto fixes) {
    for (EQ_IntegerSetIter n(substreams); n.More(); n.Next()) fixes(number, *n);
  };
  // An analysis: components outer, attributes inner, over the global sets.
  auto analysis = [&](int number, const SUValue& substreams, auto& array, EQ_Global<EQ_STRINGSET>& comps,
                      EQ_Global<EQ_STRINGSET>& atts) {
    eachSubstream(number, substreams, [&](int k, int n) {
      for (EQ_StringSetIter c(comps.LinkedParameter().v()); c.More(); c.Next())
        for (EQ_StringSetIter a(atts.LinkedParameter().v()); a.More(); a.Next()) fix(k, array(n, *c, *a));
    });
  };
  // The substream's list, set and PSD flag into both ports, inlet first.
  auto copy = [&](int number, EQ_COMPONENTLISTNAME& list, EQ_INTEGERSET& substreams, EQ_INTEGERPARAMETER& psd,
                  auto member) {
    for (EQ_TVPORT* port : {&IN_F, &OUT_P}) {
      auto [portList, portSet, portPsd] = member(*port);
      set(number++, portList, list.ListName().c_str());
      set(number++, portSet, EQ_SetValue(substreams.v()));
      set(number++, portPsd, psd.v());
    }
  };
  if (NCSOLID.v().SetSize() != 0) {
    copy(218, NCSOLIDS, NCSOLID, PSDNC, [](EQ_TVPORT& p) { return std::tie(p.NCSOLIDS, p.NCSOLID, p.PSDNC); });
    if (feed) {
      const SUValue& substreams = IN_F.NCSOLID.v();
      eachSubstream(224, substreams, [&](int k, int n) { fix(k, IN_F.FM_NC(n)); });
      eachSubstream(225, substreams, [&](int k, int n) { fix(k, IN_F.T_NC(n)); });
      eachSubstream(226, substreams, [&](int k, int n) {
        for (EQ_StringSetIter c(IN_F.NCSOLIDS.v()); c.More(); c.Next()) fix(k, IN_F.ZM_NC(n, *c));
      });
      eachSubstream(227, substreams, [&](int k, int n) {
        for (int j : qv::IntRange(1, static_cast<long long>(IN_F.PSDNC.v()) * NINTERVALSNC.LinkedParameter().v()))
          fix(k, IN_F.PSD_NC(n, j));
      });
      analysis(228, substreams, IN_F.PROXANAL, PROXANALCOMPS, PROXANALATTS);
      analysis(229, substreams, IN_F.ULTANAL, ULTANALCOMPS, ULTANALATTS);
      analysis(230, substreams, IN_F.GENANAL, GENANALCOMPS, GENANALATTS);
      analysis(231, substreams, IN_F.SULFANAL, SULFANALCOMPS, SULFANALATTS);
    }
  }
  if (CISOLID.v().SetSize() != 0) {
    copy(232, CISOLIDS, CISOLID, PSDCI, [](EQ_TVPORT& p) { return std::tie(p.CISOLIDS, p.CISOLID, p.PSDCI); });
    if (feed) {
      const SUValue& substreams = IN_F.CISOLID.v();
      eachSubstream(238, substreams, [&](int k, int n) { fix(k, IN_F.F_CI(n)); });
      eachSubstream(239, substreams, [&](int k, int n) { fix(k, IN_F.T_CI(n)); });
      eachSubstream(240, substreams, [&](int k, int n) {
        for (EQ_StringSetIter c(IN_F.CISOLIDS.v()); c.More(); c.Next()) fix(k, IN_F.Z_CI(n, *c));
      });
      eachSubstream(241, substreams, [&](int k, int n) {
        for (int j : qv::IntRange(1, static_cast<long long>(IN_F.PSDCI.v()) * NINTERVALSCI.LinkedParameter().v()))
          fix(k, IN_F.PSD_CI(n, j));
      });
      analysis(242, substreams, IN_F.CAUSR1, CAUSR1COMPS, CAUSRATTS);
      analysis(243, substreams, IN_F.CAUSR2, CAUSR2COMPS, CAUSRATTS);
      analysis(244, substreams, IN_F.CAUSR3, CAUSR3COMPS, CAUSRATTS);
      analysis(245, substreams, IN_F.CAUSR4, CAUSR4COMPS, CAUSRATTS);
      analysis(246, substreams, IN_F.CAUSR5, CAUSR5COMPS, CAUSRATTS);
      analysis(247, substreams, IN_F.CAUSRA, CAUSRACOMPS, CAUSRATTS);
      analysis(248, substreams, IN_F.CAUSRB, CAUSRBCOMPS, CAUSRATTS);
      analysis(249, substreams, IN_F.CAUSRC, CAUSRCCOMPS, CAUSRATTS);
      analysis(250, substreams, IN_F.CAUSRD, CAUSRDCOMPS, CAUSRATTS);
      analysis(251, substreams, IN_F.CAUSRE, CAUSRECOMPS, CAUSRATTS);
    }
  }
}

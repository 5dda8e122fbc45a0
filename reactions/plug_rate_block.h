// The plug-flow rate blocks: one reaction set evaluated at NPOINTS points,
// one configuration model for all points and one reaction model per point.
// The block that holds its models directly and the one whose user plugs
// them in share their statements and their equation list; they differ in
// the order of their index sets, in whether the duty corrections start at
// zero, in their call ids and in whether the catalyst data are connected,
// which they give as data. The configuration model is always element 1 of
// IRXNCFGMODEL.
#pragma once

#include <initializer_list>
#include <string>

#include "frame/int_range.h"
#include "reactions/rate_block.h"

namespace qv {

struct PlugRateBlockList {
  int molarWeights;   // EQ_Eqn1
  int liquidDensity;  // the liquid density per point
  int vapourDensity;  // the vapour density per point
  // true: EQ_Eqn3 and EQ_Eqn4 connect the catalyst data in group 3, and
  // every later statement is numbered two and grouped one further on.
  bool catalyst;
};

// The points 1 to NPOINTS, as NPOINTS reads now; none for 0 or below.
template <class Block>
IntRange Points(const Block& b) {
  return IntRange(1, b.NPOINTS.v());
}

// `indexSets` in the block's statement order: EQ_IRXNCFGMODEL_SET1 holds
// the one configuration model, every other set the points. Then NPOINTS
// := 1, SOLIDCATALYSTPRESENT := "No", with `zeroDuty` every QRXNCORR(i)
// := 0, and the block's reaction set handed to the configuration model and
// to every point's reaction model. `configuration(i)` and `point(i)` give
// the held models.
template <class Block, class Configuration, class Point>
void PlugRateBlockStatements(Block& b, const Assignments& set, std::initializer_list<EQ_SetParam*> indexSets,
                             bool zeroDuty, Configuration configuration, Point point) {
  const auto one = [] { return EQ_IntSetValue("1\""); };
  set.run(
      [&](int pass) {
        int number = 0;
        for (EQ_SetParam* s : indexSets) {
          if (s == &b.EQ_IRXNCFGMODEL_SET1)
            set.indexSet(++number, *s, one(), pass);
          else
            set.indexSet(++number, *s, Points(b), pass);
        }
      },
      [&] {
        int number = static_cast<int>(indexSets.size());
        set(++number, b.NPOINTS, 1);
        set(++number, b.SOLIDCATALYSTPRESENT, "No");
        if (zeroDuty) {
          ++number;
          for (int i : Points(b)) set(number, b.QRXNCORR(i), 0.0);
        }
        const EQ_IntSetValue configurations = one();
        ++number;
        for (EQ_IntegerSetIter i(configurations.Set()); i.More(); i.Next())
          set(number, configuration(*i).IRXNCFG, b.IRXNCFG.v());
        ++number;
        for (int i : Points(b)) set(number, point(i).IRXNCFG, b.IRXNCFG.v());
      });
}

// `configuration()` gives the configuration model, `point(i)` the reaction
// model of point i, read afresh at each use.
template <class Block, class Configuration, class Point>
void PlugRateBlockEquations(Block& b, EquationWalk& eq, const PlugRateBlockList& list, Configuration configuration,
                            Point point) {
  static constexpr const char* kNames[] = {"EQ_Eqn1", "EQ_Eqn2",  "EQ_Eqn3",  "EQ_Eqn4",  "EQ_Eqn5",
                                           "EQ_Eqn6", "EQ_Eqn7",  "EQ_Eqn8",  "EQ_Eqn9",  "EQ_Eqn10",
                                           "EQ_Eqn11", "EQ_Eqn12", "EQ_Eqn13", "EQ_Eqn14"};
  // Statement n and group g as numbered without the catalyst statements.
  const auto name = [&](int n) { return kNames[n - 1 + (list.catalyst ? 2 : 0)]; };
  const auto group = [&](int g) { return g + (list.catalyst ? 1 : 0); };
  const SUValue components = eq.read(b.ComponentList());
  MolarWeightEquations(b, eq, components, list.molarWeights, configuration);
  if (list.catalyst) CatalystEquations(b, eq, configuration);
  const std::string phase = eq.read(b.PHASE);
  const char* ph = phase.c_str();
  const IntRange points(1, eq.read(b.NPOINTS));
  for (int i : points) {
    DensityEquation(eq, group(3), {name(3), list.liquidDensity, name(4), list.vapourDensity}, ph, b.ComponentList(),
                    [&](auto& p) {
                      p.Argument(b.T(i));
                      p.Argument(b.P(i));
                      ArrayArgument(p, [&](SetIndex c) -> EQ_VarParam& { return b.Z(c, i); }, components);
                      p.Argument(b.RHO(i));
                    });
    eq.equation(group(3), name(5), point(i).T - b.T(i));
    eq.equation(group(3), name(6), point(i).P - b.P(i));
    eq.forEach(components, [&](const char* c) { eq.equation(group(3), name(7), point(i).Z(ph, c) - b.Z(c, i)); });
    eq.equation(group(3), name(8), point(i).RHO(ph) - b.RHO(i));
    EQ_VEXRXNBASECFG& held = *point(i).IRXNCFG;
    eq.forEach(eq.read(held.ACTIVEPHASE),
               [&](const char* a) { eq.equation(group(3), name(9), -1.0 + point(i).HOLDUP(a)); });
  }
  for (int i : points)
    eq.forEach(components,
               [&](const char* c) { eq.equation(group(4), name(10), b.RATE(c, i) - point(i).COMPRATE(ph, c)); });
  HeatOfReactionEquations(b, eq, group(5), name(11), configuration);
  for (int i : points) eq.equation(group(6), name(12), b.QRXNCORR(i) - point(i).QRXNCORRPHASE(ph));
}

}  // namespace qv

// The sensor's own equations and its run-time condition, one row a
// statement, written from its residual tables for every choice of options
// (tests/support/equation_rows.h): the property temperature, the
// composition of the requested phase, the connections to its one
// sub-model, the mixture properties, the true flows, the cumulative flows
// and the polymer links. "S." stands for the sensor's own members, a bare
// name for the stream's (Z reaches its ZN).
#pragma once

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/value.h"
#include "tests/sensors/sensor_support.h"
#include "tests/support/equation_rows.h"

namespace sensortest {

// What the rows are chosen by: the stream's phase set, the sensor's
// options, the requested properties and whether the stream carries polymer
// (segments S1 and S2 then).
struct Options {
  // Default phase set, passed as VALIDPHASES.
  std::string phases = "Vapor-Liquid";
  // CALCPHASEPROPS; only a value equal to "Yes" under Is creates the sub-model and the property
  // rows.
  std::string calc = "No";
  // PROPPHASE, which together with phases and calc selects the composition rule.
  std::string phase = "Total";
  // An empty list asks for nothing, so the true-flow rows, the cumulative rows and EQ_If22 are all
  // absent.
  std::string requested;  // PROPERTYLIST, names separated by commas
  // Sets CARRIESPOLYMER; together with a sub-model it brings the polymer rows EQ_Eqn128 to
  // EQ_Eqn142.
  bool polymer = false;
};

// Readable label for tracing, for example "Vapor-Liquid, phase properties Yes, Liquid, [Cumulative
// flows], polymer".
inline std::string Describe(const Options& o) {
  return o.phases + ", phase properties " + o.calc + ", " + o.phase + ", [" + o.requested + "]" +
         (o.polymer ? ", polymer" : "");
}

// SEGMENTS is always S1,S2; whether it matters depends on CARRIESPOLYMER, matching the s index
// that ExpectItsEquationsAsTheirRows fills only when polymer is set.
inline Inputs InputsOf(const Options& o, const std::vector<std::string>& components) {
  return Given({{"VALIDPHASES", o.phases},
                {"CARRIESPOLYMER", o.polymer ? "Yes" : "No"},
                {"SEGMENTS", "S1,S2"},
                {"SSENSOR(1).CALCPHASEPROPS", o.calc},
                {"SSENSOR(1).PROPPHASE", o.phase},
                {"SSENSOR(1).PROPERTYLIST", o.requested}},
               components);
}

// Equal when SUValue::CompareCI returns zero; every option test in this file goes through it.
inline bool Is(const std::string& a, const char* b) { return SUValue::CompareCI(a.c_str(), b) == 0; }

// Splits PROPERTYLIST on commas and compares each piece whole with Is, without trimming spaces; an
// empty list yields no pieces and so false.
inline bool Asked(const Options& o, const char* property) {
  std::istringstream names(o.requested);
  for (std::string name; std::getline(names, name, ',');)
    if (Is(name, property)) return true;
  return false;
}

// The phase set's sub-model exists.
inline bool Holds(const Options& o, const char* phases) { return Is(o.calc, "Yes") && Is(o.phases, phases); }

// The rule of the composition table that holds first, 0 for none.
inline int CompositionRule(const Options& o) {
  // Phase sets with two liquid phases, whose liquid compositions are X1 and X2.
  const bool twoLiquids =
      Is(o.phases, "Liquid-FreeWater") || Is(o.phases, "Vapor-Liquid-FreeWater") || Is(o.phases, "Vapor-Liquid-Liquid");
  // Checked first, so without phase properties, with a single-phase set or with phase Total, the
  // composition is the stream's ZN whatever else is set.
  if (Is(o.calc, "No") || Is(o.phases, "Vapor-Only") || Is(o.phases, "Liquid-Only") || Is(o.phase, "Total")) return 1;
  // Vapor is not checked against the phase set, so Liquid-FreeWater with phase Vapor still gives
  // rule 2.
  if (Is(o.phase, "Vapor")) return 2;
  if (Is(o.phase, "1st liquid") && twoLiquids) return 3;
  if (Is(o.phase, "2nd liquid") && twoLiquids) return 4;
  // For example Vapor-Liquid with phase Liquid gives 5, while Vapor-Liquid-Liquid with Liquid
  // falls through to 6.
  if (Is(o.phase, "Liquid") && Is(o.phases, "Vapor-Liquid")) return 5;
  if (Is(o.phase, "Liquid") && twoLiquids) return 6;
  // Combinations such as "1st liquid" with Vapor-Liquid end here and match none of EQ_Eqn3 to
  // EQ_Eqn8.
  return 0;
}

using Row = testsupport::EquationRow<Options>;

// Builds the table once on first call and returns it by reference; each row gives an equation
// name, the predicate on Options that makes it expected, the index it runs over ("c" for
// components), its tokens, its local group and, for some rows, a branch of EQ_If22.
inline const std::vector<Row>& EquationRows() {
  static const std::vector<Row> rows = [] {
    auto calc = [](const Options& o) { return Is(o.calc, "Yes"); };
    // One predicate per rule number, so at most one of EQ_Eqn3 to EQ_Eqn8 holds for any options,
    // and none when CompositionRule returns 0.
    auto rule = [](int k) { return [k](const Options& o) { return CompositionRule(o) == k; }; };
    auto holds = [](const char* phases) { return [phases](const Options& o) { return Holds(o, phases); }; };
    auto asked = [](const char* property) { return [property](const Options& o) { return Asked(o, property); }; };
    // Shared by EQ_Eqn120 to EQ_Eqn127; ConditionRows applies the same test to EQ_If22.
    auto cumulative = asked("Cumulative flows");
    const char* const lfw = "Liquid-FreeWater";
    const char* const vl = "Vapor-Liquid";
    // Vapor-Liquid-Liquid and Vapor-Liquid-FreeWater share EQ_Eqn95 to EQ_Eqn99.
    const auto threePhases = [](const Options& o) {
      return Is(o.calc, "Yes") && (Is(o.phases, "Vapor-Liquid-Liquid") || Is(o.phases, "Vapor-Liquid-FreeWater"));
    };
    // Token string shared by EQ_Eqn87, EQ_Eqn91 and EQ_Eqn95, which differ only in the phase set
    // that selects them.
    const std::string molarWeight = "op:20 var:S.MW op:44 each:c op:21 var:MWC(c) var:ZN(c) end op:0";
    // Hand-written rows for groups 1 to 42; EQ_Eqn1 and EQ_Eqn2 have opposite predicates, so
    // exactly one property-temperature row is expected for any options.
    std::vector<Row> out = {
        {"EQ_Eqn1", calc, "", "op:20 var:S.T var:S.TFLASH", 1},
        {"EQ_Eqn2", [](const Options& o) { return !Is(o.calc, "Yes"); }, "", "op:20 var:S.T var:T", 1},
        {"EQ_Eqn3", rule(1), "c", "op:20 var:S.ZPROPS(c) var:ZN(c)", 2},
        {"EQ_Eqn4", rule(2), "c", "op:20 var:S.ZPROPS(c) var:S.Y(c)", 2},
        {"EQ_Eqn5", rule(3), "c", "op:20 var:S.ZPROPS(c) var:S.X1(c)", 2},
        {"EQ_Eqn6", rule(4), "c", "op:20 var:S.ZPROPS(c) var:S.X2(c)", 2},
        {"EQ_Eqn7", rule(5), "c", "op:20 var:S.ZPROPS(c) var:S.X(c)", 2},
        {"EQ_Eqn8", rule(6), "c",
         "op:20 op:21 op:19 var:S.LF1 var:S.LF2 var:S.ZPROPS(c) op:19 op:21 var:S.LF1 var:S.X1(c) op:21 var:S.LF2 "
         "var:S.X2(c)",
         2},
        // The vapour, liquid and liquid-free-water blocks and the two-phase
        // flash: the block's member minus the sensor's.
        {"EQ_Eqn9", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).T var:S.TFLASH", 3},
        {"EQ_Eqn10", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).P var:P", 4},
        {"EQ_Eqn11", holds("Vapor-Only"), "c", "op:20 var:S.PVAP(1).Y(c) var:ZN(c)", 5},
        {"EQ_Eqn12", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).H var:H", 6},
        {"EQ_Eqn13", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).RHO var:S.RHO", 7},
        {"EQ_Eqn14", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).MW var:S.MW", 8},
        {"EQ_Eqn15", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).T var:S.TFLASH", 9},
        {"EQ_Eqn16", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).P var:P", 10},
        {"EQ_Eqn17", holds("Liquid-Only"), "c", "op:20 var:S.PLIQ(1).X(c) var:ZN(c)", 11},
        {"EQ_Eqn18", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).H var:H", 12},
        {"EQ_Eqn19", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).RHO var:S.RHO", 13},
        {"EQ_Eqn20", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).MW var:S.MW", 14},
        {"EQ_Eqn21", holds(lfw), "", "op:20 var:S.PLIQW(1).T var:S.TFLASH", 15},
        {"EQ_Eqn22", holds(lfw), "", "op:20 var:S.PLIQW(1).P var:P", 16},
        {"EQ_Eqn23", holds(lfw), "c", "op:20 var:S.PLIQW(1).Z(c) var:ZN(c)", 17},
        {"EQ_Eqn24", holds(lfw), "c", "op:20 var:S.PLIQW(1).X1(c) var:S.X1(c)", 18},
        {"EQ_Eqn25", holds(lfw), "c", "op:20 var:S.PLIQW(1).X2(c) var:S.X2(c)", 19},
        {"EQ_Eqn26", holds(lfw), "", "op:20 var:S.PLIQW(1).LF1 var:S.LF1", 20},
        {"EQ_Eqn27", holds(lfw), "", "op:20 var:S.PLIQW(1).LF2 var:S.LF2", 21},
        {"EQ_Eqn28", holds(lfw), "", "op:20 var:S.PLIQW(1).H var:H", 22},
        {"EQ_Eqn29", holds(lfw), "", "op:20 var:S.PLIQW(1).HL1 var:S.HL1", 23},
        {"EQ_Eqn30", holds(lfw), "", "op:20 var:S.PLIQW(1).HL2 var:S.HL2", 24},
        {"EQ_Eqn31", holds(lfw), "", "op:20 var:S.PLIQW(1).RHOL1 var:S.RHOL1", 25},
        {"EQ_Eqn32", holds(lfw), "", "op:20 var:S.PLIQW(1).RHOL2 var:S.RHOL2", 26},
        {"EQ_Eqn33", holds(lfw), "", "op:20 var:S.PLIQW(1).MWL1 var:S.MWL1", 27},
        {"EQ_Eqn34", holds(lfw), "", "op:20 var:S.PLIQW(1).MWL2 var:S.MWL2", 28},
        {"EQ_Eqn35", holds(vl), "", "op:20 var:S.PFLASH2(1).T var:S.TFLASH", 29},
        {"EQ_Eqn36", holds(vl), "", "op:20 var:S.PFLASH2(1).P var:P", 30},
        {"EQ_Eqn37", holds(vl), "c", "op:20 var:S.PFLASH2(1).Z(c) var:ZN(c)", 31},
        {"EQ_Eqn38", holds(vl), "c", "op:20 var:S.PFLASH2(1).X(c) var:S.X(c)", 32},
        {"EQ_Eqn39", holds(vl), "c", "op:20 var:S.PFLASH2(1).Y(c) var:S.Y(c)", 33},
        {"EQ_Eqn40", holds(vl), "", "op:20 var:S.PFLASH2(1).VF var:S.VF", 34},
        {"EQ_Eqn41", holds(vl), "", "op:20 var:S.PFLASH2(1).LF var:S.LF", 35},
        {"EQ_Eqn42", holds(vl), "", "op:20 var:S.PFLASH2(1).H var:H", 36},
        {"EQ_Eqn43", holds(vl), "", "op:20 var:S.PFLASH2(1).HL var:S.HL", 37},
        {"EQ_Eqn44", holds(vl), "", "op:20 var:S.PFLASH2(1).HV var:S.HV", 38},
        {"EQ_Eqn45", holds(vl), "", "op:20 var:S.PFLASH2(1).RHOV var:S.RHOV", 39},
        {"EQ_Eqn46", holds(vl), "", "op:20 var:S.PFLASH2(1).RHOL var:S.RHOL", 40},
        {"EQ_Eqn47", holds(vl), "", "op:20 var:S.PFLASH2(1).MWV var:S.MWV", 41},
        {"EQ_Eqn48", holds(vl), "", "op:20 var:S.PFLASH2(1).MWL var:S.MWL", 42},
    };
    // The free-water and the three-phase flash: the same 19 connections,
    // the flash's member (first) minus the sensor's, in groups 43 to 61 and
    // 62 to 80, each named EQ_Eqn and its group plus 6.
    struct FlashLink {
      // Member name inside the flash array.
      const char* flash;
      // Sensor operand, with "S." for the sensor's own members and bare for the stream's.
      const char* sensor;
      // Whether both operands take the (c) index, making the row run over components.
      bool components;
    };
    // Array order is group order: entry k lands in group first + k, so moving an entry renumbers
    // every later row.
    static const FlashLink kFlashLinks[] = {
        {"T", "S.TFLASH", false}, {"P", "P", false},          {"Z", "ZN", true},
        {"X1", "S.X1", true},     {"X2", "S.X2", true},       {"Y", "S.Y", true},
        {"VF", "S.VF", false},    {"LF1", "S.LF1", false},    {"LF2", "S.LF2", false},
        {"H", "H", false},        {"HL1", "S.HL1", false},    {"HL2", "S.HL2", false},
        {"HV", "S.HV", false},    {"RHOV", "S.RHOV", false},  {"RHOL1", "S.RHOL1", false},
        {"RHOL2", "S.RHOL2", false}, {"MWV", "S.MWV", false}, {"MWL1", "S.MWL1", false},
        {"MWL2", "S.MWL2", false},
    };
    struct Flash {
      const char* array;
      const char* phases;
      // Local group of the block's first connection.
      int first;
    };
    for (const Flash f : {Flash{"PFLASH2W", "Vapor-Liquid-FreeWater", 43}, Flash{"PFLASH3", "Vapor-Liquid-Liquid", 62}})
      for (size_t k = 0; k < std::size(kFlashLinks); ++k) {
        const FlashLink& l = kFlashLinks[k];
        // For example PFLASH2W with k = 2 (Z) gives group 45 and name EQ_Eqn51; PFLASH3 with k =
        // 18 gives group 80 and EQ_Eqn86.
        const int group = f.first + static_cast<int>(k);
        // The same suffix goes on both operands, giving tokens such as "op:20
        // var:S.PFLASH3(1).X1(c) var:S.X1(c)".
        const std::string index = l.components ? "(c)" : "";
        out.push_back({"EQ_Eqn" + std::to_string(group + 6), holds(f.phases), l.components ? "c" : "",
                       "op:20 var:S." + std::string(f.array) + "(1)." + l.flash + index + " var:" + l.sensor + index,
                       group});
      }
    // Groups 81 to 91: the mixture's properties, the true flows, the
    // cumulative flows.
    const std::vector<Row> properties = {
        {"EQ_Eqn87", holds(lfw), "", molarWeight, 81},
        {"EQ_Eqn88", holds(lfw), "",
         "op:20 int:1 op:21 var:S.RHO op:19 op:22 var:S.LF1 var:S.RHOL1 op:22 op:20 int:1 var:S.LF1 var:S.RHOL2", 81},
        {"EQ_Eqn89", holds(lfw), "", "op:20 var:S.RHOML1 op:21 var:S.RHOL1 var:S.MWL1", 81},
        {"EQ_Eqn90", holds(lfw), "", "op:20 var:S.RHOML2 op:21 var:S.RHOL2 var:S.MWL2", 81},
        {"EQ_Eqn91", holds(vl), "", molarWeight, 81},
        {"EQ_Eqn92", holds(vl), "",
         "op:20 int:1 op:21 var:S.RHO op:19 op:22 var:S.VF var:S.RHOV op:22 op:20 int:1 var:S.VF var:S.RHOL", 81},
        {"EQ_Eqn93", holds(vl), "", "op:20 var:S.RHOML op:21 var:S.RHOL var:S.MWL", 81},
        {"EQ_Eqn94", holds(vl), "", "op:20 var:S.RHOMV op:21 var:S.RHOV var:S.MWV", 81},
        {"EQ_Eqn95", threePhases, "", molarWeight, 81},
        {"EQ_Eqn96", threePhases, "",
         "op:20 int:1 op:21 var:S.RHO op:19 op:19 op:22 var:S.VF var:S.RHOV op:22 var:S.LF1 var:S.RHOL1 op:22 op:20 "
         "op:20 int:1 var:S.VF var:S.LF1 var:S.RHOL2",
         81},
        {"EQ_Eqn97", threePhases, "", "op:20 var:S.RHOML1 op:21 var:S.RHOL1 var:S.MWL1", 81},
        {"EQ_Eqn98", threePhases, "", "op:20 var:S.RHOML2 op:21 var:S.RHOL2 var:S.MWL2", 81},
        {"EQ_Eqn99", threePhases, "", "op:20 var:S.RHOMV op:21 var:S.RHOV var:S.MWV", 81},
        {"EQ_Eqn100", calc, "", "op:20 var:S.RHOM op:21 var:S.RHO var:S.MW", 81},
        // True flows.
        {"EQ_Eqn102", asked("True Composition"), "", "op:20 var:S.TRUETOTALFLOW op:21 var:F var:S.TRUEAPPRATIO", 82},
        {"EQ_Eqn103", asked("True Composition"), "",
         "op:20 var:S.TRUETOTALLIQUIDFLOW op:21 var:S.TRUETOTALFLOW op:20 op:20 int:1 var:S.TRUE_SF var:S.TRUE_VF", 82},
        {"EQ_Eqn104", asked("True Composition"), "",
         "op:20 var:S.TRUETOTALSOLIDFLOW op:21 var:S.TRUETOTALFLOW var:S.TRUE_SF", 82},
        {"EQ_Eqn105", asked("True Composition"), "",
         "op:20 var:S.TRUETOTALVAPORFLOW op:21 var:S.TRUETOTALFLOW var:S.TRUE_VF", 82},
        {"EQ_Eqn106", asked("True Composition"), "c",
         "op:20 var:S.TRUESOLIDFLOW(c) op:21 op:21 var:S.TRUE_S(c) var:S.TRUETOTALFLOW var:S.TRUE_SF", 82},
        {"EQ_Eqn107", asked("True Composition"), "& c",
         "op:20 var:S.TRUELIQUIDFLOW(c) op:21 var:S.TRUE_X(c) var:S.TRUETOTALLIQUIDFLOW", 82},
        {"EQ_Eqn108", asked("True Composition"), "& c",
         "op:20 var:S.TRUEVAPORFLOW(c) op:21 op:21 var:S.TRUE_Y(c) var:S.TRUETOTALFLOW var:S.TRUE_VF", 82},
        {"EQ_Eqn109", asked("True Composition"), "c",
         "op:20 var:S.TRUEFLOW(c) op:19 op:19 var:S.TRUESOLIDFLOW(c) var:S.TRUELIQUIDFLOW(c) var:S.TRUEVAPORFLOW(c)",
         82},
        // Cumulative flows: at rest they decay, in time they integrate.
        {"EQ_Eqn120", cumulative, "c", "op:19 der:S.FCCUM(c) var:S.FCCUM(c)", 91, "EQ_If22 then"},
        {"EQ_Eqn121", cumulative, "c", "op:19 der:S.FMCCUM(c) var:S.FMCCUM(c)", 91, "EQ_If22 then"},
        {"EQ_Eqn122", cumulative, "", "op:19 der:S.FVCUM var:S.FVCUM", 91, "EQ_If22 then"},
        {"EQ_Eqn123", cumulative, "c",
         "op:20 op:21 der:S.FCCUM(c) op:22 int:3600 var:S.TIMESCALER op:21 var:F var:ZN(c)", 91, "EQ_If22 else"},
        {"EQ_Eqn124", cumulative, "c",
         "op:20 op:21 der:S.FMCCUM(c) op:22 int:3600 var:S.TIMESCALER op:21 op:21 var:F var:ZN(c) var:MWC(c)", 91,
         "EQ_If22 else"},
        {"EQ_Eqn125", cumulative, "", "op:20 op:21 der:S.FVCUM op:22 int:3600 var:S.TIMESCALER var:FV", 91,
         "EQ_If22 else"},
        {"EQ_Eqn126", cumulative, "", "op:20 var:S.FCUM op:44 each:c var:S.FCCUM(c) end op:0", 91},
        {"EQ_Eqn127", cumulative, "", "op:20 var:S.FMCUM op:44 each:c var:S.FMCCUM(c) end op:0", 91},
    };
    // Appended after the generated connections so the names keep ascending from EQ_Eqn1 through
    // EQ_Eqn127, with the polymer rows after them.
    out.insert(out.end(), properties.begin(), properties.end());
    // The polymer attributes of the block that takes them, the same three
    // statements for each, the segment flows over the segments of both.
    struct Polymer {
      const char* array;
      const char* phases;
      // First equation number of the block's three polymer rows, all of them in group 92.
      int first;
    };
    for (const Polymer p : {Polymer{"PLIQ", "Liquid-Only", 128}, Polymer{"PLIQW", lfw, 131},
                            Polymer{"PFLASH2", vl, 134}, Polymer{"PFLASH2W", "Vapor-Liquid-FreeWater", 137},
                            Polymer{"PFLASH3", "Vapor-Liquid-Liquid", 140}}) {
      // Needs both polymer and the block's sub-model; PVAP is not in the list, so Vapor-Only never
      // gets polymer rows.
      auto when = [phases = p.phases](const Options& o) { return o.polymer && Holds(o, phases); };
      const std::string sub = std::string("var:S.") + p.array + "(1).";
      // Each entry gives the member, its index suffix and the index name; only SFLOWC runs over
      // the segments s.
      const char* const statements[][3] = {{"ZMOMC", "", ""}, {"SFLOWC", "(s)", "s"}, {"SMOMC", "", ""}};
      for (int k = 0; k < 3; ++k) {
        const std::string member = std::string(statements[k][0]) + statements[k][1];
        // For example PLIQ with k = 1 gives EQ_Eqn129 with "op:20 var:S.PLIQ(1).SFLOWC(s)
        // var:S.SFLOWC(s)".
        out.push_back({"EQ_Eqn" + std::to_string(p.first + k), when, statements[k][2],
                       "op:20 " + sub + member + " var:S." + member, 92});
      }
    }
    return out;
  }();
  return rows;
}

// A single condition, expected whenever cumulative flows are asked; EQ_Eqn120 to EQ_Eqn125 name
// its then and else branches.
inline const std::vector<testsupport::ConditionRow<Options>>& ConditionRows() {
  static const std::vector<testsupport::ConditionRow<Options>> rows = {
      {"EQ_If22", [](const Options& o) { return Asked(o, "Cumulative flows"); }, "",
       "op:10 op:39 op:19 real:-1.0 var:S.SOLMODE real:1e-05", 1},
  };
  return rows;
}

// A row's token as the report gives it.
inline std::string Expanded(const std::string& token) {
  // Rewrites a leading "var:S." or "der:S." to the SSENSOR(1). prefix; both are six characters, so
  // substr(6) keeps the member, e.g. "der:S.FVCUM" becomes "der:SSENSOR(1).FVCUM", and other
  // tokens pass unchanged.
  for (const char* kind : {"var:", "der:"})
    if (token.rfind(std::string(kind) + "S.", 0) == 0) return kind + std::string("SSENSOR(1).") + token.substr(6);
  return token;
}

// Which rows the runs met.
struct RowsMet {
  // Indices into EquationRows() and ConditionRows() of rows that some run produced, accumulated
  // across calls.
  std::set<size_t> equations, conditions;
};

// The sensor's equations that are no call's, and its condition, in `run`
// (driven from `o` over `components`) are the instances of their rows.
inline void ExpectItsEquationsAsTheirRows(const SensorRun& run, const Options& o,
                                          const std::vector<std::string>& components, RowsMet& met) {
  // Binds c to the given components and s to S1 and S2 only when polymer is on, so rows over s
  // expand to nothing otherwise; Expanded maps row tokens to the report's spelling.
  const testsupport::RowNames names = {
      {{"c", flashtest::Each(components, true, "c")},
       {"s", flashtest::Each(o.polymer ? std::vector<std::string>{"S1", "S2"} : std::vector<std::string>{}, true,
                             "s")}},
      {},
      Expanded};
  // Passes the report, the sensor's name, the options and the table to ExpectEquationRows, which
  // records matched rows in met.equations.
  testsupport::ExpectEquationRows(run.report, "SSENSOR(1)", o, EquationRows(), names, met.equations);
  std::vector<host::Report::Condition> own;
  const std::vector<zrk::ConditionRecord>& recorded = run.session.recorder().conditions;
  // Recorder and report conditions are paired by position and the loop stops at the shorter list;
  // only those the recorder lists under this sensor are kept.
  for (size_t k = 0; k < recorded.size() && k < run.report.conditions.size(); ++k)
    if (recorded[k].container == run.sensor) own.push_back(run.report.conditions[k]);
  testsupport::ExpectConditionRows(own, o, ConditionRows(), names, met.conditions);
}

}  // namespace sensortest

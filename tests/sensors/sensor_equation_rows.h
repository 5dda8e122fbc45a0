// The sensor's own equations and its run-time condition, one row a
// statement, written from its residual tables for every choice of options
// (tests/support/equation_table.h): the property temperature, the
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
#include "tests/support/equation_table.h"

namespace sensortest {

// What the rows are chosen by: the stream's phase set, the sensor's
// options, the requested properties and whether the stream carries polymer
// (segments S1 and S2 then).
struct Options {
  std::string phases = "Vapor-Liquid";
  std::string calc = "No";
  std::string phase = "Total";
  std::string requested;  // PROPERTYLIST, names separated by commas
  bool polymer = false;
};

inline std::string Describe(const Options& o) {
  return o.phases + ", phase properties " + o.calc + ", " + o.phase + ", [" + o.requested + "]" +
         (o.polymer ? ", polymer" : "");
}

inline Inputs InputsOf(const Options& o, const std::vector<std::string>& components) {
  return Given({{"VALIDPHASES", o.phases},
                {"CARRIESPOLYMER", o.polymer ? "Yes" : "No"},
                {"SEGMENTS", "S1,S2"},
                {"SSENSOR(1).CALCPHASEPROPS", o.calc},
                {"SSENSOR(1).PROPPHASE", o.phase},
                {"SSENSOR(1).PROPERTYLIST", o.requested}},
               components);
}

inline bool Is(const std::string& a, const char* b) { return SUValue::CompareCI(a.c_str(), b) == 0; }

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
  const bool twoLiquids =
      Is(o.phases, "Liquid-FreeWater") || Is(o.phases, "Vapor-Liquid-FreeWater") || Is(o.phases, "Vapor-Liquid-Liquid");
  if (Is(o.calc, "No") || Is(o.phases, "Vapor-Only") || Is(o.phases, "Liquid-Only") || Is(o.phase, "Total")) return 1;
  if (Is(o.phase, "Vapor")) return 2;
  if (Is(o.phase, "1st liquid") && twoLiquids) return 3;
  if (Is(o.phase, "2nd liquid") && twoLiquids) return 4;
  if (Is(o.phase, "Liquid") && Is(o.phases, "Vapor-Liquid")) return 5;
  if (Is(o.phase, "Liquid") && twoLiquids) return 6;
  return 0;
}

using Row = testsupport::EquationRow<Options>;

inline const std::vector<Row>& EquationRows() {
  static const std::vector<Row> rows = [] {
    auto calc = [](const Options& o) { return Is(o.calc, "Yes"); };
    auto rule = [](int k) { return [k](const Options& o) { return CompositionRule(o) == k; }; };
    auto holds = [](const char* phases) { return [phases](const Options& o) { return Holds(o, phases); }; };
    auto asked = [](const char* property) { return [property](const Options& o) { return Asked(o, property); }; };
    auto cumulative = asked("Cumulative flows");
    const char* const lfw = "Liquid-FreeWater";
    const char* const vl = "Vapor-Liquid";
    const auto threePhases = [](const Options& o) {
      return Is(o.calc, "Yes") && (Is(o.phases, "Vapor-Liquid-Liquid") || Is(o.phases, "Vapor-Liquid-FreeWater"));
    };
    const std::string molarWeight = "op:20 var:S.MW op:44 each:c op:21 var:MWC(c) var:ZN(c) end op:0";
    std::vector<Row> out = {
        {"EQ_Eqn1", 1, "", calc, "", "op:20 var:S.T var:S.TFLASH"},
        {"EQ_Eqn2", 1, "", [](const Options& o) { return !Is(o.calc, "Yes"); }, "", "op:20 var:S.T var:T"},
        {"EQ_Eqn3", 2, "", rule(1), "c", "op:20 var:S.ZPROPS(c) var:ZN(c)"},
        {"EQ_Eqn4", 2, "", rule(2), "c", "op:20 var:S.ZPROPS(c) var:S.Y(c)"},
        {"EQ_Eqn5", 2, "", rule(3), "c", "op:20 var:S.ZPROPS(c) var:S.X1(c)"},
        {"EQ_Eqn6", 2, "", rule(4), "c", "op:20 var:S.ZPROPS(c) var:S.X2(c)"},
        {"EQ_Eqn7", 2, "", rule(5), "c", "op:20 var:S.ZPROPS(c) var:S.X(c)"},
        {"EQ_Eqn8", 2, "", rule(6), "c",
         "op:20 op:21 op:19 var:S.LF1 var:S.LF2 var:S.ZPROPS(c) op:19 op:21 var:S.LF1 var:S.X1(c) op:21 var:S.LF2 "
         "var:S.X2(c)"},
        // The vapour, liquid and liquid-free-water blocks and the two-phase
        // flash: the block's member minus the sensor's.
        {"EQ_Eqn9", 3, "", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).T var:S.TFLASH"},
        {"EQ_Eqn10", 4, "", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).P var:P"},
        {"EQ_Eqn11", 5, "", holds("Vapor-Only"), "c", "op:20 var:S.PVAP(1).Y(c) var:ZN(c)"},
        {"EQ_Eqn12", 6, "", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).H var:H"},
        {"EQ_Eqn13", 7, "", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).RHO var:S.RHO"},
        {"EQ_Eqn14", 8, "", holds("Vapor-Only"), "", "op:20 var:S.PVAP(1).MW var:S.MW"},
        {"EQ_Eqn15", 9, "", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).T var:S.TFLASH"},
        {"EQ_Eqn16", 10, "", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).P var:P"},
        {"EQ_Eqn17", 11, "", holds("Liquid-Only"), "c", "op:20 var:S.PLIQ(1).X(c) var:ZN(c)"},
        {"EQ_Eqn18", 12, "", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).H var:H"},
        {"EQ_Eqn19", 13, "", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).RHO var:S.RHO"},
        {"EQ_Eqn20", 14, "", holds("Liquid-Only"), "", "op:20 var:S.PLIQ(1).MW var:S.MW"},
        {"EQ_Eqn21", 15, "", holds(lfw), "", "op:20 var:S.PLIQW(1).T var:S.TFLASH"},
        {"EQ_Eqn22", 16, "", holds(lfw), "", "op:20 var:S.PLIQW(1).P var:P"},
        {"EQ_Eqn23", 17, "", holds(lfw), "c", "op:20 var:S.PLIQW(1).Z(c) var:ZN(c)"},
        {"EQ_Eqn24", 18, "", holds(lfw), "c", "op:20 var:S.PLIQW(1).X1(c) var:S.X1(c)"},
        {"EQ_Eqn25", 19, "", holds(lfw), "c", "op:20 var:S.PLIQW(1).X2(c) var:S.X2(c)"},
        {"EQ_Eqn26", 20, "", holds(lfw), "", "op:20 var:S.PLIQW(1).LF1 var:S.LF1"},
        {"EQ_Eqn27", 21, "", holds(lfw), "", "op:20 var:S.PLIQW(1).LF2 var:S.LF2"},
        {"EQ_Eqn28", 22, "", holds(lfw), "", "op:20 var:S.PLIQW(1).H var:H"},
        {"EQ_Eqn29", 23, "", holds(lfw), "", "op:20 var:S.PLIQW(1).HL1 var:S.HL1"},
        {"EQ_Eqn30", 24, "", holds(lfw), "", "op:20 var:S.PLIQW(1).HL2 var:S.HL2"},
        {"EQ_Eqn31", 25, "", holds(lfw), "", "op:20 var:S.PLIQW(1).RHOL1 var:S.RHOL1"},
        {"EQ_Eqn32", 26, "", holds(lfw), "", "op:20 var:S.PLIQW(1).RHOL2 var:S.RHOL2"},
        {"EQ_Eqn33", 27, "", holds(lfw), "", "op:20 var:S.PLIQW(1).MWL1 var:S.MWL1"},
        {"EQ_Eqn34", 28, "", holds(lfw), "", "op:20 var:S.PLIQW(1).MWL2 var:S.MWL2"},
        {"EQ_Eqn35", 29, "", holds(vl), "", "op:20 var:S.PFLASH2(1).T var:S.TFLASH"},
        {"EQ_Eqn36", 30, "", holds(vl), "", "op:20 var:S.PFLASH2(1).P var:P"},
        {"EQ_Eqn37", 31, "", holds(vl), "c", "op:20 var:S.PFLASH2(1).Z(c) var:ZN(c)"},
        {"EQ_Eqn38", 32, "", holds(vl), "c", "op:20 var:S.PFLASH2(1).X(c) var:S.X(c)"},
        {"EQ_Eqn39", 33, "", holds(vl), "c", "op:20 var:S.PFLASH2(1).Y(c) var:S.Y(c)"},
        {"EQ_Eqn40", 34, "", holds(vl), "", "op:20 var:S.PFLASH2(1).VF var:S.VF"},
        {"EQ_Eqn41", 35, "", holds(vl), "", "op:20 var:S.PFLASH2(1).LF var:S.LF"},
        {"EQ_Eqn42", 36, "", holds(vl), "", "op:20 var:S.PFLASH2(1).H var:H"},
        {"EQ_Eqn43", 37, "", holds(vl), "", "op:20 var:S.PFLASH2(1).HL var:S.HL"},
        {"EQ_Eqn44", 38, "", holds(vl), "", "op:20 var:S.PFLASH2(1).HV var:S.HV"},
        {"EQ_Eqn45", 39, "", holds(vl), "", "op:20 var:S.PFLASH2(1).RHOV var:S.RHOV"},
        {"EQ_Eqn46", 40, "", holds(vl), "", "op:20 var:S.PFLASH2(1).RHOL var:S.RHOL"},
        {"EQ_Eqn47", 41, "", holds(vl), "", "op:20 var:S.PFLASH2(1).MWV var:S.MWV"},
        {"EQ_Eqn48", 42, "", holds(vl), "", "op:20 var:S.PFLASH2(1).MWL var:S.MWL"},
    };
    // The free-water and the three-phase flash: the same 19 connections,
    // the flash's member (first) minus the sensor's, in groups 43 to 61 and
    // 62 to 80, each named EQ_Eqn and its group plus 6.
    struct FlashLink {
      const char* flash;
      const char* sensor;
      bool components;
    };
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
      int first;
    };
    for (const Flash f : {Flash{"PFLASH2W", "Vapor-Liquid-FreeWater", 43}, Flash{"PFLASH3", "Vapor-Liquid-Liquid", 62}})
      for (size_t k = 0; k < std::size(kFlashLinks); ++k) {
        const FlashLink& l = kFlashLinks[k];
        const int group = f.first + static_cast<int>(k);
        const std::string index = l.components ? "(c)" : "";
        out.push_back({"EQ_Eqn" + std::to_string(group + 6), group, "", holds(f.phases), l.components ? "c" : "",
                       "op:20 var:S." + std::string(f.array) + "(1)." + l.flash + index + " var:" + l.sensor + index});
      }
    // Groups 81 to 91: the mixture's properties, the true flows, the
    // cumulative flows.
    const std::vector<Row> properties = {
        {"EQ_Eqn87", 81, "", holds(lfw), "", molarWeight},
        {"EQ_Eqn88", 81, "", holds(lfw), "",
         "op:20 int:1 op:21 var:S.RHO op:19 op:22 var:S.LF1 var:S.RHOL1 op:22 op:20 int:1 var:S.LF1 var:S.RHOL2"},
        {"EQ_Eqn89", 81, "", holds(lfw), "", "op:20 var:S.RHOML1 op:21 var:S.RHOL1 var:S.MWL1"},
        {"EQ_Eqn90", 81, "", holds(lfw), "", "op:20 var:S.RHOML2 op:21 var:S.RHOL2 var:S.MWL2"},
        {"EQ_Eqn91", 81, "", holds(vl), "", molarWeight},
        {"EQ_Eqn92", 81, "", holds(vl), "",
         "op:20 int:1 op:21 var:S.RHO op:19 op:22 var:S.VF var:S.RHOV op:22 op:20 int:1 var:S.VF var:S.RHOL"},
        {"EQ_Eqn93", 81, "", holds(vl), "", "op:20 var:S.RHOML op:21 var:S.RHOL var:S.MWL"},
        {"EQ_Eqn94", 81, "", holds(vl), "", "op:20 var:S.RHOMV op:21 var:S.RHOV var:S.MWV"},
        {"EQ_Eqn95", 81, "", threePhases, "", molarWeight},
        {"EQ_Eqn96", 81, "", threePhases, "",
         "op:20 int:1 op:21 var:S.RHO op:19 op:19 op:22 var:S.VF var:S.RHOV op:22 var:S.LF1 var:S.RHOL1 op:22 op:20 "
         "op:20 int:1 var:S.VF var:S.LF1 var:S.RHOL2"},
        {"EQ_Eqn97", 81, "", threePhases, "", "op:20 var:S.RHOML1 op:21 var:S.RHOL1 var:S.MWL1"},
        {"EQ_Eqn98", 81, "", threePhases, "", "op:20 var:S.RHOML2 op:21 var:S.RHOL2 var:S.MWL2"},
        {"EQ_Eqn99", 81, "", threePhases, "", "op:20 var:S.RHOMV op:21 var:S.RHOV var:S.MWV"},
        {"EQ_Eqn100", 81, "", calc, "", "op:20 var:S.RHOM op:21 var:S.RHO var:S.MW"},
        // True flows.
        {"EQ_Eqn102", 82, "", asked("True Composition"), "", "op:20 var:S.TRUETOTALFLOW op:21 var:F var:S.TRUEAPPRATIO"},
        {"EQ_Eqn103", 82, "", asked("True Composition"), "",
         "op:20 var:S.TRUETOTALLIQUIDFLOW op:21 var:S.TRUETOTALFLOW op:20 op:20 int:1 var:S.TRUE_SF var:S.TRUE_VF"},
        {"EQ_Eqn104", 82, "", asked("True Composition"), "",
         "op:20 var:S.TRUETOTALSOLIDFLOW op:21 var:S.TRUETOTALFLOW var:S.TRUE_SF"},
        {"EQ_Eqn105", 82, "", asked("True Composition"), "",
         "op:20 var:S.TRUETOTALVAPORFLOW op:21 var:S.TRUETOTALFLOW var:S.TRUE_VF"},
        {"EQ_Eqn106", 82, "", asked("True Composition"), "c",
         "op:20 var:S.TRUESOLIDFLOW(c) op:21 op:21 var:S.TRUE_S(c) var:S.TRUETOTALFLOW var:S.TRUE_SF"},
        {"EQ_Eqn107", 82, "", asked("True Composition"), "c",
         "op:20 var:S.TRUELIQUIDFLOW(c) op:21 var:S.TRUE_X(c) var:S.TRUETOTALLIQUIDFLOW"},
        {"EQ_Eqn108", 82, "", asked("True Composition"), "c",
         "op:20 var:S.TRUEVAPORFLOW(c) op:21 op:21 var:S.TRUE_Y(c) var:S.TRUETOTALFLOW var:S.TRUE_VF"},
        {"EQ_Eqn109", 82, "", asked("True Composition"), "c",
         "op:20 var:S.TRUEFLOW(c) op:19 op:19 var:S.TRUESOLIDFLOW(c) var:S.TRUELIQUIDFLOW(c) var:S.TRUEVAPORFLOW(c)"},
        // Cumulative flows: at rest they decay, in time they integrate.
        {"EQ_Eqn120", 91, "EQ_If22 then", cumulative, "c", "op:19 der:S.FCCUM(c) var:S.FCCUM(c)"},
        {"EQ_Eqn121", 91, "EQ_If22 then", cumulative, "c", "op:19 der:S.FMCCUM(c) var:S.FMCCUM(c)"},
        {"EQ_Eqn122", 91, "EQ_If22 then", cumulative, "", "op:19 der:S.FVCUM var:S.FVCUM"},
        {"EQ_Eqn123", 91, "EQ_If22 else", cumulative, "c",
         "op:20 op:21 der:S.FCCUM(c) op:22 int:3600 var:S.TIMESCALER op:21 var:F var:ZN(c)"},
        {"EQ_Eqn124", 91, "EQ_If22 else", cumulative, "c",
         "op:20 op:21 der:S.FMCCUM(c) op:22 int:3600 var:S.TIMESCALER op:21 op:21 var:F var:ZN(c) var:MWC(c)"},
        {"EQ_Eqn125", 91, "EQ_If22 else", cumulative, "",
         "op:20 op:21 der:S.FVCUM op:22 int:3600 var:S.TIMESCALER var:FV"},
        {"EQ_Eqn126", 91, "", cumulative, "", "op:20 var:S.FCUM op:44 each:c var:S.FCCUM(c) end op:0"},
        {"EQ_Eqn127", 91, "", cumulative, "", "op:20 var:S.FMCUM op:44 each:c var:S.FMCCUM(c) end op:0"},
    };
    out.insert(out.end(), properties.begin(), properties.end());
    // The polymer attributes of the block that takes them, the same three
    // statements for each, the segment flows over the segments of both.
    struct Polymer {
      const char* array;
      const char* phases;
      int first;
    };
    for (const Polymer p : {Polymer{"PLIQ", "Liquid-Only", 128}, Polymer{"PLIQW", lfw, 131},
                            Polymer{"PFLASH2", vl, 134}, Polymer{"PFLASH2W", "Vapor-Liquid-FreeWater", 137},
                            Polymer{"PFLASH3", "Vapor-Liquid-Liquid", 140}}) {
      auto when = [phases = p.phases](const Options& o) { return o.polymer && Holds(o, phases); };
      const std::string sub = std::string("var:S.") + p.array + "(1).";
      const char* const statements[][3] = {{"ZMOMC", "", ""}, {"SFLOWC", "(s)", "s"}, {"SMOMC", "", ""}};
      for (int k = 0; k < 3; ++k) {
        const std::string member = std::string(statements[k][0]) + statements[k][1];
        out.push_back({"EQ_Eqn" + std::to_string(p.first + k), 92, "", when, statements[k][2], "op:20 " + sub + member + " var:S." + member});
      }
    }
    return out;
  }();
  return rows;
}

inline const std::vector<testsupport::ConditionRow<Options>>& ConditionRows() {
  static const std::vector<testsupport::ConditionRow<Options>> rows = {
      {"EQ_If22", 1, [](const Options& o) { return Asked(o, "Cumulative flows"); }, "",
       "op:10 op:39 op:19 real:-1.0 var:S.SOLMODE real:1e-05"},
  };
  return rows;
}

// A row's token as the report gives it.
inline std::string Expanded(const std::string& token) {
  for (const char* kind : {"var:", "der:"})
    if (token.rfind(std::string(kind) + "S.", 0) == 0) return kind + std::string("SSENSOR(1).") + token.substr(6);
  return token;
}

// Which rows the runs met.
struct RowsMet {
  std::set<size_t> equations, conditions;
};

// The sensor's equations that are no call's, and its condition, in `run`
// (driven from `o` over `components`) are the instances of their rows.
inline void ExpectItsEquationsAsTheirRows(const SensorRun& run, const Options& o,
                                          const std::vector<std::string>& components, RowsMet& met) {
  const testsupport::Loops loops = {{"c", flashtest::Each(components, true, "c")},
                                    {"s", flashtest::Each(o.polymer ? std::vector<std::string>{"S1", "S2"}
                                                                    : std::vector<std::string>{},
                                                          true, "s")}};
  testsupport::ExpectEquationRows(run.report, "SSENSOR(1)", o, EquationRows(), loops, Expanded, met.equations);
  std::vector<host::Report::Condition> own;
  const std::vector<zrk::ConditionRecord>& recorded = run.session.recorder().conditions;
  for (size_t k = 0; k < recorded.size() && k < run.report.conditions.size(); ++k)
    if (recorded[k].container == run.sensor) own.push_back(run.report.conditions[k]);
  testsupport::ExpectConditionRows(own, o, ConditionRows(), loops, Expanded, met.conditions);
}

}  // namespace sensortest

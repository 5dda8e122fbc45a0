// The residuals of the two-phase flashes written by hand, row by row in the
// order their tree writes them, each row tagged with the choices that write
// it; and the check that a run's explicit equations are exactly the rows its
// choices select, in that order, group and token for token. The free-water
// flashes' rows (tests/flash/flash2w_residuals.h) take the same check.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/report.h"
#include "tests/support/call_arguments.h"
#include "tests/support/equation_rows.h"
#include "tests/support/flash_support.h"
#include "tests/support/token_rows.h"

namespace flashtest {

// The choices of a flash's tree, as bits. The basis: each of the six texts,
// and a text outside them, which takes the procedure branch without a flash.
enum ResidualBasis {
  kEquationBasis = 1,
  kSmoothBasis = 2,
  kPHBasis = 4,
  kPVBasis = 8,
  kTVBasis = 16,
  kTPBasis = 32,  // "Procedure"
  kNoFlashBasis = 64,
};
inline constexpr int kEquationBases = kEquationBasis | kSmoothBasis;
inline constexpr int kProcedureBases = kPHBasis | kPVBasis | kTVBasis | kTPBasis | kNoFlashBasis;
// The properties: rigorous, rigorous over the polymer segments, local.
enum ResidualProperties { kRigorousProperties = 1, kPolymerProperties = 2, kLocalProperties = 4 };
// The efficiency form.
enum ResidualForm { kVaporizationForm = 1, kMurphreeForm = 2 };
// The types of a family: the flash on its own state, on its holder's, with
// entropy.
enum ResidualType { kOwnState = 1, kHeldState = 2, kEntropyType = 4 };

// The choices that write a row: a row is written when each of the run's
// choices is among its bits.
struct WrittenUnder {
  int bases = kEquationBases | kProcedureBases;
  int properties = kRigorousProperties | kPolymerProperties | kLocalProperties;
  int forms = kVaporizationForm | kMurphreeForm;
  int types = kOwnState | kHeldState | kEntropyType;
};

// The instances of a row: one, one per component, one per component but the
// water, one for the water (the component WATERID names, "Water").
enum class Spread { One, Components, AllButWater, Water };

// Group 0 stands for the type's group of the statements below the basis
// test. In the tokens, NAME(i) is the element of the instance's component
// and NAME[c] stands for NAME of each component in turn.
struct ResidualRow {
  WrittenUnder when;
  const char* name;
  int group;
  const char* tokens;
  Spread instances = Spread::One;
};

// What a type makes of the rows: its bit, the group of its statements below
// the basis test, and (held by a holder) the path of each member.
struct ResidualRows {
  const std::vector<ResidualRow>& rows;
  int type;
  int flashGroup;
  NamePath path = nullptr;
};

// One bit of each kind: what a run's inputs choose, the flash's defaults
// where they give nothing. POLYMERPROP "Yes" makes the properties rigorous
// where the user gives no PROPMODE.
struct Chosen {
  int basis, properties, form;
};
inline Chosen ChosenBy(const Inputs& in) {
  static const std::map<std::string, int> bases = {
      {"Equation", kEquationBasis}, {"SmoothEquation", kSmoothBasis}, {"ProcedurePH", kPHBasis},
      {"ProcedurePV", kPVBasis},    {"ProcedureTV", kTVBasis},        {"Procedure", kTPBasis}};
  const std::string basis = GivenText(in, "FLASHBASIS", "Equation");
  const std::string polymer = GivenText(in, "POLYMERPROP", "No");
  const std::string mode = GivenText(
      in, "PROPMODE", polymer == "Yes" ? "Rigorous" : GivenText(in, "GLOBALPROPMODE", "Rigorous"));
  const int properties = mode != "Rigorous" ? kLocalProperties
                         : polymer != "No"  ? kPolymerProperties
                                            : kRigorousProperties;
  const int form = GivenText(in, "EFFTYPE", "Vaporization") == "Vaporization" ? kVaporizationForm : kMurphreeForm;
  return {bases.count(basis) != 0 ? bases.at(basis) : kNoFlashBasis, properties, form};
}

inline bool Writes(const WrittenUnder& when, int type, const Chosen& chosen) {
  return (when.types & type) != 0 && (when.bases & chosen.basis) != 0 &&
         (when.properties & chosen.properties) != 0 && (when.forms & chosen.form) != 0;
}

// A row's instance, "name group: tokens": the instance's component bound to
// i, NAME[c] spread over the components, each member placed by `path`.
inline std::string WrittenInstance(const ResidualRow& row, int group, const Binding& binding,
                                   const std::vector<std::string>& components, const NamePath& path) {
  std::vector<std::string> tokens;
  auto place = [&](const std::string& token) {
    if (!path || token.rfind("var:", 0) != 0) return token;
    const size_t end = token.find('(');
    const std::string name = token.substr(4, end == std::string::npos ? std::string::npos : end - 4);
    return "var:" + path(name) + (end == std::string::npos ? "" : token.substr(end));
  };
  for (const std::string& written : testsupport::SplitTokens(row.tokens)) {
    const std::string token = Bound(written, binding);
    if (token.size() > 3 && token.compare(token.size() - 3, 3, "[c]") == 0) {
      const std::string array = token.substr(0, token.size() - 3);
      for (const std::string& c : components) tokens.push_back(place(array + "(\"" + c + "\")"));
    } else {
      tokens.push_back(place(token));
    }
  }
  return std::string(row.name) + " " + std::to_string(group) + ": " + testsupport::JoinedTokens(tokens);
}

// The explicit equations the rows write for a run's inputs, in order; adds
// the rows that wrote one to `met`.
inline std::vector<std::string> WrittenResiduals(const ResidualRows& type, const Inputs& in, std::set<size_t>& met) {
  const Chosen chosen = ChosenBy(in);
  std::vector<std::string> out;
  for (size_t k = 0; k < type.rows.size(); ++k) {
    const ResidualRow& row = type.rows[k];
    if (!Writes(row.when, type.type, chosen)) continue;
    std::vector<Binding> instances;
    switch (row.instances) {
      case Spread::One:
        instances = {Binding{}};
        break;
      case Spread::Components:
        instances = Each(in.components);
        break;
      case Spread::AllButWater:
        for (const Binding& b : Each(in.components))
          if (b.at("i") != "\"Water\"") instances.push_back(b);
        break;
      case Spread::Water:
        instances = {Binding{{"i", "\"Water\""}}};
        break;
    }
    for (const Binding& b : instances)
      out.push_back(WrittenInstance(row, row.group == 0 ? type.flashGroup : row.group, b, in.components, type.path));
    if (!instances.empty()) met.insert(k);
  }
  return out;
}

// The report's explicit equations (a procedure call's own aside), in order.
inline std::vector<std::string> ExplicitResiduals(const host::Report& report) {
  std::vector<std::string> out;
  for (const host::Report::Equation& e : report.equations)
    if (e.name.find('[') == std::string::npos)
      out.push_back(e.name + " " + std::to_string(e.localGroup) + ": " + testsupport::JoinedTokens(e.tokens));
  return out;
}

// A run's explicit equations are the rows its inputs choose, in order.
inline void ExpectTheWrittenResiduals(const host::Report& report, const Inputs& in, const ResidualRows& type,
                                      std::set<size_t>& met) {
  EXPECT_EQ(ExplicitResiduals(report), WrittenResiduals(type, in, met));
}
inline void ExpectTheWrittenResiduals(const host::Report& report, const Inputs& in, const ResidualRows& type) {
  std::set<size_t> met;
  ExpectTheWrittenResiduals(report, in, type, met);
}

// The rows of the type that no run wrote: "number name".
inline std::vector<std::string> RowsNotMet(const ResidualRows& type, const std::set<size_t>& met) {
  std::vector<std::string> out;
  for (size_t k = 0; k < type.rows.size(); ++k)
    if ((type.rows[k].when.types & type.type) != 0 && met.count(k) == 0)
      out.push_back(std::to_string(k + 1) + " " + type.rows[k].name);
  return out;
}

// The two-phase flashes' residuals. The entropy flash adds Entr_constraint
// in a group of its own before the basis test and has no Rig_mole_dens_liq;
// the flash on its holder's state writes the flash's own.
inline const std::vector<ResidualRow>& TwoPhaseResiduals() {
  static const char* const enthalpy = "op:20 var:H op:19 op:21 var:VF var:HV op:21 var:LF var:HL";
  static const char* const factor = "op:19 real:-1.0 var:ZFACTOR";
  static const char* const density = "op:20 op:22 op:21 real:0.05 var:RHOML var:MWL op:21 real:0.05 var:RHOL";
  static const std::vector<ResidualRow> rows = {
      {{}, "Phase_fractions", 1, "op:20 real:1.0 op:19 var:VF var:LF"},
      {{}, "Required_VF", 2, "op:20 var:VFR op:19 op:20 var:VF var:VFACTOR var:LFACTOR"},
      {{.types = kEntropyType}, "Entr_constraint", 3, "op:20 var:S op:19 op:21 var:VF var:SV op:21 var:LF var:SL"},
      // The equation bases.
      {{.bases = kEquationBases}, "Enth_constraint", 0, enthalpy},
      {{.bases = kEquationBases},
       "Comp_constraint",
       0,
       "op:20 var:Z(i) op:19 op:21 var:VF var:Y(i) op:21 var:LF var:X(i)",
       Spread::Components},
      {{.bases = kEquationBases},
       "Equilibrium2",
       0,
       "op:20 op:19 var:VFACTOR op:44 var:Y[c] op:0 op:19 var:LFACTOR op:44 var:X[c] op:0"},
      {{.bases = kEquationBasis}, "Equilibrium5", 0, factor},
      {{.bases = kSmoothBasis},
       "Equilibrium3",
       0,
       "op:20 var:LFACTOR op:21 real:0.5 op:19 op:20 var:LFACTOR var:LF op:35 op:19 op:40 op:20 var:LFACTOR var:LF "
       "var:FLASHSMOOTHTOL"},
      {{.bases = kSmoothBasis},
       "Equilibrium4",
       0,
       "op:20 var:VFACTOR op:21 real:0.5 op:19 op:20 var:VFACTOR var:VF op:35 op:19 op:40 op:20 var:VFACTOR var:VF "
       "var:FLASHSMOOTHTOL"},
      {{.bases = kEquationBases,
        .properties = kRigorousProperties | kPolymerProperties,
        .types = kOwnState | kHeldState},
       "Rig_mole_dens_liq",
       0,
       density},
      {{.bases = kEquationBases, .properties = kPolymerProperties, .forms = kMurphreeForm},
       "Rig_Equilibrium1b",
       0,
       "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF(i) op:20 op:21 var:K(i) var:X(i) var:YIN(i)",
       Spread::Components},
      {{.bases = kEquationBases, .properties = kLocalProperties}, "Loc_mole_dens_liq", 0, density},
      // The procedure bases, a basis outside the texts among them.
      {{.bases = kProcedureBases}, "Equilibrium5", 0, factor},
      {{.bases = kPVBasis | kTVBasis | kTPBasis}, "Enth_constraint", 0, enthalpy},
      {{.bases = kProcedureBases}, "Proc_mole_dens_liq", 0, density},
  };
  return rows;
}

}  // namespace flashtest

// The residuals of the two-phase flashes written by hand, row by row in the
// order their tree writes them, each row tagged with the choices that write
// it (tests/support/equation_rows.h); and the check that a run's explicit
// equations are exactly the rows its choices select, in that order, group
// and token for token. The free-water flashes' rows
// (tests/flash/flash2w_residuals.h) take the same check.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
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

// What a run chooses: the type's bit and one bit of each kind, the
// flash's defaults where the inputs give nothing. POLYMERPROP "Yes" makes
// the properties rigorous where the user gives no PROPMODE.
struct Chosen {
  int type, basis, properties, form;
};
inline Chosen ChosenBy(const Inputs& in, int type) {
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
  return {type, bases.count(basis) != 0 ? bases.at(basis) : kNoFlashBasis, properties, form};
}

// A row of the flashes' residuals (tests/support/equation_rows.h), taken
// where each of the run's choices is among the bits `Under` gives. Group 0
// stands for the type's group of the statements below the basis test. A
// row's loop: "components", "all but water" or "water" (the component
// WATERID names, "Water").
using ResidualRow = testsupport::EquationRow<Chosen>;
inline std::function<bool(const Chosen&)> Under(const WrittenUnder& when) {
  return [when](const Chosen& c) {
    return (when.types & c.type) != 0 && (when.bases & c.basis) != 0 && (when.properties & c.properties) != 0 &&
           (when.forms & c.form) != 0;
  };
}

// What a type makes of a family's rows: those it takes in some choice,
// its group of the statements below the basis test in place of 0, and
// (held by a holder) the path of each member.
struct ResidualRows {
  std::vector<ResidualRow> rows;
  int type;
  NamePath path = nullptr;

  ResidualRows(const std::vector<ResidualRow>& all, int type, int flashGroup, NamePath path = nullptr)
      : type(type), path(std::move(path)) {
    for (const ResidualRow& row : all) {
      bool taken = false;
      for (int basis = kEquationBasis; basis <= kNoFlashBasis; basis <<= 1)
        for (int properties = kRigorousProperties; properties <= kLocalProperties; properties <<= 1)
          for (int form : {kVaporizationForm, kMurphreeForm})
            taken = taken || row.when({type, basis, properties, form});
      if (!taken) continue;
      rows.push_back(row);
      if (row.group == 0) rows.back().group = flashGroup;
    }
  }
};

// A run's explicit equations are the rows its inputs choose, in order, in
// their groups; adds the rows met to `met`.
inline void ExpectTheWrittenResiduals(const host::Report& report, const Inputs& in, const ResidualRows& type,
                                      std::set<size_t>& met) {
  testsupport::RowNames names = {testsupport::ComponentLoops(in.components), {}, testsupport::PlacedBy(type.path)};
  names.loops["water"] = Each({"Water"});
  std::vector<Binding>& others = names.loops["all but water"];
  for (const Binding& b : Each(in.components))
    if (b.at("i") != "\"Water\"") others.push_back(b);
  testsupport::ExpectEquationRows(report, nullptr, ChosenBy(in, type.type), type.rows, names, met);
}
inline void ExpectTheWrittenResiduals(const host::Report& report, const Inputs& in, const ResidualRows& type) {
  std::set<size_t> met;
  ExpectTheWrittenResiduals(report, in, type, met);
}

// The two-phase flashes' residuals. The entropy flash adds Entr_constraint
// in a group of its own before the basis test and has no Rig_mole_dens_liq;
// the flash on its holder's state writes the flash's own.
inline const std::vector<ResidualRow>& TwoPhaseResiduals() {
  static const char* const enthalpy = "op:20 var:H op:19 op:21 var:VF var:HV op:21 var:LF var:HL";
  static const char* const factor = "op:19 real:-1.0 var:ZFACTOR";
  static const char* const density = "op:20 op:22 op:21 real:0.05 var:RHOML var:MWL op:21 real:0.05 var:RHOL";
  static const std::vector<ResidualRow> rows = {
      {"Phase_fractions", Under({}), "", "op:20 real:1.0 op:19 var:VF var:LF", 1},
      {"Required_VF", Under({}), "", "op:20 var:VFR op:19 op:20 var:VF var:VFACTOR var:LFACTOR", 2},
      {"Entr_constraint", Under({.types = kEntropyType}), "",
       "op:20 var:S op:19 op:21 var:VF var:SV op:21 var:LF var:SL", 3},
      // The equation bases.
      {"Enth_constraint", Under({.bases = kEquationBases}), "", enthalpy, 0},
      {"Comp_constraint", Under({.bases = kEquationBases}), "components",
       "op:20 var:Z(i) op:19 op:21 var:VF var:Y(i) op:21 var:LF var:X(i)", 0},
      {"Equilibrium2", Under({.bases = kEquationBases}), "",
       "op:20 op:19 var:VFACTOR op:44 each:c var:Y(c) end op:0 op:19 var:LFACTOR op:44 each:c var:X(c) end op:0", 0},
      {"Equilibrium5", Under({.bases = kEquationBasis}), "", factor, 0},
      {"Equilibrium3", Under({.bases = kSmoothBasis}), "",
       "op:20 var:LFACTOR op:21 real:0.5 op:19 op:20 var:LFACTOR var:LF op:35 op:19 op:40 op:20 var:LFACTOR var:LF "
       "var:FLASHSMOOTHTOL",
       0},
      {"Equilibrium4", Under({.bases = kSmoothBasis}), "",
       "op:20 var:VFACTOR op:21 real:0.5 op:19 op:20 var:VFACTOR var:VF op:35 op:19 op:40 op:20 var:VFACTOR var:VF "
       "var:FLASHSMOOTHTOL",
       0},
      {"Rig_mole_dens_liq",
       Under({.bases = kEquationBases,
              .properties = kRigorousProperties | kPolymerProperties,
              .types = kOwnState | kHeldState}),
       "", density, 0},
      {"Rig_Equilibrium1b", Under({.bases = kEquationBases, .properties = kPolymerProperties, .forms = kMurphreeForm}),
       "components", "op:20 var:Y(i) op:19 var:YIN(i) op:21 var:EFF(i) op:20 op:21 var:K(i) var:X(i) var:YIN(i)", 0},
      {"Loc_mole_dens_liq", Under({.bases = kEquationBases, .properties = kLocalProperties}), "", density, 0},
      // The procedure bases, a basis outside the texts among them.
      {"Equilibrium5", Under({.bases = kProcedureBases}), "", factor, 0},
      {"Enth_constraint", Under({.bases = kPVBasis | kTVBasis | kTPBasis}), "", enthalpy, 0},
      {"Proc_mole_dens_liq", Under({.bases = kProcedureBases}), "", density, 0},
  };
  return rows;
}

}  // namespace flashtest

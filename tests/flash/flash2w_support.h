// The free-water flashes driven as their holder or their user drives them:
// component lists with the water, the choices their options offer, their
// counts, and the residual of a recorded equation at given values.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash2w.h"
#include "runtime/evaluator.h"
#include "tests/flash/flash2w_residuals.h"
#include "tests/support/call_arguments.h"
#include "tests/support/flash_support.h"

namespace flashtest {

using Flash2WRun = FlashRun<EQ_PROPS_FLASH2W>;
using Sets = std::vector<std::pair<std::string, std::string>>;

inline const std::vector<std::string> kAWB = {"A", "Water", "B"};

// n components, the water among them where there is one: {}, {Water},
// {A, Water, B}, {A, Water, B, C} ...
inline std::vector<std::string> WithWater(int n) {
  if (n == 1) return {"Water"};
  const std::vector<std::string> names = {"A", "Water", "B", "C", "D"};
  return std::vector<std::string>(names.begin(), names.begin() + n);
}

// Every choice of the options a free-water flash tests, over n components
// with the water: each basis with each property mode, efficiency type and
// (where the flash has it) polymer option; the damping, which no statement
// reads, alternates.
inline std::vector<Inputs> FreeWaterMatrix(int n, bool polymerOption) {
  std::vector<Inputs> matrix;
  auto add = [&](Sets sets) {
    Inputs in;
    in.components = WithWater(n);
    in.sets = std::move(sets);
    matrix.push_back(in);
  };
  int turn = 0;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* efficiency : {"Vaporization", "Murphree"})
        for (const char* polymer : {"No", "Yes"}) {
          if (!polymerOption && std::string(polymer) == "Yes") continue;
          Sets sets = {{"FLASHBASIS", basis},
                       {"PROPMODE", mode},
                       {"EFFTYPE", efficiency},
                       {"PROPDAMPING", turn++ % 2 == 0 ? "Off" : "On"}};
          if (polymerOption) {
            sets.push_back({"POLYMERPROP", polymer});
            sets.push_back({"SEGMENTS", "S1,S2"});
          }
          add(sets);
        }
  return matrix;
}

// Each basis over {A, Water, B}; with the polymer option, each with either
// polymer text and one segment.
inline std::vector<Inputs> FreeWaterBases(bool polymerOption) {
  std::vector<Inputs> out;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"}) {
    Inputs in;
    in.components = kAWB;
    in.sets = {{"FLASHBASIS", basis}};
    if (!polymerOption) {
      out.push_back(in);
      continue;
    }
    for (const char* polymer : {"No", "Yes"}) {
      Inputs given = in;
      given.sets.push_back({"POLYMERPROP", polymer});
      given.sets.push_back({"SEGMENTS", "S1"});
      out.push_back(given);
    }
  }
  return out;
}

// Own equations and the explicit equations' non-zeros of a choice for n
// components, one of them the water: equations + perComponent * n; under
// an equation basis with no component at all the free-water constraint has
// one instance (on an element of its own) instead of n - 1.
struct Count {
  const char* what;
  Sets sets;
  int equations, perComponent;
  int nonZeros, nonZerosPerComponent;
  bool freeWaterConstraint;
};
template <class Run>
void ExpectCounts(const Count& c) {
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " components");
    Inputs in;
    in.components = WithWater(n);
    in.sets = c.sets;
    Run run(in);
    const int none = c.freeWaterConstraint && n == 0 ? 1 : 0;
    EXPECT_EQ(run.ownEquations(), c.equations + c.perComponent * n + none);
    EXPECT_EQ(run.explicitNonZeros(), c.nonZeros + c.nonZerosPerComponent * n + none);
  }
}

// No call id of a sister is one the free-water flash makes in any choice.
inline void ExpectNoIdOfTheFreeWaterFlash(const std::set<int>& ids) {
  for (const Inputs& in : FreeWaterMatrix(1, true)) {
    Flash2WRun flash(in);
    for (const host::Report::ProcedureCall& c : flash.report.procedureCalls) EXPECT_EQ(ids.count(c.callId), 0u);
  }
}

// The recorded equation named `name` (the first of that name) at the
// current values.
inline zrk::Evaluation EvaluateNamed(host::Session& session, const std::string& name) {
  const zrk::Recorder& r = session.recorder();
  for (size_t k = 0; k < r.equations.size(); ++k)
    if (name == r.equations[k].name) {
      const zrk::Evaluator evaluator(r, session.root(), session.typeName());
      return evaluator.Equation(k, true);
    }
  ADD_FAILURE() << "no equation " << name;
  return {};
}

// Gives a variable of the session its current value.
inline void Value(host::Session& session, const std::string& path, double value) {
  auto* v = dynamic_cast<EQ_VarParam*>(session.Find(path));
  ASSERT_NE(v, nullptr) << path;
  v->SetCurrentValue(value);
}

// Every choice of FreeWaterMatrix, and a basis outside the six texts, over
// no, one and three components: every call has the arguments of its line of
// `table` (tests/support/call_arguments.h), over the segments S1 and S2 where
// the flash has the polymer option, every run's explicit equations are the
// rows of `residuals` its choices write (tests/flash/flash2w_residuals.h),
// and every line and every row of the type is met.
template <class Run>
void ExpectEveryFreeWaterCallAndResidual(const std::vector<CallRow>& table, bool polymerOption,
                                         const ResidualRows& residuals) {
  std::set<size_t> met;
  ExpectEveryCallAsItsLine<Run>(
      [&](int n) {
        std::vector<Inputs> matrix = FreeWaterMatrix(n, polymerOption);
        matrix.push_back(OutsideBasis(WithWater(n)));
        return matrix;
      },
      table,
      [&](const Inputs& in) {
        CallNames names;
        names.components = in.components;
        if (polymerOption) names.segments = {"S1", "S2"};
        names.texts = {"RIGOR"};
        return names;
      },
      residuals.path,
      [&](const Run& run, const Inputs& in) { ExpectTheWrittenResiduals(run.report, in, residuals, met); });
  EXPECT_EQ(testsupport::RowsNotMet(residuals.rows, met), std::vector<std::string>{});
}

// The free-water flash's members and their classes.
inline MemberClasses FreeWaterMemberClasses() {
  return Join({FlashLinkClasses(),
               {{"MWW", "EQ_Global<EQ_REALPARAMETER>"},
                {"WATERID", "EQ_Global<EQ_STRINGPARAMETER>"},
                {"PROPMODE", "EQ_PROPERTYMODE"},
                {"EFFTYPE", "EQ_EFFICTYPE"},
                {"FLASHBASIS", "EQ_FLASHMODE"},
                {"RIGOR", "EQ_STRINGPARAMETER"},
                {"PROPDAMPING", "EQ_ONOFF"},
                {"FLASHSMOOTHTOL", "EQ_FLASHSMOOTHTOL"}},
               VapourAndTwoLiquidsClasses(),
               {{"EFF1", "EQ_ARRAY_S<EQ_POS_SMALL,EQ_POS_SMALL>"},
                {"EFF2", "EQ_POS_SMALL"},
                {"YIN", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                {"RESID", "EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE>"},
                {"K1", "EQ_ARRAY_S<EQ_K_VALUE,EQ_K_VALUE>"},
                {"K1W", "EQ_K_VALUE"},
                {"K2W", "EQ_K_VALUE"},
                {"RHOML1", "EQ_DENS_MASS_LIQ"},
                {"RHOML2", "EQ_DENS_MASS_LIQ"},
                {"VFACTOR", "EQ_PHASEFACTOR"},
                {"L1FACTOR", "EQ_PHASEFACTOR"},
                {"L2FACTOR", "EQ_PHASEFACTOR"},
                {"ZFACTOR", "EQ_NOTYPE"},
                {"DSID", "EQ_NOTYPE"}},
               PolymerClasses()});
}

}  // namespace flashtest

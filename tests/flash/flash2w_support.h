// The free-water flashes driven as their holder or their user drives them:
// component lists with the water, the choices their options offer, and the
// residual of a recorded equation at given values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "flash/props_flash2w.h"
#include "runtime/evaluator.h"
#include "tests/flash/flash2_support.h"

namespace flashtest {

using Flash2WRun = FlashRun<EQ_PROPS_FLASH2W>;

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
  auto add = [&](std::vector<std::pair<std::string, std::string>> sets) {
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
          std::vector<std::pair<std::string, std::string>> sets = {
              {"FLASHBASIS", basis}, {"PROPMODE", mode}, {"EFFTYPE", efficiency},
              {"PROPDAMPING", turn++ % 2 == 0 ? "Off" : "On"}};
          if (polymerOption) {
            sets.push_back({"POLYMERPROP", polymer});
            sets.push_back({"SEGMENTS", "S1,S2"});
          }
          add(sets);
        }
  return matrix;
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

}  // namespace flashtest

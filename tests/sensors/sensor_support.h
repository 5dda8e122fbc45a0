// The stream property sensor driven as a stream drives it: held as element 1
// of SSENSOR by a model with the stream's properties that the sensor reaches,
// its ZN among them, and its valid phases copied into the sensor.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sensors/strmsensor.h"
#include "tests/support/call_arguments.h"
#include "tests/support/flash_support.h"

// The stream's side: each property of the kind the sensor's reference names;
// its Z beside ZN, which the sensor's Z reaches; SENSORACTIVE switches the
// sensor, CARRIESPOLYMER hands it the polymer option and the segments.
#define QV_SENSOR_HOLDER_MEMBERS(M)                                                        \
  M(MEMBER, EQ_FLOW_MOL_REV, F, "Total mole flow")                                         \
  M(MEMBER, EQ_FLOW_VOL_REV, FV, "Total volume flow")                                      \
  M(MEMBER, EQ_ENTH_MOL, H, "Molar enthalpy")                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, "Component molar weight", OVER(ComponentList())) \
  M(MEMBER, EQ_PRESSURE, P, "Pressure")                                                    \
  M(MEMBER, EQ_TEMPERATURE, T, "Temperature")                                              \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList()))                 \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, ZN, "Mole fraction", OVER(ComponentList()))        \
  M(MEMBER, EQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                              \
  M(MEMBER, EQ_YESNO, SENSORACTIVE, nullptr)                                               \
  M(MEMBER, EQ_YESNO, CARRIESPOLYMER, nullptr)                                             \
  M(MEMBER, EQ_STRINGSET, SEGMENTS, nullptr)                                               \
  M(MAPPED, EQ_ARRAY_I, EQ_STRMSENSOR, SSENSOR, nullptr, "TSTREAM\0T\0Z\0ZN\0", OWN(EQ_INTEGERSET))

class SensorHolder : public qv::Generated<SensorHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(SensorHolder, QV_SENSOR_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set);
};

// The same without ZN, which the sensor's Z is mapped to.
#define QV_SENSOR_WRONG_HOLDER_MEMBERS(M)                                  \
  M(MEMBER, EQ_FLOW_MOL_REV, F, nullptr)                                   \
  M(MEMBER, EQ_FLOW_VOL_REV, FV, nullptr)                                  \
  M(MEMBER, EQ_ENTH_MOL, H, nullptr)                                       \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MWC, nullptr, OVER(ComponentList()))  \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                       \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                    \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Z, nullptr, OVER(ComponentList())) \
  M(MAPPED, EQ_ARRAY_I, EQ_STRMSENSOR, SSENSOR, nullptr, "TSTREAM\0T\0Z\0ZN\0", OWN(EQ_INTEGERSET))

class SensorWrongHolder : public qv::Generated<SensorWrongHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(SensorWrongHolder, QV_SENSOR_WRONG_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set);
};

namespace sensortest {

using flashtest::Inputs;

// Inputs over {A, B, C} with member texts set as the user sets them, paths
// from the holder ("SSENSOR(1).CALCPHASEPROPS", "VALIDPHASES").
inline Inputs Given(std::vector<std::pair<std::string, std::string>> sets,
                    std::vector<std::string> components = {"A", "B", "C"}) {
  Inputs in;
  in.components = std::move(components);
  in.sets = std::move(sets);
  return in;
}

// A sensor held by SensorHolder and driven; `sensor` is null while the
// holder has no sensor.
struct SensorRun : flashtest::DrivenFlash {
  SensorHolder* holder = nullptr;
  EQ_STRMSENSOR* sensor = nullptr;

  explicit SensorRun(const Inputs& in = {}) {
    holder = testsupport::AdoptNew<SensorHolder>(session, "SHOLDER");
    flashtest::Give(session, in);
    redrive();
  }
  // Drives the session again, after a change the test made to it.
  void redrive() {
    Drive(holder, 0);
    sensor = holder->SSENSOR.ElementCount() == 1 ? &holder->SSENSOR(1) : nullptr;
  }

  // Equation names in order, each once for a run of equal names.
  std::vector<std::string> runs() const {
    std::vector<std::string> out;
    for (const std::string& name : names())
      if (out.empty() || out.back() != name) out.push_back(name);
    return out;
  }
  // The equations of a name.
  std::vector<const host::Report::Equation*> all(const std::string& name) const {
    std::vector<const host::Report::Equation*> out;
    for (const host::Report::Equation& e : report.equations)
      if (e.name == name) out.push_back(&e);
    return out;
  }
  // The sensor's equations of the groups first to last, in order.
  std::vector<const host::Report::Equation*> inGroups(int first, int last) const {
    std::vector<const host::Report::Equation*> out;
    for (const host::Report::Equation& e : report.equations)
      if (e.container == "SSENSOR(1)" && e.localGroup >= first && e.localGroup <= last) out.push_back(&e);
    return out;
  }
  // The names of those equations, each once for a run of equal names.
  std::vector<std::string> namesInGroups(int first, int last) const {
    std::vector<std::string> out;
    for (const host::Report::Equation* e : inGroups(first, last))
      if (out.empty() || out.back() != e->name) out.push_back(e->name);
    return out;
  }
  // The non-zeros the counting pass added to each of the sensor's groups, by
  // the group's number within the sensor.
  std::map<int, int> nonZerosByGroup() const {
    std::map<int, int> out;
    int group = 0;
    for (const zrk::CountRecord& c : session.recorder().counts) {
      if (c.container != sensor) continue;
      if (c.op == zrk::CountOp::GroupLimits) group = c.value - sensor->m_groupBase;
      if (c.op == zrk::CountOp::NonZero) ++out[group];
    }
    return out;
  }
  // The non-zeros of the procedure calls: the session's total less those the
  // counting pass added operand by operand.
  long long callNonZeros() const {
    long long operands = 0;
    for (const zrk::CountRecord& c : session.recorder().counts)
      if (c.op == zrk::CountOp::NonZero || c.op == zrk::CountOp::NonZeroIter) ++operands;
    return session.nonZeros() - operands;
  }
  const host::Report::Container* container(const std::string& path) const {
    for (const host::Report::Container& c : report.containers)
      if (c.path == path) return &c;
    return nullptr;
  }
};

// The sensor's own call sites by call id, each with its arguments
// (tests/support/call_arguments.h): the true composition, the requested
// properties on the property composition, and the solution mode. T is the
// property temperature; P and Z are the stream's, reached by reference.
inline const std::vector<flashtest::CallRow>& CallLines() {
  static const std::vector<flashtest::CallRow> lines = {
      {90779456, "T, P, Z[c] -> TRUE_Y[c], TRUE_X[c], TRUE_S[c], TRUE_VF, TRUE_SF, TRUEAPPRATIO"},
      {90783960, R"("SG", ZPROPS[c] -> SG)"},
      {90784648, R"("WAT", ZPROPS[c] -> WAT)"},
      {90785352, R"("CETANENO", ZPROPS[c] -> CETANENO)"},
      {90787064, R"("REIDVP", ZPROPS[c] -> REIDVP)"},
      {90787752, R"("QVALGRS", ZPROPS[c] -> QVALGRS)"},
      {90788264, R"("QVALNET", ZPROPS[c] -> QVALNET)"},
      {90789048, R"("D86T", ZPROPS[c], PROPLVOLPCDIST -> D86T)"},
      {90789928, R"("D1160T", ZPROPS[c], PROPPRESSURE, PROPLVOLPCDIST -> D1160T)"},
      {90790768, "T, P, ZPROPS[c] -> PH"},
      {90791376, "-> SOLMODE"},
  };
  return lines;
}

// What the names of CallLines stand for in a run over `components`: the
// sensor's members lie below SSENSOR(1); its P reaches the holder's P, its
// Z the holder's ZN.
inline flashtest::CallNames CallNames(const std::vector<std::string>& components) {
  flashtest::CallNames names;
  names.components = components;
  names.path = [](const std::string& name) -> std::string {
    if (name == "P") return "P";
    if (name == "Z") return "ZN";
    return "SSENSOR(1)." + name;
  };
  return names;
}

// Every call the sensor itself makes in `run` has the arguments of its line
// of CallLines; the calls of its sub-model are its block's own. Adds the
// ids met to `seen`.
inline void ExpectItsCallsAsTheirLines(const SensorRun& run, const std::vector<std::string>& components,
                                       std::set<int>& seen) {
  host::Report own = run.report;
  own.procedureCalls.clear();
  for (const host::Report::ProcedureCall& call : run.report.procedureCalls)
    if (call.container == "SSENSOR(1)") own.procedureCalls.push_back(call);
  flashtest::ExpectTheArgumentsOfEveryCall(own, CallLines(), CallNames(components), seen);
}

// The paths of the sensor's sub-model arrays, in member order.
inline const std::vector<std::string>& SubModelArrays() {
  static const std::vector<std::string> arrays = {"PVAP", "PLIQ", "PLIQW", "PFLASH2", "PFLASH2W", "PFLASH3"};
  return arrays;
}

}  // namespace sensortest

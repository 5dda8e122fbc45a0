// The exported names of a procedure class's members and argument tables, as
// the compiler decorates them on both targets.
#pragma once

#include <string>
#include <vector>

#include "procedures/procedure_rows.h"

namespace support {

// "EQProc_PPH" as it stands in a decorated name: "10EQProc_PPH".
inline std::string ProcedureClassPart(const qv::ProcedureRow& r) {
  const std::string cls = std::string("EQProc_") + r.name;
  return std::to_string(cls.size()) + cls;
}

// The class's own members: constructor, destructors, names, tables, the
// members of its replaced defaults, and its virtual table.
inline std::vector<std::string> ProcedureMemberSymbols(const qv::ProcedureRow& r) {
  const std::string c = ProcedureClassPart(r);
  std::vector<std::string> members = {
      "_ZN" + c + (r.list ? "C1EbiP20EQ_COMPONENTLISTNAME" : "C1Ebi"),
      "_ZN" + c + "D0Ev",
      "_ZN" + c + "D1Ev",
      "_ZNK" + c + "13ProcedureNameEv",
      "_ZNK" + c + "7DLLNameEv",
      "_ZN" + c + "4TypeEi",
      "_ZN" + c + "10DimensionsEi",
      "_ZN" + c + "15IsVariableInputEi",
      "_ZTV" + c,
  };
  if (r.list) members.push_back("_ZNK" + c + "17ComponentListNameEv");
  if (r.overrides & qv::kReturnsDerivatives)
    for (const char* m : {"18ReturnsDerivativesEv", "17CreateDerivativesEv", "17NegateDerivativesEv"})
      members.push_back("_ZN" + c + m);
  if (r.overrides & qv::kAlwaysCall) members.push_back("_ZN" + c + "10AlwaysCallEv");
  if (r.overrides & qv::kPresetOutputs) members.push_back("_ZN" + c + "13PresetOutputsEv");
  if (r.overrides & qv::kPostsetInputs) members.push_back("_ZN" + c + "13PostsetInputsEv");
  if (r.overrides & qv::kPrecall) members.push_back("_ZN" + c + "7PrecallEb");
  if (r.overrides & qv::kPostcall) members.push_back("_ZN" + c + "8PostcallEb");
  return members;
}

// The three function-local tables: iTypes, nDims and bIsVar.
inline std::string TypesTableSymbol(const qv::ProcedureRow& r) { return "_ZZN" + ProcedureClassPart(r) + "4TypeEiE6iTypes"; }
inline std::string DimsTableSymbol(const qv::ProcedureRow& r) {
  return "_ZZN" + ProcedureClassPart(r) + "10DimensionsEiE5nDims";
}
inline std::string WriteBackTableSymbol(const qv::ProcedureRow& r) {
  return "_ZZN" + ProcedureClassPart(r) + "15IsVariableInputEiE6bIsVar";
}

}  // namespace support

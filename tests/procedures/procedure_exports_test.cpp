// What the library exports of each procedure class, found by name as a user's
// model library or the host would find it: the class's members, its three
// argument tables with their contents, and its call template's members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "procedures/procedure_rows.h"

namespace {

std::string Sized(const std::string& name) { return std::to_string(name.size()) + name; }

void ExpectTable(const host::ModelLibrary& library, const std::string& symbol, const qv::ProcedureCodes& first,
                 const qv::ProcedureCodes& second) {
  const auto* table = static_cast<const unsigned char*>(library.Symbol(symbol));
  ASSERT_NE(table, nullptr) << symbol;
  std::vector<int> expected, found;
  for (int i = 0; i < first.count; ++i) expected.push_back(first.at[i]);
  for (int i = 0; i < second.count; ++i) expected.push_back(second.at[i]);
  for (size_t i = 0; i < expected.size(); ++i) found.push_back(table[i]);
  EXPECT_EQ(found, expected) << symbol;
}

TEST(ProcedureExports, EveryClassItsTablesAndItsTemplateInstance) {
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  const qv::ProcedureCodes none = qv::Codes();
  for (const qv::ProcedureRow& r : qv::kProcedureRows) {
    SCOPED_TRACE(r.name);
    const std::string c = Sized(std::string("EQProc_") + r.name);
    ExpectTable(library, "_ZZN" + c + "4TypeEiE6iTypes", r.typesIn, r.typesOut);
    ExpectTable(library, "_ZZN" + c + "10DimensionsEiE5nDims", r.dimsIn, r.dimsOut);
    if (r.inputs > 0)
      ExpectTable(library, "_ZZN" + c + "15IsVariableInputEiE6bIsVar", r.writeBack, none);
    else
      EXPECT_EQ(library.Symbol("_ZZN" + c + "15IsVariableInputEiE6bIsVar"), nullptr);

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
    // The class's instance of the call template, by three of its members.
    const std::string instance = "_ZN20EQ_ProcedureTemplateI" + c + "Li" + std::to_string(r.inputs) + "ELi" +
                                 std::to_string(r.outputs) + "ELi" + std::to_string(r.dimSizes) + "E18EQ_ProcedureType_" +
                                 r.lang + "Li" + std::to_string(r.version) + "EE";
    for (const char* m : {"6CallFnEib", "12LastArgumentEv", "16SetDimensionSizeEi"}) members.push_back(instance + m);
    for (const std::string& m : members) EXPECT_NE(library.Symbol(m), nullptr) << m;
  }
}

}  // namespace

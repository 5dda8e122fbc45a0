// What the library exports of each procedure class, found by name as a user's
// model library or the host would find it: the class's members, its three
// argument tables with their contents, and its call template's members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/driver.h"
#include "procedures/procedure_rows.h"
#include "tests/support/procedure_symbols.h"

namespace {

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
    ExpectTable(library, support::TypesTableSymbol(r), r.typesIn, r.typesOut);
    ExpectTable(library, support::DimsTableSymbol(r), r.dimsIn, r.dimsOut);
    if (r.inputs > 0)
      ExpectTable(library, support::WriteBackTableSymbol(r), r.writeBack, none);
    else
      EXPECT_EQ(library.Symbol(support::WriteBackTableSymbol(r)), nullptr);
    std::vector<std::string> members = support::ProcedureMemberSymbols(r);
    // The class's instance of the call template, by three of its members.
    const std::string instance = "_ZN20EQ_ProcedureTemplateI" + support::ProcedureClassPart(r) + "Li" + std::to_string(r.inputs) + "ELi" +
                                 std::to_string(r.outputs) + "ELi" + std::to_string(r.dimSizes) + "E18EQ_ProcedureType_" +
                                 r.lang + "Li" + std::to_string(r.version) + "EE";
    for (const char* m : {"6CallFnEib", "12LastArgumentEv", "16SetDimensionSizeEi"}) members.push_back(instance + m);
    for (const std::string& m : members) EXPECT_NE(library.Symbol(m), nullptr) << m;
  }
}

}  // namespace

// Compile-time checks of the procedure table: each row must be a layout the
// procedure-call template and the procedure libraries can agree on.
#include "procedures/procedure_rows.h"

namespace qv {
namespace {

constexpr int Sum(const ProcedureCodes& codes) {
  int sum = 0;
  for (int i = 0; i < codes.count; ++i) sum += codes.at[i];
  return sum;
}

constexpr bool AllOf(const ProcedureCodes& codes, int low, int high) {
  for (int i = 0; i < codes.count; ++i)
    if (codes.at[i] < low || codes.at[i] > high) return false;
  return true;
}

constexpr bool BeginsWith(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix)
    if (*text != *prefix) return false;
  return true;
}

constexpr bool SameText(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

constexpr bool RowIsSound(const ProcedureRow& r) {
  const bool layout = r.typesIn.count == r.inputs && r.dimsIn.count == r.inputs &&
                      r.writeBack.count == r.inputs && r.typesOut.count == r.outputs &&
                      r.dimsOut.count == r.outputs && r.outputs >= 1 &&
                      r.inputs + r.outputs <= kMaxProcedureArguments &&
                      Sum(r.dimsIn) + Sum(r.dimsOut) == r.dimSizes;
  bool codes = AllOf(r.typesOut, 4, 4) && AllOf(r.dimsIn, 0, 3) && AllOf(r.dimsOut, 0, 3) &&
               AllOf(r.writeBack, 0, 1);
  for (int i = 0; i < r.typesIn.count; ++i) {
    const int t = r.typesIn.at[i];
    codes = codes && (t == 2 || t == 4 || t == 5);
  }
  const bool version = (r.version == 1 || r.version == 2 || r.version == 4) &&
                       (r.version == 4) == BeginsWith(r.entry, "ZRK13_");
  // Derivatives are handled by the Fortran base only.
  const bool lang = r.lang == 'F' || (r.lang == 'C' && (r.overrides & kReturnsDerivatives) == 0);
  const int m = r.mode;
  const bool mode = !r.hasMode || m == 0 || m == 5 || m == 10 || m == 20 || m == 25 || m == 100;
  return layout && codes && version && lang && mode;
}

// The index of the first unsound row, or of the second row of a repeated
// name; -1 when the table is sound.
constexpr int FirstBadRow() {
  for (int i = 0; i < kProcedureRowCount; ++i) {
    if (!RowIsSound(kProcedureRows[i])) return i;
    for (int j = 0; j < i; ++j)
      if (SameText(kProcedureRows[i].name, kProcedureRows[j].name)) return i;
  }
  return -1;
}

// A failing row shows its index in the instantiation named by the error.
template <int Row>
struct ProcedureRowCheck {
  static_assert(Row < 0, "procedures/procedure_classes.def: row number Row (from 0) is unsound");
  static constexpr bool ok = true;
};
static_assert(ProcedureRowCheck<FirstBadRow()>::ok);

}  // namespace
}  // namespace qv

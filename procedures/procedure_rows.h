// The rows of procedures/procedure_classes.def as constant data, for code that
// walks every procedure class: the test procedure library's entries, the
// checks of the table and the tests.
#pragma once

#include "frame/table_macros.h"

namespace qv {

// The most arguments any procedure class has, inputs and outputs together.
inline constexpr int kMaxProcedureArguments = 26;

// One list of codes of a row, as (4, 4, 5) in the table.
struct ProcedureCodes {
  unsigned char at[kMaxProcedureArguments];
  int count;
};

template <class... Code>
constexpr ProcedureCodes Codes(Code... code) {
  return {{static_cast<unsigned char>(code)...}, static_cast<int>(sizeof...(Code))};
}

// Replaced runtime defaults, one bit per item of the Overrides column.
enum ProcedureOverride : unsigned {
  kReturnsDerivatives = 1,  // RD
  kAlwaysCall = 2,          // AC
  kPresetOutputs = 4,       // PO
  kPostsetInputs = 8,       // PI
  kPrecall = 16,            // Pre
  kPostcall = 32,           // Post
};

struct ProcedureRow {
  const char* name;  // the class is EQProc_<name>
  const char* entry;
  const char* library;
  char lang;  // 'F' or 'C'
  int version;
  int inputs;
  int outputs;
  int dimSizes;
  ProcedureCodes typesIn, typesOut, dimsIn, dimsOut, writeBack;
  bool list;
  unsigned overrides;
  bool hasMode;  // false: no model of the library creates the class
  int mode;
};

#define QV_PROCEDURE_LIST_yes true
#define QV_PROCEDURE_LIST_no false
#define QV_PROCEDURE_BIT_none
#define QV_PROCEDURE_BIT_RD | qv::kReturnsDerivatives
#define QV_PROCEDURE_BIT_AC | qv::kAlwaysCall
#define QV_PROCEDURE_BIT_PO | qv::kPresetOutputs
#define QV_PROCEDURE_BIT_PI | qv::kPostsetInputs
#define QV_PROCEDURE_BIT_Pre | qv::kPrecall
#define QV_PROCEDURE_BIT_Post | qv::kPostcall
#define QV_PROCEDURE_BIT(X) QV_PROCEDURE_BIT_##X

inline constexpr ProcedureRow kProcedureRows[] = {
#define QV_PROCEDURE(NAME, ENTRY, LIBRARY, LANG, VER, IN, OUT, DIMS, TYPES_IN, TYPES_OUT, DIMS_IN, \
                     DIMS_OUT, WRITEBACK, LIST, OVERRIDES, MODE)                                 \
  {#NAME,                                                                                        \
   ENTRY,                                                                                        \
   LIBRARY,                                                                                      \
   #LANG[0],                                                                                     \
   VER,                                                                                          \
   IN,                                                                                           \
   OUT,                                                                                          \
   DIMS,                                                                                         \
   qv::Codes TYPES_IN,                                                                           \
   qv::Codes TYPES_OUT,                                                                          \
   qv::Codes DIMS_IN,                                                                            \
   qv::Codes DIMS_OUT,                                                                           \
   qv::Codes WRITEBACK,                                                                          \
   QV_PROCEDURE_LIST_##LIST,                                                                     \
   0u QV_FOR_EACH(QV_PROCEDURE_BIT, OVERRIDES),                                                  \
   QV_CELL(MODE)},
#include "procedures/procedure_classes.def"
};

inline constexpr int kProcedureRowCount = static_cast<int>(sizeof kProcedureRows / sizeof kProcedureRows[0]);

}  // namespace qv

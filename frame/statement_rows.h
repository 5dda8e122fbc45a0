// The rows of a type's statement table (columns in frame/statement_table.h),
// for the table QV_TABLE over the key enum QV_KEYS, which the including
// source file defines.
#pragma once

#include "frame/statement_table.h"
#include "procedures/procedure_classes.h"

#define QV_EQUATION(KEY, NUMBER, NAME, GROUP)                                      \
  template <>                                                                      \
  struct qv::StatementRow<QV_TABLE, QV_KEYS::KEY> : qv::Statement<NUMBER, GROUP> { \
    static const char* Name() { return NameOr(NAME); }                             \
  };
#define QV_CALL(KEY, NUMBER, NAME, GROUP, CLASS, MODE, LIST, ID, FLAG)                        \
  template <>                                                                                 \
  struct qv::StatementRow<QV_TABLE, QV_KEYS::KEY>                                             \
      : qv::CallStatement<EQProc_##CLASS, NUMBER, GROUP, MODE, qv::CallList::LIST, ID, FLAG> { \
    static const char* Name() { return NameOr(NAME); }                                        \
  };

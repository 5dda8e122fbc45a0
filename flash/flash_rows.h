// The rows of a flash type's statement table (columns in
// flash/flash_emitter.h), for the table QV_FLASH_TABLE over the key enum
// QV_FLASH_KEYS, which the including source file defines.
#pragma once

#include "flash/flash_emitter.h"
#include "procedures/procedure_classes.h"

#define QV_FLASH_EQUATION(KEY, NUMBER, NAME, GROUP)                                  \
  template <>                                                                        \
  struct qv::FlashRow<QV_FLASH_TABLE, QV_FLASH_KEYS::KEY> : qv::FlashStatement<NUMBER, GROUP> { \
    static const char* Name() { return NameOr(NAME); }                               \
  };
#define QV_FLASH_CALL(KEY, NUMBER, NAME, GROUP, CLASS, MODE, LIST, ID, FLAG)                             \
  template <>                                                                                            \
  struct qv::FlashRow<QV_FLASH_TABLE, QV_FLASH_KEYS::KEY>                                                \
      : qv::FlashCallStatement<EQProc_##CLASS, NUMBER, GROUP, MODE, qv::FlashList::LIST, ID, FLAG> {    \
    static const char* Name() { return NameOr(NAME); }                                                   \
  };

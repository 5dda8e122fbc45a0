// The procedure classes EQProc_<NAME>, one per row of
// procedures/procedure_classes.def. Each fixes its call template's parameters
// and adds only constants: the entry and library names, the three argument
// tables, the component list where the procedure works on one, the runtime
// defaults it replaces, and kMode, the mode every caller passes, where the
// library's models create the class.
//
// The argument tables are function-local statics of inline members, so that
// they are exported with their class; the other members are defined by
// procedures/procedure_definitions.h, in the files the library's build writes
// from the table, which also hold the one instance of the call template per
// class: callers use it and build none of their own.
#pragma once

#include <cassert>

#include "frame/qv_api.h"
#include "frame/table_macros.h"
#include "procedures/procedure_template.h"

// The table members are defined in the class, so that their tables are
// function-local statics exported with the class: QV_EMITTED emits such a
// member even where every call is inlined, and on Linux exports it although
// the library hides inline functions; QV_EMITTED_TABLE emits its table.
#if defined(_WIN32)
#define QV_EMITTED __attribute__((used))
#else
#define QV_EMITTED __attribute__((used, visibility("default")))
#endif
#define QV_EMITTED_TABLE __attribute__((used))

#define QV_PROCEDURE_BASE_F EQ_ProcedureType_F
#define QV_PROCEDURE_BASE_C EQ_ProcedureType_C

// The constructor, with the component list where the class keeps one.
#define QV_PROCEDURE_LIST_MEMBERS_yes(NAME)                           \
 public:                                                              \
  NAME(bool counting, int mode, EQ_COMPONENTLISTNAME* list);          \
  EQ_COMPONENTLISTNAME* ComponentListName() const override;           \
                                                                      \
 private:                                                             \
  EQ_COMPONENTLISTNAME* m_componentList;                              \
                                                                      \
 public:
#define QV_PROCEDURE_LIST_MEMBERS_no(NAME) \
 public:                                   \
  NAME(bool counting, int mode);

#define QV_PROCEDURE_MEMBERS_none
#define QV_PROCEDURE_MEMBERS_RD          \
  static bool ReturnsDerivatives();      \
  void CreateDerivatives();              \
  void NegateDerivatives();
#define QV_PROCEDURE_MEMBERS_AC static bool AlwaysCall();
#define QV_PROCEDURE_MEMBERS_PO bool PresetOutputs();
#define QV_PROCEDURE_MEMBERS_PI static bool PostsetInputs();
#define QV_PROCEDURE_MEMBERS_Pre int Precall(bool flag) override;
#define QV_PROCEDURE_MEMBERS_Post int Postcall(bool flag) override;
#define QV_PROCEDURE_MEMBERS(X) QV_PROCEDURE_MEMBERS_##X

#define QV_PROCEDURE_MODE_1(M) static constexpr int kMode = M;
#define QV_PROCEDURE_MODE_0(M)
#define QV_PROCEDURE_MODE(MODE) QV_PROCEDURE_MODE_I(QV_CELL(MODE))
#define QV_PROCEDURE_MODE_I(...) QV_PROCEDURE_MODE_II(__VA_ARGS__)
#define QV_PROCEDURE_MODE_II(FILLED, M) QV_PROCEDURE_MODE_##FILLED(M)

// IsVariableInput: a class without inputs has no table and answers false.
#define QV_PROCEDURE_WRITEBACK(IN, WRITEBACK) QV_PROCEDURE_WRITEBACK_I(IN, QV_EXPAND WRITEBACK)
#define QV_PROCEDURE_WRITEBACK_I(IN, ...)                                \
  static QV_EMITTED bool IsVariableInput(int i) {                       \
    __VA_OPT__(static const bool bIsVar[] QV_EMITTED_TABLE = {__VA_ARGS__};              \
               assert(i >= 0 && i < IN); return bIsVar[i];)             \
    return (static_cast<void>(i), false);                               \
  }

// The class's call template is declared an instance the library holds
// before the class derives from it: once the class has made the instance,
// Windows would take no import for it.
#define QV_PROCEDURE(NAME, ENTRY, LIBRARY, LANG, VER, IN, OUT, DIMS, TYPES_IN, TYPES_OUT, DIMS_IN, DIMS_OUT, \
                     WRITEBACK, LIST, OVERRIDES, MODE)                                                        \
  class QV_API EQProc_##NAME;                                                                                 \
  QV_INSTANCE_DECLARATION(EQ_ProcedureTemplate<EQProc_##NAME, IN, OUT, DIMS, QV_PROCEDURE_BASE_##LANG, VER>) \
  class QV_API EQProc_##NAME                                                                                  \
      : public EQ_ProcedureTemplate<EQProc_##NAME, IN, OUT, DIMS, QV_PROCEDURE_BASE_##LANG, VER> {            \
    QV_PROCEDURE_LIST_MEMBERS_##LIST(EQProc_##NAME)                                                           \
    QV_PROCEDURE_MODE(MODE)                                                                                   \
    ~EQProc_##NAME() override;                                                                                \
    const char* ProcedureName() const override;                                                               \
    const char* DLLName() const override;                                                                     \
    static QV_EMITTED int Type(int i) {                                                                       \
      static const unsigned char iTypes[] QV_EMITTED_TABLE = {QV_JOIN_LISTS(TYPES_IN, TYPES_OUT)};                             \
      assert(i >= 0 && i < IN + OUT);                                                                         \
      return iTypes[i];                                                                                       \
    }                                                                                                         \
    static QV_EMITTED int Dimensions(int i) {                                                                 \
      static const unsigned char nDims[] QV_EMITTED_TABLE = {QV_JOIN_LISTS(DIMS_IN, DIMS_OUT)};                                \
      assert(i >= 0 && i < IN + OUT);                                                                         \
      return nDims[i];                                                                                        \
    }                                                                                                         \
    QV_PROCEDURE_WRITEBACK(IN, WRITEBACK)                                                                     \
    QV_FOR_EACH(QV_PROCEDURE_MEMBERS, OVERRIDES)                                                              \
  };
#include "procedures/procedure_classes.def"

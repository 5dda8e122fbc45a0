// Members of the procedure classes, one expansion per row of
// procedures/procedure_classes.def, and the instance of the call template
// that each class stands on, with all its members exported. The library's
// build writes the rows into several files (cmake/library.cmake), each of
// which includes this first.
#pragma once

#include "procedures/procedure_classes.h"

// A class that keeps a component list stores it before SetMode runs. ComponentListName hands it to
// Enter, which brackets every procedure call with the list's BeginPropertiesCall and
// EndPropertiesCall.
#define QV_PROCEDURE_CONSTRUCTOR_yes(CLASS)                                       \
  CLASS::CLASS(bool counting, int mode, EQ_COMPONENTLISTNAME* list) : m_componentList(list) { \
    SetMode(counting, mode);                                                      \
  }                                                                               \
  EQ_COMPONENTLISTNAME* CLASS::ComponentListName() const { return m_componentList; }
// Without a list the class declares no ComponentListName, so the base's stays in force.
#define QV_PROCEDURE_CONSTRUCTOR_no(CLASS) \
  CLASS::CLASS(bool counting, int mode) { SetMode(counting, mode); }

#define QV_PROCEDURE_DEFINE_none(CLASS)
// RD: ReturnsDerivatives makes CallFn ask for a DerivativeCall in place of a ResidualCall, and
// makes Jacobian use cached rows. HandleDerivatives(false) runs at the end of the first
// declaration pass, and HandleDerivatives(true) runs after each derivative call.
#define QV_PROCEDURE_DEFINE_RD(CLASS)                                  \
  bool CLASS::ReturnsDerivatives() { return true; }                    \
  void CLASS::CreateDerivatives() { HandleDerivatives(false); }        \
  void CLASS::NegateDerivatives() { HandleDerivatives(true); }
#define QV_PROCEDURE_DEFINE_AC(CLASS) \
  bool CLASS::AlwaysCall() { return true; }
#define QV_PROCEDURE_DEFINE_PO(CLASS) \
  bool CLASS::PresetOutputs() { return true; }
#define QV_PROCEDURE_DEFINE_PI(CLASS) \
  bool CLASS::PostsetInputs() { return true; }
// Pre and Post reach the procedure through CallFn, which skips a pre-call right after another one
// and a post-call after a post-call or NoCall.
#define QV_PROCEDURE_DEFINE_Pre(CLASS) \
  int CLASS::Precall(bool flag) { return CallFn(EQ_ProcedureType::PreCall, flag); }
#define QV_PROCEDURE_DEFINE_Post(CLASS) \
  int CLASS::Postcall(bool flag) { return CallFn(EQ_ProcedureType::PostCall, flag); }
#define QV_PROCEDURE_DEFINE(CLASS, X) QV_PROCEDURE_DEFINE_##X(CLASS)

// The explicit instantiation defines every member of the call template for this class, matching
// the declaration in procedure_classes.h, so it must appear once per class across the generated
// files.
#define QV_PROCEDURE(NAME, ENTRY, LIBRARY, LANG, VER, IN, OUT, DIMS, TYPES_IN, TYPES_OUT, DIMS_IN, DIMS_OUT, \
                     WRITEBACK, LIST, OVERRIDES, MODE)                                                        \
  template class EQ_ProcedureTemplate<EQProc_##NAME, IN, OUT, DIMS, QV_PROCEDURE_BASE_##LANG, VER>;          \
  QV_PROCEDURE_CONSTRUCTOR_##LIST(EQProc_##NAME)                                                              \
  EQProc_##NAME::~EQProc_##NAME() = default;                                                                  \
  const char* EQProc_##NAME::ProcedureName() const { return ENTRY; }                                          \
  const char* EQProc_##NAME::DLLName() const { return LIBRARY; }                                              \
  QV_FOR_EACH_WITH(QV_PROCEDURE_DEFINE, EQProc_##NAME, OVERRIDES)

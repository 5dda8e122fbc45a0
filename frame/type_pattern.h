// The class pattern of variable and parameter types. A type holds no data:
// it redefines the default members its table row fills, each returning a
// function-local static built on first use, and inherits the rest.
//
// Rows (NO: not redefined; SET(x): redefined with x):
//   QV_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL)
//   QV_STRING_TYPE(NAME, DEFAULT, VALID)          VALID: NULLSET or SET("a\"b\"")
//   QV_REAL_PARAMETER_TYPE(NAME, DESCRIPTION, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL)
//   QV_INTEGER_PARAMETER_TYPE(NAME, VALUE)
//
// A header declares the classes of a table with
//   #define QV_VARIABLE_TYPE QV_DECLARE_VARIABLE_TYPE   (and so on)
//   #include "the table.def"
// and one source file defines them with the QV_DEFINE_... macros. Real cells
// are doubles whether or not the table writes a decimal point.
#pragma once

#include "frame/qv_api.h"
#include "frame/table_macros.h"
#include "frame/templates.h"
#include "runtime/default_value.h"
#include "runtime/parameter.h"
#include "runtime/variable.h"

// ---- declarations ----------------------------------------------------------

#define QV_DECLARE_DEFAULT_1(MEMBER, X) EQ_Value* MEMBER() const override;
// An empty cell (NO) adds no member, so the class inherits its base's default. QV_CELL_NO gives
// "0, 0", so QV_IF_FILLED(QV_DECLARE_DEFAULT, NO, EQ_DefaultVALUE) becomes
// QV_DECLARE_DEFAULT_0(EQ_DefaultVALUE, 0) and expands to nothing.
#define QV_DECLARE_DEFAULT_0(MEMBER, X)
// The cell's value X is not used in a declaration. Only the member name counts here, and the value
// appears where QV_DEFINE_INT_1 writes the body.
#define QV_DECLARE_INT_1(MEMBER, X) int MEMBER() const override;
// An empty row or column cell keeps the base's EQ_PQRow or EQ_PQCol.
#define QV_DECLARE_INT_0(MEMBER, X)
// The description is returned as plain text rather than as an EQ_Value, so its declaration differs
// from the defaults.
#define QV_DECLARE_TEXT_1(MEMBER, X) const char* MEMBER() const override;
// An empty description cell keeps the base's EQ_DefaultDESCRIPTION.
#define QV_DECLARE_TEXT_0(MEMBER, X)

// The `public:` label also covers the optional members that each row macro places after this
// block. The default true on `build` means a plain `NAME x;` builds the object, and
// qv::MakeDefault takes its is_constructible_v<T, bool> branch and calls new T(true). BASE is
// unused here.
#define QV_DECLARE_TYPE_COMMON(NAME, BASE)   \
 public:                                     \
  explicit NAME(bool build = true);          \
  NAME(const NAME&);                         \
  ~NAME() override;                          \
  NAME& operator=(const NAME& other);        \
  NAME& operator*();

// Members in the order of their slots.
#define QV_DECLARE_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL) \
  class QV_API NAME : public BASE {                                                                \
    QV_DECLARE_TYPE_COMMON(NAME, BASE)                                                             \
    QV_IF_FILLED(QV_DECLARE_INT, COL, EQ_PQCol)                                                    \
    QV_IF_FILLED(QV_DECLARE_INT, ROW, EQ_PQRow)                                                    \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, VALUE, EQ_DefaultVALUE)                                       \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, LOWER, EQ_DefaultLOWER)                                       \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, QUANTITY, EQ_DefaultPHYSICALQUANTITY)                         \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, UNIT, EQ_DefaultBASEUOMNAME)                                  \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, SCALE, EQ_DefaultSCALE)                                       \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, UPPER, EQ_DefaultUPPER)                                       \
  };                                                                 \
  QV_REFERENCE_DECLARATIONS(NAME)

// String types always derive from EQ_STRINGPARAMETER, and QV_TYPE_ENTRY_STRING writes the same
// base by name. A NULLSET cell counts as filled (QV_CELL_NULLSET gives "1, nullptr"), so it
// declares EQ_DefaultVALID just as SET does.
#define QV_DECLARE_STRING_TYPE(NAME, DEFAULT, VALID)                 \
  class QV_API NAME : public EQ_STRINGPARAMETER {                    \
    QV_DECLARE_TYPE_COMMON(NAME, EQ_STRINGPARAMETER)                 \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, DEFAULT, EQ_DefaultVALUE)       \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, VALID, EQ_DefaultVALID)         \
  };                                                                 \
  QV_REFERENCE_DECLARATIONS(NAME)

// Unlike a variable, a real parameter has no SCALE cell, and it has an extra DESCRIPTION cell.
#define QV_DECLARE_REAL_PARAMETER_TYPE(NAME, DESCRIPTION, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL) \
  class QV_API NAME : public EQ_REALPARAMETER {                                                         \
    QV_DECLARE_TYPE_COMMON(NAME, EQ_REALPARAMETER)                                                      \
    QV_IF_FILLED(QV_DECLARE_TEXT, DESCRIPTION, EQ_DefaultDESCRIPTION)                                   \
    QV_IF_FILLED(QV_DECLARE_INT, COL, EQ_PQCol)                                                         \
    QV_IF_FILLED(QV_DECLARE_INT, ROW, EQ_PQRow)                                                         \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, VALUE, EQ_DefaultVALUE)                                            \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, LOWER, EQ_DefaultLOWER)                                            \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, QUANTITY, EQ_DefaultPHYSICALQUANTITY)                              \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, UNIT, EQ_DefaultBASEUOMNAME)                                       \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, UPPER, EQ_DefaultUPPER)                                            \
  };                                                                 \
  QV_REFERENCE_DECLARATIONS(NAME)

// The only optional member is the default value. A row written with NO inherits everything from
// EQ_INTEGERPARAMETER.
#define QV_DECLARE_INTEGER_PARAMETER_TYPE(NAME, VALUE)         \
  class QV_API NAME : public EQ_INTEGERPARAMETER {             \
    QV_DECLARE_TYPE_COMMON(NAME, EQ_INTEGERPARAMETER)          \
    QV_IF_FILLED(QV_DECLARE_DEFAULT, VALUE, EQ_DefaultVALUE)   \
  };                                                                 \
  QV_REFERENCE_DECLARATIONS(NAME)

// ---- definitions -----------------------------------------------------------

#define QV_DEFINE_TYPE_COMMON(NAME, BASE)               \
  NAME::NAME(bool build) : BASE(false) {                \
    if (build) InitializeSystemAttributes();            \
  }                                                     \
  NAME::NAME(const NAME&) = default;                    \
  NAME::~NAME() = default;                              \
  NAME& NAME::operator=(const NAME& other) {            \
    BASE::operator=(other);                             \
    return *this;                                       \
  }                                                     \
  NAME& NAME::operator*() { return *this; }

// A default value: built on the first call, destroyed at unload.
#define QV_DEFINE_REAL_1(NAME, MEMBER, X) QV_DEFAULT_VALUE(NAME, MEMBER, double(X), 0)
// Each _0 definition must go with the _0 declaration of the same cell. Otherwise a member would be
// defined but not declared, which fails to compile, or declared but not defined, which fails to
// link.
#define QV_DEFINE_REAL_0(NAME, MEMBER, X)
// int(X) makes an integer parameter's default an int whatever literal the table writes.
#define QV_DEFINE_INTVALUE_1(NAME, MEMBER, X) QV_DEFAULT_VALUE(NAME, MEMBER, int(X), 0)
// An empty integer default defines nothing.
#define QV_DEFINE_INTVALUE_0(NAME, MEMBER, X)
// The cast turns a string literal such as "m" from an array type into const char*, so
// QV_DEFAULT_VALUE gets a pointer argument for quantity, unit and string defaults.
#define QV_DEFINE_TEXTVALUE_1(NAME, MEMBER, X) QV_DEFAULT_VALUE(NAME, MEMBER, static_cast<const char*>(X), 0)
// An empty text cell defines nothing.
#define QV_DEFINE_TEXTVALUE_0(NAME, MEMBER, X)
// The valid set: first the set read from its text, then the value built from
// it, so that at unload the value goes first.
#define QV_DEFINE_VALID_1(NAME, MEMBER, X)   \
  EQ_Value* NAME::MEMBER() const {           \
    static EQ_StrSetValue Value(X);          \
    static EQ_Value Default(Value, 0);       \
    return &Default;                         \
  }
// An empty VALID cell defines nothing; NULLSET is not empty, since it defines the member with
// EQ_StrSetValue Value(nullptr).
#define QV_DEFINE_VALID_0(NAME, MEMBER, X)
// A plain int needs no static object, so the body returns the cell's value directly.
#define QV_DEFINE_INT_1(NAME, MEMBER, X) \
  int NAME::MEMBER() const { return X; }
// An empty row or column cell defines nothing.
#define QV_DEFINE_INT_0(NAME, MEMBER, X)
// The string literal is returned directly; it already lives for the whole program, so nothing is
// built or destroyed.
#define QV_DEFINE_TEXT_1(NAME, MEMBER, X) \
  const char* NAME::MEMBER() const { return X; }
// An empty description cell defines nothing.
#define QV_DEFINE_TEXT_0(NAME, MEMBER, X)

// The QV_IF_FILLED lines may come in any order, but each cell must use the same member name as in
// QV_DECLARE_VARIABLE_TYPE. For example, a row QV_VARIABLE_TYPE(T, B, SET(1), NO, ...) defines
// only T::EQ_DefaultVALUE, as QV_DEFAULT_VALUE(T, EQ_DefaultVALUE, double(1), 0). LOWER, UPPER and
// SCALE are reals, while QUANTITY and UNIT are text values.
#define QV_DEFINE_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL) \
  QV_DEFINE_TYPE_COMMON(NAME, BASE)                                                               \
  QV_IF_FILLED(QV_DEFINE_INT, COL, NAME, EQ_PQCol)                                                \
  QV_IF_FILLED(QV_DEFINE_INT, ROW, NAME, EQ_PQRow)                                                \
  QV_IF_FILLED(QV_DEFINE_REAL, VALUE, NAME, EQ_DefaultVALUE)                                      \
  QV_IF_FILLED(QV_DEFINE_REAL, LOWER, NAME, EQ_DefaultLOWER)                                      \
  QV_IF_FILLED(QV_DEFINE_TEXTVALUE, QUANTITY, NAME, EQ_DefaultPHYSICALQUANTITY)                   \
  QV_IF_FILLED(QV_DEFINE_TEXTVALUE, UNIT, NAME, EQ_DefaultBASEUOMNAME)                            \
  QV_IF_FILLED(QV_DEFINE_REAL, SCALE, NAME, EQ_DefaultSCALE)                                      \
  QV_IF_FILLED(QV_DEFINE_REAL, UPPER, NAME, EQ_DefaultUPPER)

// The default is a text value. The valid set goes through QV_DEFINE_VALID, whose two statics are
// built on the first call to EQ_DefaultVALID.
#define QV_DEFINE_STRING_TYPE(NAME, DEFAULT, VALID)                      \
  QV_DEFINE_TYPE_COMMON(NAME, EQ_STRINGPARAMETER)                        \
  QV_IF_FILLED(QV_DEFINE_TEXTVALUE, DEFAULT, NAME, EQ_DefaultVALUE)      \
  QV_IF_FILLED(QV_DEFINE_VALID, VALID, NAME, EQ_DefaultVALID)

// DESCRIPTION is defined to return its literal, and there is no SCALE line, which matches the
// declaration.
#define QV_DEFINE_REAL_PARAMETER_TYPE(NAME, DESCRIPTION, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL) \
  QV_DEFINE_TYPE_COMMON(NAME, EQ_REALPARAMETER)                                                        \
  QV_IF_FILLED(QV_DEFINE_TEXT, DESCRIPTION, NAME, EQ_DefaultDESCRIPTION)                               \
  QV_IF_FILLED(QV_DEFINE_INT, COL, NAME, EQ_PQCol)                                                     \
  QV_IF_FILLED(QV_DEFINE_INT, ROW, NAME, EQ_PQRow)                                                     \
  QV_IF_FILLED(QV_DEFINE_REAL, VALUE, NAME, EQ_DefaultVALUE)                                           \
  QV_IF_FILLED(QV_DEFINE_REAL, LOWER, NAME, EQ_DefaultLOWER)                                           \
  QV_IF_FILLED(QV_DEFINE_TEXTVALUE, QUANTITY, NAME, EQ_DefaultPHYSICALQUANTITY)                        \
  QV_IF_FILLED(QV_DEFINE_TEXTVALUE, UNIT, NAME, EQ_DefaultBASEUOMNAME)                                 \
  QV_IF_FILLED(QV_DEFINE_REAL, UPPER, NAME, EQ_DefaultUPPER)

// The integer default uses QV_DEFINE_INTVALUE so that it gets an int and not a double.
#define QV_DEFINE_INTEGER_PARAMETER_TYPE(NAME, VALUE)             \
  QV_DEFINE_TYPE_COMMON(NAME, EQ_INTEGERPARAMETER)                \
  QV_IF_FILLED(QV_DEFINE_INTVALUE, VALUE, NAME, EQ_DefaultVALUE)

// ---- introspection ---------------------------------------------------------
// QV_TYPE_ENTRY_VARIABLE(...) and friends give one qv::TypeEntry per row; see
// frame/type_table.h.
#define QV_OWN_BITS_VARIABLE(VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW)                    \
  (QV_FILLED(VALUE) * qv::kOwnValue | QV_FILLED(LOWER) * qv::kOwnLower |                         \
   QV_FILLED(UPPER) * qv::kOwnUpper | QV_FILLED(SCALE) * qv::kOwnScale |                         \
   QV_FILLED(QUANTITY) * qv::kOwnQuantity | QV_FILLED(UNIT) * qv::kOwnUnit |                     \
   QV_FILLED(ROW) * qv::kOwnPosition)

// Each entry ends in a comma so that the rows of a table expanded in a row form one array
// initializer. The bits work because * binds tighter than |, so every term is either 0 or its
// flag. For example, VALUE SET(1) and UNIT SET("m") with every other cell NO give kOwnValue |
// kOwnUnit. COL never adds a bit; ROW alone sets kOwnPosition.
#define QV_TYPE_ENTRY_VARIABLE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL) \
  {#NAME, #BASE, qv::TypeKind::Variable, &qv::MakeType<NAME>,                                    \
   QV_OWN_BITS_VARIABLE(VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW)},

// Both NULLSET and SET(...) set kOwnValid, because QV_FILLED reads the flag 1 from either.
#define QV_TYPE_ENTRY_STRING(NAME, DEFAULT, VALID)                                 \
  {#NAME, "EQ_STRINGPARAMETER", qv::TypeKind::String, &qv::MakeType<NAME>,          \
   QV_FILLED(DEFAULT) * qv::kOwnValue | QV_FILLED(VALID) * qv::kOwnValid},

// Passing NO for SCALE means kOwnScale is never set for a real parameter. The description bit is
// ORed onto the shared variable bits.
#define QV_TYPE_ENTRY_REAL(NAME, DESCRIPTION, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL) \
  {#NAME, "EQ_REALPARAMETER", qv::TypeKind::Real, &qv::MakeType<NAME>,                        \
   QV_OWN_BITS_VARIABLE(VALUE, LOWER, UPPER, NO, QUANTITY, UNIT, ROW) |                       \
       QV_FILLED(DESCRIPTION) * qv::kOwnDescription},

// Only kOwnValue can be set, and only when the VALUE cell is filled.
#define QV_TYPE_ENTRY_INTEGER(NAME, VALUE)                                          \
  {#NAME, "EQ_INTEGERPARAMETER", qv::TypeKind::Integer, &qv::MakeType<NAME>,        \
   QV_FILLED(VALUE) * qv::kOwnValue},
